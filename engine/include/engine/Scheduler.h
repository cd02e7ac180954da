#pragma once
// Timers and per-frame updates.
//
// Contracts (fixed step of 1/60 s):
// - A timer fires at most once per frame and carries the remainder (interval 0.05 s fires in the
//   frames where the accumulated time crosses each multiple).
// - delay: seconds before the first firing; repeat: firings after the first (REPEAT_FOREVER).
// - Unscheduling inside the callback takes effect at once (the timer never fires again).
// - Timers belong to their target: paused while a node target is not running, dropped when the
//   target is cleaned up or unscheduleAllForTarget is called. A target may be any object (not only
//   a node); such a target must unschedule itself before it dies.
// - Updates run before keyed timers, both in order of scheduling.
// - A timer or update scheduled during a frame first runs in the next frame.
// - Scheduling a key that is already scheduled only changes its interval; a second scheduleUpdate
//   changes nothing.
#include <functional>
#include <string>
#include <vector>

namespace engine {

constexpr unsigned REPEAT_FOREVER = 0xffffffffu;

class Scheduler {
public:
    using Callback = std::function<void(float dt)>;
    static Scheduler& getInstance();

    void schedule(const Callback& callback, void* target, const std::string& key, float interval,
                  unsigned repeat, float delay, bool paused);
    void schedule(const Callback& callback, void* target, const std::string& key, float interval,
                  bool paused) {
        schedule(callback, target, key, interval, REPEAT_FOREVER, 0, paused);
    }
    void unschedule(const std::string& key, void* target);
    bool isScheduled(const std::string& key, const void* target) const;
    /// The per-frame update of a target (one per target).
    void scheduleUpdate(const Callback& callback, void* target, bool paused);
    void unscheduleUpdate(void* target);
    void unscheduleAllForTarget(void* target);
    void pauseTarget(void* target);
    void resumeTarget(void* target);
    bool isTargetPaused(const void* target) const;

    /// Runs one frame of updates and timers.
    void update(float dt);
    /// Drops everything (tests).
    void reset();

private:
    struct Timer {
        Callback callback;
        void* target;
        std::string key;
        float interval, delay, elapsed;
        unsigned repeat, fired;
        bool paused, removed, isUpdate, delayDone;
        unsigned long frame;  // the frame in progress when it was scheduled (0: between frames)
    };
    std::vector<Timer*> _timers;
    bool _updating = false;
    void purge();
};

}  // namespace engine
