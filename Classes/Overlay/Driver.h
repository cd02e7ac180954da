#pragma once
// Item model of the tutorial's screwdriver: the blade (1098) and the handle (1099) put together
// give the screwdriver (1097; 1003 once the tutorial is done). The pairs 1001 and 1002 fit as well.
#include <vector>
#include "Overlay/ItemLayer.h"

class Driver : public ItemLayer {
public:
    static const std::string LAYER_NAME;
    static const std::vector<std::string> SCENE_NODES;

    static Driver* createWithItemType(ItemManager::ItemType type);
    bool initWithItemType(ItemManager::ItemType type);
    std::string getTypeName() const override { return "Driver"; }
    bool canMix() override;
    /// Also moves the tutorial from its combining step (4) to the next.
    void mix() override;
};
