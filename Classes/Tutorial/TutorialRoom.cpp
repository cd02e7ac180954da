/*
 * Starts the tutorial from cleared progress and leads it to one of two endings. init() wires the
 * room's objects and schedules the first instruction; loadLayer() gives the second when the player
 * returns from a closer view. The step count is static and shared with the box, lock and screw
 * views, which test it to decide what to show, so both endings must set it back. close() and
 * escape() pass through beginLeaving() first, which lets just one of them run.
 */
#include "Tutorial/TutorialRoom.h"

#include <algorithm>
#include "Common/ObjectConstants.h"
#include "Manager/GameManager.h"
#include "Manager/SceneManager.h"
#include "Manager/SentenceManager.h"
#include "Manager/SoundManager.h"
#include "Overlay/TutorialLayer.h"
#include "Manager/Story.h"
#include "Screen/GameScene.h"
#include "Shell/NativeLauncher.h"
#include "Tutorial/TutorialBox.h"
#include "Tutorial/TutorialCorn.h"
#include "Tutorial/TutorialSentence.h"
#include "engine/Action.h"
#include "engine/Button.h"
#include "engine/ImageView.h"
#include "engine/Log.h"
#include "engine/TextureCache.h"

namespace {
constexpr int TURN_SENTENCE = 41;
constexpr float SKIP_WIDTH = 150;
constexpr float SKIP_MARGIN = 20;
// The zoom towards the door: the point of "front" that stays in place while it grows.
const engine::Vec2 DOOR_ANCHOR(0.56f, 0.52f);

// Made opaque and then set to opacity 0, so that a fade-in can bring it up. May be null, which
// close() checks.
BaseLayer* whiteCover() {
    BaseLayer* white = BaseLayer::create(engine::Color4B(255, 255, 255, 255));
    if (white) white->setOpacity(0);
    return white;
}
}  // namespace

const std::string TutorialRoom::LAYER_NAME = "TutorialRoom.csb";
const std::string TutorialRoom::SKIP_BUTTON = "skip";

namespace {
const ObjectLayer::Registration registration("TutorialRoom", TutorialRoom::LAYER_NAME,
                                             [] { return TutorialRoom::create(); });
}  // namespace

TutorialRoom* TutorialRoom::create() { return createView<TutorialRoom>(); }

bool TutorialRoom::init() {
    if (!initView(LAYER_NAME, {ObjectConstants::ObjectName::FRONT, ObjectConstants::ObjectName::RIGHT})) return false;
    auto* corn = need<engine::Widget>("corn");
    door = need<engine::Widget>("open");
    box = need<engine::Widget>("box");
    // Screw and door swap roles on one condition: before the screwdriver is used only "corn" takes
    // taps, afterwards only "open" does.
    addRules({{corn, Show::OPACITY, [] { return Story::used(ItemId::SCREWDRIVER); }},
              {corn, Show::TOUCH, [] { return !Story::used(ItemId::SCREWDRIVER); }},
              {door, Show::TOUCH, [] { return Story::used(ItemId::SCREWDRIVER); }},
              {box, Show::VISIBLE, [] { return !Story::got(ItemId::SCREWDRIVER); }}});
    // An incomplete view stops here, before the skip button is added and the progress is wiped.
    if (!isComplete()) return finishView("");

    setupSkipButton();
    // Making this room erases the player's progress, so create() must not be called merely to look
    // at the view.
    ProgressManager::getInstance()->resetAllData();
    SoundManager::getInstance()->play(SoundManager::fileName::BGM_MINI_GAME_1, SoundManager::BGM_MINI_GAME_VOLUME);
    setWidgetEvent(door, [this] { tapDoor(); });
    setWidgetEvent(corn, [this] {
        // Set before the closer view opens, so that loadLayer() can tell a return from the room's
        // first load.
        zoomed = true;
        showNextLayer(TutorialCorn::create());
    });
    setWidgetEvent(box, [this] {
        zoomed = true;
        showNextLayer(TutorialBox::create());
    });
    runSteps({{1.0f, [this] { showFirstStep(); }}});
    return finishView("");
}

TutorialRoom::~TutorialRoom() {
    // The list is empty when init() failed early, and front() needs an entry.
    if (directionList.empty()) return;
    if (auto* picture = dynamic_cast<engine::ImageView*>(directionList.front()))
        engine::TextureCache::getInstance().removeTextureForKey(picture->getTextureFile());
}

TutorialRoom* TutorialRoom::onStack() {
    GameScene* game = SceneManager::getInstance()->getGameScene();
    if (!game) return nullptr;
    for (ObjectLayer* view : game->getObjectLayers())
        if (auto* room = dynamic_cast<TutorialRoom*>(view)) return room;
    return nullptr;
}

void TutorialRoom::showFirstStep() {
    TutorialSentence::present(TutorialSentence::FIRST_SENTENCE);
    // loadLayer() brings the arrow back, so the player cannot turn before having looked at
    // something closely.
    if (GameScene* game = SceneManager::getInstance()->getGameScene()) game->getRightButton()->setVisible(false);
}

void TutorialRoom::loadLayer() {
    ObjectLayer::loadLayer();
    // The first load stops at zoomed, a return at a later step stops at the count: coming back at
    // step 3, for instance, shows nothing new.
    if (!zoomed || TutorialSentence::count != 1) return;
    TutorialSentence::present(TURN_SENTENCE);
    // Captures nothing and looks the scene up when the step is due.
    runSteps({{1.5f, [] {
        if (GameScene* game = SceneManager::getInstance()->getGameScene()) game->getRightButton()->setVisible(true);
    }}});
}

void TutorialRoom::tapDoor() {
    // The door's opacity is its state: the first tap finds 0 and opens it, the second finds 255
    // and leaves.
    if (door->getOpacity() == 0) {
        door->setOpacity(255);
        SoundManager::getInstance()->soundEffect(SoundManager::fileName::DOOR_OPEN, 1.0f);
        return;
    }
    escape();
}

void TutorialRoom::setupSkipButton() {
    engine::Node* screen = SceneManager::getInstance()->currentScene;
    if (!screen) {
        engine::log("TutorialRoom: no screen for the skip button");
        return;
    }
    engine::Button* skip = engine::Button::create("clear", "", "");
    skip->setName(SKIP_BUTTON);
    skip->setTitleColor(engine::Color3B::BLACK);
    skip->setTitleFontSize(26);
    skip->setScale9Enabled(true);
    SentenceManager* sentences = SentenceManager::getInstance();
    skip->setTitleFontName(sentences->getFontName());
    skip->setTitleText(sentences->getSentence(TutorialLayer::SKIP_TITLE));
    // The title ends 20 points from the right edge, 100 below the top. The button is 150 x 100,
    // narrowed to the title and 20 points on either side when that is less, so that the whole of
    // it lies on the screen however short the title is in the player's language.
    float title = skip->getTitleRenderSize().width;
    // A title 60 wide gives min(150, 100) = 100 and a centre at x 590, so the button spans 540 to
    // 640 and the title ends at 620. A title 130 wide keeps the full 150, centred at 555.
    skip->setContentSize(engine::Size(std::min(SKIP_WIDTH, title + 2 * SKIP_MARGIN), 100));
    skip->setPosition(640 - title / 2 - SKIP_MARGIN, 1385 - NativeLauncher::getFrameOutHeight() - 100);
    // The button outlives no room it could reach: it asks for the room on the stack when tapped.
    setWidgetEvent(skip, [] {
        if (TutorialRoom* room = onStack())
            room->close();
        else
            engine::log("TutorialRoom: skip without a tutorial room");
    });
    screen->addChild(skip, SKIP_Z);
}

bool TutorialRoom::beginLeaving(const char* how) {
    if (leaving) {
        engine::log("TutorialRoom: already leaving; the %s does nothing", how);
        return false;
    }
    // Nothing here sets it back: a room that has begun to leave stays that way, whichever ending
    // came first.
    leaving = true;
    return true;
}

void TutorialRoom::close() {
    if (!beginLeaving("skip")) return;
    // Covers the 3 s fade and the 1 s pause before the scene changes.
    GameManager::getInstance()->beginIgnoringInteractionEvents(4.0f);
    // Completed before the scene change, since the new game scene goes by it to start the story.
    ProgressManager::getInstance()->complateCondition(ConditionId::TUTORIAL_DONE);
    BaseLayer* white = whiteCover();
    engine::Node* screen = SceneManager::getInstance()->currentScene;
    SoundManager::getInstance()->stopMusic();
    if (white && screen) {
        white->setContentSize(engine::Size(1000, 1800));
        white->setPosition(-100, -300);
        white->runAction(engine::Sequence::create(
            {engine::EaseInOut::create(engine::FadeIn::create(3.0f), 2), engine::DelayTime::create(1.0f),
             engine::CallFunc::create([] { SceneManager::getInstance()->sceneWithFade(SceneManager::GAME); })}));
        screen->addChild(white);
    } else {
        // Without a cover or a running scene the change comes at once, so the skip still leads on.
        SceneManager::getInstance()->sceneWithFade(SceneManager::GAME);
    }
    // The static count outlives this room; left at 4, say, it would fail the test for step 1 in
    // the next tutorial.
    TutorialSentence::count = 0;
}

void TutorialRoom::escape() {
    if (!beginLeaving("door")) return;
    ProgressManager::getInstance()->complateCondition(ConditionId::TUTORIAL_DONE);
    // Without a picture only the zoom is left out; the way through white still follows.
    if (!directionList.empty()) {
        // The anchor moves to the door without moving the picture, which then grows around it.
        engine::Widget* front = directionList.front();
        const engine::Size& size = front->getContentSize();
        // The picture's lower left corner. For a size of 100 x 200 with its anchor (0.5, 0.5) at
        // (50, 100) it is (0, 0), and the new position becomes (56, 104). The sums use the
        // unscaled size, so they hold at scale 1.
        engine::Vec2 origin = front->getPosition() - engine::Vec2(front->getAnchorPoint().x * size.width,
                                                                  front->getAnchorPoint().y * size.height);
        front->setAnchorPoint(DOOR_ANCHOR);
        front->setPosition(origin + engine::Vec2(DOOR_ANCHOR.x * size.width, DOOR_ANCHOR.y * size.height));
        front->runAction(engine::ScaleTo::create(3.0f, 2.0f));
    }
    // Takes the same 3 s as the zoom; change both together.
    leaveThroughWhite(SceneManager::GAME, 3.0f);
    TutorialSentence::count = 0;
}
