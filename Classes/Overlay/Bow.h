#pragma once
// Item model of the bow and its arrow: the broken bow (1008), the string (1010), the bow (1011),
// the arrow tip (1012) and wing (1013), the broken arrow (1014), the arrow (1015) and the bow with
// its arrow (1018). Tip and wing join as soon as either is zoomed while both are held; 1014 with
// the bond (1035) gives the arrow; 1008 with 1010 gives the bow; the bow with the arrow gives 1018.
#include <vector>
#include "Overlay/ItemLayer.h"

class Bow : public ItemLayer {
public:
    static const std::string LAYER_NAME;
    /// The bow's own picture.
    static const std::string BOW_PICTURE;
    static const std::vector<std::string> SCENE_NODES;

    static Bow* createWithItemType(ItemManager::ItemType type);
    bool initWithItemType(ItemManager::ItemType type);
    std::string getTypeName() const override { return "Bow"; }
    bool canMix() override;
    void mix() override;

private:
    /// The row of the combination table that fits the selection, or -1.
    int combination() const;
};
