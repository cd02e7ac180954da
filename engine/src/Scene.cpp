#include "engine/Scene.h"

#include "engine/Director.h"

namespace engine {

Scene* Scene::create() {
    auto* scene = new Scene();
    if (scene->init()) {
        scene->autorelease();
        return scene;
    }
    delete scene;
    return nullptr;
}

bool Scene::init() {
    if (!Node::init()) return false;
    setContentSize(Director::getInstance().getVisibleSize());
    setAnchorPoint(Vec2(0, 0));
    setIgnoreAnchorPointForPosition(true);
    return true;
}

}  // namespace engine
