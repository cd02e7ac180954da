#include "Overlay/ItemViewLayer.h"

#include "Manager/GameManager.h"

ItemViewLayer::ItemViewLayer() { GameManager::getInstance()->setItemViewLayerFlg(true); }

ItemViewLayer::~ItemViewLayer() { GameManager::getInstance()->setItemViewLayerFlg(false); }

void ItemViewLayer::onTouchEnded(engine::Touch*) { removeFromParent(); }

ItemViewLayer* ItemViewLayer::createWithItemType(ItemManager::ItemType type) {
    auto* layer = new ItemViewLayer();
    if (layer->init(engine::Color4B(0, 0, 0, 0))) {
        layer->itemType = type;
        layer->setName("ItemViewLayer");
        layer->autorelease();
        return layer;
    }
    delete layer;
    return nullptr;
}
