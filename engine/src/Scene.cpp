/*
 * Makes screen-sized root nodes and, on request, gives one a physics world that the Director
 * advances through a hook function.
 */
#include "engine/Scene.h"

#include "engine/Director.h"
#include "engine/Physics.h"

namespace engine {

namespace {
// Does nothing for a null scene or one without a world, so the hook may stay set while such a
// scene runs.
void stepPhysics(Scene* scene, float dt) {
    if (PhysicsWorld* world = scene ? scene->getPhysicsWorld() : nullptr) world->step(dt);
}
}  // namespace

Scene* Scene::create() { return createAutoreleased<Scene>(); }

Scene* Scene::createWithPhysics() {
    return createAutoreleasedWith<Scene>([&](Scene& scene) { return scene.initWithPhysics(); });
}

Scene::~Scene() = default;

bool Scene::init() {
    if (!Node::init()) return false;
    setContentSize(Director::getInstance().getVisibleSize());
    setAnchorPoint(Vec2(0, 0));
    setIgnoreAnchorPointForPosition(true);
    return true;
}

bool Scene::initWithPhysics() {
    if (!init()) return false;
    // Comes after init() so that a failed init leaves no world and no hook.
    _physicsWorld = std::make_unique<PhysicsWorld>(this);
    Director::getInstance().setPhysicsHook(stepPhysics);
    return true;
}

void Scene::onEnter() {
    // The Director forgets its hooks on reset; a world that enters afterwards brings it back.
    if (_physicsWorld) Director::getInstance().setPhysicsHook(stepPhysics);
    Node::onEnter();
}

}  // namespace engine
