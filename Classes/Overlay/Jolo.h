#pragma once
// Item model: The watering can (1016 empty, 1017 filled): the water shows when filled.
#include <vector>
#include "Overlay/ItemLayer.h"

class Jolo : public ItemLayer {
public:
    static const std::string LAYER_NAME;
    /// The nodes the model looks up in its scene file (checked by the scene lint).
    static const std::vector<std::string> SCENE_NODES;

    static Jolo* createWithItemType(ItemManager::ItemType type);
    bool initWithItemType(ItemManager::ItemType type);
    std::string getTypeName() const override { return "Jolo"; }
};
