/*
 * Loads the nine dots from the scene file, binds a tap to each and watches the entry frame by
 * frame. A tap changes the dot's number in the class-wide currentScale and restarts idleTimer;
 * update() compares the whole vector with the answer once the timer has run out and hands over to
 * unlock(). The completed condition, not a member, decides whether the phone counts as unlocked,
 * so dots and timer both consult isUnlocked(). A second set of methods works with a drawn pattern,
 * where a dot that takes no touches counts as used.
 */
#include "MiniGame/PassCodeDisplay.h"

#include <cmath>
#include "Common/Common.h"
#include "Common/LockAnswers.h"
#include "Manager/Condition.h"
#include "Manager/GameManager.h"
#include "Manager/ProgressManager.h"
#include "Manager/SoundManager.h"
#include "MiniGame/MessageLine.h"
#include "Screen/SceneLoader.h"
#include "engine/Action.h"
#include "engine/Log.h"
#include "engine/Text.h"

namespace {
constexpr float NEAR_DOT = 70;
const std::string LABEL = "label";
const std::string STATE_1 = "1";
const std::string STATE_2 = "2";
const std::string RING = "ring";
const std::string BAR = "bar";

// Gives "label" and then four paths per dot, such as "3/1", "3/2", "3/ring" and "3/bar"; nine dots
// make 1 + 9 * 4 = 37 paths.
std::vector<std::string> sceneNodes() {
    std::vector<std::string> paths = {LABEL};
    for (size_t i = 1; i <= LockAnswers::PASS_CODE.size(); ++i) {
        std::string dot = Tessel::Common::to_string(i);
        for (const std::string& child : {STATE_1, STATE_2, RING, BAR}) paths.push_back(dot + "/" + child);
    }
    return paths;
}
}  // namespace

const std::string PassCodeDisplay::LAYER_NAME = "PassCodeDisplay.csb";
// Statics of one file are initialised from top to bottom, so the name constants that sceneNodes()
// reads must stay above this line.
const std::vector<std::string> PassCodeDisplay::SCENE_NODES = sceneNodes();

namespace {
const SceneLoader::Registration contract(PassCodeDisplay::LAYER_NAME, PassCodeDisplay::SCENE_NODES);
}  // namespace

const std::vector<float> PassCodeDisplay::DEFAULT_SCALE(LockAnswers::PASS_CODE.size(), 1.0f);
// Copies DEFAULT_SCALE, so it has to be defined after it; both have one entry per dot.
std::vector<float> PassCodeDisplay::currentScale = PassCodeDisplay::DEFAULT_SCALE;

namespace {
// The callback touches static members only, so it can run while no lock screen exists.
const ProgressManager::CodeInputRegistration reset([] { PassCodeDisplay::currentScale = PassCodeDisplay::DEFAULT_SCALE; });
}  // namespace

// The answer is converted to float to match currentScale, which lets update() compare the two
// vectors with ==. The states are small whole numbers, which float holds exactly.
const std::vector<float> PassCodeDisplay::CORRECT_SCALE(LockAnswers::PASS_CODE.begin(), LockAnswers::PASS_CODE.end());
const std::string PassCodeDisplay::DEFAULT_MESSAGE_JP = "ロックされています";
const std::string PassCodeDisplay::DEFAULT_MESSAGE_EN = "It’s locked.";
const std::string PassCodeDisplay::ERROR_MESSAGE_JP = "パターンが一致しません";
const std::string PassCodeDisplay::ERROR_MESSAGE_EN = "not matched.";

PassCodeDisplay* PassCodeDisplay::create() {
    return engine::createAutoreleased<PassCodeDisplay>(engine::Color4B(0, 0, 0, 0));
}

bool PassCodeDisplay::init(const engine::Color4B& color) {
    if (!BaseLayer::init(color)) return false;
    root = SceneLoader::loadInto(this, LAYER_NAME);
    root->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    root->setPosition(320, 368);
    messageLabel = sceneNodeOr<engine::Text>(root, LABEL, LAYER_NAME, root);
    messageLabel->setString(MessageLine::pick(DEFAULT_MESSAGE_JP, DEFAULT_MESSAGE_EN));
    enteredPattern.assign(CORRECT_SCALE.size(), 0);
    for (size_t i = 0; i < CORRECT_SCALE.size(); ++i) {
        std::string name = Tessel::Common::to_string(i + 1);
        // Only direct children are dots: each dot holds pictures named "1" and "2" itself.
        auto* dot = sceneChildOr<engine::Widget>(root, name, LAYER_NAME);
        dot->setTag(static_cast<int>(i) + 1);
        setupButton(dot);
        dots.push_back(dot);
    }
    // currentScale outlives the screen, so an entry that already matches on opening is accepted
    // after the delay without any tap.
    scheduleUpdate();
    return true;
}

// State 0 hides both pictures; a picture the dot lacks is skipped.
void PassCodeDisplay::showState(engine::Widget* dot, float state) {
    if (engine::Node* one = dot->getChildByName(STATE_1)) one->setVisible(state == 1);
    if (engine::Node* two = dot->getChildByName(STATE_2)) two->setVisible(state == 2);
}

void PassCodeDisplay::setupButton(engine::Widget* dot) {
    if (!dot) return;
    // The dot's name is its number from 1, so "3" gives index 2. The range check below keeps a
    // wrongly numbered dot from indexing outside currentScale.
    int index = Tessel::Common::stoi(dot->getName()) - 1;
    if (index < 0 || static_cast<size_t>(index) >= currentScale.size()) {
        engine::log("PassCodeDisplay: no dot is numbered %s", dot->getName().c_str());
        return;
    }
    showState(dot, currentScale[static_cast<size_t>(index)]);
    setWidgetEvent(dot, [this, dot, index] {
        // Ignores taps while the unlocked screen is still playing its exit.
        if (isUnlocked()) return;
        // Each tap restarts the wait, so a correct combination merely passed through on the way to
        // another state is not accepted.
        idleTimer = 0;
        SoundManager::getInstance()->soundEffect(SoundManager::fileName::VANITY_BTN, 1.0f);
        float& state = currentScale[static_cast<size_t>(index)];
        state = state == 2 ? 0 : state + 1;
        showState(dot, state);
    });
}

void PassCodeDisplay::update(float dt) {
    idleTimer += dt;
    if (idleTimer > ACCEPT_DELAY && !isUnlocked() && currentScale == CORRECT_SCALE) {
        // Stops the updates first, so that unlock() runs once.
        unscheduleUpdate();
        unlock();
    }
}

bool PassCodeDisplay::isUnlocked() {
    return ProgressManager::getInstance()->getCondition(ConditionId::PHONE_UNLOCKED)->isComplate();
}

void PassCodeDisplay::unlock() {
    // Completing the condition comes first: from here on taps on the dots have no effect, though
    // the screen is still there.
    ProgressManager::getInstance()->complateCondition(ConditionId::PHONE_UNLOCKED);
    GameManager::getInstance()->beginIgnoringInteractionEvents(1.0f);
    SoundManager::getInstance()->soundEffect(SoundManager::fileName::CORRECT, 1.0f);
    touchPoint = engine::Vec2::ZERO;
    root->runAction(engine::Sequence::create(
        {engine::DelayTime::create(1.0f),
         engine::Spawn::create({engine::ScaleTo::create(0.5f, 1.2f), engine::FadeOut::create(0.5f),
                                engine::CallFunc::create([this] { removeFromParent(); })})}));
}

void PassCodeDisplay::showErrorMessage() {
    // 1.6 s covers the 1.0 s wait and the 0.5 s fade below, so no input arrives before the rings
    // and bars are reset.
    GameManager::getInstance()->beginIgnoringInteractionEvents(1.6f);
    enteredPattern.assign(CORRECT_SCALE.size(), 0);
    touchPoint = engine::Vec2::ZERO;
    if (lastDot) {
        if (engine::Node* bar = lastDot->getChildByName(BAR)) bar->setScaleX(0.01f);
    }
    for (engine::Widget* dot : dots) {
        // Makes every dot available again, which brings getPatternCount() back to 0.
        dot->setTouchEnabled(true);
        engine::Node* ring = dot->getChildByName(RING);
        engine::Node* bar = dot->getChildByName(BAR);
        if (ring) {
            ring->setColor(engine::Color3B::RED);
            ring->runAction(engine::Sequence::create(
                {engine::DelayTime::create(1.0f), engine::FadeOut::create(0.5f), engine::CallFunc::create([ring, bar] {
                     // Restores the ring's normal colour after the fade has ended. The bar becomes
                     // opaque again but is cut to a hundredth of its length, ready to be stretched
                     // anew.
                     ring->setColor(engine::Color3B(0, 161, 255));
                     if (!bar) return;
                     bar->setRotation(0);
                     bar->setScaleX(0.01f);
                     bar->setOpacity(255);
                 })}));
        }
        if (bar) bar->runAction(engine::Sequence::create({engine::DelayTime::create(1.0f), engine::FadeOut::create(0.5f)}));
    }
    messageLabel->setString(MessageLine::pick(ERROR_MESSAGE_JP, ERROR_MESSAGE_EN));
    messageLabel->runAction(MessageLine::blinkThrice());
    messageLabel->runAction(engine::Sequence::create({engine::DelayTime::create(1.0f), engine::CallFunc::create([this] {
        messageLabel->setString(MessageLine::pick(DEFAULT_MESSAGE_JP, DEFAULT_MESSAGE_EN));
    })}));
}

float PassCodeDisplay::getAngle(const engine::Vec2& a, const engine::Vec2& b) {
    float radians = std::atan2(a.y - b.y, a.x - b.x);
    // atan2 yields -180 to 180 degrees, so this lies between -360 and 0 and one added turn is
    // enough. A difference of (1, 0) gives -180, then 180; (0, 1) gives -270, then 90; (0, -1)
    // gives -90, then 270.
    float degrees = -(radians * 57.29578f) - 180;
    return degrees < 0 ? degrees + 360 : degrees;
}

engine::Widget* PassCodeDisplay::getNextButton() {
    for (engine::Widget* dot : dots) {
        // Dot positions are relative to root, so touchPoint must be in root's coordinates too. The
        // first match wins, even if a later dot is nearer.
        if (dot->isTouchEnabled() && dot->getPosition().distance(touchPoint) < NEAR_DOT) return dot;
    }
    return nullptr;
}

int PassCodeDisplay::getPatternCount() {
    int count = 0;
    for (engine::Widget* dot : dots) count += dot->isTouchEnabled() ? 0 : 1;
    return count;
}

// Fades the picture only; unlike unlock(), it leaves the layer in the tree.
void PassCodeDisplay::close() { root->runAction(engine::FadeOut::create(0.2f)); }
