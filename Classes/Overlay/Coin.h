#pragma once
// Item model: A coin (gold 1004 or silver 1005): the gold shows for the gold one.
#include <vector>
#include "Overlay/ItemLayer.h"

class Coin : public ItemLayer {
public:
    static const std::string LAYER_NAME;
    /// The nodes the model looks up in its scene file (checked by the scene lint).
    static const std::vector<std::string> SCENE_NODES;

    static Coin* createWithItemType(ItemManager::ItemType type);
    bool initWithItemType(ItemManager::ItemType type);
    std::string getTypeName() const override { return "Coin"; }
};
