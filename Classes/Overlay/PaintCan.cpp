#include "Overlay/PaintCan.h"

const std::string PaintCan::LAYER_NAME = "PaintCan.csb";
const std::vector<std::string> PaintCan::SCENE_NODES = {"water"};

PaintCan* PaintCan::createWithItemType(ItemManager::ItemType type) { return createModel<PaintCan>(type); }

bool PaintCan::initWithItemType(ItemManager::ItemType type) {
    if (!initModel(type, LAYER_NAME, PICTURE)) return false;
    child("water")->setVisible(type == 1044);
    return true;
}
