#pragma once
// A scenario script played in the desktop window, on the same headless game and runner as a
// headless run, so it has the same commands, expectations and exit codes:
// - The driver's frames are the window's: each one drawn and presented, 60 a second, as the
//   player sees them; or, with drawEvery N, only every Nth drawn and none waited for, so that a
//   long script plays in seconds.
// - The driver's taps and drags are the mouse events that the window turns into touches, at the
//   window points of their design points under the window's scaling and crop. Each one is handled
//   as soon as it is queued, between frames, where the driver delivers its touches headless, so a
//   script keeps its timings frame for frame.
// - "background" and "foreground" are the window minimised and restored (the window's own
//   lifecycle path); "screenshot FILE" writes the design canvas as a PNG (Window::saveCanvas).
// - Closing the window saves the game as going to the background does and stops the script: it
//   fails at the next command, with the state it was in.
#include <functional>
#include <memory>
#include <string>
#include "Driver.h"

namespace engine::sdl { class Window; }

/// What the window's placeholders say about the game's pictures (engine/sdl/PictureLabels.h): a
/// table shipped beside the scene files, read from the resource root.
inline const char* const kPictureLabels = "scenes/PictureLabels.csv";
namespace scenario { class Runner; }
class HeadlessGame;

class ScriptWindow : public engine::testing::Driver::Backend {
public:
    struct Options {
        std::string title = "game";
        /// 0: every frame drawn, at game speed; N: every Nth frame drawn, as fast as it goes.
        int drawEvery = 0;
    };

    explicit ScriptWindow(Options options);
    /// Leaves the driver to itself again and closes the window.
    ~ScriptWindow() override;
    ScriptWindow(const ScriptWindow&) = delete;
    ScriptWindow& operator=(const ScriptWindow&) = delete;

    /// Opens the window: after the engine's reset and before the application launches
    /// (HeadlessGame::Options::beforeLaunch), so that the launch sees its view, fonts and sound.
    /// False (told in one line) when it cannot; the script then plays headless.
    bool open();
    bool isOpen() const { return _window != nullptr; }

    /// Plays the game's driver and the runner through the window (nothing when it is not open).
    void attach(HeadlessGame& game, scenario::Runner& runner);

    void frame() override;
    void touch(Phase phase, int id, const engine::Vec2& world) override;

private:
    bool closing() const;
    Options _options;
    std::unique_ptr<engine::sdl::Window> _window;
    HeadlessGame* _game = nullptr;
    long _frames = 0;
};
