/*
 * Shows a scripted game in a window by acting as the driver's backend. open() creates the window
 * first; attach() then registers this object with the driver and routes the runner's lifecycle,
 * screenshot and interruption hooks through that window. After that, frame() and touch() carry the
 * driver's work to the window, and do nothing once it is closing.
 */
#include "ScriptWindow.h"

#include <cstdio>
#include "HeadlessGame.h"
#include "ScriptRunner.h"
#include "engine/sdl/Window.h"

using engine::sdl::ScriptedEvent;

ScriptWindow::ScriptWindow(Options options) : _options(std::move(options)) {}

ScriptWindow::~ScriptWindow() {
    // The driver holds a plain pointer to this object, so it is detached before the window goes;
    // an attached game must still be alive here.
    if (_game) _game->driver().setBackend(nullptr);
    _window.reset();
}

bool ScriptWindow::open() {
    if (_window) return true;
    engine::sdl::WindowOptions w;
    w.title = _options.title;
    // This class paces the frames itself; run() is not used.
    w.paced = false;
    w.pictureLabels = kPictureLabels;
    // The window can open before attach() supplies the game, so _game may still be null here.
    w.onBackground = [this] {
        if (_game) _game->background();
    };
    w.onForeground = [this] {
        if (_game) _game->foreground();
    };
    _window = std::make_unique<engine::sdl::Window>(w);
    if (_window->open()) return true;
    _window.reset();
    std::fprintf(stderr, "game: the window could not open; the script plays headless\n");
    return false;
}

void ScriptWindow::attach(HeadlessGame& game, scenario::Runner& runner) {
    // Without a window the runner keeps the handlers it already had.
    if (!_window) return;
    _game = &game;
    game.driver().setBackend(this);
    auto lifecycle = [this](ScriptedEvent::Kind kind) {
        return [this, kind] {
            if (closing()) return;
            _window->pushEvent({kind, 0, 0, 0});
            _window->pumpEvents();
        };
    };
    runner.setLifecycle(lifecycle(ScriptedEvent::Kind::MINIMIZE), lifecycle(ScriptedEvent::Kind::RESTORE));
    runner.setScreenshot([this](const std::string& file, std::string& error) {
        if (_window->saveCanvas(file)) return true;
        error = "the picture could not be written";
        return false;
    });
    runner.setInterruption([this] { return closing() ? std::string("the window was closed") : std::string(); });
}

bool ScriptWindow::closing() const { return !_window || _window->isClosing(); }

void ScriptWindow::frame() {
    if (closing()) return;
    // With drawEvery 3, frames 3, 6 and 9 are drawn; 0 and 1 both draw every frame, but only 0
    // waits for the clock below.
    const bool draw = _options.drawEvery <= 1 || ++_frames % _options.drawEvery == 0;
    _window->frame(draw);
    if (_options.drawEvery == 0) _window->pace();
}

void ScriptWindow::touch(Phase phase, int, const engine::Vec2& world) {
    if (closing()) return;
    // The mouse is the window's one touch; a cancel is what the window does on losing focus.
    ScriptedEvent e;
    e.kind = phase == Phase::BEGAN   ? ScriptedEvent::Kind::PRESS
             : phase == Phase::MOVED ? ScriptedEvent::Kind::MOVE
             : phase == Phase::ENDED ? ScriptedEvent::Kind::RELEASE
                                     : ScriptedEvent::Kind::FOCUS_LOST;
    _window->designToWindow(world, e.x, e.y);
    _window->pushEvent(e);
    _window->pumpEvents();
}
