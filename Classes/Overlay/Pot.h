#pragma once
// Item model of the pot (1029): the first tap opens its lid, the second takes the bread out, which
// turns the pot into the bread (1026); further taps do nothing.
#include <vector>
#include "Overlay/ItemLayer.h"

class Pot : public ItemLayer {
public:
    static const std::string LAYER_NAME;
    static const std::vector<std::string> SCENE_NODES;

    static Pot* createWithItemType(ItemManager::ItemType type);
    bool initWithItemType(ItemManager::ItemType type);
    std::string getTypeName() const override { return "Pot"; }

private:
    void tap();
    engine::Node* open = nullptr;
    engine::Node* bread = nullptr;
};
