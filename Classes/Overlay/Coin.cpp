/*
 * Shows a coin model that offers no mixing: one scene serves both coins, and the "gold" node is
 * visible only when the type is the gold coin.
 */
#include "Overlay/Coin.h"
#include "Screen/SceneLoader.h"

const std::string Coin::LAYER_NAME = "Coin.csb";
const std::vector<std::string> Coin::SCENE_NODES = {"gold"};

namespace {
const SceneLoader::Registration contract(Coin::LAYER_NAME, Coin::SCENE_NODES);
}  // namespace

Coin* Coin::createWithItemType(ItemManager::ItemType type) { return createModel<Coin>(type); }

bool Coin::initWithItemType(ItemManager::ItemType type) {
    if (!initModel(type, LAYER_NAME, PICTURE)) return false;
    child("gold")->setVisible(type == ItemId::GOLD_COIN);
    return true;
}
