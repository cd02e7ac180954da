/*
 * Runs the frame loop and decides which scene is running. mainLoop takes input, queued functions,
 * timers, actions, the fade, physics and drawing in a fixed order, then drains the release pool.
 * The Director holds one reference to the running scene, and during a fade one each to the
 * incoming scene and the cover; scenes that leave give theirs up through autorelease. View maps
 * the design resolution to the frame and tells which part of it is visible.
 */
#include "engine/Director.h"

#include <algorithm>
#include <cmath>
#include <mutex>
#include "engine/Action.h"
#include "engine/Layer.h"
#include "engine/Log.h"
#include "engine/Ref.h"
#include "engine/Scene.h"
#include "engine/Scheduler.h"
#include "engine/TextureCache.h"
#include "engine/Touch.h"

namespace engine {

namespace {
// True from the start of mainLoop's work to its end; frameStamp reads it to tell a frame in
// progress from the time between frames.
bool g_inFrame = false;

std::mutex& queueMutex() {
    static std::mutex m;
    return m;
}
}  // namespace

namespace detail {
// The number of the frame in progress, or 0 between frames. Actions and timers started during a
// frame take their first step in the next one.
unsigned long frameStamp() { return g_inFrame ? Director::getInstance().getTotalFrames() + 1 : 0; }
}  // namespace detail

// ---- View ----

View::View(const std::string& name, float frameWidth, float frameHeight)
    : _name(name), _frame(frameWidth, frameHeight), _design(frameWidth, frameHeight) {}

void View::setFrameSize(float w, float h) { _frame = Size(w, h); }

void View::setDesignResolutionSize(float w, float h, ResolutionPolicy policy) {
    _design = Size(w, h);
    _policy = policy;
}

// With a 900x600 design in a 1200x600 frame the ratios are 1.33 and 1: NO_BORDER takes 1.33 and
// crops, SHOW_ALL takes 1 and fits whole. A design without area gives 1 rather than a division by
// zero.
float View::getScaleX() const {
    if (_design.width <= 0 || _design.height <= 0) return 1;
    float sx = _frame.width / _design.width, sy = _frame.height / _design.height;
    switch (_policy) {
        case ResolutionPolicy::NO_BORDER: return std::max(sx, sy);
        case ResolutionPolicy::SHOW_ALL: return std::min(sx, sy);
        case ResolutionPolicy::EXACT_FIT: return sx;
    }
    return sx;
}

float View::getScaleY() const {
    if (_design.width <= 0 || _design.height <= 0) return 1;
    if (_policy == ResolutionPolicy::EXACT_FIT) return _frame.height / _design.height;
    return getScaleX();
}

// Only NO_BORDER hides part of the design. In the 1200x600 example above, dividing by 1.33 leaves
// 900x450 visible, and getVisibleOrigin centres it at (0, 75).
Size View::getVisibleSize() const {
    if (_policy != ResolutionPolicy::NO_BORDER || _design.width <= 0 || _design.height <= 0) return _design;
    float s = getScaleX();
    if (s <= 0) return _design;
    return Size(_frame.width / s, _frame.height / s);
}

Vec2 View::getVisibleOrigin() const {
    Size visible = getVisibleSize();
    if (_policy != ResolutionPolicy::NO_BORDER) return Vec2::ZERO;
    return Vec2((_design.width - visible.width) / 2, (_design.height - visible.height) / 2);
}

// ---- Director ----

struct Director::Transition {
    float duration;
    float elapsed;
};

Director& Director::getInstance() {
    // Allocated and not deleted, so the Director is still there while other statics are destroyed
    // at exit.
    static Director* instance = new Director();
    return *instance;
}

// Takes ownership: the previous view is deleted here, and reset passes null to delete the last
// one.
void Director::setView(View* view) {
    if (view == _view) return;
    delete _view;
    _view = view;
}

Size Director::getVisibleSize() const { return _view ? _view->getVisibleSize() : Size(kDesignWidth, kDesignHeight); }

Vec2 Director::getVisibleOrigin() const { return _view ? _view->getVisibleOrigin() : Vec2::ZERO; }

Size Director::getWinSize() const { return _view ? _view->getDesignResolutionSize() : Size(kDesignWidth, kDesignHeight); }

namespace {
// The scene leaves: exit, stop everything under it, and drop the Director's reference at the end
// of the frame (a callback of the scene may be what replaced it).
void retire(Scene* scene) {
    if (!scene) return;
    // A scene that was never entered, or has already left, skips the exit calls but is still
    // cleaned up and released.
    if (scene->isRunning()) {
        scene->onExitTransitionDidStart();
        scene->onExit();
    }
    scene->cleanup();
    scene->autorelease();
}
}  // namespace

// Does not retain: the caller has already taken the reference that _running holds.
void Director::setRunning(Scene* scene) {
    _running = scene;
    if (scene) {
        scene->onEnter();
        scene->onEnterTransitionDidFinish();
    }
}

void Director::runWithScene(Scene* scene) {
    if (!scene) {
        ENGINE_ASSERT(false, "runWithScene: scene is null");
        return;
    }
    if (_running || _next) {
        replaceScene(scene);
        return;
    }
    scene->retain();
    setRunning(scene);
}

void Director::replaceScene(Scene* scene) {
    if (!scene) {
        ENGINE_ASSERT(false, "replaceScene: scene is null");
        return;
    }
    // A step as long as the whole fade takes it past its end, so _running is the fade's target
    // before the comparison below.
    if (_transition) stepTransition(_transition->duration);  // finish the running fade at once
    if (scene == _running) return;
    scene->retain();
    Scene* old = _running;
    // Cleared first, so the old scene's exit callbacks do not find it as the running scene.
    _running = nullptr;
    retire(old);
    setRunning(scene);
}

void Director::replaceSceneWithFade(Scene* scene, float duration, const Color3B& color) {
    if (!scene) {
        ENGINE_ASSERT(false, "replaceSceneWithFade: scene is null");
        return;
    }
    if (_transition) stepTransition(_transition->duration);
    if (!_running) {
        runWithScene(scene);
        return;
    }
    if (scene == _running) return;
    scene->retain();
    _next = scene;
    // The incoming scene runs from the start of the fade; it finishes entering at the end.
    scene->onEnter();
    _cover = ColorLayer::create(Color4B(color.r, color.g, color.b, 0));
    // The cover belongs to no scene, so it is retained, entered and later left by hand.
    _cover->retain();
    _cover->onEnter();
    // A negative duration becomes 0, and such a fade ends at its first step.
    _transition = new Transition{std::max(0.0f, duration), 0};
    // A finger that is down now would otherwise leave its listeners waiting for an end.
    TouchDispatcher::getInstance().cancelActiveTouch();
}

void Director::stepTransition(float dt) {
    if (!_transition) return;
    _transition->elapsed += dt;
    const float d = _transition->duration, half = d / 2, t = _transition->elapsed;
    // The cover rises to full at half time and falls again: with a duration of 1, both 0.25 and
    // 0.75 give level 0.5 and opacity 128. The small tolerance absorbs rounding in the summed
    // frame times, and a zero duration never reaches the division by half.
    if (t < d - 1e-4f) {
        float level = t < half ? t / half : 1 - (t - half) / half;
        _cover->setOpacity(uint8_t(std::lround(std::clamp(level, 0.0f, 1.0f) * 255)));
        return;
    }
    // The fade's state moves to locals and the fields are cleared before any callback runs, so a
    // callback that replaces the scene again finds no fade in progress.
    Scene* old = _running;
    Scene* next = _next;
    ColorLayer* cover = _cover;
    delete _transition;
    _transition = nullptr;
    _cover = nullptr;
    _next = nullptr;
    _running = next;
    retire(old);
    cover->onExit();
    cover->cleanup();
    cover->autorelease();
    next->onEnterTransitionDidFinish();
}

void Director::stopAnimation() { _animating = false; }

void Director::startAnimation() {
    if (_animating) return;
    _animating = true;
    // Makes the next frame's step 0, so time spent stopped does not move anything.
    _restarted = true;
}

void Director::pause() { _paused = true; }

void Director::resume() { _paused = false; }

void Director::runOnMainThread(std::function<void()> fn) {
    if (!fn) return;
    // Functions may be queued from other threads; mainLoop takes the same lock to collect them.
    std::lock_guard<std::mutex> lock(queueMutex());
    _queued.push_back(std::move(fn));
}

void Director::setAnimationInterval(float seconds) {
    // Written as a negated comparison so that NaN is refused too.
    if (!(seconds > 0) || !std::isfinite(seconds)) {
        log("Director: frame interval %g refused; it stays %g s", double(seconds), double(_interval));
        return;
    }
    _interval = seconds;
}

void Director::mainLoop() {
    if (!_animating) return;
    const float dt = _restarted ? 0 : _interval;
    _restarted = false;
    _delta = dt;
    g_inFrame = true;

    if (_inputHook) _inputHook();
    std::vector<std::function<void()>> queued;
    {
        std::lock_guard<std::mutex> lock(queueMutex());
        // Swapped out under the lock and run after it is released, so a queued function may call
        // runOnMainThread itself; what it adds waits for the next frame.
        queued.swap(_queued);
    }
    for (auto& fn : queued) fn();
    TextureCache::getInstance().pumpAsync();

    // A pause stops timers, actions, fades and physics, while input, queued functions, texture
    // loading and drawing go on.
    if (!_paused) {
        Scheduler::getInstance().update(dt);
        ActionManager::getInstance().update(dt);
        stepTransition(dt);
        if (_physicsHook) {
            // A scene that a fade brings in is running too.
            Scene* running = _running;
            Scene* next = _next;
            if (running) _physicsHook(running, dt);
            if (next && next != running) _physicsHook(next, dt);
        }
    }
    if (_drawHook) {
        if (Scene* shown = getShownScene()) _drawHook(shown);
    }
    // After drawing, so a scene retired earlier in this frame stays alive until everything above
    // is done with it.
    ReleasePool::getInstance().drain();

    _totalTime += dt;
    ++_frames;
    g_inFrame = false;
}

Scene* Director::getShownScene() const {
    // During a fade the old scene is on screen until the cover is full, then the new one.
    if (_transition && _next && _transition->elapsed >= _transition->duration / 2 - 1e-4f) return _next;
    return _running;
}

// The cover and both scenes leave while the scheduler and action manager still hold their state,
// and the pool is drained once they have been autoreleased. Both scene fields are cleared before
// retire runs their callbacks. The view goes after the drain, so objects destroyed there can still
// ask for its size.
void Director::reset() {
    if (_transition) {
        delete _transition;
        _transition = nullptr;
    }
    if (_cover) {
        ColorLayer* cover = _cover;
        _cover = nullptr;
        cover->onExit();
        cover->cleanup();
        cover->autorelease();
    }
    Scene* next = _next;
    Scene* running = _running;
    _next = nullptr;
    _running = nullptr;
    retire(next);
    retire(running);
    Scheduler::getInstance().reset();
    ActionManager::getInstance().reset();
    {
        std::lock_guard<std::mutex> lock(queueMutex());
        _queued.clear();
    }
    _inputHook = nullptr;
    _drawHook = nullptr;
    _physicsHook = nullptr;
    ReleasePool::getInstance().drain();
    setView(nullptr);
    _interval = kFrameStep;
    _delta = 0;
    _animating = true;
    _paused = false;
    _restarted = false;
    _totalTime = 0;
    _frames = 0;
    g_inFrame = false;
}

}  // namespace engine
