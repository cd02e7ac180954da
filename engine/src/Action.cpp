/*
 * Runs timed and one-shot changes on nodes. The manager keeps one live entry per target and, in
 * each update, steps the due actions in the order they were started. Starting an action captures
 * the node's present values; stepping an interval turns elapsed time into progress up to 1 and
 * hands it to update, which writes to the node. Composites retain their children and drive them
 * through step, and sequential ones pass a finished child's unused time to the next. A non-null
 * target marks an action as running, so code that calls into a child checks its own target again
 * afterwards.
 */
#include "engine/Action.h"

#include <algorithm>
#include <cmath>
#include "engine/Log.h"

namespace engine {

namespace detail {
// ActionManager compares these stamps to tell whether an action was added in the frame now being
// updated; 0 is treated as no frame in progress.
unsigned long frameStamp();
}

namespace {

// Accumulated float frame steps drift; an interval counts as finished within this margin so that
// 60 steps of 1/60 s make exactly one second.
constexpr float kTimeEpsilon = 1e-4f;

template <typename T>
T* autoreleased(T* action) {
    action->autorelease();
    return action;
}

// Both ends return the exact byte, and values between are rounded, not truncated: 0 to 255 at t =
// 0.5 gives 127.5 and so 128. Falling ranges work too: 200 to 100 at 0.25 gives 175.
uint8_t lerpByte(uint8_t from, uint8_t to, float t) {
    if (t >= 1) return to;
    if (t <= 0) return from;
    float v = float(from) + (float(to) - float(from)) * t;
    return uint8_t(std::clamp(std::lround(v), 0l, 255l));
}

// The end value is returned as it is, because from + (to - from) can miss it by a rounding error.
float lerp(float from, float to, float t) { return t >= 1 ? to : from + (to - from) * t; }

// Unused time of a finished child: intervals report it, instants use none.
float overshootOf(FiniteTimeAction* action, float given) {
    if (auto* interval = dynamic_cast<ActionInterval*>(action)) return interval->takeOvershoot();
    // An instant takes no time, so the whole step is handed on to whatever follows it.
    return given;
}

// Takes one reference per entry, which the owning composite gives back in its destructor. Null
// entries are dropped after the assertion, so the result can be shorter than the input, and the
// duration sums that follow need no null check.
std::vector<FiniteTimeAction*> retainAll(const std::vector<FiniteTimeAction*>& actions, const char* what) {
    std::vector<FiniteTimeAction*> out;
    for (auto* a : actions) {
        if (!a) {
            ENGINE_ASSERT(false, what);
            continue;
        }
        a->retain();
        out.push_back(a);
    }
    return out;
}

}  // namespace

// ---- Action ----

Action::~Action() = default;

// The target is held as a plain pointer without a retain, and it doubles as the running flag that
// addAction and the composites test through getTarget.
void Action::startWithTarget(Node* target) { _target = target; }

// Clearing the target is what makes later step and update calls return early.
void Action::stop() { _target = nullptr; }

// ---- ActionInstant ----

void ActionInstant::startWithTarget(Node* target) {
    // Clearing the done flag here lets the same instant run again, which Repeat and RepeatForever
    // depend on when they restart it.
    Action::startWithTarget(target);
    _done = false;
}

void ActionInstant::step(float) {
    if (_done || !_target) return;
    // Set before execute, so a step that comes back in from the callback does not run it a second
    // time.
    _done = true;
    execute();
}

// ---- ActionInterval ----

bool ActionInterval::initWithDuration(float d) {
    // A negative duration becomes 0, and so does NaN, since the comparison inside std::max is
    // false for it.
    _duration = std::max(0.0f, d);
    return true;
}

// Resets the clock as well as the target, so a finished interval can be started again by a
// repeating parent.
void ActionInterval::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    _elapsed = 0;
    _overshoot = 0;
    _started = true;
}

// Clamps the last step and keeps the excess for the parent: with a duration of 1 and 0.75 elapsed,
// a step of 0.5 reaches 1.25, stores an overshoot of 0.25 and calls update(1). Zero-length
// intervals finish on their first step.
void ActionInterval::step(float dt) {
    if (!_started || !_target) return;
    _elapsed += dt;
    if (_elapsed >= _duration - kTimeEpsilon) {
        _overshoot = std::max(0.0f, _elapsed - _duration);
        _elapsed = _duration;
        // Exactly 1 is passed even when the epsilon ended the interval slightly early, because the
        // update methods use t >= 1 to write their exact end value.
        update(1);
    } else {
        update(_duration > 0 ? _elapsed / _duration : 1);
    }
}

// ---- DelayTime, CallFunc ----

DelayTime* DelayTime::create(float d) {
    auto* a = new DelayTime();
    a->initWithDuration(d);
    return autoreleased(a);
}

CallFunc* CallFunc::create(const std::function<void()>& fn) {
    auto* a = new CallFunc();
    a->_fn = fn;
    return autoreleased(a);
}

void CallFunc::execute() {
    // An empty function is allowed and makes the action do nothing.
    if (_fn) _fn();
}

// ---- Sequence ----

Sequence* Sequence::create(std::initializer_list<FiniteTimeAction*> actions) {
    return create(std::vector<FiniteTimeAction*>(actions));
}

// The total duration is the sum of the children's, taken once here; a child whose duration changes
// later is not accounted for.
Sequence* Sequence::create(const std::vector<FiniteTimeAction*>& actions) {
    auto* s = new Sequence();
    s->_actions = retainAll(actions, "Sequence: null action");
    float d = 0;
    for (auto* a : s->_actions) d += a->getDuration();
    s->initWithDuration(d);
    return autoreleased(s);
}

Sequence::~Sequence() {
    for (auto* a : _actions) a->release();
}

void Sequence::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _index = 0;
    // Later children are started when their turn comes, so each captures the node's values as its
    // predecessor left them.
    if (!_actions.empty()) _actions[0]->startWithTarget(target);
}

// Spends one step across as many children as it covers. With children of 0.5 and 1 second, a first
// step of 0.75 finishes the first, which reports 0.25 unused; the second is started and stepped by
// 0.25 in the same call.
void Sequence::step(float dt) {
    if (!_started || !_target) return;
    _elapsed += dt;
    float remaining = dt;
    while (_index < _actions.size()) {
        FiniteTimeAction* child = _actions[_index];
        child->step(remaining);
        if (!_target) return;  // stopped from inside the child (its node was cleaned up)
        if (!child->isDone()) return;
        remaining = overshootOf(child, remaining);
        // The finished child is stopped before the next one starts, so at most the child at _index
        // is running and stop has just that one to deal with.
        child->stop();
        ++_index;
        if (_index < _actions.size()) _actions[_index]->startWithTarget(_target);
    }
    // Reached when no child is left. What remains goes to the parent, and an empty sequence passes
    // on the whole step.
    _overshoot = remaining;
    _elapsed = _duration;
}

void Sequence::stop() {
    // The index is past the end once all children have finished, and a child without a target has
    // nothing to stop.
    if (_index < _actions.size() && _actions[_index]->getTarget()) _actions[_index]->stop();
    ActionInterval::stop();
}

// ---- Spawn ----

Spawn* Spawn::create(std::initializer_list<FiniteTimeAction*> actions) {
    return create(std::vector<FiniteTimeAction*>(actions));
}

Spawn* Spawn::create(const std::vector<FiniteTimeAction*>& actions) {
    auto* s = new Spawn();
    s->_actions = retainAll(actions, "Spawn: null action");
    float d = 0;
    // Children run side by side, so the longest one sets the duration.
    for (auto* a : s->_actions) d = std::max(d, a->getDuration());
    s->initWithDuration(d);
    return autoreleased(s);
}

Spawn::~Spawn() {
    for (auto* a : _actions) a->release();
}

void Spawn::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    for (auto* a : _actions) a->startWithTarget(target);
}

// Gives every unfinished child the full step, then reports the smallest unused time. Children of
// 0.5 and 1 second stepped by 1.25 leave 0.75 and 0.25, so 0.25 is passed on. A child that is
// still running makes it 0.
void Spawn::step(float dt) {
    if (!_started || !_target) return;
    _elapsed += dt;
    float leftover = dt;
    for (auto* a : _actions) {
        // A child that finished in an earlier step must not be stepped again. It keeps its target
        // until the spawn itself is stopped.
        if (a->isDone()) continue;
        a->step(dt);
        // A child's step can stop this spawn, which clears the target; the remaining children have
        // then been stopped too and must not be stepped.
        if (!_target) return;
        if (a->isDone()) leftover = std::min(leftover, overshootOf(a, dt));
        else leftover = 0;
    }
    if (isDone()) {
        // The cap keeps the reported time from exceeding what has really passed beyond the
        // duration. With instants alone the duration is 0, so on the first step the full step is
        // handed on.
        _overshoot = std::max(0.0f, std::min(leftover, _elapsed - _duration));
        _elapsed = _duration;
    }
}

void Spawn::stop() {
    for (auto* a : _actions)
        if (a->getTarget()) a->stop();
    ActionInterval::stop();
}

// Completion is decided by the children, not by the clock. An empty spawn is done as soon as it
// has been started.
bool Spawn::isDone() const {
    if (!_started) return false;
    for (auto* a : _actions)
        if (!a->isDone()) return false;
    return true;
}

// ---- Repeat, RepeatForever ----

Repeat* Repeat::create(FiniteTimeAction* action, unsigned times) {
    if (!action) {
        ENGINE_ASSERT(false, "Repeat: null action");
        return nullptr;
    }
    auto* r = new Repeat();
    action->retain();
    r->_inner = action;
    r->_times = times;
    // Three runs of a 0.5 second action give 1.5 seconds.
    r->initWithDuration(action->getDuration() * float(times));
    return autoreleased(r);
}

Repeat::~Repeat() {
    if (_inner) _inner->release();
}

void Repeat::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _count = 0;
    // With zero times the inner action is not started, and step then skips its loop and passes the
    // whole step on.
    if (_times > 0) _inner->startWithTarget(target);
}

// Several runs can finish in one step. With a 0.5 second inner action repeated three times, a step
// of 1.25 ends the first run with 0.75 left and the second with 0.25, then the third run takes
// that 0.25 and is still going.
void Repeat::step(float dt) {
    if (!_started || !_target) return;
    _elapsed += dt;
    float remaining = dt;
    while (_count < _times) {
        _inner->step(remaining);
        if (!_target) return;
        if (!_inner->isDone()) return;
        remaining = overshootOf(_inner, remaining);
        _inner->stop();
        ++_count;
        // Restarted even if no time is left, so the inner action is ready for the next frame.
        // After the last run it stays stopped.
        if (_count < _times) _inner->startWithTarget(_target);
        // A run that takes time waits for the next frame once the frame's time is used up.
        if (remaining <= 0 && _inner->getDuration() > 0) return;
    }
    _overshoot = remaining;
    _elapsed = _duration;
}

void Repeat::stop() {
    if (_inner->getTarget()) _inner->stop();
    ActionInterval::stop();
}

RepeatForever* RepeatForever::create(FiniteTimeAction* action) {
    if (!action) {
        ENGINE_ASSERT(false, "RepeatForever: null action");
        return nullptr;
    }
    auto* r = new RepeatForever();
    action->retain();
    r->_inner = action;
    // An endless action has no length of its own, so it adds 0 to the duration of a parent that
    // sums or compares its children.
    r->initWithDuration(0);
    return autoreleased(r);
}

RepeatForever::~RepeatForever() {
    if (_inner) _inner->release();
}

void RepeatForever::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _inner->startWithTarget(target);
}

void RepeatForever::step(float dt) {
    if (!_started || !_target) return;
    _elapsed += dt;
    float remaining = dt;
    // A zero-length inner action runs once a frame; a timed one as often as the frame's time allows.
    for (int guard = 0; guard < 10000; ++guard) {
        // The loop bound limits one call to 10000 runs, however short the inner action is. For an
        // inner action of 0.25 seconds, a step of 0.625 completes two runs and puts the last 0.125
        // into a third.
        _inner->step(remaining);
        if (!_target) return;
        if (!_inner->isDone()) return;
        remaining = overshootOf(_inner, remaining);
        _inner->stop();
        // Restarting comes before the check for leftover time, so the inner action is already
        // running when the next frame arrives.
        _inner->startWithTarget(_target);
        if (remaining <= 0 || _inner->getDuration() <= 0) return;
    }
}

void RepeatForever::stop() {
    if (_inner->getTarget()) _inner->stop();
    ActionInterval::stop();
}

// ---- Move, Scale, Rotate ----

MoveTo* MoveTo::create(float d, const Vec2& to) {
    auto* a = new MoveTo();
    a->initWithDuration(d);
    a->_end = to;
    return autoreleased(a);
}

void MoveTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // The start is read when the action starts, not when it is created, so a move inside a
    // sequence begins where the previous child left the node.
    _start = target->getPosition();
}

void MoveTo::update(float t) {
    if (!_target) return;
    // Writes an absolute position computed from start and end; changes made to the position by
    // others in the meantime are overwritten.
    _target->setPosition(t >= 1 ? _end : Vec2(lerp(_start.x, _end.x, t), lerp(_start.y, _end.y, t)));
}

MoveBy* MoveBy::create(float d, const Vec2& by) {
    auto* a = new MoveBy();
    a->initWithDuration(d);
    a->_delta = by;
    return autoreleased(a);
}

void MoveBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _start = _last = target->getPosition();
}

// Compares the node with the last position written here and shifts the start by the difference.
// Moving by 100 from 0, it writes 25 at t = 0.25; if something else then adds 10, the start
// becomes 10, t = 0.5 gives 60 and the end is 110. Two such moves on one node therefore add up.
void MoveBy::update(float t) {
    if (!_target) return;
    // Alone it lands exactly on start + delta; moved by others meanwhile, it carries their change.
    _start += _target->getPosition() - _last;
    _last = t >= 1 ? _start + _delta : _start + _delta * t;
    _target->setPosition(_last);
}

ScaleTo* ScaleTo::create(float d, float s) { return create(d, s, s); }

ScaleTo* ScaleTo::create(float d, float sx, float sy) {
    auto* a = new ScaleTo();
    a->initWithDuration(d);
    a->_endX = sx;
    a->_endY = sy;
    return autoreleased(a);
}

void ScaleTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _startX = target->getScaleX();
    _startY = target->getScaleY();
}

void ScaleTo::update(float t) {
    if (!_target) return;
    _target->setScale(lerp(_startX, _endX, t), lerp(_startY, _endY, t));
}

ScaleBy* ScaleBy::create(float d, float s) { return create(d, s, s); }

ScaleBy* ScaleBy::create(float d, float sx, float sy) {
    auto* a = new ScaleBy();
    a->initWithDuration(d);
    a->_byX = sx;
    a->_byY = sy;
    return autoreleased(a);
}

void ScaleBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _startX = target->getScaleX();
    _startY = target->getScaleY();
}

// The factors multiply the scale captured at the start: from 2 with a factor of 1.5, the node is
// at 2.5 halfway and at 3 at the end. Unlike MoveBy, it does not carry scale changes made by
// others.
void ScaleBy::update(float t) {
    if (!_target) return;
    _target->setScale(lerp(_startX, _startX * _byX, t), lerp(_startY, _startY * _byY, t));
}

RotateTo* RotateTo::create(float d, float degrees) {
    auto* a = new RotateTo();
    a->initWithDuration(d);
    a->_end = degrees;
    return autoreleased(a);
}

void RotateTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _start = target->getRotation();
}

void RotateTo::update(float t) {
    // Interpolates the plain numbers without looking for the shorter way round: from 350 to 10 it
    // turns back through 340 degrees.
    if (_target) _target->setRotation(lerp(_start, _end, t));
}

RotateBy* RotateBy::create(float d, float degrees) {
    auto* a = new RotateBy();
    a->initWithDuration(d);
    a->_delta = degrees;
    return autoreleased(a);
}

void RotateBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _start = _last = target->getRotation();
}

void RotateBy::update(float t) {
    if (!_target) return;
    // Takes over any rotation added by others since the last write, in the same way as MoveBy does
    // for position.
    _start += _target->getRotation() - _last;
    _last = t >= 1 ? _start + _delta : _start + _delta * t;
    _target->setRotation(_last);
}

// ---- Fade, Tint ----

FadeTo* FadeTo::create(float d, uint8_t opacity) {
    auto* a = new FadeTo();
    a->initWithDuration(d);
    a->_to = opacity;
    return autoreleased(a);
}

void FadeTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // The opacity at the start of the action is the base, so a fade begun on a half-transparent
    // node does not jump.
    _from = target->getOpacity();
}

void FadeTo::update(float t) {
    if (_target) _target->setOpacity(lerpByte(_from, _to, t));
}

FadeIn* FadeIn::create(float d) {
    auto* a = new FadeIn();
    a->initWithDuration(d);
    // Just the end value is set here; no starting opacity is forced on the node.
    a->_to = 255;
    return autoreleased(a);
}

FadeOut* FadeOut::create(float d) {
    auto* a = new FadeOut();
    a->initWithDuration(d);
    a->_to = 0;
    return autoreleased(a);
}

TintTo* TintTo::create(float d, uint8_t r, uint8_t g, uint8_t b) {
    auto* a = new TintTo();
    a->initWithDuration(d);
    a->_to = Color3B(r, g, b);
    return autoreleased(a);
}

void TintTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _from = target->getColor();
}

void TintTo::update(float t) {
    if (!_target) return;
    // Each channel is interpolated and rounded on its own, so all three reach their end values
    // together.
    _target->setColor(Color3B(lerpByte(_from.r, _to.r, t), lerpByte(_from.g, _to.g, t), lerpByte(_from.b, _to.b, t)));
}

// ---- Bezier ----

namespace {
// Cubic Bezier for one coordinate, with a and d as the ends and b and c as the control points. At
// t = 0.5 the weights are 1/8, 3/8, 3/8 and 1/8, so 0, 0, 80, 80 gives 40.
float bezier(float a, float b, float c, float d, float t) {
    float u = 1 - t;
    return u * u * u * a + 3 * t * u * u * b + 3 * t * t * u * c + t * t * t * d;
}
}  // namespace

BezierBy* BezierBy::create(float d, const BezierConfig& config) {
    auto* a = new BezierBy();
    a->initWithDuration(d);
    a->_config = config;
    return autoreleased(a);
}

void BezierBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _start = _last = target->getPosition();
}

void BezierBy::update(float t) {
    if (!_target) return;
    // Carries outside movement into the start as MoveBy does, which shifts the whole remaining
    // curve.
    _start += _target->getPosition() - _last;
    if (t >= 1) {
        _last = _start + _config.endPosition;
    } else {
        const BezierConfig& c = _config;
        // The curve begins at 0 because the configured points are offsets from the start position.
        float x = bezier(0, c.controlPoint_1.x, c.controlPoint_2.x, c.endPosition.x, t);
        float y = bezier(0, c.controlPoint_1.y, c.controlPoint_2.y, c.endPosition.y, t);
        _last = _start + Vec2(x, y);
    }
    _target->setPosition(_last);
}

BezierTo* BezierTo::create(float d, const BezierConfig& config) {
    auto* a = new BezierTo();
    a->initWithDuration(d);
    // The absolute points are kept apart from _config, which is overwritten with relative ones at
    // each start. A repeated run can thus be worked out afresh from wherever the node then is.
    a->_absolute = config;
    a->_config = config;
    return autoreleased(a);
}

void BezierTo::startWithTarget(Node* target) {
    // Must come first: it reads _start, which the conversions below subtract. An end at 300 with a
    // start at 100 becomes an offset of 200.
    BezierBy::startWithTarget(target);
    _config.endPosition = _absolute.endPosition - _start;
    _config.controlPoint_1 = _absolute.controlPoint_1 - _start;
    _config.controlPoint_2 = _absolute.controlPoint_2 - _start;
}

void BezierTo::update(float t) {
    BezierBy::update(t);
    // An absolute path ends on its end point exactly, whatever the float sums gave.
    if (_target && t >= 1) _target->setPosition(_absolute.endPosition);
}

// ---- Easing ----

bool EaseRateAction::initWithAction(ActionInterval* inner, float rate) {
    if (!inner) {
        ENGINE_ASSERT(false, "Ease: null action");
        return false;
    }
    inner->retain();
    _inner = inner;
    _rate = rate;
    return initWithDuration(inner->getDuration());
}

EaseRateAction::~EaseRateAction() {
    if (_inner) _inner->release();
}

void EaseRateAction::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // The inner action needs its target and start values, since update drives it directly and
    // nothing else starts it.
    _inner->startWithTarget(target);
}

void EaseRateAction::stop() {
    if (_inner->getTarget()) _inner->stop();
    ActionInterval::stop();
}

void EaseRateAction::update(float t) {
    if (!_target) return;
    // The curve is bypassed at the end, so the inner action receives exactly 1 whatever the rate.
    float eased = t >= 1 ? 1 : ease(t);
    // Composite actions advance by time, not by progress: step them to the eased time.
    if (dynamic_cast<Sequence*>(_inner) || dynamic_cast<Spawn*>(_inner) || dynamic_cast<Repeat*>(_inner) ||
        dynamic_cast<RepeatForever*>(_inner)) {
        // Turns eased progress into a time and steps by the difference. For a 2 second sequence at
        // eased 0.25 the goal is 0.5; with 0.125 already elapsed it is stepped by 0.375. Time
        // cannot run backwards here, so a lower goal gives a step of 0.
        float goal = eased * _inner->getDuration();
        _inner->step(std::max(0.0f, goal - _inner->getElapsed()));
        return;
    }
    _inner->update(eased);
}

EaseIn* EaseIn::create(ActionInterval* action, float rate) {
    return createAutoreleasedWith<EaseIn>([&](EaseIn& e) { return e.initWithAction(action, rate); });
}

// A rate above 1 starts slowly: t = 0.5 with rate 2 gives 0.25.
float EaseIn::ease(float t) const { return std::pow(t, _rate); }

EaseOut* EaseOut::create(ActionInterval* action, float rate) {
    return createAutoreleasedWith<EaseOut>([&](EaseOut& e) { return e.initWithAction(action, rate); });
}

// Uses the inverse exponent, so t = 0.25 with rate 2 gives 0.5. Rate 0 falls back to linear
// progress to avoid dividing by zero.
float EaseOut::ease(float t) const { return _rate == 0 ? t : std::pow(t, 1 / _rate); }

EaseInOut* EaseInOut::create(ActionInterval* action, float rate) {
    return createAutoreleasedWith<EaseInOut>([&](EaseInOut& e) { return e.initWithAction(action, rate); });
}

// Two mirrored halves that meet at 0.5: with rate 2, t = 0.25 gives 0.125 and t = 0.75 gives
// 0.875.
float EaseInOut::ease(float t) const {
    if (t < 0.5f) return 0.5f * std::pow(2 * t, _rate);
    return 1 - 0.5f * std::pow(2 - 2 * t, _rate);
}

// ---- Show, Hide, RemoveSelf ----

Show* Show::create() { return autoreleased(new Show()); }
void Show::execute() { _target->setVisible(true); }

Hide* Hide::create() { return autoreleased(new Hide()); }
void Hide::execute() { _target->setVisible(false); }

RemoveSelf* RemoveSelf::create() { return autoreleased(new RemoveSelf()); }
// Removing the node with cleanup can stop this action and its parents from within their own step,
// so nothing here touches the target after the call.
void RemoveSelf::execute() { _target->removeFromParentAndCleanup(true); }

// ---- ActionManager ----

struct ActionManager::Entry {
    // Not retained by the entry; it is the key that find compares.
    Node* target;
    struct Slot {
        // Holds one reference while set. Null marks a cleared slot that is waiting to be erased.
        Action* action;
        unsigned generation;  // the update in progress when it was added
        unsigned long frame;  // the frame in progress when it was added (0: between frames)
        unsigned long order;  // its place in the start order of all actions
    };
    std::vector<Slot> slots;
    bool paused;
    // Set when the entry is being removed. During an update the object must outlive the walk over
    // it, so it is skipped by find and deleted at the end; a new action for the same target gets a
    // fresh entry.
    bool dead = false;
};

ActionManager& ActionManager::getInstance() {
    // Never destroyed: nodes released during shutdown still unregister here.
    static ActionManager* instance = new ActionManager();
    return *instance;
}

ActionManager::Entry* ActionManager::find(const Node* target) const {
    for (Entry* e : _entries)
        if (e->target == target && !e->dead) return e;
    return nullptr;
}

void ActionManager::addAction(Action* action, Node* target, bool paused) {
    if (!action || !target) {
        ENGINE_ASSERT(false, "addAction: null action or target");
        return;
    }
    if (action->getTarget()) {
        ENGINE_ASSERT(false, "addAction: the action is already running (actions are single use)");
        return;
    }
    // The paused argument matters just for a new entry. An existing one keeps its present state,
    // so a paused target also holds back actions added later.
    Entry* e = find(target);
    if (!e) {
        e = new Entry{target, {}, paused};
        _entries.push_back(e);
    }
    action->retain();
    // An action added during a frame (or during an update) takes its first step in the next one.
    e->slots.push_back({action, _updating ? _generation : 0u, detail::frameStamp(), ++_started});
    // Start values are captured now, although the first step comes later.
    action->startWithTarget(target);
}

namespace {
// Takes the action out of its slot before releasing it: the release may run destructors that
// come back here.
void clearSlot(Action*& slot) {
    Action* a = slot;
    slot = nullptr;
    if (!a) return;
    if (a->getTarget()) a->stop();
    a->release();
}
}  // namespace

// Outside an update the slot is erased at once, and its entry too if it was the last. During an
// update the slot is just cleared, because erasing would shift the indexes the update has
// collected.
void ActionManager::removeAction(Action* action) {
    if (!action) return;
    for (Entry* e : _entries) {
        for (auto& slot : e->slots) {
            if (slot.action == action) {
                clearSlot(slot.action);
                if (!_updating) {
                    e->slots.erase(std::remove_if(e->slots.begin(), e->slots.end(),
                                                  [](const Entry::Slot& s) { return !s.action; }),
                                   e->slots.end());
                    if (e->slots.empty()) {
                        _entries.erase(std::find(_entries.begin(), _entries.end(), e));
                        delete e;
                    }
                }
                return;
            }
        }
    }
}

void ActionManager::removeAllActionsFromTarget(Node* target) {
    for (size_t i = 0; i < _entries.size(); ++i) {
        Entry* e = _entries[i];
        if (e->target != target || e->dead) continue;
        // Marked before the slots are cleared, so calls that come back in during a release no
        // longer find this entry.
        e->dead = true;
        for (auto& slot : e->slots) clearSlot(slot.action);
        if (!_updating) {
            auto it = std::find(_entries.begin(), _entries.end(), e);
            if (it != _entries.end()) _entries.erase(it);
            delete e;
        }
        return;
    }
}

void ActionManager::removeActionByTag(int tag, Node* target) {
    Entry* e = find(target);
    if (!e) return;
    for (auto& slot : e->slots) {
        // Stops at the first match in the order of adding; other actions with the same tag keep
        // running.
        if (slot.action && slot.action->getTag() == tag) {
            removeAction(slot.action);
            return;
        }
    }
}

// The returned pointer carries no extra reference, so a caller that keeps it has to retain it.
Action* ActionManager::getActionByTag(int tag, const Node* target) const {
    Entry* e = find(target);
    if (!e) return nullptr;
    for (auto& slot : e->slots)
        if (slot.action && slot.action->getTag() == tag) return slot.action;
    return nullptr;
}

size_t ActionManager::getNumberOfRunningActionsInTarget(const Node* target) const {
    Entry* e = find(target);
    if (!e) return 0;
    size_t n = 0;
    for (auto& slot : e->slots)
        if (slot.action) ++n;
    return n;
}

void ActionManager::pauseTarget(Node* target) {
    // Without a live entry nothing is recorded, so the pause does not reach actions added
    // afterwards unless addAction is told so.
    if (Entry* e = find(target)) e->paused = true;
}

void ActionManager::resumeTarget(Node* target) {
    if (Entry* e = find(target)) e->paused = false;
}

// Works in three stages: collect the filled slots, step them by start order across all targets,
// then sweep out what was cleared. If A starts on one node, B on another and C on the first, they
// are stepped as A, B, C. A nested call returns at once.
void ActionManager::update(float dt) {
    if (_updating) return;
    _updating = true;
    // Incremented before use, so the 0 given to actions added outside an update does not match the
    // first one.
    unsigned current = ++_generation;
    unsigned long frame = detail::frameStamp();
    // The actions of this update in start order. While it runs, entries are only marked dead and
    // slots only cleared or appended, so an (entry, index) pair keeps naming the same slot.
    struct Due {
        unsigned long order;
        Entry* entry;
        size_t slot;
    };
    // Kept between calls to reuse its storage. The check at the top stops a nested update from
    // overwriting it.
    static std::vector<Due> due;
    due.clear();
    for (Entry* e : _entries)
        for (size_t j = 0; j < e->slots.size(); ++j)
            if (e->slots[j].action) due.push_back({e->slots[j].order, e, j});
    std::sort(due.begin(), due.end(), [](const Due& a, const Due& b) { return a.order < b.order; });
    for (const Due& d : due) {
        Entry* e = d.entry;
        // Tested for each action, since one stepped earlier in this pass may have removed or
        // paused the target.
        if (e->dead || e->paused) continue;
        Entry::Slot& slot = e->slots[d.slot];
        Action* action = slot.action;
        if (!action || slot.order != d.order || slot.generation == current) continue;
        // An action added earlier in the same frame waits for the next one, so it is not charged
        // with time from before it existed.
        if (frame != 0 && slot.frame == frame) continue;
        // The extra reference keeps the action alive if its own step removes it, as composites
        // still read their members after a child returns.
        action->retain();
        action->step(dt);
        // The slot may have been cleared (or the vector grown) by the step itself.
        if (e->slots[d.slot].action == action && action->isDone()) clearSlot(e->slots[d.slot].action);
        action->release();
    }
    _updating = false;
    // The index moves on just when an entry is kept, because erasing one brings the next into its
    // place.
    for (size_t i = 0; i < _entries.size();) {
        Entry* e = _entries[i];
        e->slots.erase(std::remove_if(e->slots.begin(), e->slots.end(), [](const Entry::Slot& s) { return !s.action; }),
                       e->slots.end());
        if (e->dead || e->slots.empty()) {
            for (auto& slot : e->slots) clearSlot(slot.action);
            _entries.erase(_entries.begin() + long(i));
            delete e;
        } else {
            ++i;
        }
    }
}

void ActionManager::reset() {
    std::vector<Entry*> entries;
    // The list is emptied before anything is released, so calls made by destructors do not meet
    // half-cleared entries.
    entries.swap(_entries);
    for (Entry* e : entries) {
        e->dead = true;
        for (auto& slot : e->slots) clearSlot(slot.action);
    }
    if (_updating) {
        // The update in progress still walks the old entries; keep them until it ends.
        for (Entry* e : entries) _entries.push_back(e);
        return;
    }
    for (Entry* e : entries) delete e;
}

}  // namespace engine
