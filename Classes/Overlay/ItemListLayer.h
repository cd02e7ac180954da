#pragma once
// The inventory bar of the game scene: twelve slots, each showing a held item, and the selected
// item. Adding marks the item got and removing marks it used, each saved at once.
#include <vector>
#include "Manager/ItemManager.h"
#include "Screen/BaseLayer.h"

namespace engine {
class Button;
class ImageView;
}  // namespace engine

class ItemListLayer : public BaseLayer {
public:
    static constexpr int SLOT_COUNT = 12;
    /// Items numbered above this are not shown in the bar.
    static constexpr int LAST_BAR_ITEM = 1089;

    static ItemListLayer* create();
    bool init(const engine::Color4B& color) override;
    std::string getTypeName() const override { return "ItemListLayer"; }

    /// Marks the item got and saves; a new item takes the first free slot, and with open set
    /// (and no item view open) its item view opens with the item-get sound.
    void addItem(ItemManager::ItemType type, bool open);
    /// With use set and the item in a slot: marks it used and saves; then fills the bar again
    /// from the table. The selection is cleared when it was this item.
    void removeItem(ItemManager::ItemType type, bool use);
    void setVisible(ItemManager::ItemType type, bool visible);
    using BaseLayer::setVisible;
    ItemListLayer* output() { return this; }
    ItemManager::ItemType getCurrentItemType() const { return currentItem; }
    int getCurrentItemCount() const;
    void showItemViewLayer(ItemManager::ItemType type);
    void loadTexture();
    engine::Vec2 getItemPosition(ItemManager::ItemType type) const;
    void closeItemViewLayer();
    void resetCurrentItem();
    /// Shows (true) or hides (false) every slot that holds an item.
    void hidden(bool visible);

    /// The menu button ("menu"); the tutorial hides it.
    engine::Button* getMenuButton() const { return menuButton; }

    /// True while an item icon is dragged out of the bar.
    bool isDragging = false;
    /// Where a dropped icon flies to before it shrinks away.
    engine::Vec2 dropOffset;

private:
    void select(int slot);
    void refill();
    /// The slot shows the item, greyed, its picture at opacity 64.
    void fillSlot(size_t slot, ItemManager::ItemType type);
    /// The slot holds nothing and is hidden.
    void emptySlot(size_t slot);
    engine::Button* menuButton = nullptr;
    std::vector<engine::Button*> slots;
    std::vector<engine::ImageView*> slotPictures;
    ItemManager::ItemType currentItem = 0;
};
