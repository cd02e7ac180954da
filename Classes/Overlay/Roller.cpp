/*
 * Builds the roller model from its scene file and shows the node "red" for ItemId::RED_ROLLER
 * alone; a failed initModel ends init before that node is looked up.
 */
#include "Overlay/Roller.h"
#include "Screen/SceneLoader.h"

const std::string Roller::LAYER_NAME = "Roller.csb";
const std::vector<std::string> Roller::SCENE_NODES = {"red"};

namespace {
const SceneLoader::Registration contract(Roller::LAYER_NAME, Roller::SCENE_NODES);
}  // namespace

Roller* Roller::createWithItemType(ItemManager::ItemType type) { return createModel<Roller>(type); }

bool Roller::initWithItemType(ItemManager::ItemType type) {
    if (!initModel(type, LAYER_NAME, PICTURE)) return false;
    child("red")->setVisible(type == ItemId::RED_ROLLER);
    return true;
}
