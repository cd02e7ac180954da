#pragma once
// An invisible layer that turns the engine's raw touches into the touch hooks of a screen. It
// claims every touch without swallowing it, so the widgets below still get the same touch, after
// the screen has heard of it.
#include "engine/Layer.h"
#include "engine/Touch.h"

namespace Tessel { class Scene; }

class Interface : public engine::Layer {
public:
    static Interface* create();
    bool init() override;
    ~Interface() override;
    std::string getTypeName() const override { return "Interface"; }

    void setScene(Tessel::Scene* target) { scene = target; }

    /// Without a screen the touch is not taken; otherwise the screen's touch() hears it.
    virtual bool onTouchBegan(engine::Touch* touch);
    virtual void onTouchMoved(engine::Touch* touch);
    virtual void onTouchEnded(engine::Touch* touch);
    /// A cancelled touch is not passed on.
    virtual void onTouchCancelled(engine::Touch* touch);

private:
    Tessel::Scene* scene = nullptr;  // the screen that owns this layer
    engine::TouchListener* listener = nullptr;
};
