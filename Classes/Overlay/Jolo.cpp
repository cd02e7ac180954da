/*
 * Loads the watering can's scene file and shows its "water" node for the filled type alone; when
 * initModel fails, setup stops before that node is looked up.
 */
#include "Overlay/Jolo.h"
#include "Screen/SceneLoader.h"

const std::string Jolo::LAYER_NAME = "Jolo.csb";
const std::vector<std::string> Jolo::SCENE_NODES = {"water"};

namespace {
const SceneLoader::Registration contract(Jolo::LAYER_NAME, Jolo::SCENE_NODES);
}  // namespace

Jolo* Jolo::createWithItemType(ItemManager::ItemType type) { return createModel<Jolo>(type); }

bool Jolo::initWithItemType(ItemManager::ItemType type) {
    if (!initModel(type, LAYER_NAME, PICTURE)) return false;
    child("water")->setVisible(type == ItemId::WATERING_CAN_WITH_WATER);
    return true;
}
