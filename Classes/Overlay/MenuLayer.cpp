#include "Overlay/MenuLayer.h"

#include "Manager/GameManager.h"
#include "Manager/MemoManager.h"

MenuLayer* MenuLayer::create() {
    return engine::createAutoreleased<MenuLayer>(engine::Color4B(0, 0, 0, 0));
}

MenuLayer::MenuLayer() {
    GameManager::getInstance()->setMenuLayerFlg(true);
    MemoManager::getInstance()->enabled = false;
}

MenuLayer::~MenuLayer() {
    GameManager::getInstance()->setMenuLayerFlg(false);
    MemoManager::getInstance()->enabled = true;
}
