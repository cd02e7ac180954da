#pragma once
// Item model for the items drawn by one scene file each, without parts that change, taps or
// combinations (the scoop, the spray, the fish, ...): the file is chosen by item type.
#include <string>
#include <vector>
#include "Overlay/ItemLayer.h"

class TextureAtlasItem : public ItemLayer {
public:
    static TextureAtlasItem* createWithItemType(ItemManager::ItemType type);
    bool initWithItemType(ItemManager::ItemType type);
    std::string getTypeName() const override { return "TextureAtlasItem"; }

    /// The scene file of the type; "" (logged) for a type without one.
    static std::string getNodeName(ItemManager::ItemType type);
    /// Every scene file of the model, for the scene lint.
    static std::vector<std::string> getNodeNames();
};
