/*
 * Loads the paint can's scene file and shows its "water" node for the filled type alone; when
 * initModel fails, setup returns false before that node is looked up.
 */
#include "Overlay/PaintCan.h"
#include "Screen/SceneLoader.h"

const std::string PaintCan::LAYER_NAME = "PaintCan.csb";
const std::vector<std::string> PaintCan::SCENE_NODES = {"water"};

namespace {
const SceneLoader::Registration contract(PaintCan::LAYER_NAME, PaintCan::SCENE_NODES);
}  // namespace

PaintCan* PaintCan::createWithItemType(ItemManager::ItemType type) { return createModel<PaintCan>(type); }

bool PaintCan::initWithItemType(ItemManager::ItemType type) {
    if (!initModel(type, LAYER_NAME, PICTURE)) return false;
    child("water")->setVisible(type == ItemId::PAINT_CAN_WITH_WATER);
    return true;
}
