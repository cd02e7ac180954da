/*
 * Runs a small state machine for one touch at a time. The touch listener's handlers reach the
 * gesture through a shared link and feed touchBegan, touchMoved, touchEnded and touchCancelled,
 * while a scheduler timer started by touchBegan calls _updateInTouch to notice a long tap. The
 * timer and the moves compete for gestureState: whichever sets it first decides the gesture, and
 * the end of the touch reads it to choose the callback. Every finish passes through endTouch,
 * which must run before another touch is accepted.
 */
#include "Common/EventListenerGesture.h"

#include <cstdlib>
#include <memory>
#include <new>
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/Scheduler.h"

namespace {
// The scheduler finds the timer by this key together with the gesture's address, so schedule and
// unschedule must pass the same pair.
const std::string kUpdateKey = "_updateInTouch";

// Holds a reference for the length of a handler, so a callback may drop the last reference to
// the gesture it came from.
class KeepAlive {
public:
    // Needs a non-null object. Declared before any callback runs, it also covers early returns,
    // and its release at the end of the scope may be what destroys the gesture.
    explicit KeepAlive(engine::Ref* ref) : _ref(ref) { _ref->retain(); }
    ~KeepAlive() { _ref->release(); }
    KeepAlive(const KeepAlive&) = delete;
    KeepAlive& operator=(const KeepAlive&) = delete;

private:
    engine::Ref* _ref;
};
}  // namespace

// Keeps the listener's handlers from reaching a gesture that no longer exists: the gesture clears
// the link when it dies, while someone may still hold the listener.
struct EventListenerGesture::Link {
    EventListenerGesture* gesture;
};

EventListenerGesture* EventListenerGesture::create() {
    auto* gesture = new (std::nothrow) EventListenerGesture();
    if (!gesture) return nullptr;
    if (gesture->init()) {
        gesture->autorelease();
        return gesture;
    }
    gesture->release();
    return nullptr;
}

EventListenerGesture::~EventListenerGesture() {
    engine::Scheduler::getInstance().unschedule(kUpdateKey, this);
    // A gesture whose init failed has neither a listener nor a link, so each is checked before
    // use.
    if (_listener) {
        engine::TouchDispatcher::getInstance().removeListener(_listener);
        _listener->release();
    }
    if (_link) _link->gesture = nullptr;
}

bool EventListenerGesture::init() {
    engine::TouchListener* listener = engine::TouchListener::create();
    if (!listener) return false;
    // This reference is the gesture's own and is given back in the destructor.
    listener->retain();
    _listener = listener;

    auto link = std::make_shared<Link>(Link{this});
    _link = link;
    // The handlers capture the link by value and not the gesture, so they can outlive it; once the
    // gesture is gone, a new touch is simply not claimed.
    _listener->onTouchBegan = [link](engine::Touch* touch) {
        return link->gesture && link->gesture->touchBegan(touch);
    };
    _listener->onTouchCancelled = [link](engine::Touch* touch) {
        if (link->gesture) link->gesture->touchCancelled(touch);
    };
    _listener->onTouchMoved = [link](engine::Touch* touch) {
        if (link->gesture) link->gesture->touchMoved(touch);
    };
    _listener->onTouchEnded = [link](engine::Touch* touch) {
        if (link->gesture) link->gesture->touchEnded(touch);
    };
    return true;
}

bool EventListenerGesture::checkAvailable() {
    if (!_listener || !_listener->onTouchBegan) {
        engine::assertFailed("Invalid EventListenerGesture!", __FILE__, __LINE__);
        return false;
    }
    return true;
}

EventListenerGesture* EventListenerGesture::clone() {
    // The copy gets its own listener from init, so it receives nothing until that listener is
    // registered too.
    EventListenerGesture* copy = create();
    if (!copy) return nullptr;
    copy->onTap = onTap;
    copy->onLongTapBegan = onLongTapBegan;
    copy->onLongTapEnded = onLongTapEnded;
    copy->onSwipe = onSwipe;
    copy->longTapThreshouldSeconds = longTapThreshouldSeconds;
    copy->swipeThreshouldDistance = swipeThreshouldDistance;
    return copy;
}

void EventListenerGesture::setLongTapThreshouldSeconds(const float& seconds) {
    // Written as a positive test, so NaN is refused along with 0 and negative values.
    if (seconds > 0.0f) {
        longTapThreshouldSeconds = seconds;
    } else {
        engine::log("%s : %s", "setLongTapThreshouldSeconds",
                    "EventListenerGesture::LongTapThreshouldTime can set over 0.0f!");
    }
}

void EventListenerGesture::setSwipeThreshouldDistance(const float& distance) {
    if (distance > 0.0f) {
        swipeThreshouldDistance = distance;
    } else {
        engine::log("%s : %s", "setSwipeThreshouldDistance",
                    "EventListenerGesture::setSwipeThreshouldDistance can set over 0.0f!");
    }
}

bool EventListenerGesture::touchBegan(engine::Touch* touch) {
    if (isInTouch) return false;  // one finger at a time
    isInTouch = true;
    touchStartTime = engine::Director::getInstance().getTotalTime();
    touchStartPosition = touch->getLocation();
    touchCurrentPosition = touchStartPosition;
    // The lambda holds a bare pointer to the gesture, which is why both endTouch and the
    // destructor unschedule it.
    engine::Scheduler::getInstance().schedule([this](float dt) { _updateInTouch(dt); }, this,
                                              kUpdateKey, 0.05f, engine::REPEAT_FOREVER, 0.0f,
                                              false);
    return true;
}

void EventListenerGesture::_updateInTouch(float /*dt*/) {
    KeepAlive keep(this);
    // After a swipe or a long tap there is nothing left to time, so the next tick removes the
    // timer without waiting for the finger to lift.
    if (gestureState != 0) {
        engine::Scheduler::getInstance().unschedule(kUpdateKey, this);
        return;
    }
    auto elapsed =
        static_cast<float>(engine::Director::getInstance().getTotalTime() - touchStartTime);
    // The comparison is strict: with the default 0.1 s, a check at exactly 0.1 s does nothing and
    // the next one, about 0.05 s later, starts the long tap.
    if (elapsed > longTapThreshouldSeconds) {
        // Set before the callback, so that anything the callback triggers already sees the touch
        // as decided.
        gestureState = 2;
        if (onLongTapBegan) onLongTapBegan(touchCurrentPosition);
    }
}

void EventListenerGesture::touchMoved(engine::Touch* touch) {
    // Once a long tap has begun, moves are ignored, so it cannot turn into a swipe.
    if (gestureState != 0) return;
    KeepAlive keep(this);
    touchCurrentPosition = touch->getLocation();
    const float dx = touchCurrentPosition.x - touchStartPosition.x;
    const float dy = touchCurrentPosition.y - touchStartPosition.y;
    // With the default distance of 10, dx = -10.9 truncates to 10 and is not yet a swipe, while dx
    // = -11 gives LEFT. For dx = 12 and dy = -12 the tie goes to the horizontal axis and gives
    // RIGHT.
    const int ax = std::abs(static_cast<int>(dx));
    const int ay = std::abs(static_cast<int>(dy));
    SwipeDirection direction = SwipeDirection::NONE;
    if (ax >= ay) {
        if (static_cast<float>(ax) > swipeThreshouldDistance)
            direction = dx < 0 ? SwipeDirection::LEFT : SwipeDirection::RIGHT;
    } else if (static_cast<float>(ay) > swipeThreshouldDistance) {
        direction = dy < 0 ? SwipeDirection::DOWN : SwipeDirection::UP;
    }
    if (direction != SwipeDirection::NONE) {
        gestureState = 3;
        if (onSwipe) onSwipe(direction);
    }
}

void EventListenerGesture::touchEnded(engine::Touch* touch) {
    KeepAlive keep(this);
    const engine::Vec2 movement = touch->getDelta();
    if (gestureState == 0) {
        if (onTap) onTap(movement);
    } else if (gestureState == 2) {
        if (onLongTapEnded) onLongTapEnded(movement);
    }
    // Comes after the callbacks, so a touch that begins inside one is still refused. It touches
    // members, which is why the gesture is kept alive above.
    endTouch();
}

void EventListenerGesture::touchCancelled(engine::Touch* /*touch*/) { endTouch(); }

void EventListenerGesture::endTouch() {
    engine::Scheduler::getInstance().unschedule(kUpdateKey, this);
    gestureState = 0;
    isInTouch = false;
}
