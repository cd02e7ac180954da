#pragma once
// Actions: changes of a node over time, run by the ActionManager.
//
// Contracts (fixed step of 1/60 s):
// - An action started in frame N first advances in frame N+1 by that frame's delta.
// - Actions run in the order they were started, on one node and across nodes: of two actions
//   due in the same frame, the one started first steps first (a timer that a service runs on the
//   scene ends before a later step of the same length on a view).
// - Interval actions end exactly on their target value (fades land on exact integers).
// - "To" actions read their start value when they start, not when they are made.
// - Sequence hands the time left over by a finished child to the next one in the same frame, so
//   stated times hold; instant children and zero-length intervals run in the frame they are
//   reached.
// - An action belongs to its target: it is paused while the target is not running and dropped
//   when the target is cleaned up (removed).
// - Actions are single use: run each instance once (build a new one per run).
#include <functional>
#include <initializer_list>
#include <vector>
#include "engine/Node.h"

namespace engine {

class Action : public Ref {
public:
    static constexpr int INVALID_TAG = -1;
    ~Action() override;
    int getTag() const { return _tag; }
    void setTag(int tag) { _tag = tag; }
    Node* getTarget() const { return _target; }
    virtual void startWithTarget(Node* target);
    virtual void stop();
    /// Advances by dt seconds.
    virtual void step(float dt) = 0;
    virtual bool isDone() const = 0;

protected:
    Action() = default;
    Node* _target = nullptr;
    int _tag = INVALID_TAG;
};

/// An action with a duration (seconds).
class FiniteTimeAction : public Action {
public:
    float getDuration() const { return _duration; }

protected:
    float _duration = 0;
};

/// Runs once, at its first step.
class ActionInstant : public FiniteTimeAction {
public:
    void step(float dt) override;
    bool isDone() const override { return _done; }
    void startWithTarget(Node* target) override;
    /// Does the instant's work.
    virtual void execute() = 0;

protected:
    bool _done = false;
};

/// Runs over its duration; update(t) gets the progress t in [0, 1], ending exactly on 1.
class ActionInterval : public FiniteTimeAction {
public:
    void startWithTarget(Node* target) override;
    void step(float dt) override;
    bool isDone() const override { return _elapsed >= _duration && _started; }
    virtual void update(float t) = 0;
    float getElapsed() const { return _elapsed; }
    /// Time of dt not used because the action finished (for Sequence's carry).
    float takeOvershoot() { float o = _overshoot; _overshoot = 0; return o; }

protected:
    bool initWithDuration(float d);
    float _elapsed = 0;
    float _overshoot = 0;
    bool _started = false;
};

class DelayTime : public ActionInterval {
public:
    static DelayTime* create(float d);
    void update(float) override {}
};

class CallFunc : public ActionInstant {
public:
    static CallFunc* create(const std::function<void()>& fn);
    void execute() override;

private:
    std::function<void()> _fn;
};

class Sequence : public ActionInterval {
public:
    static Sequence* create(std::initializer_list<FiniteTimeAction*> actions);
    static Sequence* create(const std::vector<FiniteTimeAction*>& actions);
    ~Sequence() override;
    void startWithTarget(Node* target) override;
    void step(float dt) override;
    void stop() override;
    bool isDone() const override { return _index >= _actions.size() && _started; }
    void update(float) override {}

private:
    std::vector<FiniteTimeAction*> _actions;
    size_t _index = 0;
};

class Spawn : public ActionInterval {
public:
    static Spawn* create(std::initializer_list<FiniteTimeAction*> actions);
    static Spawn* create(const std::vector<FiniteTimeAction*>& actions);
    ~Spawn() override;
    void startWithTarget(Node* target) override;
    void step(float dt) override;
    void stop() override;
    bool isDone() const override;
    void update(float) override {}

private:
    std::vector<FiniteTimeAction*> _actions;
};

/// Runs its inner action `times` times in a row (a fresh start each time).
class Repeat : public ActionInterval {
public:
    static Repeat* create(FiniteTimeAction* action, unsigned times);
    ~Repeat() override;
    void startWithTarget(Node* target) override;
    void step(float dt) override;
    void stop() override;
    bool isDone() const override { return _count >= _times && _started; }
    void update(float) override {}

private:
    FiniteTimeAction* _inner = nullptr;
    unsigned _times = 1, _count = 0;
};

/// Runs its inner action again and again until stopped.
class RepeatForever : public ActionInterval {
public:
    static RepeatForever* create(FiniteTimeAction* action);
    ~RepeatForever() override;
    void startWithTarget(Node* target) override;
    void step(float dt) override;
    void stop() override;
    bool isDone() const override { return false; }
    void update(float) override {}

private:
    FiniteTimeAction* _inner = nullptr;
};

class MoveTo : public ActionInterval {
public:
    static MoveTo* create(float d, const Vec2& to);
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    Vec2 _start, _end;
};

/// "By" moves and turns compose: two running at once on one node add up.
class MoveBy : public ActionInterval {
public:
    static MoveBy* create(float d, const Vec2& by);
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    Vec2 _start, _delta;
    Vec2 _last;  // what this action last set: a change by anyone else shifts the path
};

class ScaleTo : public ActionInterval {
public:
    static ScaleTo* create(float d, float s);
    static ScaleTo* create(float d, float sx, float sy);
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    float _startX = 1, _startY = 1, _endX = 1, _endY = 1;
};

class ScaleBy : public ActionInterval {
public:
    static ScaleBy* create(float d, float s);
    static ScaleBy* create(float d, float sx, float sy);
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    float _startX = 1, _startY = 1, _byX = 1, _byY = 1;
};

/// Absolute degrees; turns the plain difference (no shortest-way wrapping).
class RotateTo : public ActionInterval {
public:
    static RotateTo* create(float d, float degrees);
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    float _start = 0, _end = 0;
};

class RotateBy : public ActionInterval {
public:
    static RotateBy* create(float d, float degrees);
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    float _start = 0, _delta = 0;
    float _last = 0;
};

class FadeTo : public ActionInterval {
public:
    static FadeTo* create(float d, uint8_t opacity);
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    uint8_t _from = 0, _to = 0;
};

class FadeIn : public FadeTo {
public:
    static FadeIn* create(float d);  // to 255
};

class FadeOut : public FadeTo {
public:
    static FadeOut* create(float d);  // to 0
};

class TintTo : public ActionInterval {
public:
    static TintTo* create(float d, uint8_t r, uint8_t g, uint8_t b);
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    Color3B _from, _to;
};

struct BezierConfig {
    Vec2 endPosition;
    Vec2 controlPoint_1;
    Vec2 controlPoint_2;
};

/// Cubic Bezier relative to the start position.
class BezierBy : public ActionInterval {
public:
    static BezierBy* create(float d, const BezierConfig& config);
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    BezierConfig _config;
    Vec2 _start;
    Vec2 _last;
};

/// Cubic Bezier in absolute coordinates.
class BezierTo : public BezierBy {
public:
    static BezierTo* create(float d, const BezierConfig& config);
    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    BezierConfig _absolute;
};

/// Easing wrappers: they keep the inner action's duration and reshape its progress.
/// In: t^r. Out: t^(1/r). InOut: 0.5(2t)^r below one half, 1 - 0.5(2-2t)^r above.
class EaseRateAction : public ActionInterval {
public:
    ~EaseRateAction() override;
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;
    virtual float ease(float t) const = 0;
    ActionInterval* getInner() const { return _inner; }

protected:
    bool initWithAction(ActionInterval* inner, float rate);
    ActionInterval* _inner = nullptr;
    float _rate = 1;
};

class EaseIn : public EaseRateAction {
public:
    static EaseIn* create(ActionInterval* action, float rate);
    float ease(float t) const override;
};

class EaseOut : public EaseRateAction {
public:
    static EaseOut* create(ActionInterval* action, float rate);
    float ease(float t) const override;
};

class EaseInOut : public EaseRateAction {
public:
    static EaseInOut* create(ActionInterval* action, float rate);
    float ease(float t) const override;
};

class Show : public ActionInstant {
public:
    static Show* create();
    void execute() override;
};

class Hide : public ActionInstant {
public:
    static Hide* create();
    void execute() override;
};

/// Removes the target from its parent (with cleanup). Destruction still waits for the frame's end.
class RemoveSelf : public ActionInstant {
public:
    static RemoveSelf* create();
    void execute() override;
};

/// Runs the actions of every node. The Director steps it once a frame, after the timers.
class ActionManager {
public:
    static ActionManager& getInstance();
    void addAction(Action* action, Node* target, bool paused);
    void removeAction(Action* action);
    void removeAllActionsFromTarget(Node* target);
    void removeActionByTag(int tag, Node* target);
    Action* getActionByTag(int tag, const Node* target) const;
    size_t getNumberOfRunningActionsInTarget(const Node* target) const;
    void pauseTarget(Node* target);
    void resumeTarget(Node* target);
    /// Advances every unpaused action by dt; actions added during this call wait for the next.
    void update(float dt);
    /// Drops every action (tests).
    void reset();

private:
    struct Entry;
    std::vector<Entry*> _entries;  // in order of the first action's start
    unsigned _generation = 0;
    unsigned long _started = 0;    // actions started so far: each slot's place in the start order
    bool _updating = false;
    Entry* find(const Node* target) const;
};

}  // namespace engine
