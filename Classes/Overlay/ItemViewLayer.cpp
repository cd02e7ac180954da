#include "Overlay/ItemViewLayer.h"

#include "Manager/GameManager.h"

ItemViewLayer::ItemViewLayer() { GameManager::getInstance()->setItemViewLayerFlg(true); }

ItemViewLayer::~ItemViewLayer() { GameManager::getInstance()->setItemViewLayerFlg(false); }

void ItemViewLayer::onTouchEnded(engine::Touch*) { removeFromParent(); }

ItemViewLayer* ItemViewLayer::createWithItemType(ItemManager::ItemType type) {
    return engine::createAutoreleasedWith<ItemViewLayer>([&](ItemViewLayer& layer) {
        if (!layer.init(engine::Color4B(0, 0, 0, 0))) return false;
        layer.itemType = type;
        layer.setName("ItemViewLayer");
        return true;
    });
}
