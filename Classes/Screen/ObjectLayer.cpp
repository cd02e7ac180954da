#include "Screen/ObjectLayer.h"

#include "Manager/GameManager.h"
#include "Manager/SceneManager.h"
#include "Screen/GameScene.h"
#include "engine/Log.h"

ObjectLayer* ObjectLayer::create(const engine::Rect& rect) {
    return engine::createAutoreleased<ObjectLayer>(rect);
}

bool ObjectLayer::init(const engine::Rect& rect) {
    if (!BaseLayer::init(engine::Color4B(255, 255, 255, 0))) return false;
    GameManager::isTouch = true;
    setPosition(rect.origin);
    setContentSize(rect.size);
    GameManager::isTouch = false;
    return true;
}

void ObjectLayer::touch(const engine::Vec2& p) { touchPoint = engine::Vec2(p.x, p.y - 200); }
void ObjectLayer::touchMoved(const engine::Vec2& p) { touchPoint = engine::Vec2(p.x, p.y - 200); }
void ObjectLayer::touchEnded(const engine::Vec2& p) { touchPoint = engine::Vec2(p.x, p.y - 200); }

void ObjectLayer::loadLayer() { engine::log("test"); }

void ObjectLayer::close(std::function<void()> callback) {
    elapsedTime = -1000;
    if (callback) callback();
}

void ObjectLayer::showNextLayer(ObjectLayer* view) {
    if (!view) {
        engine::log("ObjectLayer::showNextLayer: no view to show");
        return;
    }
    if (auto* game = SceneManager::getInstance()->getGameScene()) game->addObjectLayer(view);
}
