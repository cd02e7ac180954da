#pragma once
// The zoomed view of one item, named "ItemViewLayer". While it exists the item-view flag of
// GameManager is set.
#include "Manager/ItemManager.h"
#include "Screen/BaseLayer.h"

class ItemViewLayer : public BaseLayer {
public:
    static ItemViewLayer* createWithItemType(ItemManager::ItemType type);
    ItemViewLayer();
    ~ItemViewLayer() override;
    std::string getTypeName() const override { return "ItemViewLayer"; }
    ItemManager::ItemType getItemType() const { return itemType; }
    /// Until the full zoom view exists, a tap anywhere closes it, so the game never stays covered.
    void onTouchEnded(engine::Touch* touch) override;

private:
    ItemManager::ItemType itemType = 0;
};
