/*
 * Builds the vase model from its scene file and shows the node "obj" for ItemId::VASE alone, once
 * initModel has succeeded; any other type hides it.
 */
#include "Overlay/Vase.h"
#include "Screen/SceneLoader.h"

const std::string Vase::LAYER_NAME = "Vase.csb";
const std::vector<std::string> Vase::SCENE_NODES = {"obj"};

namespace {
const SceneLoader::Registration contract(Vase::LAYER_NAME, Vase::SCENE_NODES);
}  // namespace

Vase* Vase::createWithItemType(ItemManager::ItemType type) { return createModel<Vase>(type); }

bool Vase::initWithItemType(ItemManager::ItemType type) {
    if (!initModel(type, LAYER_NAME, PICTURE)) return false;
    child("obj")->setVisible(type == ItemId::VASE);
    return true;
}
