/*
 * Runs callbacks per target, either every frame or at intervals, from one list of timers. Removal
 * just marks a timer; purge() deletes marked ones and holds off while update() is running, so a
 * callback may unschedule anything, itself included. A frame stamp taken at creation keeps a new
 * timer from running in the frame that made it.
 */
#include "engine/Scheduler.h"

#include <algorithm>

namespace engine {

namespace detail {
unsigned long frameStamp();
}

namespace {
// Float frame steps drift; a timer is due within this margin so that 0.05 s fires every 3 frames.
constexpr float kTimeEpsilon = 1e-4f;
}  // namespace

Scheduler& Scheduler::getInstance() {
    // Never destroyed: targets released during shutdown still unschedule here.
    static Scheduler* instance = new Scheduler();
    return *instance;
}

void Scheduler::schedule(const Callback& callback, void* target, const std::string& key, float interval,
                         unsigned repeat, float delay, bool paused) {
    for (Timer* t : _timers) {
        // Removed timers are skipped, so a key unscheduled inside a callback can be scheduled
        // afresh before the old timer is deleted.
        if (!t->removed && !t->isUpdate && t->target == target && t->key == key) {
            // Already scheduled: only the interval changes; the callback may be running right now.
            t->interval = std::max(0.0f, interval);
            return;
        }
    }
    // A target's timers share its pause state.
    for (Timer* t : _timers) {
        // The first live timer of the target overrides the caller's paused argument.
        if (!t->removed && t->target == target) {
            paused = t->paused;
            break;
        }
    }
    _timers.push_back(new Timer{callback, target, key, std::max(0.0f, interval), std::max(0.0f, delay), 0, repeat, 0,
                                paused, false, false, false, detail::frameStamp()});
}

void Scheduler::unschedule(const std::string& key, void* target) {
    for (Timer* t : _timers) {
        if (!t->removed && !t->isUpdate && t->target == target && t->key == key) {
            // The mark alone takes effect at once: lookups and update() pass over the timer even
            // if purge() has to wait.
            t->removed = true;
            break;
        }
    }
    purge();
}

bool Scheduler::isScheduled(const std::string& key, const void* target) const {
    for (const Timer* t : _timers)
        if (!t->removed && !t->isUpdate && t->target == target && t->key == key) return true;
    return false;
}

void Scheduler::scheduleUpdate(const Callback& callback, void* target, bool paused) {
    for (Timer* t : _timers)
        if (!t->removed && t->isUpdate && t->target == target) return;
    for (Timer* t : _timers) {
        if (!t->removed && t->target == target) {
            paused = t->paused;
            break;
        }
    }
    _timers.push_back(
        new Timer{callback, target, std::string(), 0, 0, 0, REPEAT_FOREVER, 0, paused, false, true, true, detail::frameStamp()});
}

void Scheduler::unscheduleUpdate(void* target) {
    for (Timer* t : _timers)
        if (!t->removed && t->isUpdate && t->target == target) t->removed = true;
    purge();
}

void Scheduler::unscheduleAllForTarget(void* target) {
    for (Timer* t : _timers)
        if (t->target == target) t->removed = true;
    purge();
}

void Scheduler::pauseTarget(void* target) {
    // Elapsed time is kept: update() skips a paused timer before adding dt, so it resumes where it
    // stopped.
    for (Timer* t : _timers)
        if (t->target == target) t->paused = true;
}

void Scheduler::resumeTarget(void* target) {
    for (Timer* t : _timers)
        if (t->target == target) t->paused = false;
}

bool Scheduler::isTargetPaused(const void* target) const {
    for (const Timer* t : _timers)
        if (!t->removed && t->target == target) return t->paused;
    return false;
}

void Scheduler::update(float dt) {
    // A nested call from a callback returns at once, and its dt is not counted.
    if (_updating) return;
    _updating = true;
    unsigned long frame = detail::frameStamp();
    // Timers scheduled during this update (or earlier in this frame) start with the next frame.
    const size_t count = _timers.size();
    // Pass 0 runs the per-frame callbacks, pass 1 the interval timers, whatever order they were
    // scheduled in.
    for (int pass = 0; pass < 2; ++pass) {
        const bool updates = pass == 0;
        // Goes by index because a callback may schedule and make the vector reallocate; entries
        // appended meanwhile lie beyond count.
        for (size_t i = 0; i < count && i < _timers.size(); ++i) {
            Timer* t = _timers[i];
            if (t->isUpdate != updates || t->removed || t->paused) continue;
            // A stamp of 0 turns this check off.
            if (frame != 0 && t->frame == frame) continue;
            if (updates) {
                t->callback(dt);
                continue;
            }
            t->elapsed += dt;
            // A positive delay replaces the interval for the first firing only. With delay 2 and
            // interval 0.5, calls fall due at 2, 2.5 and 3 seconds.
            float due = t->delayDone ? t->interval : (t->delay > 0 ? t->delay : t->interval);
            if (t->elapsed < due - kTimeEpsilon) continue;
            float passed = t->elapsed;
            // The excess carries over: due 0.5 reached at 0.6 passes 0.6 to the callback and keeps
            // 0.1. A timer fires at most once per update.
            t->elapsed = due > 0 ? t->elapsed - due : 0;
            t->delayDone = true;
            ++t->fired;
            // Repeat counts the calls after the first, so 2 gives three. Marking before the call
            // lets the callback schedule the same key as a new timer.
            if (t->repeat != REPEAT_FOREVER && t->fired > t->repeat) t->removed = true;
            t->callback(passed);
        }
    }
    _updating = false;
    purge();
}

void Scheduler::reset() {
    for (Timer* t : _timers) t->removed = true;
    purge();
}

void Scheduler::purge() {
    if (_updating) return;
    std::vector<Timer*> dead;
    // Stable, so the surviving timers keep the order in which they are called.
    auto it = std::stable_partition(_timers.begin(), _timers.end(), [](const Timer* t) { return !t->removed; });
    dead.assign(it, _timers.end());
    _timers.erase(it, _timers.end());
    // Deleting a callback may release objects whose destructors unschedule: do it last.
    for (Timer* t : dead) delete t;
}

}  // namespace engine
