#pragma once
// The Director runs scenes and the frame loop; the View holds the design resolution.
//
// Frame order: input events, timers and per-frame updates, actions, physics sync and contact
// callbacks, draw, release pool. Every frame advances simulated time by the frame interval
// (1/60 s), whatever the wall clock; the first frame after the loop restarts has delta 0.
//
// Scenes: runWithScene runs the first scene; replaceScene replaces at once (the old scene exits,
// the new one enters in the same frame); replaceSceneWithFade(d, colour) covers the old scene with
// the colour from 0 to d/2, then reveals the new one from d/2 to d. The new scene enters when the
// transition starts and runs through it; the old one keeps running until the end, then exits.
// No touch is delivered while a transition runs.
#include <functional>
#include <string>
#include <vector>
#include "engine/Types.h"

namespace engine {

class Scene;
class ColorLayer;

enum class ResolutionPolicy { NO_BORDER, SHOW_ALL, EXACT_FIT };

/// The GL view of the original engine: frame size and design resolution.
class View {
public:
    explicit View(const std::string& name, float frameWidth, float frameHeight);
    const std::string& getName() const { return _name; }
    void setFrameSize(float w, float h);
    Size getFrameSize() const { return _frame; }
    void setDesignResolutionSize(float w, float h, ResolutionPolicy policy);
    Size getDesignResolutionSize() const { return _design; }
    ResolutionPolicy getResolutionPolicy() const { return _policy; }
    /// The part of the design canvas that is on screen (no border: the canvas is scaled to cover
    /// the frame and the overflow is cropped).
    Size getVisibleSize() const;
    Vec2 getVisibleOrigin() const;
    /// Frame pixels per design point.
    float getScaleX() const;
    float getScaleY() const;
    void setKeepScreenOn(bool on) { _keepScreenOn = on; }
    bool isKeepScreenOn() const { return _keepScreenOn; }

private:
    std::string _name;
    Size _frame, _design;
    ResolutionPolicy _policy = ResolutionPolicy::NO_BORDER;
    bool _keepScreenOn = true;
};

class Director {
public:
    static Director& getInstance();

    /// Takes ownership of the view (null: none).
    void setView(View* view);
    View* getView() const { return _view; }
    Size getVisibleSize() const;
    Vec2 getVisibleOrigin() const;
    Size getWinSize() const;

    void runWithScene(Scene* scene);
    void replaceScene(Scene* scene);
    void replaceSceneWithFade(Scene* scene, float duration, const Color3B& color);
    Scene* getRunningScene() const { return _running; }
    /// The scene a running transition brings in (null otherwise).
    Scene* getNextScene() const { return _next; }
    bool isInTransition() const { return _transition != nullptr; }
    /// The scene on screen, which the draw hook gets: the running one, or during the second half of
    /// a fade (the cover full and clearing) the one the fade brings in. Null without a scene.
    Scene* getShownScene() const;

    /// Seconds per frame (1/60 by default). Simulated time always advances by this much.
    /// A value that is not a positive number is refused (logged); the interval stays as it was.
    void setAnimationInterval(float seconds);
    float getAnimationInterval() const { return _interval; }
    /// Stops the frame loop: mainLoop does nothing until startAnimation.
    void stopAnimation();
    void startAnimation();
    bool isAnimating() const { return _animating; }
    /// Pauses updates and actions (drawing goes on); resume restores them.
    void pause();
    void resume();
    bool isPaused() const { return _paused; }

    /// Runs one frame. The desktop loop calls it at 60 Hz, the headless driver when it advances.
    void mainLoop();
    /// Seconds of simulated time since the process (or the last reset) started.
    double getTotalTime() const { return _totalTime; }
    unsigned long getTotalFrames() const { return _frames; }
    float getDeltaTime() const { return _delta; }

    /// Hooks run once a frame: input sources (first) and drawing (before the release pool).
    void setInputHook(std::function<void()> hook) { _inputHook = std::move(hook); }
    void setDrawHook(std::function<void(Scene*)> hook) { _drawHook = std::move(hook); }
    /// Physics step (after actions): set by the physics facility when a scene has a world.
    void setPhysicsHook(std::function<void(Scene*, float)> hook) { _physicsHook = std::move(hook); }
    /// Work to run at the start of the next frame (calls from the host's threads land here).
    void runOnMainThread(std::function<void()> fn);

    /// Ends the running scene and forgets everything (tests; the process end).
    void reset();

    /// The fade cover of a running transition (null otherwise), for drawing.
    ColorLayer* getTransitionCover() const { return _cover; }

private:
    struct Transition;
    View* _view = nullptr;
    Scene* _running = nullptr;
    Scene* _next = nullptr;
    Transition* _transition = nullptr;
    ColorLayer* _cover = nullptr;
    float _interval = kFrameStep;
    float _delta = 0;
    bool _animating = true;
    bool _paused = false;
    bool _restarted = false;
    double _totalTime = 0;
    unsigned long _frames = 0;
    std::function<void()> _inputHook;
    std::function<void(Scene*)> _drawHook;
    std::function<void(Scene*, float)> _physicsHook;
    std::vector<std::function<void()>> _queued;
    void stepTransition(float dt);
    void setRunning(Scene* scene);
};

}  // namespace engine
