#pragma once
// UI widgets: the touch protocol shared by Panel, Button, ImageView and Text.
//
// A widget reacts to a touch only when it and all its ancestors are visible and it is touch
// enabled. At began it hit-tests the touch against its content rect through its full inverse
// world transform; on a hit it claims and swallows the touch. The touch is "ended" when the finger
// lifts inside the widget (tracked through moves) and "cancelled" when it lifts outside. So a tap
// callback runs on lift. Opacity does not affect touches; a scale of 0 leaves nothing to hit. A
// point outside the box of a clipping panel that holds the widget does not hit it either (what a
// list view has scrolled away cannot be touched).
// Widget ancestors hear every phase of a touch their descendant claimed (interceptTouchEvent); an
// ancestor that answers true to a move takes the touch over: the descendant hears "cancelled" and
// nothing more of that touch, and its later phases go to the ancestor alone.
// Widgets have cascade opacity and colour on, and anchor (0.5, 0.5).
#include <functional>
#include "engine/Node.h"

namespace engine {

class Touch;
class TouchListener;

class Widget : public Node {
public:
    enum class TouchEventType { BEGAN, MOVED, ENDED, CANCELED };
    using TouchCallback = std::function<void(Ref* sender, TouchEventType type)>;
    using ClickCallback = std::function<void(Ref* sender)>;

    static Widget* create();
    bool init() override;
    ~Widget() override;
    std::string getTypeName() const override { return "Widget"; }

    void setTouchEnabled(bool enabled);
    bool isTouchEnabled() const { return _touchEnabled; }
    /// Enabled widgets react; a disabled one is drawn disabled (buttons) and takes no touch.
    virtual void setEnabled(bool enabled) { _enabled = enabled; }
    bool isEnabled() const { return _enabled; }
    /// Whether a claimed touch is hidden from later listeners (default true).
    void setSwallowTouches(bool swallow);
    bool isSwallowTouches() const { return _swallow; }
    /// While true the widget is drawn in its pressed state.
    bool isHighlighted() const { return _highlighted; }

    void addTouchEventListener(const TouchCallback& callback) { _touchCallback = callback; }
    /// Runs on "ended" after the touch-event callback.
    void addClickEventListener(const ClickCallback& callback) { _clickCallback = callback; }

    /// The widget and every ancestor visible.
    bool isVisibleInTree() const;
    /// World point inside the content rect.
    bool hitTest(const Vec2& worldPoint) const;
    /// World point outside the box of a clipping panel among the ancestors.
    bool isClippedAway(const Vec2& worldPoint) const;
    /// The world position of the touch that began on this widget.
    const Vec2& getTouchBeganPosition() const { return _touchBegan; }
    const Vec2& getTouchEndPosition() const { return _touchEnd; }

    void onEnter() override;
    void onExit() override;

protected:
    virtual bool onTouchBegan(Touch* touch);
    virtual void onTouchMoved(Touch* touch);
    virtual void onTouchEnded(Touch* touch);
    virtual void onTouchCancelled(Touch* touch);
    void emit(TouchEventType type);
    /// A phase of a touch that the descendant sender claimed. Answering true to MOVED takes the
    /// touch over; the answer to the other phases is ignored. Nothing here.
    virtual bool interceptTouchEvent(TouchEventType type, Widget* sender, Touch* touch);

    bool _touchEnabled = false;
    bool _enabled = true;
    bool _swallow = true;
    bool _highlighted = false;
    Vec2 _touchBegan, _touchEnd;
    TouchCallback _touchCallback;
    ClickCallback _clickCallback;
    TouchListener* _listener = nullptr;
    /// The ancestor that took the current touch over, or null.
    Widget* _touchTakenBy = nullptr;

private:
    /// Offers the phase to every widget ancestor, nearest first; for MOVED, the first that takes
    /// the touch over, else null.
    Widget* offerToAncestors(TouchEventType type, Touch* touch);
};

/// A plain container widget (the scene files' panels), optionally filled with a colour.
class Panel : public Widget {
public:
    static Panel* create();
    bool init() override;
    std::string getTypeName() const override { return "Panel"; }
    void setBackGroundColor(const Color3B& c) { _bgColor = c; _hasBg = true; }
    void setBackGroundColorOpacity(uint8_t o) { _bgOpacity = o; }
    bool hasBackGroundColor() const { return _hasBg; }
    Color3B getBackGroundColor() const { return _bgColor; }
    uint8_t getBackGroundColorOpacity() const { return _bgOpacity; }
    void setClippingEnabled(bool on) { _clip = on; }
    bool isClippingEnabled() const { return _clip; }

private:
    bool _hasBg = false;
    Color3B _bgColor;
    uint8_t _bgOpacity = 255;
    bool _clip = false;
};

}  // namespace engine
