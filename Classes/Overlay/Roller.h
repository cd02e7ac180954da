#pragma once
// Item model: The paint roller (1039 white, 1040 red): the red shows for 1040.
#include <vector>
#include "Overlay/ItemLayer.h"

class Roller : public ItemLayer {
public:
    static const std::string LAYER_NAME;
    /// The nodes the model looks up in its scene file (checked by the scene lint).
    static const std::vector<std::string> SCENE_NODES;

    static Roller* createWithItemType(ItemManager::ItemType type);
    bool initWithItemType(ItemManager::ItemType type);
    std::string getTypeName() const override { return "Roller"; }
};
