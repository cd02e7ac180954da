#pragma once
// The colour layer every screen layer, view, dialog and input block derives from: it claims and
// swallows every touch that begins inside its box, and binds tap callbacks to widgets.
#include <functional>
#include "engine/Layer.h"
#include "engine/Touch.h"
#include "engine/Widget.h"

class BaseLayer : public engine::ColorLayer {
public:
    static BaseLayer* create();  // transparent black
    static BaseLayer* create(const engine::Color4B& color);
    virtual bool init(const engine::Color4B& color);
    using engine::Layer::init;
    std::string getTypeName() const override { return "BaseLayer"; }

    /// Claims (and, while swallowing, hides from everything below) a touch inside the box.
    virtual bool onTouchBegan(engine::Touch* touch);
    virtual void onTouchMoved(engine::Touch*) {}
    virtual void onTouchEnded(engine::Touch*) {}
    virtual void onTouchCancelled(engine::Touch*) {}

    // Hooks the game scene calls on the top view, with scene points. Empty here.
    virtual void touch(const engine::Vec2&) {}
    virtual void touchMoved(const engine::Vec2&) {}
    virtual void touchEnded(const engine::Vec2&) {}
    virtual void touchCanceled(const engine::Vec2&) {}

    void setSwallowTouches(bool swallow);

    /// For a layer raised above the canvas's bottom edge (the overlays that sit 124.5 points up
    /// on a phone): its fill also covers the strip between its box and the bottom edge, in the
    /// layer's colour and opacity, which it follows through every later change (a fade
    /// included). Call it after the layer has its position; a layer at or below the edge gets no
    /// strip. Touches in the strip are not the layer's (its box stays as it was).
    void fillDownToTheEdge();
    void setOpacity(uint8_t opacity) override;
    void setColor(const engine::Color3B& color) override;

    /// The callback runs when a touch ends on the widget, unless GameManager::isTouch is set then.
    /// A second binding on the same widget replaces the first.
    static void setWidgetEvent(engine::Widget* widget, const std::function<void()>& callback);

protected:
    engine::TouchListener* touchListener = nullptr;

private:
    engine::ColorLayer* strip = nullptr;
};
