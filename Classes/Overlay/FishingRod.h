#pragma once
// Item model of the two halves of the fishing rod, the branch (1046) and the line (1047): either
// one on the other gives the rod (1048).
#include <vector>
#include "Overlay/ItemLayer.h"

class FishingRod : public ItemLayer {
public:
    static const std::string LAYER_NAME;
    static const std::vector<std::string> SCENE_NODES;

    static FishingRod* createWithItemType(ItemManager::ItemType type);
    bool initWithItemType(ItemManager::ItemType type);
    std::string getTypeName() const override { return "FishingRod"; }
    bool canMix() override;
    void mix() override;
};
