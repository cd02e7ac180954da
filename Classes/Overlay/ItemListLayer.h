#pragma once
// The inventory bar in the game scene's header: the twelve slots of "ItemListLayer.csb" (no paging,
// no scrolling), the selected item, the menu button, and dragging an item onto the top view or
// onto the open item zoom view.
//
// A slot button's tag is the item it shows, 0 when empty. A filled slot is drawn either not
// selected (button tint 128, picture opacity 64) or selected (white, 255); at most one is
// selected. Adding marks the item got and removing marks it used, each saved at once; after a
// removal the bar is refilled from the item table in row order.
//
// Touch on a filled slot: it begins the touch-in-progress state; a move of more than 20 points
// down or sideways (never upwards) starts a drag, the icon floating 200 points above the finger at
// twice its size; the release asks the zoom view (while one is open) or the top view whether the
// item fits. A fit flies the icon by the drop offset and shrinks it away in 0.5 s, and calls the
// view's mix 0.2 s later, under 0.7 s of ignored input; no fit flies a dragged icon home in
// 0.2 s; a release without drag is a tap (select, or zoom the selected item).
#include <string>
#include <vector>
#include "Manager/ItemManager.h"
#include "Screen/BaseLayer.h"
#include "engine/Vector.h"

namespace engine {
class Button;
class ImageView;
}  // namespace engine
class Item;
class ItemViewLayer;

class ItemListLayer : public BaseLayer {
public:
    static constexpr int SLOT_COUNT = 12;
    /// A refill puts back only items numbered up to this one (not the tutorial's screwdriver
    /// pieces nor the bonus items).
    static constexpr int LAST_REFILL_ITEM = 1089;
    /// Scene file on tablets.
    static const std::string TABLET_NAME;
    /// Every node the bar looks up in its scene files (checked by the scene lint).
    static const std::vector<std::string> SCENE_NODES;

    static ItemListLayer* create();
    bool init(const engine::Color4B& color) override;
    std::string getTypeName() const override { return "ItemListLayer"; }

    /// Marks the item got and saves (always); an item not shown yet takes the first empty slot
    /// and, with show set and no zoom view open, opens its zoom view with the item-get sound. A
    /// thirteenth item is got but not shown. An item outside the table is logged and ignored.
    void addItem(ItemManager::ItemType type, bool show);
    /// With use set and the item shown: marks it used and saves. Then every slot is emptied and
    /// the bar refilled in table order; the selection is cleared only when it was this item.
    void removeItem(ItemManager::ItemType type, bool use);
    /// Every slot drawn not selected; nothing selected.
    void resetCurrentItem();
    ItemManager::ItemType getCurrentItemType() const { return currentItemType; }
    /// Slots that hold an item.
    int getCurrentItemCount() const;
    /// The slot of the item in the item list node's coordinates; the menu button's position
    /// when no slot shows it.
    engine::Vec2 getItemPosition(ItemManager::ItemType type) const;
    /// Shows or hides every filled slot; empty slots stay as they are.
    void hidden(bool visible);
    /// Opens the zoom view of the item in the game scene's zoom-view node.
    void showItemViewLayer(ItemManager::ItemType type);
    /// A tap on the slot (index 0 to 11): selects it, or zooms it when it is selected already.
    void showButton(int index);
    /// Builds one item record per row of the item table.
    void setupItemObjects();
    /// Puts back every item got, not used and numbered up to LAST_REFILL_ITEM, in table order.
    void setItems();
    /// Binds the slot's touch handler (replacing an earlier one).
    void setupItemBtn(int index);

    /// Shows or hides the item's slot; hiding or showing the selected item clears the selection.
    void setVisible(ItemManager::ItemType type, bool visible);
    using BaseLayer::setVisible;
    ItemListLayer* output() { return this; }
    /// Reloads every filled slot's picture.
    void loadTexture();
    /// Closes the open zoom view, if any.
    void closeItemViewLayer();

    /// The open zoom view that this bar opened last; null when none is open.
    ItemViewLayer* getItemViewLayer() const;
    engine::Button* getMenuButton() const { return menuButton; }
    engine::Button* getSlot(int index) const;
    /// True while a drop's flight and its pause before the mix run.
    bool isDropping() const { return dropping; }

    /// True while a slot's item is being dragged.
    bool dragging = false;
    /// True from the start of a touch on a filled slot until that touch ends. The game scene's
    /// memo swipe and ObjectLayer::isFingerOnTarget read it.
    bool touchInProgress = false;
    /// Written by ObjectLayer::isFingerOnTarget: from the drop point to the accepted target's
    /// centre. A drop moves the icon by it; it keeps its last value otherwise.
    engine::Vec2 dropOffset;

private:
    void onSlotTouch(int index, engine::Widget::TouchEventType phase);
    void release(int index);
    void drop(int index, bool onItemView);
    /// The slot back at its place and size at once, drawn at order 1.
    void goHome(int index);
    /// Draws the slot selected and every other one not selected; the yes sound at the volume.
    void select(int index, float volume);
    void drawNotSelected(size_t index);
    /// The record of the item, or null (logged) for a number outside the table.
    Item* record(ItemManager::ItemType type) const;

    int slotCount = SLOT_COUNT;
    engine::Button* menuButton = nullptr;
    std::vector<engine::Button*> slotButtons;
    std::vector<engine::ImageView*> slotImages;
    ItemViewLayer* itemViewLayer = nullptr;  // not owned; see getItemViewLayer
    engine::Vector<Item*> items;
    ItemManager::ItemType currentItemType = 0;
    engine::Vec2 touchStart;
    engine::Vec2 touchCurrent;
    std::vector<engine::Vec2> homePositions;
    std::vector<engine::Vec2> homeScales;
    engine::Node* itemList = nullptr;
    bool dropping = false;
};
