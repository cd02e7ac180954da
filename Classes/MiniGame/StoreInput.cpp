/*
 * Runs the seven-dial password screen and decides when the letters are accepted. init() fills the
 * dials from the static currentPassword and starts the frame update; a tap turns its dial, writes
 * the new letter back and restarts idleTimer. The comparison with the answer is left to update(),
 * so a tap decides nothing itself. Acceptance stops the update, completes the condition and leaves
 * close() to a delayed action.
 */
#include "MiniGame/StoreInput.h"

#include "Common/Common.h"
#include "Common/LockAnswers.h"
#include "Common/ObjectConstants.h"
#include "Manager/Condition.h"
#include "Manager/GameManager.h"
#include "Manager/ProgressManager.h"
#include "Manager/SceneManager.h"
#include "Manager/SoundManager.h"
#include "MiniGame/MessageLine.h"
#include "Screen/GameScene.h"
#include "Screen/SceneLoader.h"
#include "engine/Action.h"
#include "engine/Button.h"
#include "engine/Log.h"
#include "engine/Text.h"

namespace {
const std::string ALART = "alart";
const std::string ALART_LABEL = ALART + "/label";

std::vector<std::string> sceneNodes() {
    const std::string& front = ObjectConstants::ObjectName::FRONT;
    std::vector<std::string> paths = {front, front + "/" + ALART_LABEL};
    for (int i = 1; i <= StoreInput::BUTTOM_NUM; ++i) paths.push_back(front + "/" + Tessel::Common::to_string(i));
    return paths;
}
}  // namespace

const std::string StoreInput::LAYER_NAME = "StoreInput.csb";
// Statics in one source file are built from top to bottom, and the ones here depend on it:
// sceneNodes() needs ALART_LABEL, the registration needs this list, and currentPassword copies
// DEFAULT_PASSWORDS.
const std::vector<std::string> StoreInput::SCENE_NODES = sceneNodes();

namespace {
const SceneLoader::Registration contract(StoreInput::LAYER_NAME, StoreInput::SCENE_NODES);
}  // namespace

const std::vector<std::vector<std::string>> StoreInput::PATTERN = {
    {"S", "M", "I", "X", "B"}, {"c", "t", "r", "y", "i"}, {"r", "a", "u", "s", "q"}, {"e", "b", "a", "d", "s"},
    {"e", "t", "u", "i", "v"}, {"n", "e", "p", "n", "k"}, {"!", "y", "z", "m", "t"}};
const std::vector<std::string> StoreInput::DEFAULT_PASSWORDS = {"S", "c", "r", "e", "e", "n", "!"};
std::vector<std::string> StoreInput::currentPassword = StoreInput::DEFAULT_PASSWORDS;

namespace {
const ProgressManager::CodeInputRegistration reset([] { StoreInput::currentPassword = StoreInput::DEFAULT_PASSWORDS; });
}  // namespace

const std::vector<std::string> StoreInput::CORRECT_PASSWORDS(LockAnswers::STORE.begin(), LockAnswers::STORE.end());
const std::string StoreInput::DEFALUT_MESSAGE_JP = "このアプリを入手するには\n\nパスワードが必要です";
const std::string StoreInput::DEFALUT_MESSAGE_EN = "You need the password\n\nto get this app.";
const std::string StoreInput::ERROR_MESSAGE_JP = "パスワードが違います";
const std::string StoreInput::ERROR_MESSAGE_EN = "Incorrect.";
const std::string StoreInput::START_INSTALL_JP = "インストールを開始します";
const std::string StoreInput::START_INSTALL_EN = "Start installation.";

StoreInput* StoreInput::create() { return engine::createAutoreleased<StoreInput>(engine::Rect(0, 0, 640, 736)); }

bool StoreInput::init(const engine::Rect& rect) {
    if (!ObjectLayer::init(rect)) return false;
    engine::Node* root = SceneLoader::loadInto(this, LAYER_NAME);
    if (!filesSound()) return false;
    auto* front = sceneNodeOr<engine::Widget>(root, ObjectConstants::ObjectName::FRONT, LAYER_NAME, root);
    directionList.pushBack(front);
    bool done = isPasswordEntered();
    for (int i = 0; i < BUTTOM_NUM; ++i) {
        auto* dial = sceneNodeOr<engine::Button>(front, Tessel::Common::to_string(i + 1), LAYER_NAME, front);
        dial->setTouchEnabled(!done);
        // On a solved screen the titles come from the answer, because currentPassword no longer
        // holds it once it has been put back to the defaults.
        dial->setTitleText(done ? CORRECT_PASSWORDS[static_cast<size_t>(i)] : currentPassword[static_cast<size_t>(i)]);
        setupButton(dial);
        dials.push_back(dial);
    }
    // A tap beside the dials leaves without a check.
    setWidgetEvent(front, [this] { removeFromParent(); });
    alartLabel = sceneNodeOr<engine::Text>(front, ALART_LABEL, LAYER_NAME, front);
    alartLabel->setTextColor(engine::Color4B::BLACK);
    setAlartMessage(MessageLine::pick(DEFALUT_MESSAGE_JP, DEFALUT_MESSAGE_EN));
    // idleTimer starts at 0, so a screen opened on letters that already match accepts them after
    // ACCEPT_DELAY without a tap.
    scheduleUpdate();
    loadLayer();
    show();
    return true;
}

bool StoreInput::isPasswordEntered() {
    return ProgressManager::getInstance()->getCondition(ConditionId::STORE_APP_INSTALLED)->isComplate();
}

void StoreInput::setupButton(engine::Button* dial) {
    if (!dial) return;
    int index = Tessel::Common::stoi(dial->getName()) - 1;
    if (index < 0 || index >= BUTTOM_NUM) {
        engine::log("StoreInput: no dial is numbered %s", dial->getName().c_str());
        return;
    }
    const std::vector<std::string>& letters = PATTERN[static_cast<size_t>(index)];
    const std::string& letter = currentPassword[static_cast<size_t>(index)];
    // The last place that holds the letter: dial 6 starts on its second "n".
    int place = -1;
    // There is no break, so a later match overwrites an earlier one. For "n" in n, e, p, n, k this
    // gives place 3, and the first tap shows "k".
    for (size_t p = 0; p < letters.size(); ++p)
        if (letters[p] == letter) place = static_cast<int>(p);
    if (place < 0) {
        engine::log("StoreInput: dial %d has no letter \"%s\"; it starts from its first", index + 1, letter.c_str());
        place = 0;
    }
    dial->setTag(place);
    // The condition is checked again at tap time because the dials stay touch-enabled between
    // acceptance and the close. The dial must be turned before its title is copied into
    // currentPassword, which update() compares.
    setWidgetEvent(dial, [this, dial, index] {
        if (isPasswordEntered()) return;
        idleTimer = 0;
        setNextString(dial, index);
        SoundManager::getInstance()->soundEffect(SoundManager::fileName::VANITY_BTN, 1.0f);
        currentPassword[static_cast<size_t>(index)] = dial->getTitleText();
    });
}

// Steps by the place kept in the tag and not by the letter, since dial 6 holds "n" twice and a
// search could not tell place 0 from place 3. With five letters, tag 4 gives 5, which wraps to 0.
void StoreInput::setNextString(engine::Button* dial, int index) {
    if (!dial || index < 0 || index >= BUTTOM_NUM) return;
    const std::vector<std::string>& letters = PATTERN[static_cast<size_t>(index)];
    int next = dial->getTag() + 1;
    if (next < 0 || next >= static_cast<int>(letters.size())) next = 0;
    dial->setTag(next);
    dial->setTitleText(letters[static_cast<size_t>(next)]);
}

void StoreInput::setAlartMessage(const std::string& text) {
    if (alartLabel) alartLabel->setString(text);
}

void StoreInput::update(float dt) {
    idleTimer += dt;
    bool matched = currentPassword == CORRECT_PASSWORDS && !isPasswordEntered();
    // Called with either value on each update, so turning a dial away from the answer gives the
    // touch back on the next frame.
    holdGameSceneTouch(matched);
    if (idleTimer > ACCEPT_DELAY && matched) {
        GameManager::getInstance()->beginIgnoringInteractionEvents(1.0f);
        // Stopping the update keeps the acceptance from running twice. No later frame would then
        // release the scene's touch, so that follows by hand.
        unscheduleUpdate();
        holdGameSceneTouch(false);
        showInstallMessage();
    }
}

void StoreInput::holdGameSceneTouch(bool hold) {
    GameManager::getInstance()->setGameSceneTouchEnabled(!hold);
    holdingSceneTouch = hold;
}

void StoreInput::onExit() {
    if (holdingSceneTouch) holdGameSceneTouch(false);
    ObjectLayer::onExit();
}

void StoreInput::showInstallMessage() {
    // The block outlasts the close by 7 s (9.5 - 2.5). The condition is completed before close()
    // reloads the object layers, so the reload comes with the installation already recorded.
    GameManager::getInstance()->createTouchBlockLayer(9.5f);
    ProgressManager::getInstance()->complateCondition(ConditionId::STORE_APP_INSTALLED);
    MessageLine::showStoreInstall(alartLabel);
    runAction(engine::Sequence::create({engine::DelayTime::create(2.5f), engine::CallFunc::create([this] { close(); })}));
}

void StoreInput::showErrorMessage() {
    MessageLine::showStoreError(alartLabel);
}

void StoreInput::close() {
    // Without a game scene there is nothing to refresh. The removal comes last because it may drop
    // the last reference to this screen.
    if (GameScene* game = SceneManager::getInstance()->getGameScene()) game->loadObjectLayers();
    removeFromParent();
}
