/*
 * Runs the play screen around a stack of views. init restores the counters, loads the scene file,
 * adds the inventory, the bonus list and the touch interface, and then either asks about the
 * tutorial or pushes the home room. The views are children of layerNode and also entries of
 * viewStack; the last entry gets the touches and determines which buttons show. The story
 * conditions choose the start path, the arrows and the bars, and save stores the counters whenever
 * a view is popped and when the scene is destroyed.
 */
#include "Screen/GameScene.h"

#include <algorithm>
#include "Common/Constants.h"
#include "Common/CsvManager.h"
#include "Common/DataManager.h"
#include "Manager/AdManager.h"
#include "Manager/GameManager.h"
#include "Manager/ItemManager.h"
#include "Manager/MemoManager.h"
#include "Manager/ProgressManager.h"
#include "Manager/SceneManager.h"
#include "Manager/SentenceManager.h"
#include "Manager/SoundManager.h"
#include "Manager/Story.h"
#include "Overlay/BonusListLayer.h"
#include "Overlay/ItemListLayer.h"
#include "Room/HomeLayer.h"
#include "Screen/FrameLayer.h"
#include "Screen/Interface.h"
#include "Screen/SceneLoader.h"
#include "Shell/NativeLauncher.h"
#include "Tutorial/Opening.h"
#include "Tutorial/TutorialRoom.h"
#include "Tutorial/TutorialSentence.h"
#include "engine/Action.h"
#include "engine/Button.h"
#include "engine/KeyValueStore.h"
#include "engine/Log.h"
#include "engine/Widget.h"

namespace {
constexpr int TUTORIAL_QUESTION = 39;
}  // namespace

const std::string GameScene::SCENE_FILE = Constants::GameScene::NAME;
const std::vector<std::string> GameScene::SCENE_NODES = {
    Constants::GameScene::HEADER,
    Constants::GameScene::FOOTER,
    Constants::GameScene::LAYER,
    "#0",
    Constants::GameScene::FOOTER + "/" + Constants::GameScene::BACK,
    Constants::GameScene::FOOTER + "/" + Constants::GameScene::LEFT,
    Constants::GameScene::FOOTER + "/" + Constants::GameScene::RIGHT,
    "1",
    "2",
    "layerTouchBlock",
    "itemViewLayer",
};

namespace {
const SceneLoader::Registration contract(GameScene::SCENE_FILE, GameScene::SCENE_NODES);
}  // namespace

GameScene* GameScene::create() { return engine::createAutoreleased<GameScene>(); }

// Has to run before the rest of init, which uses the header, the footer and the buttons. The
// buttons are looked up below the footer, so their paths are shorter here than in SCENE_NODES.
void GameScene::loadSceneFile() {
    engine::Node* root = SceneLoader::loadInto(this, SCENE_FILE);
    const std::string& f = SCENE_FILE;
    header = sceneNodeOr<engine::Node>(root, Constants::GameScene::HEADER, f, root);
    footer = sceneNodeOr<engine::Node>(root, Constants::GameScene::FOOTER, f, root);
    layerNode = sceneNodeOr<engine::Node>(root, Constants::GameScene::LAYER, f, root);
    blockPanel = sceneNodeOr<engine::Widget>(root, "#0", f, root);
    backButton = sceneNodeOr<engine::Button>(footer, Constants::GameScene::BACK, f, footer);
    leftButton = sceneNodeOr<engine::Button>(footer, Constants::GameScene::LEFT, f, footer);
    rightButton = sceneNodeOr<engine::Button>(footer, Constants::GameScene::RIGHT, f, footer);
    particle1 = sceneNodeOr<engine::Node>(root, "1", f, root);
    particle2 = sceneNodeOr<engine::Node>(root, "2", f, root);
    touchBlockNode = sceneNodeOr<engine::Node>(root, "layerTouchBlock", f, root);
    itemViewNode = sceneNodeOr<engine::Node>(root, "itemViewLayer", f, root);
}

bool GameScene::init() {
    if (!Tessel::Scene::init()) return false;
    touchCount = DataManager::getInstance()->getTouchCount();
    playTime = static_cast<float>(DataManager::getInstance()->getTime());
    loadSceneFile();

    itemListLayer = ItemListLayer::create();
    // As a child of the header, the inventory moves and hides together with that bar, while the
    // bonus list hangs on the scene itself.
    header->addChild(itemListLayer);
    bonusListLayer = BonusListLayer::create();
    addChild(bonusListLayer);

    // The bars stay hidden until setVisibleAds runs two seconds later, or until setupTutorial
    // calls showButtons.
    footer->setVisible(false);
    header->setVisible(false);
    setupButtons();
    setTouchEvent();

    schedule([this](float dt) { update(dt); }, "update", 1.0f);
    schedule([this](float dt) { rewardUpdate(dt); }, "rewardUpdate", 0.5f);
    CsvManager::getInstance()->saveAll();

    // On this path the stack stays empty until the question is answered, which is why the touch
    // hooks check for an empty stack.
    if (!Story::done(ConditionId::TUTORIAL_DONE)) {
        showFrameLayer();
    } else {
        setupDefaultRoom(HomeLayer::create());
        // The home room is already on the stack when the opening is pushed, so it lies beneath as
        // the bottom view and appears when the opening is popped.
        runAction(engine::Sequence::create(
            {engine::DelayTime::create(0.1f), engine::CallFunc::create([this] {
                 if (!Story::done(ConditionId::OPENING_DONE)) addObjectLayer(Opening::create());
             })}));
        runAction(engine::Sequence::create(
            {engine::DelayTime::create(2.0f), engine::CallFunc::create([this] {
                 setVisibleAds();
                 // The condition is read when the callback runs, not when it is scheduled. While
                 // the opening is not done, the music and the banners are not started here and the
                 // memo stays off.
                 if (Story::done(ConditionId::OPENING_DONE)) {
                     SoundManager::getInstance()->play(SoundManager::fileName::BGM_GAME,
                                                       SoundManager::BGM_GAME_VOLUME);
                     NativeLauncher::showFooterBanner();
                     NativeLauncher::showHeaderBanner();
                     MemoManager::getInstance()->enabled = true;
                 } else {
                     MemoManager::getInstance()->enabled = false;
                 }
             })}));
    }
    CsvManager::getInstance()->saveAll();
    return true;
}

GameScene::~GameScene() {
    GameManager::getInstance()->screenGone(this);
    NativeLauncher::hideHeaderBanner();
    NativeLauncher::hideFooterBanner();
    MemoManager::getInstance()->enabled = false;
    // Leaving the screen stores the counters as well, whichever way the scene ends.
    save();
}

void GameScene::update(float) {}

void GameScene::addObjectLayer(ObjectLayer* view) {
    if (!view) {
        engine::log("GameScene::addObjectLayer: no view to push");
        return;
    }
    // A view that already has a parent cannot be added to a second one, and a second entry in the
    // stack would break the pairing of stack and children.
    if (view->getParent()) {
        engine::log("GameScene::addObjectLayer: %s is already shown", view->getTypeName().c_str());
        return;
    }
    layerNode->addChild(view);
    view->setCascadeColorEnabled(true);
    viewStack.pushBack(view);
    AdManager::getInstance()->showPanelView();
    // No switch sound while the buttons are hidden, nor for the home room and the opening.
    bool quiet = GameManager::getInstance()->isButtonsHidden() || dynamic_cast<HomeLayer*>(view) ||
                 dynamic_cast<Opening*>(view);
    if (!quiet) SoundManager::getInstance()->soundEffect(SoundManager::fileName::SWITCHNG, 0.5f);
    setBtnVisble(view);
    // Hiding one view is enough, since those further down were hidden when their successors were
    // pushed. With A hidden and B on top, pushing C makes the size 3, and index 1, which is B, is
    // hidden.
    if (viewStack.size() >= 2) viewStack.at(viewStack.size() - 2)->setVisible(false);
}

void GameScene::removeObjectLayer() {
    if (viewStack.size() <= 1) return;
    ObjectLayer* top = viewStack.back();
    // A view whose closing animation is under way is already leaving: a second back is ignored.
    if (top->isClosing()) return;
    save();
    AdManager::getInstance()->hideNativeMovie();
    ObjectLayer* below = viewStack.at(viewStack.size() - 2);
    // The view below is shown and refreshed before the closing starts, so it is up to date while
    // the top view is still leaving.
    below->setVisible(true);
    below->loadLayer();
    // The callback gives up the references of both the parent and the stack. If it runs inside
    // beginClose, this extra one keeps the view alive until that call returns.
    top->retain();
    top->beginClose([this, top] {
        // Does nothing if the view has left the stack by the time the closing ends.
        if (!viewStack.contains(top)) return;
        top->removeFromParent();
        viewStack.eraseObject(top);
        AdManager::getInstance()->showPanelView();
        // Until this point the buttons are still those of the leaving view; after the erase,
        // back() is the new top.
        setBtnVisble(viewStack.back());
    });
    top->release();
}

void GameScene::removeObjectLayer(int count) {
    // Each round pops whatever is on top by then. With views that close at once, a count of 5 on a
    // stack of 3 leaves the bottom view in place.
    for (int i = 0; i < count; ++i) removeObjectLayer();
}

void GameScene::loadObjectLayers() {
    // Looping over a copy keeps the iteration valid if a loadLayer pushes or pops views. Two views
    // can be visible at once while the top one is closing.
    engine::Vector<ObjectLayer*> views = viewStack;
    for (ObjectLayer* view : views)
        if (view->isVisible()) view->loadLayer();
}

void GameScene::setupDefaultRoom(ObjectLayer* view) {
    addObjectLayer(view);
    if (view) view->setCascadeColorEnabled(true);
    // With cascading on, a colour set on the layer node also tints the views below it.
    layerNode->setCascadeColorEnabled(true);
}

void GameScene::showFrameLayer() {
    DataManager::getInstance()->saveMemoOpacity(178);
    runAction(engine::Sequence::create({engine::DelayTime::create(1.0f), engine::CallFunc::create([this] {
        FrameLayer* dialog = FrameLayer::createWithText(
            FrameLayer::YES_NO, SentenceManager::getInstance()->getSentence(TUTORIAL_QUESTION),
            FrameLayer::fileName::HINT);
        if (!dialog) return;
        // Replaces the plain close that createWithText bound to the button. This binding goes
        // through BaseLayer, so a tap is ignored while GameManager::isTouch is set.
        setWidgetEvent(dialog->yesButton, [this, dialog] {
            SoundManager::getInstance()->soundEffect(SoundManager::fileName::YES_BTN, 0.5f);
            // The dialog stays on screen until the fade is dark, so both answers are switched off
            // to keep a second tap from starting another one.
            dialog->yesButton->setTouchEnabled(false);
            dialog->noButton->setTouchEnabled(false);
            // The dark moment comes later: the call holds the dialog until then.
            engine::Vector<FrameLayer*> held;
            held.pushBack(dialog);
            // The room is built and the dialog closed in the same dark moment, so the change is
            // not seen.
            SceneManager::getInstance()->fade([this, held] {
                setupTutorial();
                held.front()->close();
            });
        });
        auto declined = [dialog] {
            SoundManager::getInstance()->soundEffect(SoundManager::fileName::YES_BTN, 0.5f);
            dialog->yesButton->setTouchEnabled(false);
            dialog->noButton->setTouchEnabled(false);
            if (dialog->getCloseButton()) dialog->getCloseButton()->setTouchEnabled(false);
            // Has to be set before the scene is replaced: the next GameScene reads the condition
            // in init and with it goes straight to the home room instead of asking again.
            ProgressManager::getInstance()->complateCondition(ConditionId::TUTORIAL_DONE);
            SceneManager::getInstance()->sceneWithFade(SceneManager::GAME);
        };
        setWidgetEvent(dialog->noButton, declined);
        // Closing the question is declining it: a plain close would leave the scene without a view.
        if (dialog->getCloseButton()) setWidgetEvent(dialog->getCloseButton(), declined);
    })}));
}

void GameScene::setupTutorial() {
    ProgressManager::getInstance()->resetAllData();
    // The reset zeroed the stored counters; this scene would write its old ones back on the
    // next save.
    resetPlayRecord();
    setupDefaultRoom(TutorialRoom::create());
    itemListLayer->addItem(ItemId::SCREWDRIVER_BLADE, false);
    // Overrides what setBtnVisble chose when the room was pushed; both arrows start hidden
    // whatever the room's direction.
    leftButton->setVisible(false);
    rightButton->setVisible(false);
    if (engine::Node* menu = itemListLayer->getMenuButton()) menu->setVisible(false);
    // The bars have been hidden since init, and the tutorial path does not schedule setVisibleAds.
    showButtons();
}

void GameScene::resetPlayRecord() {
    touchCount = 0;
    playTime = 0;
}

void GameScene::save() {
    // Has to remain a named local, so that it lives until the function returns and spans both
    // writes.
    engine::KeyValueStore::Batch batch;
    // The cast drops the fraction: 59.9 seconds are stored as 59.
    DataManager::getInstance()->saveTime(static_cast<int>(playTime));
    DataManager::getInstance()->saveTouchCount(touchCount);
}

void GameScene::rewardUpdate(float) {
    if (!NativeLauncher::isFinishRewardedVideoAd()) return;
    // Cleared before the reward is given, so that one finished video is not paid again by the next
    // check half a second later.
    NativeLauncher::setRewardedVideoAdFlg(false);
    ProgressManager::getInstance()->provideIncentive();
}

// Buttons and bars

void GameScene::setupButtons() {
    float h = NativeLauncher::getFrameOutHeight();
    // The buttons shrink once the frame-out height exceeds 124.5, where (1385 - 249) / 1136 is
    // exactly 1. A height of 150 gives 1085 / 1136, about 0.96; smaller heights are capped at 1.
    float s = std::min(1.0f, (1385.0f - 2 * h) / 1136.0f);
    backButton->setScale(s);
    leftButton->setScale(s);
    // The negative vertical scale flips this arrow top to bottom at the same size. Any later
    // setScale with a single value would undo the flip.
    rightButton->setScale(s, -s);
    adjusumentBarSize();
    setWidgetEvent(backButton, [this] {
        removeObjectLayer();
        SoundManager::getInstance()->soundEffect(SoundManager::fileName::SWITCHNG, 0.5f);
    });
    setWidgetEvent(leftButton, [this] {
        if (ObjectLayer* top = getCurrentObjectLayer()) top->switchThePoint(ObjectLayer::LEFT);
        SoundManager::getInstance()->soundEffect(SoundManager::fileName::SWITCHNG, 0.5f);
        // During the tutorial a step to the left hides the left arrow and offers only the way
        // back; afterwards both arrows stay. The right button mirrors this.
        leftButton->setVisible(Story::done(ConditionId::TUTORIAL_DONE));
        rightButton->setVisible(true);
    });
    setWidgetEvent(rightButton, [this] {
        if (ObjectLayer* top = getCurrentObjectLayer()) top->switchThePoint(ObjectLayer::RIGHT);
        SoundManager::getInstance()->soundEffect(SoundManager::fileName::SWITCHNG, 0.5f);
        leftButton->setVisible(true);
        rightButton->setVisible(Story::done(ConditionId::TUTORIAL_DONE));
    });
}

void GameScene::setWidgetEvent(engine::Widget* widget, const std::function<void()>& callback) {
    BaseLayer::setWidgetEvent(widget, callback);
}

void GameScene::setTouchEvent() {
    Interface* touchInterface = Interface::create();
    if (!touchInterface) return;
    // The interface reports to this scene's touch hooks. Without it the views would get no touches
    // from here.
    touchInterface->setScene(this);
    touchInterface->setGlobalZOrder(255);
    addChild(touchInterface);
}

void GameScene::setBtnVisble(ObjectLayer* view) {
    // The home room turns with the arrows and has no way back; every other view gets the back
    // button alone.
    bool home = dynamic_cast<HomeLayer*>(view) != nullptr;
    leftButton->setVisible(home);
    rightButton->setVisible(home);
    backButton->setVisible(!home);
    // Until the tutorial is done, all three choices above are overridden. In the tutorial room the
    // left arrow needs the direction RIGHT, and the right arrow needs FRONT and a sentence count
    // of at least 2, so FRONT with a count of 1 shows no button at all. Other views then get only
    // the back button.
    if (!Story::done(ConditionId::TUTORIAL_DONE)) {
        auto* room = dynamic_cast<TutorialRoom*>(view);
        leftButton->setVisible(room && room->getCurrentDirection() == ObjectLayer::RIGHT);
        rightButton->setVisible(room && room->getCurrentDirection() == ObjectLayer::FRONT &&
                                TutorialSentence::count >= 2);
        backButton->setVisible(!room);
    }
}

void GameScene::setBtnVisble(bool left, bool right, bool back) {
    leftButton->setVisible(left);
    rightButton->setVisible(right);
    backButton->setVisible(back);
}

void GameScene::hiddenButtons() {
    footer->setVisible(false);
    header->setVisible(false);
}

void GameScene::showButtons() {
    footer->setVisible(true);
    header->setVisible(true);
}

void GameScene::setVisibleAds() {
    bool shown = Story::done(ConditionId::OPENING_DONE);
    setVisibleAds(shown, shown);
}

// Switches the two bars of the scene only; the native banners are shown and hidden through
// NativeLauncher.
void GameScene::setVisibleAds(bool headerVisible, bool footerVisible) {
    header->setVisible(headerVisible);
    footer->setVisible(footerVisible);
}

void GameScene::setTouchBlockEnabled(bool enabled) {
    backButton->setTouchEnabled(enabled);
    blockPanel->setTouchEnabled(!enabled);
}

void GameScene::adjusumentBarSize() {
    if (NativeLauncher::isPhoneX()) {
        footer->setPositionY(-40);
        header->setPositionY(1410);
        return;
    }
    float h = NativeLauncher::getFrameOutHeight();
    float k = 0;
    // Below a height of 80 on a phone, k makes up the difference to 77, so whole heights all give
    // the same places: h = 30 gives k = 47, footer -23 and header 1408. From 80 up, and on
    // tablets, k is 0 and the bars follow the height: h = 100 gives footer 0 and header 1385.
    if (!NativeLauncher::isTablet() && h < 80) k = static_cast<float>(static_cast<int>(77 - h));
    footer->setPositionY(h - 100 + k);
    header->setPositionY(1485 - h - k);
}

void GameScene::showParticle() {
    particle1->setVisible(true);
    particle2->setVisible(true);
}

void GameScene::hiddenParticle() {
    particle1->setVisible(false);
    particle2->setVisible(false);
}

// Touch routing

void GameScene::touch(const engine::Vec2& p) {
    if (viewStack.empty()) return;
    GameManager* gm = GameManager::getInstance();
    gm->setLastTouchPoint(p);
    viewStack.back()->touch(p);
    touchStart = p;
    // The two flags are read after the view has handled the touch, so a touch that sets one of
    // them is itself not counted.
    if (!gm->isMenuLayer() && !gm->isTutorialLayer()) ++touchCount;
}

void GameScene::touchMoved(const engine::Vec2& p) {
    if (viewStack.empty()) return;
    GameManager::getInstance()->setLastTouchPoint(p);
    viewStack.back()->touchMoved(p);
    // The limit follows the header's place: with the header at 1408, the swipe counts only below
    // 1208.
    float limit = header->getPositionY() - 200;
    bool dragging = itemListLayer && itemListLayer->touchInProgress;
    // The memo opens on a swipe to the left that began right of x = 600: from 620 to 570 is 50
    // points and passes, to 590 is 30 and does not. Dragging an item from the inventory is
    // excluded. The test runs on every move, so show() is called again as long as the finger stays
    // past the distance.
    if (touchStart.x - p.x > 40 && touchStart.x > 600 && p.y < limit && !dragging)
        MemoManager::getInstance()->show();
}

void GameScene::touchEnded(const engine::Vec2& p) {
    if (viewStack.empty()) return;
    viewStack.back()->touchEnded(p);
    GameManager::getInstance()->setLastTouchPoint(p);
    // An x of 0 fails the swipe test, so a move that arrives without a new touch cannot open the
    // memo.
    touchStart = engine::Vec2(0, 0);
}

// Uses no view, so it needs no check for an empty stack.
void GameScene::touchCancelled(const engine::Vec2& p) {
    GameManager::getInstance()->setLastTouchPoint(p);
    touchStart = engine::Vec2(0, 0);
}
