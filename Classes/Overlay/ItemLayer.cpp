/*
 * Builds the picture widget that the item models share, with their steps for tapping and
 * combining. initModel must run first, since child and opacityWhen search the root it sets. A tap
 * bound by mixOnTap asks canMix at that moment and only then calls mix; combine swaps the items
 * and changes the model's type.
 */
#include "Overlay/ItemLayer.h"

#include "Screen/SceneLoader.h"
#include "Screen/ScreenParts.h"

const std::string ItemLayer::PICTURE = "Driver.jpg";

void ItemLayer::setWidgetEvent(engine::Widget* widget, const std::function<void()>& action) {
    ScreenParts::onTouchEnded(widget, action);
}

bool ItemLayer::initModel(ItemManager::ItemType type, const std::string& sceneFile, const std::string& picture) {
    if (!engine::ImageView::init()) return false;
    setTouchEnabled(true);
    itemType = type;
    file = sceneFile;
    root = sceneFile.empty() ? engine::Node::create() : SceneLoader::loadOrEmpty(sceneFile);
    addChild(root);
    loadTexture(picture);
    // Tested after loadTexture, so an own picture keeps its size.
    if (!hasTexture()) setContentSize(root->getContentSize());
    return true;
}

engine::Node* ItemLayer::child(const std::string& name) {
    return sceneNodeOr<engine::Node>(root, name, file, root);
}

engine::Node* ItemLayer::opacityWhen(const std::string& name, bool on) {
    engine::Node* node = child(name);
    node->setOpacity(on ? 255 : 0);
    return node;
}

void ItemLayer::mixOnTap() {
    setWidgetEvent(this, [this] {
        if (canMix()) mix();
    });
}

void ItemLayer::combine(std::initializer_list<ItemManager::ItemType> removed, ItemManager::ItemType added) {
    ItemManager* items = ItemManager::getInstance();
    for (ItemManager::ItemType type : removed) items->removeItem(type);
    items->addItem(added);
    itemType = added;
}
