#pragma once
// A Scene is the root of what the Director runs. Its content size is the visible size.
// A scene made with createWithPhysics owns a physics world (Physics.h) that steps while the scene
// runs and ends with the scene.
#include <memory>
#include "engine/Node.h"

namespace engine {

class PhysicsWorld;

class Scene : public Node {
public:
    static Scene* create();
    static Scene* createWithPhysics();
    ~Scene() override;
    bool init() override;
    bool initWithPhysics();
    /// The scene's world, or null for a scene made without one.
    PhysicsWorld* getPhysicsWorld() const { return _physicsWorld.get(); }
    void onEnter() override;
    std::string getTypeName() const override { return "Scene"; }

private:
    std::unique_ptr<PhysicsWorld> _physicsWorld;
};

}  // namespace engine
