#pragma once
// Touch input: one touch at a time, one-by-one listeners, claim and swallow.
//
// Contracts:
// - A second finger while one is down is ignored, in every phase.
// - began is offered to listeners in order: fixed-priority listeners with a negative priority
//   (lowest first), then node listeners by higher global z first and reverse draw order, then
//   fixed-priority listeners with a positive priority. A listener claims the touch by returning
//   true from began; moved, ended and cancelled then go to every claiming listener. A claiming
//   listener with swallow set hides the touch from every later listener, in every phase.
// - Node listeners are offered touches whether or not their node is visible (widgets check that
//   themselves); listeners of nodes that are not running are skipped. A listener removed during
//   dispatch receives nothing more.
// - No touch is delivered while a scene transition runs; a touch that is down when one starts is
//   cancelled.
#include <functional>
#include <vector>
#include "engine/Ref.h"
#include "engine/Types.h"

namespace engine {

class Node;

class Touch : public Ref {
public:
    int getId() const { return _id; }
    /// Design coordinates, y up.
    Vec2 getLocation() const { return _location; }
    Vec2 getPreviousLocation() const { return _previous; }
    Vec2 getStartLocation() const { return _start; }
    Vec2 getDelta() const { return _location - _previous; }
    void setTouchInfo(int id, const Vec2& location);
    static Touch* create() { auto* t = new Touch(); t->autorelease(); return t; }

private:
    Touch() = default;
    int _id = 0;
    Vec2 _location, _previous, _start;
    bool _started = false;
};

class TouchListener : public Ref {
public:
    static TouchListener* create();
    std::function<bool(Touch*)> onTouchBegan;
    std::function<void(Touch*)> onTouchMoved;
    std::function<void(Touch*)> onTouchEnded;
    std::function<void(Touch*)> onTouchCancelled;
    void setSwallowTouches(bool swallow) { _swallow = swallow; }
    bool isSwallowTouches() const { return _swallow; }
    void setEnabled(bool enabled) { _enabled = enabled; }
    bool isEnabled() const { return _enabled; }
    Node* getNode() const { return _node; }
    int getFixedPriority() const { return _priority; }

private:
    friend class TouchDispatcher;
    TouchListener() = default;
    bool _swallow = false;
    bool _enabled = true;
    bool _claimed = false;
    bool _removed = false;
    Node* _node = nullptr;
    int _priority = 0;
};

class TouchDispatcher {
public:
    static TouchDispatcher& getInstance();
    /// The listener follows its node: offered by the node's draw position, removed with it.
    void addListenerWithSceneGraphPriority(TouchListener* listener, Node* node);
    /// priority must not be 0.
    void addListenerWithFixedPriority(TouchListener* listener, int priority);
    void removeListener(TouchListener* listener);
    void removeListenersForNode(Node* node, bool recursive);
    void pauseListenersForNode(Node* node, bool recursive);
    void resumeListenersForNode(Node* node, bool recursive);

    /// Raw input (the window or the headless driver), design coordinates. id identifies the finger.
    void touchBegan(int id, const Vec2& location);
    void touchMoved(int id, const Vec2& location);
    void touchEnded(int id, const Vec2& location);
    void touchCancelled(int id, const Vec2& location);
    bool isTouchActive() const { return _activeId >= 0; }
    /// Takes the active touch away (a scene transition starts): every claiming listener hears
    /// "cancelled" and the finger's later moves and lift are ignored. A touch that is already
    /// ending (inside its ended or cancelled callbacks) is left to end as it does.
    void cancelActiveTouch();
    /// Drops every listener (tests).
    void reset();

private:
    struct Entry { TouchListener* listener; Node* node; int priority; bool paused; unsigned order; };
    std::vector<Entry> _entries;
    std::vector<TouchListener*> _claimed;
    int _activeId = -1;
    int _phase = -1;  // the phase being dispatched, -1 between dispatches
    Touch* _touch = nullptr;
    unsigned _order = 0;
    void add(TouchListener* listener, Node* node, int priority);
    void setPaused(Node* node, bool recursive, bool paused);
    std::vector<TouchListener*> offerOrder();
    void dispatch(int phase, const Vec2& location);
    void finishTouch();
};

}  // namespace engine
