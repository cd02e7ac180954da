/*
 * Lays and lifts touch blocks over the current screen, hides and shows the bars of the game scene,
 * and makes widgets blink. Two pointers carry the state: blockLayer, which is retained, and
 * buttonsHiddenOn, a bare address that is only compared. Both count only while they match
 * SceneManager's current screen, so after a change of screen the old state no longer applies.
 * Delays run as actions on the screen, block or widget they concern.
 */
#include "Manager/GameManager.h"

#include "Manager/SceneManager.h"
#include "Overlay/TutorialLayer.h"
#include "Screen/BaseLayer.h"
#include "Screen/GameScene.h"
#include "engine/Action.h"
#include "engine/Device.h"
#include "engine/Log.h"
#include "engine/Widget.h"

GameManager* GameManager::game = nullptr;
bool GameManager::isTouch = false;

namespace {

BaseLayer* makeBlock(const engine::Color4B& color) {
    BaseLayer* block = BaseLayer::create(color);
    block->setContentSize(engine::Size(2000, 2000));
    block->setPosition(-500, -500);
    // Both callers pass a colour with alpha 0, so the block stays invisible; the negative offset
    // makes it reach past the origin of its screen.
    block->setGlobalZOrder(1000);
    return block;
}

}  // namespace

GameManager* GameManager::getInstance() {
    if (!game) {
        game = new GameManager();
        game->init();
    }
    return game;
}

void GameManager::resetInstance() {
    // Comes before the early return because this static flag can be set while no singleton exists.
    isTouch = false;
    if (!game) return;
    delete game;
    game = nullptr;
}

GameManager::~GameManager() {
    if (blockLayer) blockLayer->release();
}

GameScene* GameManager::gameScene() { return SceneManager::getInstance()->getGameScene(); }

bool GameManager::isIgnoringInteractionEvents() const {
    // The pointer alone is not enough: a block laid on screen A is still held after screen B
    // becomes current, and the comparison of its parent then answers false.
    return blockLayer && blockLayer->getParent() &&
           blockLayer->getParent() == SceneManager::getInstance()->currentScene;
}

void GameManager::beginIgnoringInteractionEvents() {
    if (blockLayer && !isIgnoringInteractionEvents()) {
        // Its screen was replaced: the block went with it.
        blockLayer->release();
        blockLayer = nullptr;
    }
    // A stale block has been dropped above, so a pointer left here means a block that is up on the
    // current screen.
    if (blockLayer) return;
    engine::Node* screen = SceneManager::getInstance()->currentScene;
    if (!screen) {
        engine::log("GameManager: no screen to block");
        return;
    }
    blockLayer = makeBlock(engine::Color4B(100, 0, 0, 0));
    // The reference of our own keeps the pointer valid even if the screen is destroyed with its
    // children; each place that gives the block up must release it once.
    blockLayer->retain();
    screen->addChild(blockLayer, 1000);
}

void GameManager::beginIgnoringInteractionEvents(float seconds) {
    beginIgnoringInteractionEvents();
    engine::Node* screen = SceneManager::getInstance()->currentScene;
    if (!screen) return;
    // The timer is added even when a block was already up. After a begin for 3 seconds and, one
    // second later, a begin for 1 second, the block goes at second 2.
    screen->runAction(engine::Sequence::create(
        {engine::DelayTime::create(seconds),
         engine::CallFunc::create([] { GameManager::getInstance()->endIgnoringInteractionEvents(); })}));
}

void GameManager::endIgnoringInteractionEvents() {
    // A timer that fires after the block was already ended stops here.
    if (!blockLayer) return;
    blockLayer->removeFromParent();
    blockLayer->release();
    blockLayer = nullptr;
}

void GameManager::createTouchBlockLayer(float seconds) {
    engine::Node* screen = SceneManager::getInstance()->currentScene;
    if (!screen) {
        engine::log("GameManager: no screen to block");
        return;
    }
    // Kept out of blockLayer, so ending the shared block does not lift it and
    // isIgnoringInteractionEvents does not report it; several can overlap, each with its own
    // timer.
    BaseLayer* block = makeBlock(engine::Color4B(0, 0, 100, 0));
    screen->addChild(block, 1000);
    // The block removes itself, so it lives exactly as long as asked or as its screen.
    block->runAction(engine::Sequence::create(
        {engine::DelayTime::create(seconds), engine::RemoveSelf::create()}));
}

void GameManager::setGameSceneTouchEnabled(bool enabled) {
    if (GameScene* scene = gameScene()) scene->setTouchBlockEnabled(enabled);
}

void GameManager::screenGone(engine::Node* screen) {
    // Only the address is compared, so this works from the screen's destructor. Without it, a
    // later screen placed at the same address would pass for one with hidden bars.
    if (screen && buttonsHiddenOn == screen) buttonsHiddenOn = nullptr;
}

bool GameManager::isButtonsHidden() const {
    // Hidden bars belong to their screen: a new game scene starts with its bars as it made them.
    return buttonsHiddenOn && buttonsHiddenOn == SceneManager::getInstance()->currentScene;
}

void GameManager::showButtons() {
    GameScene* scene = gameScene();
    if (!scene) return;
    scene->showButtons();
    buttonsHiddenOn = nullptr;
}

void GameManager::hiddenButtons() {
    GameScene* scene = gameScene();
    if (!scene) return;
    scene->hiddenButtons();
    buttonsHiddenOn = scene;
}

void GameManager::hiddenButtons(float seconds) {
    if (isButtonsHidden()) return;
    GameScene* scene = gameScene();
    if (!scene) return;
    hiddenButtons();
    scene->runAction(engine::Sequence::create(
        {engine::DelayTime::create(seconds), engine::CallFunc::create([scene] {
             // Runs as an action of this very scene, which is therefore still there. The captured
             // scene is used, since showButtons of the manager would address whichever game scene
             // is current by then.
             scene->showButtons();
             GameManager* gm = GameManager::getInstance();
             if (gm->buttonsHiddenOn == scene) gm->buttonsHiddenOn = nullptr;
         })}));
}

void GameManager::showParticle() {
    if (GameScene* scene = gameScene()) scene->showParticle();
}

void GameManager::hiddenParticle() {
    if (GameScene* scene = gameScene()) scene->hiddenParticle();
}

void GameManager::showTutorialLayer() {
    engine::Node* screen = SceneManager::getInstance()->currentScene;
    if (!screen) return;
    if (TutorialLayer* layer = TutorialLayer::create()) screen->addChild(layer);
}

namespace {

engine::CallFunc* opacityTo(engine::Widget* widget, uint8_t opacity) {
    return engine::CallFunc::create([widget, opacity] { widget->setOpacity(opacity); });
}

// One cycle of the blink, then the next: the wait, a blink after a fresh pause, the rest. Each
// cycle is one sequence on the widget, so stopping the widget's actions ends the blinking.
void blinkCycle(engine::Widget* widget, float wait) {
    widget->runAction(engine::Sequence::create(
        {engine::DelayTime::create(wait), engine::CallFunc::create([widget, wait] {
             // The remainder is 0 to 8, so the pause is 0.0 to 0.8 seconds and new in each cycle,
             // while wait stays the same. With a wait of 1.4 and r = 13 the pause is 0.4, and the
             // cycle lasts 1.4 + 0.4 + 0.3 + 1.5 = 3.6 seconds.
             uint32_t r = engine::Random::arc4random();
             widget->runAction(engine::Sequence::create(
                 {engine::DelayTime::create(0.1f * static_cast<float>(r % 9)), opacityTo(widget, 255),
                  engine::DelayTime::create(0.1f), opacityTo(widget, 0), engine::DelayTime::create(0.1f),
                  opacityTo(widget, 255), engine::DelayTime::create(0.1f), opacityTo(widget, 0),
                  engine::DelayTime::create(1.5f),
                  engine::CallFunc::create([widget, wait] { blinkCycle(widget, wait); })}));
         })}));
}

}  // namespace

void GameManager::addBlink(engine::Widget* widget) {
    if (!widget) return;
    widget->setVisible(true);
    widget->setOpacity(0);
    uint32_t r = engine::Random::arc4random();
    // The first wait, 1.0 to 1.8 seconds, is drawn once per widget and spreads the flashes of
    // several widgets. Each call starts a chain of its own, so call it once per widget.
    blinkCycle(widget, 1.0f + 0.1f * static_cast<float>(r % 9));
}
