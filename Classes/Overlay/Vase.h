#pragma once
// Item model: The vase (1022 empty, 1023 with flowers): its contents show for 1023.
#include <vector>
#include "Overlay/ItemLayer.h"

class Vase : public ItemLayer {
public:
    static const std::string LAYER_NAME;
    /// The nodes the model looks up in its scene file (checked by the scene lint).
    static const std::vector<std::string> SCENE_NODES;

    static Vase* createWithItemType(ItemManager::ItemType type);
    bool initWithItemType(ItemManager::ItemType type);
    std::string getTypeName() const override { return "Vase"; }
};
