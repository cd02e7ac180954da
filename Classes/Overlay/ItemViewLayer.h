#pragma once
// The item zoom view: one item enlarged on the panel "itemViewLayer" of "ItemViewLayer.csb", drawn
// by its item model, with two close buttons (one on the panel, one where the back button sits).
// The inventory bar opens it in the game scene's zoom-view node; while it is open the arrows and
// the back button are hidden and the game scene's touch-block layer is shown. It does not swallow
// touches, so the bar keeps working: an item dropped inside the centred square of side
// 500 x (close button scale) combines with the zoomed one when the model says it fits.
//
// GameManager::isItemViewLayer is set when a view is constructed and cleared when the view that
// set it last is destroyed, so switching from one zoom to another never leaves a view open with
// the flag down, whichever of the two goes first.
#include <string>
#include <vector>
#include "Manager/ItemManager.h"
#include "Screen/BaseLayer.h"

namespace engine {
class Button;
class ImageView;
class Widget;
}  // namespace engine

class ItemViewLayer : public BaseLayer {
public:
    /// Every node the view looks up in its scene file (checked by the scene lint).
    static const std::vector<std::string> SCENE_NODES;
    /// Side of the drop square at close button scale 1, in points.
    static constexpr float DROP_SQUARE = 500;

    static ItemViewLayer* createWithItemType(ItemManager::ItemType type);
    ItemViewLayer();
    ~ItemViewLayer() override;
    bool initWithItemType(ItemManager::ItemType type);
    using BaseLayer::init;
    std::string getTypeName() const override { return "ItemViewLayer"; }

    /// The item the view was opened for (the model may show another one after a combination).
    ItemManager::ItemType getItemType() const { return itemType; }
    /// The model of the type: an ItemLayer, or a plain picture for items without a model.
    static engine::Widget* createItem(ItemManager::ItemType type);
    /// True when the model fits the selected item and the finger is inside the drop square.
    bool canMix();
    /// The model's combination; nothing for a plain picture.
    void mix();
    /// Flies the panel back to the slot of the model's item (the menu button when no slot shows
    /// it) in 0.2 s and removes the view. A second close is ignored.
    void close();
    bool isClosing() const { return closing; }

    /// The view that set the open flag last and still exists; null when none.
    static ItemViewLayer* getOpenView() { return openView; }

    engine::Widget* getItemModel() const { return itemModel; }
    engine::ImageView* getPanel() const { return panel; }
    engine::Widget* getCloseButton() const { return closeButton; }
    engine::Widget* getInnerCloseButton() const { return innerCloseButton; }

    /// During the tutorial: the close buttons stay hidden while it combines the screwdriver.
    void update(float dt) override;

private:
    void showCloseButtons(bool visible);
    static ItemViewLayer* openView;
    ItemManager::ItemType itemType = 0;
    engine::Widget* itemModel = nullptr;
    engine::Widget* closeButton = nullptr;
    engine::Widget* innerCloseButton = nullptr;
    engine::ImageView* panel = nullptr;
    bool closing = false;
};
