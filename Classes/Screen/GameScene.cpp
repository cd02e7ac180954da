#include "Screen/GameScene.h"

#include "Common/DataManager.h"
#include "Overlay/BonusListLayer.h"
#include "Overlay/ItemListLayer.h"
#include "Screen/ObjectLayer.h"

GameScene* GameScene::create() { return engine::createAutoreleased<GameScene>(); }

bool GameScene::init() {
    if (!Tessel::Scene::init()) return false;
    touchCount = DataManager::getInstance()->getTouchCount();
    playTime = static_cast<float>(DataManager::getInstance()->getTime());
    header = engine::Node::create();
    header->setName("header");
    addChild(header);
    footer = engine::Node::create();
    footer->setName("footer");
    addChild(footer);
    layerNode = engine::Node::create();
    layerNode->setName("layer");
    layerNode->setPositionY(200);
    addChild(layerNode);
    particle1 = engine::Node::create();
    particle1->setName("1");
    addChild(particle1);
    particle2 = engine::Node::create();
    particle2->setName("2");
    addChild(particle2);
    itemListLayer = ItemListLayer::create();
    header->addChild(itemListLayer);
    bonusListLayer = BonusListLayer::create();
    addChild(bonusListLayer);
    return true;
}

GameScene::~GameScene() = default;

void GameScene::addObjectLayer(ObjectLayer* view) {
    if (!view) return;
    layerNode->addChild(view);
    view->setCascadeColorEnabled(true);
    viewStack.pushBack(view);
    if (viewStack.size() >= 2) viewStack.at(viewStack.size() - 2)->setVisible(false);
}

void GameScene::removeObjectLayer() {
    if (viewStack.size() <= 1) return;
    save();
    ObjectLayer* below = viewStack.at(viewStack.size() - 2);
    below->setVisible(true);
    below->loadLayer();
    ObjectLayer* top = viewStack.back();
    top->close([this, top]() {
        if (viewStack.empty() || viewStack.back() != top) return;
        top->removeFromParent();
        viewStack.popBack();
    });
}

void GameScene::removeObjectLayer(int count) {
    for (int i = 0; i < count; ++i) removeObjectLayer();
}

void GameScene::loadObjectLayers() {
    engine::Vector<ObjectLayer*> views = viewStack;
    for (ObjectLayer* view : views)
        if (view->isVisible()) view->loadLayer();
}

void GameScene::setupDefaultRoom(ObjectLayer* view) {
    addObjectLayer(view);
    if (view) view->setCascadeColorEnabled(true);
    layerNode->setCascadeColorEnabled(true);
}

void GameScene::hiddenButtons() {
    header->setVisible(false);
    footer->setVisible(false);
}

void GameScene::showButtons() {
    header->setVisible(true);
    footer->setVisible(true);
}

void GameScene::setTouchBlockEnabled(bool enabled) { touchBlockEnabled = enabled; }

void GameScene::showParticle() {
    particle1->setVisible(true);
    particle2->setVisible(true);
}

void GameScene::hiddenParticle() {
    particle1->setVisible(false);
    particle2->setVisible(false);
}

void GameScene::save() {
    DataManager::getInstance()->saveTime(static_cast<int>(playTime));
    DataManager::getInstance()->saveTouchCount(touchCount);
}
