/*
 * Gives a node touch handling through a listener that is registered while the widget is on stage.
 * A touch that passes the hit test and the clipping of its panels is claimed and reported to the
 * callbacks. Its phases are also offered to the ancestor widgets, and one that accepts a move
 * takes the touch over: the widget then reports CANCELED once and hands the rest of the touch to
 * that ancestor.
 */
#include "engine/Widget.h"

#include <cmath>
#include "engine/Touch.h"

namespace engine {

Widget* Widget::create() { return createAutoreleased<Widget>(); }

bool Widget::init() {
    if (!Node::init()) return false;
    setAnchorPoint(Vec2(0.5f, 0.5f));
    setCascadeOpacityEnabled(true);
    setCascadeColorEnabled(true);
    // A second init keeps the existing listener, which may already be registered.
    if (!_listener) {
        _listener = TouchListener::create();
        _listener->retain();
        _listener->setSwallowTouches(_swallow);
        _listener->onTouchBegan = [this](Touch* t) { return onTouchBegan(t); };
        _listener->onTouchMoved = [this](Touch* t) { onTouchMoved(t); };
        _listener->onTouchEnded = [this](Touch* t) { onTouchEnded(t); };
        _listener->onTouchCancelled = [this](Touch* t) { onTouchCancelled(t); };
    }
    return true;
}

Widget::~Widget() {
    if (_listener) {
        // The listener's callbacks hold a bare this, so it must leave the dispatcher before the
        // widget is gone, even if someone else still retains it.
        TouchDispatcher::getInstance().removeListener(_listener);
        _listener->release();
    }
}

void Widget::onEnter() {
    Node::onEnter();
    // The listener lives while the widget is on stage, so a widget moved to another parent (with
    // or without cleanup) keeps working.
    if (_listener) {
        // The dispatcher refuses a listener it already has, so any earlier registration is taken
        // out first.
        TouchDispatcher::getInstance().removeListener(_listener);
        TouchDispatcher::getInstance().addListenerWithSceneGraphPriority(_listener, this);
    }
}

void Widget::onExit() {
    if (_listener) TouchDispatcher::getInstance().removeListener(_listener);
    // Once the listener is out of the dispatcher, no end of the touch arrives to clear these.
    _highlighted = false;
    _touchTakenBy = nullptr;
    Node::onExit();
}

void Widget::setTouchEnabled(bool enabled) { _touchEnabled = enabled; }

void Widget::setSwallowTouches(bool swallow) {
    _swallow = swallow;
    if (_listener) _listener->setSwallowTouches(swallow);
}

bool Widget::isVisibleInTree() const {
    for (const Node* n = this; n; n = n->getParent()) {
        if (!n->isVisible()) return false;
    }
    return true;
}

// Inverts the world transform to bring the point into the widget's own coordinates, so rotation
// and scale are respected. With scale 2 and origin (100, 50), the world point (140, 70) becomes
// (20, 10). Points on the edge count as inside.
bool Widget::hitTest(const Vec2& worldPoint) const {
    const Size& size = getContentSize();
    if (size.width <= 0 || size.height <= 0) return false;
    Affine m = getNodeToWorldTransform();
    float det = m.a * m.d - m.b * m.c;
    if (!std::isfinite(det) || std::fabs(det) < 1e-12f) return false;  // scaled to nothing
    float dx = worldPoint.x - m.tx, dy = worldPoint.y - m.ty;
    Vec2 local((m.d * dx - m.c * dy) / det, (m.a * dy - m.b * dx) / det);
    return local.x >= 0 && local.x <= size.width && local.y >= 0 && local.y <= size.height;
}

// The point must lie inside each clipping panel above the widget. A clipping panel without size
// fails its hit test and so clips everything.
bool Widget::isClippedAway(const Vec2& worldPoint) const {
    for (const Node* n = getParent(); n; n = n->getParent()) {
        auto* panel = dynamic_cast<const Panel*>(n);
        if (panel && panel->isClippingEnabled() && !panel->hitTest(worldPoint)) return true;
    }
    return false;
}

bool Widget::interceptTouchEvent(TouchEventType, Widget*, Touch*) { return false; }

// Asks the nearest ancestor first. An accepted MOVED ends the walk and names the taker; for other
// types the answer is ignored, all widget ancestors are told and the result is null.
Widget* Widget::offerToAncestors(TouchEventType type, Touch* touch) {
    for (Node* n = getParent(); n; n = n->getParent()) {
        auto* ancestor = dynamic_cast<Widget*>(n);
        if (ancestor && ancestor->interceptTouchEvent(type, this, touch) && type == TouchEventType::MOVED)
            return ancestor;
    }
    return nullptr;
}

bool Widget::onTouchBegan(Touch* touch) {
    if (!_touchEnabled || !_enabled || !isVisibleInTree()) return false;
    Vec2 p = touch->getLocation();
    if (!hitTest(p) || isClippedAway(p)) return false;
    _touchBegan = p;
    _highlighted = true;
    _touchTakenBy = nullptr;
    offerToAncestors(TouchEventType::BEGAN, touch);
    emit(TouchEventType::BEGAN);
    return true;
}

void Widget::onTouchMoved(Touch* touch) {
    // After a takeover the moves go straight to the taker and the widget's own callbacks stay
    // quiet.
    if (_touchTakenBy) {
        _touchTakenBy->interceptTouchEvent(TouchEventType::MOVED, this, touch);
        return;
    }
    if (Widget* taker = offerToAncestors(TouchEventType::MOVED, touch)) {
        _touchTakenBy = taker;
        _touchEnd = touch->getLocation();
        _highlighted = false;
        emit(TouchEventType::CANCELED);
        return;
    }
    _highlighted = hitTest(touch->getLocation());
    emit(TouchEventType::MOVED);
}

void Widget::onTouchEnded(Touch* touch) {
    if (Widget* taker = _touchTakenBy) {
        // Cleared before the call, which may remove the taker or this widget; nothing of the
        // widget is used afterwards.
        _touchTakenBy = nullptr;
        taker->interceptTouchEvent(TouchEventType::ENDED, this, touch);
        return;
    }
    offerToAncestors(TouchEventType::ENDED, touch);
    _touchEnd = touch->getLocation();
    // Hiding or disabling the widget during the touch takes the tap away.
    bool inside = _touchEnabled && _enabled && isVisibleInTree() && hitTest(_touchEnd);
    _highlighted = false;
    // A lift outside the widget reports CANCELED, so no click follows.
    emit(inside ? TouchEventType::ENDED : TouchEventType::CANCELED);
}

void Widget::onTouchCancelled(Touch* touch) {
    if (Widget* taker = _touchTakenBy) {
        _touchTakenBy = nullptr;
        taker->interceptTouchEvent(TouchEventType::CANCELED, this, touch);
        return;
    }
    offerToAncestors(TouchEventType::CANCELED, touch);
    _touchEnd = touch->getLocation();
    _highlighted = false;
    emit(TouchEventType::CANCELED);
}

void Widget::emit(TouchEventType type) {
    // Copies: a callback may replace the callbacks or remove this widget and its parents.
    TouchCallback touchCallback = _touchCallback;
    // The click goes with ENDED alone, so a cancelled touch never clicks.
    ClickCallback clickCallback = type == TouchEventType::ENDED ? _clickCallback : nullptr;
    // Keeps the widget alive if the first callback drops the last other reference before the click
    // is reported.
    retain();
    if (touchCallback) touchCallback(this, type);
    if (clickCallback) clickCallback(this);
    release();
}

Panel* Panel::create() { return createAutoreleased<Panel>(); }

bool Panel::init() { return Widget::init(); }

}  // namespace engine
