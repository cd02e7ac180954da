/*
 * Provides a coloured layer that catches the touches inside its own box, and a helper that gives
 * widgets a tap handler. The listener forwards to the onTouch methods and swallows what it claims
 * unless setSwallowTouches turns that off. An optional strip extends the colour downwards, and
 * setColor and setOpacity keep it matched to the layer.
 */
#include "Screen/BaseLayer.h"

#include "Manager/GameManager.h"

BaseLayer* BaseLayer::create() { return create(engine::Color4B(0, 0, 0, 0)); }

BaseLayer* BaseLayer::create(const engine::Color4B& color) {
    return engine::createAutoreleased<BaseLayer>(color);
}

bool BaseLayer::init(const engine::Color4B& color) {
    if (!initWithColor(color)) return false;
    touchListener = engine::TouchListener::create();
    touchListener->setSwallowTouches(true);
    touchListener->onTouchBegan = [this](engine::Touch* t) { return onTouchBegan(t); };
    touchListener->onTouchMoved = [this](engine::Touch* t) { onTouchMoved(t); };
    touchListener->onTouchEnded = [this](engine::Touch* t) { onTouchEnded(t); };
    touchListener->onTouchCancelled = [this](engine::Touch* t) { onTouchCancelled(t); };
    engine::TouchDispatcher::getInstance().addListenerWithSceneGraphPriority(touchListener, this);
    return true;
}

// Returning false leaves the touch unclaimed, so it can go on to what lies below.
bool BaseLayer::onTouchBegan(engine::Touch* touch) {
    engine::Vec2 p = touch->getLocation();
    // The box is in the parent's space; the touch is in the scene's.
    if (getParent()) p = getParent()->convertToNodeSpace(p);
    return getBoundingBox().containsPoint(p);
}

// Fills the gap under a raised layer: at y = 120 the strip is 120 high and sits at -120 in the
// layer's own space. It is created once and resized on later calls; at y = 0 or lower the call
// does nothing.
void BaseLayer::fillDownToTheEdge() {
    float below = getPositionY();
    if (below <= 0) return;
    if (!strip) {
        strip = engine::ColorLayer::create(engine::Color4B(getColor().r, getColor().g, getColor().b, getOpacity()));
        if (!strip) return;
        addChild(strip, -1);
    }
    strip->setContentSize(engine::Size(getContentSize().width, below));
    strip->setPosition(0, -below);
}

void BaseLayer::setOpacity(uint8_t opacity) {
    engine::ColorLayer::setOpacity(opacity);
    if (strip) strip->setOpacity(opacity);
}

void BaseLayer::setColor(const engine::Color3B& color) {
    engine::ColorLayer::setColor(color);
    if (strip) strip->setColor(color);
}

void BaseLayer::setSwallowTouches(bool swallow) {
    if (touchListener) touchListener->setSwallowTouches(swallow);
}

void BaseLayer::setWidgetEvent(engine::Widget* widget, const std::function<void()>& callback) {
    if (!widget) return;
    widget->addTouchEventListener([callback](engine::Ref*, engine::Widget::TouchEventType type) {
        if (type != engine::Widget::TouchEventType::ENDED) return;
        // The block is checked on release, not on press, so a tap is also dropped when the block
        // began while the finger was down.
        if (GameManager::isTouch) return;
        if (callback) callback();
    });
}
