/*
 * Builds the coin slot view from its layout, registers the front node as its one direction, and
 * opens it from the point (200, 450). The layout name and its required nodes are also registered
 * with SceneLoader during static initialisation, so both constants must stay defined above that
 * registration.
 */
#include "MiniGame/CoinInsertLayer.h"

#include "Common/ObjectConstants.h"
#include "Manager/SceneManager.h"
#include "Screen/GameScene.h"
#include "Screen/SceneLoader.h"
#include "engine/Action.h"

const std::string CoinInsertLayer::LAYER_NAME = "CoinInsertLayer.csb";
const std::vector<std::string> CoinInsertLayer::SCENE_NODES = {ObjectConstants::ObjectName::FRONT};

namespace {
const SceneLoader::Registration contract(CoinInsertLayer::LAYER_NAME, CoinInsertLayer::SCENE_NODES);
}  // namespace

CoinInsertLayer* CoinInsertLayer::create() {
    return engine::createAutoreleased<CoinInsertLayer>(engine::Rect(0, 0, 640, 736));
}

bool CoinInsertLayer::init(const engine::Rect& rect) {
    if (!ObjectLayer::init(rect)) return false;
    engine::Node* root = SceneLoader::loadInto(this, LAYER_NAME);
    if (!filesSound()) return false;
    directionList.pushBack(sceneNodeOr<engine::Widget>(root, ObjectConstants::ObjectName::FRONT, LAYER_NAME, root));
    loadLayer();
    open(engine::Vec2(200, 450));
    return true;
}

void CoinInsertLayer::close() {
    runAction(engine::Sequence::create({engine::DelayTime::create(1.0f), engine::CallFunc::create([this] {
                                            // Another view may have come on top during the
                                            // second's wait; without this test removeObjectLayer()
                                            // would be called for that one.
                                            if (SceneManager::getInstance()->getTopView() != this) return;
                                            SceneManager::getInstance()->getGameScene()->removeObjectLayer();
                                        })}));
}
