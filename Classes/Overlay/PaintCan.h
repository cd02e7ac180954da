#pragma once
// Item model: The paint can (1043 empty, 1044 filled): the water shows when filled.
#include <vector>
#include "Overlay/ItemLayer.h"

class PaintCan : public ItemLayer {
public:
    static const std::string LAYER_NAME;
    /// The nodes the model looks up in its scene file (checked by the scene lint).
    static const std::vector<std::string> SCENE_NODES;

    static PaintCan* createWithItemType(ItemManager::ItemType type);
    bool initWithItemType(ItemManager::ItemType type);
    std::string getTypeName() const override { return "PaintCan"; }
};
