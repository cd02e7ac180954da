#include "MiniGame/GameLayer.h"

#include "Manager/MemoManager.h"

GameLayer* GameLayer::create() {
    return engine::createAutoreleased<GameLayer>(engine::Rect(0, 0, 640, 736));
}

bool GameLayer::init(const engine::Rect& rect) {
    if (!ObjectLayer::init(rect)) return false;
    MemoManager::getInstance()->enabled = false;
    return true;
}

GameLayer::~GameLayer() { MemoManager::getInstance()->enabled = true; }

bool GameLayer::onContactBegin(engine::PhysicsContact& contact) {
    (void)contact;
    return true;
}

void GameLayer::incentive() {}
