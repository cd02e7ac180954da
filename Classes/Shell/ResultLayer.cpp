/*
 * Presents the stored play time, touches and hints as spinning random figures that taps replace
 * one by one with the real ones. show() starts the spinning and a timer that sets `ready`; from
 * then on a finished touch calls result(), where `step` picks the counter to stop. After the third
 * one the OK button fades in and leads to close(), which the skip dialog can also reach earlier.
 * close() zeroes the stored figures, so they have to be read before it runs.
 */
#include "Shell/ResultLayer.h"

#include "Common/Common.h"
#include "Common/DataManager.h"
#include "Manager/GameManager.h"
#include "Manager/SoundManager.h"
#include "Manager/TimeManager.h"
#include "Screen/FrameLayer.h"
#include "Screen/SceneLoader.h"
#include "engine/Action.h"
#include "engine/Button.h"
#include "engine/Device.h"
#include "engine/ParticleSystem.h"
#include "engine/Text.h"

const std::string ResultLayer::LAYER_NAME = "ResultLayer.csb";
const std::string ResultLayer::PARTICLE_FILE = "star.plist";
const std::vector<std::string> ResultLayer::SCENE_NODES = {
    "timeCount", "touchCount", "hintCount", "timeLabel", "touchLabel", "hintLabel", "ok", "skip"};

namespace {
// Objects in one source file are initialised in the order they are written, so this has to stay
// below the name and the list that it hands over.
const SceneLoader::Registration contract(ResultLayer::LAYER_NAME, ResultLayer::SCENE_NODES);
}  // namespace

namespace {
using Tessel::Common::to_string;

uint32_t draw() { return engine::Random::arc4random(); }

// Writes a fresh random figure into the text every 0.1 s until its actions stop.
void spin(engine::Text* text, std::string (*figure)()) {
    // The repetition has no end of its own. A real figure written without stopping the text's
    // actions first would be overwritten within 0.1 s.
    text->runAction(engine::RepeatForever::create(engine::Sequence::create(
        {engine::CallFunc::create([text, figure] { text->setString(figure()); }),
         engine::DelayTime::create(0.1f)})));
}

std::string randomTime() {
    // The ranges keep the width steady without padding: a is 0 to 8, b and c are 10 to 97, for
    // example "3:42:10". They need not be valid minutes or seconds.
    uint32_t a = draw() % 9, b = draw() % 88 + 10, c = draw() % 88 + 10;
    return to_string(a) + ":" + to_string(b) + ":" + to_string(c);
}
std::string randomTouches() { return to_string(draw() % 8888 + 1000); }
std::string randomHints() { return to_string(draw() % 88 + 10); }
}  // namespace

ResultLayer* ResultLayer::create() { return engine::createAutoreleased<ResultLayer>(); }

bool ResultLayer::init() {
    if (!BaseLayer::init(engine::Color4B(0, 0, 0, 0))) return false;
    root = SceneLoader::loadInto(this, LAYER_NAME);
    // The content stays invisible until show() fades it in; the layer behind it starts with alpha
    // 0 for the same reason.
    root->setOpacity(0);
    timeCount = sceneNodeOr<engine::Text>(root, "timeCount", LAYER_NAME, root);
    touchCount = sceneNodeOr<engine::Text>(root, "touchCount", LAYER_NAME, root);
    hintCount = sceneNodeOr<engine::Text>(root, "hintCount", LAYER_NAME, root);
    timeLabel = sceneNodeOr<engine::Text>(root, "timeLabel", LAYER_NAME, root);
    touchLabel = sceneNodeOr<engine::Text>(root, "touchLabel", LAYER_NAME, root);
    hintLabel = sceneNodeOr<engine::Text>(root, "hintLabel", LAYER_NAME, root);
    okButton = sceneNodeOr<engine::Button>(root, "ok", LAYER_NAME, root);
    skipButton = sceneNodeOr<engine::Button>(root, "skip", LAYER_NAME, root);
    engine::LanguageType lang = engine::Device::getCurrentLanguage();
    if (lang != engine::LanguageType::JAPANESE) localize();

    setWidgetEvent(skipButton, [this, lang] {
        std::string message = "Would you like to proceed without\n\nlooking at the results?";
        if (lang == engine::LanguageType::JAPANESE)
            message = "結果を見ずに先に進みますか？";
        else if (lang == engine::LanguageType::KOREAN)
            message = "결과를 보지 않고 계속 하시겠습니까?";
        FrameLayer* dialog = FrameLayer::createWithText(FrameLayer::YES_NO, message, "");
        if (!dialog) return;
        // Japanese dialogs speak through pre-drawn captions, and none stands for this question:
        // without its text the dialog would ask nothing.
        if (lang == engine::LanguageType::JAPANESE && dialog->getMessageText())
            dialog->getMessageText()->setString(message);
        dialog->setTouchEvent([this] {
            skipButton->setTouchEnabled(false);
            skipButton->runAction(engine::FadeOut::create(1.0f));
            close();
        });
    });
    return true;
}

void ResultLayer::show() {
    if (shown) return;
    runAction(engine::Sequence::create(
        {engine::DelayTime::create(1.0f), engine::CallFunc::create([] {
             SoundManager::getInstance()->play(SoundManager::fileName::DRUM_ROLL_START, 0.7f);
         })}));
    shown = true;
    // Taps count only from 5.5 s on, since onTouchBegan returns `ready`. This timer and the drum
    // roll run on the layer itself, not on root, so that the stopAllActions in close() cancels
    // both.
    runAction(engine::Sequence::create(
        {engine::DelayTime::create(5.5f), engine::CallFunc::create([this] { ready = true; })}));
    root->runAction(engine::FadeIn::create(1.0f));
    // The backdrop stops at 204 of 255, about 80 percent, so the screen below still shows through.
    runAction(engine::FadeTo::create(1.0f, 204));
    spin(timeCount, randomTime);
    spin(touchCount, randomTouches);
    spin(hintCount, randomHints);
}

bool ResultLayer::onTouchBegan(engine::Touch*) { return ready; }

void ResultLayer::onTouchEnded(engine::Touch*) {
    // `ready` is tested again because it may have been cleared between the start and the end of
    // the touch.
    if (shown && ready) result();
}

void ResultLayer::result() {
    // Steps 0, 1 and 2 stand for time, touches and hints; at 3 there is no counter left to stop.
    if (step > 2) return;
    DataManager* data = DataManager::getInstance();
    engine::Text* counter = nullptr;
    switch (step) {
        case 0:
            counter = timeCount;
            counter->stopAllActions();
            counter->setString(TimeManager::getInstance()->toTime(data->getTime()));
            break;
        case 1:
            counter = touchCount;
            counter->stopAllActions();
            counter->setString(to_string(data->getTouchCount()));
            break;
        default:
            counter = hintCount;
            counter->stopAllActions();
            counter->setString(to_string(data->getHintCount()));
            break;
    }
    // Placed half the text's width to the left of its position, after the real figure is set: at x
    // 400 and width 120 the stars appear at x 340.
    showParticle(engine::Vec2(counter->getPositionX() - counter->getContentSize().width / 2,
                              counter->getPositionY()));
    if (step == 2) {
        SoundManager::getInstance()->soundEffect(SoundManager::fileName::CLAP, 1.0f, 1.0f);
        // Further taps on the layer are refused from here on; only the OK button leads out.
        ready = false;
        // The button gets its callback after the delay and the fade, 8 s from now, so it cannot
        // close the layer while it is still invisible.
        okButton->runAction(engine::Sequence::create(
            {engine::DelayTime::create(7.0f), engine::FadeIn::create(1.0f),
             engine::CallFunc::create([this] { setWidgetEvent(okButton, [this] { close(); }); })}));
    }
    skipButton->runAction(engine::FadeOut::create(1.0f));
    skipButton->setTouchEnabled(false);
    // One second keeps a quick double tap from stopping two counters at once. The last step blocks
    // input for 7 s, as long as the OK button waits before it fades in.
    GameManager::getInstance()->beginIgnoringInteractionEvents(step == 2 ? 7.0f : 1.0f);
    SoundManager::getInstance()->soundEffect(SoundManager::fileName::DRUM_ROLL_END, 1.0f);
    ++step;
}

void ResultLayer::showParticle(const engine::Vec2& position) {
    // The star burst, named after its file so that it can be found while it flies.
    engine::ParticleSystem* stars = engine::ParticleSystem::create(PARTICLE_FILE);
    stars->setName(PARTICLE_FILE);
    stars->resetSystem();
    stars->setPosition(position);
    stars->setScale(0.5f);
    addChild(stars, 100);
    stars->runAction(
        engine::Sequence::create({engine::DelayTime::create(2.0f), engine::RemoveSelf::create()}));
}

void ResultLayer::close() {
    // Cleared before the stored figures are, so that a late tap cannot show a zero as the result.
    ready = false;
    // Without this, skipping 3 s after show() would let the pending timer set `ready` again at 5.5
    // s, in the middle of closing.
    stopAllActions();
    DataManager* data = DataManager::getInstance();
    data->saveHintCount(0);
    data->saveTime(0);
    data->saveTouchCount(0);
    GameManager::getInstance()->beginIgnoringInteractionEvents(1.5f);
    SoundManager::getInstance()->stopMusic();
    root->runAction(engine::FadeOut::create(1.0f));
    // The 1.0 s fade and the 0.5 s pause add up to the 1.5 s for which input is blocked above.
    runAction(engine::Sequence::create({engine::FadeOut::create(1.0f), engine::DelayTime::create(0.5f),
                                        engine::CallFunc::create([this] { closed = true; })}));
}
