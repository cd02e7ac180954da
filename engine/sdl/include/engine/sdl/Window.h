#pragma once
// The desktop window: an SDL2 window and renderer that run the Director's frame loop.
//
// Contracts:
// - The window shows the design canvas (640 x 1385 design points) scaled to fit the screen; it is
//   resizable, and the View's frame size follows the renderer's output size in pixels, so the
//   View's policy (no border: cover and crop) decides what is on screen.
// - One frame is Director::mainLoop: the input hook polls SDL events, the draw hook draws the
//   running scene (and the transition); then the frame is presented. run() holds 60 frames a
//   second of wall-clock time unless pacing is off; simulated time is 1/60 s a frame either way.
// - The mouse is the one touch: left button down, moves while down, up, sent to the
//   TouchDispatcher as touch id 0 in design coordinates (y up). Losing focus or minimising with
//   the button down cancels the touch.
// - Lifecycle: minimising calls onBackground, restoring calls onForeground. Closing the window
//   (or SDL_QUIT) calls onBackground first (unless already in the background), then onQuit, and
//   ends the loop.
// - While the window is open, text is measured with the real fonts (TextMetrics::install) and,
//   when the audio device opens, sound plays through SDL_mixer (Audio::setBackend); closing the
//   window restores the fixed text model and the recording audio backend. The audio opens right
//   after the first frame is on screen, so the window shows at once however long the device takes;
//   on a machine with no sound device and no sound server (MixerAudio::soundPresent) it is not
//   opened at all, which costs neither the start nor the close any time.
// - While a text field is edited (TextField::getEditing) the keyboard types into it: text input,
//   backspace, return for a new line, escape as the "done" key; a click ends the editing and
//   reaches nothing else.
#include <functional>
#include <memory>
#include <string>
#include <vector>
#include "engine/Types.h"

struct SDL_Window;
struct SDL_Renderer;
union SDL_Event;

namespace engine {
class Scene;
}

namespace engine::sdl {

class Painter;
class FontLibrary;

/// An input event that run() pushes into SDL's event queue at the start of a frame (or pushEvent
/// at once), so it travels the same way as the user's own (test runs of the program: a click, a
/// close; a scenario script played in the window: its taps, drags and lifecycle).
struct ScriptedEvent {
    /// PRESS, MOVE (with the button held) and RELEASE are the left mouse button; MINIMIZE,
    /// RESTORE, FOCUS_LOST and CLOSE are the window events of those names.
    enum class Kind { PRESS, MOVE, RELEASE, CLOSE, MINIMIZE, RESTORE, FOCUS_LOST };
    Kind kind = Kind::CLOSE;
    /// The frame of run() that sees the event: 1 is the first.
    int frame = 1;
    /// Mouse position in window points (y down), for PRESS, MOVE and RELEASE.
    int x = 0, y = 0;
};

/// Reads "X,Y@FRAME" (window points, frame 1 or later) as a left click: a press that FRAME sees
/// and a release that the next frame sees. False, adding nothing, for any other text.
bool parseClick(const std::string& text, std::vector<ScriptedEvent>& out);

struct WindowOptions {
    std::string title = "game";
    /// Window size in screen points; 0 x 0 fits the design canvas into the screen's usable area.
    int width = 0, height = 0;
    /// Frames to run before the loop ends by itself (0: until the window closes).
    int frames = 0;
    /// When set, the last frame is written there as a PNG (frames 0 counts as 1 then).
    std::string screenshotPath;
    /// Open SDL_mixer, after the first frame, and install it as the audio backend.
    bool audio = true;
    /// Hold 60 frames a second of wall-clock time (screenshots and tests turn it off).
    bool paced = true;
    /// Hide the window (tests, benchmarks).
    bool hidden = false;
    /// Events to push at given frames of run().
    std::vector<ScriptedEvent> events;
    /// The table of what placeholders say (PictureLabels.h), read through Files when the window
    /// opens; "" for none (each placeholder shows its node's name).
    std::string pictureLabels;
    /// Runs once the window and fonts are up, before the first frame: build the first scene.
    std::function<void()> onStart;
    std::function<void()> onBackground;
    std::function<void()> onForeground;
    std::function<void()> onQuit;
};

class Window {
public:
    explicit Window(WindowOptions options);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    /// Starts SDL, the window, the renderer and fonts and installs the Director's hooks (the audio
    /// follows the first frame). False (logged) when any of SDL, the window or the renderer cannot
    /// start.
    bool open();
    bool isOpen() const { return _window != nullptr; }

    /// Runs frames until the window closes or the frame budget is spent (paced, but for the wait
    /// after the last one); writes the screenshot when one was asked for. False when the
    /// screenshot could not be written.
    bool run();
    /// One frame: Director::mainLoop (events, update, draw), then present. When the Director's
    /// loop is stopped, events are still polled so the window can be restored or closed. With
    /// draw false the frame runs in full but nothing is drawn or presented (the window keeps
    /// showing the last frame drawn).
    void frame(bool draw = true);
    /// Waits until the next frame is due, one frame interval after the last (Director's animation
    /// interval, 1/60 s by default); after a stall of more than a quarter second it starts the
    /// count afresh instead of racing to catch up.
    void pace();
    /// Draws the next frame and also writes it to path as a PNG; false (logged) on failure.
    bool frameWithScreenshot(const std::string& path);
    /// Draws what is on screen now (the shown scene and a running fade's cover; no time passes)
    /// onto the whole design canvas at one pixel a design point, whatever the window's size and
    /// crop, and writes it to path as a PNG; the window itself is left as it is. False (logged)
    /// on failure.
    bool saveCanvas(const std::string& path);
    /// True once the window was closed (or closing was requested).
    bool isClosing() const { return _closing; }
    /// The same as the user closing the window: background (when not there yet), quit, end.
    void requestClose();
    bool isInBackground() const { return _background; }

    /// Polls every pending SDL event (the input hook calls it).
    void pumpEvents();
    /// Puts the event into SDL's queue now (its frame is not looked at); the next pumpEvents
    /// handles it, after the events that came before it.
    void pushEvent(const ScriptedEvent& event);
    void handleEvent(const SDL_Event& event);
    /// Keys, typed text and clicks while a text field is edited; true when the event was used.
    bool handleKeyboard(const SDL_Event& event);

    /// Window coordinates (screen points, y down) to design coordinates (y up).
    Vec2 windowToDesign(int x, int y) const;
    /// The window point nearest to a design point under the current scaling and crop (the
    /// inverse of windowToDesign); a point off the visible canvas lies outside the window.
    void designToWindow(const Vec2& design, int& x, int& y) const;
    /// The renderer's output in pixels.
    Size getOutputSize() const;

    SDL_Window* sdlWindow() const { return _window; }
    SDL_Renderer* sdlRenderer() const { return _renderer; }
    Painter* painter() const { return _painter.get(); }

private:
    void updateViewFrame();
    /// Opens the audio once, after the first frame drawn, when asked for and when there is sound.
    void openAudio();
    void drawHook(Scene* scene);
    void enterBackground();
    void pushScriptedEvents(int frame);
    void enterForeground();
    void cancelTouch();
    /// Writes the renderer's current target (w x h pixels) to path as a PNG.
    bool writeScreenshot(const std::string& path, int w, int h);

    WindowOptions _options;
    SDL_Window* _window = nullptr;
    SDL_Renderer* _renderer = nullptr;
    std::unique_ptr<FontLibrary> _fonts;
    std::unique_ptr<Painter> _painter;
    bool _sdlStarted = false;
    bool _audioInstalled = false;
    bool _audioTried = false;
    bool _metricsInstalled = false;
    bool _closing = false;
    bool _background = false;
    bool _mouseDown = false;
    bool _drew = false;
    bool _skipDraw = false;
    /// When the next frame is due (performance counter; 0 before the first pace).
    uint64_t _nextFrame = 0;
    Vec2 _lastTouch;
    Size _savedFrame;
    std::string _capturePath;
    bool _captureOk = false;
};

/// Opens a window with the options, runs it and closes it. False when the window could not open
/// or the screenshot could not be written.
bool runWindow(const WindowOptions& options);

}  // namespace engine::sdl
