#include "Room/HomeLayer.h"

#include "Common/ObjectConstants.h"
#include "Screen/SceneLoader.h"
#include "engine/Widget.h"

const std::string HomeLayer::LAYER_NAME = "HomeLayer.csb";
const std::vector<std::string> HomeLayer::SCENE_NODES = {
    ObjectConstants::ObjectName::FRONT, ObjectConstants::ObjectName::RIGHT,
    ObjectConstants::ObjectName::BACK, ObjectConstants::ObjectName::LEFT};

HomeLayer* HomeLayer::create() {
    return engine::createAutoreleased<HomeLayer>(engine::Rect(0, 0, 2560, 736));
}

bool HomeLayer::init(const engine::Rect& rect) {
    if (!ObjectLayer::init(rect)) return false;
    engine::Node* root = SceneLoader::loadInto(this, LAYER_NAME);
    layerRoot = root;
    for (const std::string& name : SCENE_NODES)
        directionList.pushBack(sceneNodeOr<engine::Widget>(root, name, LAYER_NAME, root));
    loadLayer();
    show();
    return true;
}

void HomeLayer::loadLayer() {}
