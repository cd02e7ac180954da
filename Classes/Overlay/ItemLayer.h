#pragma once
// The base of the item models: the picture of one item inside the item zoom view, built from the
// model's scene file. A model knows which parts of its picture show for which item, what a tap on
// it does, and which selected item it combines with (canMix) and what that gives (mix). A
// combination changes the model's item type to the item it gave, so the zoom view flies back to
// that item's slot when it closes.
#include <functional>
#include <string>
#include "Manager/ItemManager.h"
#include "engine/ImageView.h"

class ItemLayer : public engine::ImageView {
public:
    /// The model's own picture (all models but the bow).
    static const std::string PICTURE;

    std::string getTypeName() const override { return "ItemLayer"; }
    /// True when the item selected in the bar combines with this one; never in the base.
    virtual bool canMix() { return false; }
    /// Carries out the combination; nothing in the base.
    virtual void mix() {}
    /// The item the model shows now.
    ItemManager::ItemType getItemType() const { return itemType; }
    /// The scene file's root, a child of the model.
    engine::Node* getRoot() const { return root; }

    /// The action runs when a touch on the widget ends inside it; unlike BaseLayer::setWidgetEvent
    /// no game flag is consulted.
    static void setWidgetEvent(engine::Widget* widget, const std::function<void()>& action);

protected:
    /// Allocates a model of class T and builds it with its initWithItemType; null on failure.
    template <typename T>
    static T* createModel(ItemManager::ItemType type) {
        return engine::createAutoreleasedWith<T>([type](T& model) { return model.initWithItemType(type); });
    }
    /// The common steps: a touch-enabled picture widget for the type, the scene file's root added
    /// as a child, the own picture loaded. Without a picture the model takes the size of the
    /// scene file's root, so it can still be tapped.
    bool initModel(ItemManager::ItemType type, const std::string& sceneFile, const std::string& picture);
    /// The named node of the scene file; a missing one is logged and replaced by an empty one.
    engine::Node* child(const std::string& name);
    /// The named node at opacity 255 when on, 0 otherwise.
    engine::Node* opacityWhen(const std::string& name, bool on);
    /// Taps on the model run its combination when the selected item fits.
    void mixOnTap();
    /// Removes the items from the bar in order and gives the new one; the model becomes it.
    void combine(std::initializer_list<ItemManager::ItemType> removed, ItemManager::ItemType added);

    ItemManager::ItemType itemType = 0;
    engine::Node* root = nullptr;
    std::string file;
};
