#pragma once
// The base of the five screens: a layer inside the engine scene that the scene service builds,
// with touch hooks the game scene's touch interface calls. All hooks do nothing here.
#include "engine/Layer.h"

namespace Tessel {

class Scene : public engine::Layer {
public:
    ~Scene() override = default;
    std::string getTypeName() const override { return "Scene"; }

    virtual void touch(const engine::Vec2&) {}
    virtual void touchMoved(const engine::Vec2&) {}
    virtual void touchEnded(const engine::Vec2&) {}
    virtual void touchCancelled(const engine::Vec2&) {}
    virtual void touch(const engine::Vec2&, int) {}
    virtual void touchMoved(const engine::Vec2&, int) {}
    virtual void touchEnded(const engine::Vec2&, int) {}
    virtual void touchCancelled(const engine::Vec2&, int) {}
};

}  // namespace Tessel
