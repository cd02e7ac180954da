#pragma once
// The path aliases that tests and the scenario runner share: "@view" is the top view of the game
// scene's stack, "@items" its inventory bar. Both resolve to null off the game scene.
#include "Manager/SceneManager.h"
#include "Overlay/ItemListLayer.h"
#include "Screen/GameScene.h"

namespace TestPaths {

inline engine::Node* topView() { return SceneManager::getInstance()->getTopView(); }

inline engine::Node* itemBar() {
    GameScene* game = SceneManager::getInstance()->getGameScene();
    return game ? game->getItemListLayer() : nullptr;
}

/// Registers both aliases with a headless driver (anything with setAlias(name, resolver)).
template <typename Driver>
void registerAliases(Driver& driver) {
    driver.setAlias("@view", [] { return topView(); });
    driver.setAlias("@items", [] { return itemBar(); });
}

}  // namespace TestPaths
