/*
 * Wraps one mini-game in a view and passes input on to it. The constructor takes item buttons and
 * memos away before the scene file is read, and the destructor undoes this, so a frame whose init
 * fails still gives them back when it is destroyed. The game pointer is null until
 * initWithItemType has made the game, which is why the forwarding methods test it first. Closing
 * reads the win conditions and the inventory to decide on the prize sound.
 */
#include "MiniGame/GameLayer.h"

#include "Common/ObjectConstants.h"
#include "Manager/ItemManager.h"
#include "Manager/MemoManager.h"
#include "Manager/ProgressManager.h"
#include "Manager/SceneManager.h"
#include "Manager/SoundManager.h"
#include "MiniGame/FirstGameLayer.h"
#include "MiniGame/SecondGameLayer.h"
#include "Overlay/ItemListLayer.h"
#include "Screen/GameScene.h"
#include "Screen/SceneLoader.h"
#include "engine/Log.h"

namespace {
constexpr int SECOND_GAME = 2;

/// The inventory bar of the current game scene, or null off it.
ItemListLayer* currentBar() {
    GameScene* game = SceneManager::getInstance()->getGameScene();
    return game ? game->getItemListLayer() : nullptr;
}

// True from the win until the prize is picked up: the condition is complete but the item is not
// yet owned.
bool prizeWaits(int condition, int prize) {
    return ProgressManager::getInstance()->getCondition(condition)->isComplate() &&
           !ItemManager::getInstance()->getItem(prize)->isGet();
}
}  // namespace

const std::string GameLayer::LAYER_NAME = "GameLayer.csb";
const std::vector<std::string> GameLayer::SCENE_NODES = {ObjectConstants::ObjectName::FRONT};

namespace {
// Runs during static initialisation and reads the two constants above, so it must stay below them
// in this file.
const SceneLoader::Registration contract(GameLayer::LAYER_NAME, GameLayer::SCENE_NODES);
}  // namespace

GameLayer* GameLayer::createWithItemType(int type) {
    return engine::createAutoreleasedWith<GameLayer>([type](GameLayer& frame) { return frame.initWithItemType(type); });
}

GameLayer::GameLayer() {
    hiddenBar = currentBar();
    // Holding a reference keeps the old bar's address from being reused by a new bar, which the
    // destructor's pointer comparison would take for the same one.
    if (hiddenBar) hiddenBar->retain();
    ItemManager::getInstance()->hidden(false);
    MemoManager::getInstance()->enabled = false;
}

GameLayer::~GameLayer() {
    // A bar kept from a scene that is no longer the current one is left alone: that scene and its
    // bar are on their way out, and the new screen keeps its own memo setting.
    bool sameScene = !hiddenBar || currentBar() == hiddenBar;
    // Also taken when there was no bar at construction, since then there is no scene to tell
    // apart.
    if (sameScene) {
        ItemManager::getInstance()->hidden(true);
        MemoManager::getInstance()->enabled = true;
    }
    if (hiddenBar) hiddenBar->engine::Ref::release();  // the bar has a release of its own
}

bool GameLayer::initWithItemType(int type) {
    if (!ObjectLayer::init(engine::Rect(0, 0, 640, 736))) return false;
    itemType = type;
    engine::Node* root = SceneLoader::loadInto(this, LAYER_NAME);
    if (!filesSound()) return false;
    directionList.pushBack(sceneNodeOr<engine::Widget>(root, ObjectConstants::ObjectName::FRONT, LAYER_NAME, root));
    // Types such as 0, 1 or 7 all fall through to the first game.
    if (itemType == SECOND_GAME)
        miniGame = SecondGameLayer::create();
    else
        miniGame = FirstGameLayer::create();
    if (!miniGame) {
        engine::log("GameLayer: the game of item type %d could not be made", itemType);
        return false;
    }
    show();
    addChild(miniGame);
    return true;
}

void GameLayer::touch(const engine::Vec2& p) {
    // Both bounds are exclusive: a touch at y 200 is dropped, one at 201 starts. Moves and ends
    // are not bounded, so a drag begun inside the band can finish outside it.
    if (miniGame && p.y > 200 && p.y < 936) miniGame->touch(p);
}

void GameLayer::touchMoved(const engine::Vec2& p) {
    if (miniGame) miniGame->touchMoved(p);
}

void GameLayer::touchEnded(const engine::Vec2& p) {
    if (miniGame) miniGame->touchEnded(p);
}

bool GameLayer::onContactBegin(engine::PhysicsContact& contact) {
    if (miniGame) miniGame->onContactBegin(contact);
    return true;
}

void GameLayer::incentive() {
    if (miniGame) miniGame->incentive();
}

bool GameLayer::winCurrentLevel() {
    if (!miniGame) {
        engine::log("GameLayer: no game to win");
        return false;
    }
    return miniGame->winCurrentLevel();
}

void GameLayer::close(std::function<void()> callback) {
    if (miniGame) miniGame->setOpacity(0);
    setOpacity(0);
    ObjectLayer::close(std::move(callback));
    // Tests the prizes, not the latest result, so the sound also plays after a lost game while an
    // earlier prize is still uncollected.
    if (prizeWaits(ConditionId::FIRST_GAME_WON, ItemId::EMPTY_WATERING_CAN) ||
        prizeWaits(ConditionId::SECOND_GAME_WON, ItemId::WHISTLE))
        SoundManager::getInstance()->soundEffect(SoundManager::fileName::VENDING_MACHINE, 0.7f);
    // Undoes the music change made by the MiniGameLayer constructor.
    SoundManager::getInstance()->changeBackGroundMusic(SoundManager::fileName::BGM_GAME,
                                                      SoundManager::BGM_GAME_VOLUME);
}
