#pragma once
// Turns one finger's touch into one gesture: a tap, the start and end of a long tap, or a swipe
// in one of four directions.
//
// The gesture owns a one-by-one touch listener (getTouchListener()) that its owner registers
// with engine::TouchDispatcher like any other listener. The owner keeps the gesture (a reference)
// for as long as it wants gestures: destroying it unregisters the listener and stops its timer.
//
// Per touch: a second finger is not claimed while one is followed. Every 0.05 s of simulated
// time (Director::getTotalTime) the touch is checked; once it has lasted longer than the long-tap
// threshold it becomes a long tap. A move farther than the swipe distance along the dominant axis
// (ties go to the horizontal one; distances truncated to whole points) becomes a swipe, at most
// once per touch. The end of a touch that became neither calls onTap; a long tap's end calls
// onLongTapEnded (both with the touch's last movement); a swipe's end and a cancel call nothing.
#include <functional>
#include <memory>
#include <string>
#include "engine/Ref.h"
#include "engine/Touch.h"
#include "engine/Types.h"

class EventListenerGesture : public engine::Ref {
public:
    /// Engine coordinates: y grows upwards.
    enum class SwipeDirection { NONE = 0, UP = 1, DOWN = 2, LEFT = 3, RIGHT = 4 };

    /// Autoreleased; null when it cannot be made.
    static EventListenerGesture* create();
    ~EventListenerGesture() override;

    bool init();
    /// False (asserted "Invalid EventListenerGesture!") when the touch handlers are missing.
    virtual bool checkAvailable();
    /// A new gesture (autoreleased) with the same callbacks and thresholds; the touch state is
    /// not copied. Null when it cannot be made.
    virtual EventListenerGesture* clone();

    /// Seconds; a value of 0 or less is refused (logged) and the old one stays.
    void setLongTapThreshouldSeconds(const float& seconds);
    /// Design points; a value of 0 or less is refused (logged) and the old one stays.
    void setSwipeThreshouldDistance(const float& distance);
    float getLongTapThreshouldSeconds() const { return longTapThreshouldSeconds; }
    float getSwipeThreshouldDistance() const { return swipeThreshouldDistance; }

    /// The listener to register with engine::TouchDispatcher.
    engine::TouchListener* getTouchListener() const { return _listener; }

    /// The periodic check of a touch in progress (the argument is not used).
    void _updateInTouch(float dt);

    std::function<void(engine::Vec2)> onTap;
    std::function<void(engine::Vec2)> onLongTapBegan;
    std::function<void(engine::Vec2)> onLongTapEnded;
    std::function<void(SwipeDirection)> onSwipe;

protected:
    EventListenerGesture() = default;

    float longTapThreshouldSeconds = 0.1f;
    float swipeThreshouldDistance = 10.0f;
    /// Simulated seconds (Director::getTotalTime) when the current touch began.
    double touchStartTime = 0;
    engine::Vec2 touchStartPosition;
    engine::Vec2 touchCurrentPosition;
    /// 0: nothing recognised yet in the current touch; 2: a long tap began; 3: swiped.
    int gestureState = 0;
    bool isInTouch = false;

private:
    bool touchBegan(engine::Touch* touch);
    void touchMoved(engine::Touch* touch);
    void touchEnded(engine::Touch* touch);
    void touchCancelled(engine::Touch* touch);
    void endTouch();

    engine::TouchListener* _listener = nullptr;
    struct Link;
    std::shared_ptr<Link> _link;
};
