/*
 * Runs the game in an SDL window: it opens the window and renderer, turns mouse, keyboard and
 * window events into touches, text and life-cycle callbacks, and draws and paces the frames. open
 * must succeed before run or frame does anything. Each frame goes through the Director's main
 * loop, which reaches back into this window through the input and draw hooks set by open. Design
 * coordinates have y pointing up and window coordinates y pointing down, and one shared mapping
 * serves both drawing and touches so that they agree.
 */
#include "engine/sdl/Window.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include "engine/Audio.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/Text.h"
#include "engine/TextField.h"
#include "engine/Touch.h"
#include "engine/sdl/Fonts.h"
#include "engine/sdl/MixerAudio.h"
#include "engine/sdl/Painter.h"
#include "engine/sdl/PictureLabels.h"
#include "SdlSupport.h"

namespace engine::sdl {

namespace {

// Scale is in frame pixels per design unit. The defaults stand in when the Director has no View.
struct Mapping {
    float sx = 1, sy = 1;
    float frameW = kDesignWidth, frameH = kDesignHeight;
    float designW = kDesignWidth, designH = kDesignHeight;
};

// The design canvas is centred in the frame at the View's scale; the policy decides the scale.
Mapping currentMapping() {
    Mapping m;
    if (View* view = Director::getInstance().getView()) {
        Size frame = view->getFrameSize(), design = view->getDesignResolutionSize();
        m.frameW = frame.width;
        m.frameH = frame.height;
        if (design.width > 0 && design.height > 0) {
            m.designW = design.width;
            m.designH = design.height;
        }
        // Callers divide by the scale, so zero or a negative value is replaced by 1.
        m.sx = view->getScaleX() > 0 ? view->getScaleX() : 1;
        m.sy = view->getScaleY() > 0 ? view->getScaleY() : 1;
    }
    return m;
}

}  // namespace

// "120,340@5" becomes a press in frame 5 and a release in frame 6 at the same point. %n gives the
// number of characters read, so trailing text as in "120,340@5x" is refused. Nothing is added to
// out on failure.
bool parseClick(const std::string& text, std::vector<ScriptedEvent>& out) {
    int x = 0, y = 0, frame = 0, used = 0;
    if (std::sscanf(text.c_str(), "%d,%d@%d%n", &x, &y, &frame, &used) != 3) return false;
    if (used != static_cast<int>(text.size()) || x < 0 || y < 0 || frame < 1) return false;
    out.push_back({ScriptedEvent::Kind::PRESS, frame, x, y});
    out.push_back({ScriptedEvent::Kind::RELEASE, frame + 1, x, y});
    return true;
}

Window::Window(WindowOptions options) : _options(std::move(options)) {}

// Takes down what open set up, users before the things they use: the hooks call into this object,
// the painter holds the renderer and the fonts, and SDL itself goes last. The flags and null
// checks let it run after an open that failed halfway.
Window::~Window() {
    Director& director = Director::getInstance();
    if (_window) {
        director.setInputHook(nullptr);
        director.setDrawHook(nullptr);
        if (View* view = director.getView(); view && _savedFrame.width > 0) {
            view->setFrameSize(_savedFrame.width, _savedFrame.height);
        }
    }
    // The installed metrics refer to _fonts, so they have to go before the fonts do.
    if (_metricsInstalled) TextMetrics::install(nullptr);
    if (_audioInstalled) Audio::getInstance().setBackend(nullptr);
    _painter.reset();
    _fonts.reset();
    if (_renderer) SDL_DestroyRenderer(_renderer);
    if (_window) SDL_DestroyWindow(_window);
    if (_sdlStarted) SDL_Quit();
}

// A second call on an open window changes nothing and returns true. After a failure the destructor
// still shuts SDL down, because _sdlStarted is set as soon as SDL_Init succeeds.
bool Window::open() {
    if (_window) return true;
    // Linear filtering is picked up when a texture is created, so the hint has to come before any
    // picture is loaded.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
    // Lets the click that gives the window focus also reach the game as a click.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // The software renderer draws straight into the window's shared-memory image; without this
    // SDL would route it through a GL texture, which is slower there and loads a GL driver.
    if (const char* driver = SDL_GetHint(SDL_HINT_RENDER_DRIVER); driver && SDL_strcasecmp(driver, "software") == 0) {
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    }
    withoutSessionBusLaunch();
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        log("sdl: cannot start video: %s", SDL_GetError());
        return false;
    }
    _sdlStarted = true;
    keepDbusLoaded();

    int w = _options.width, h = _options.height;
    if (w <= 0 || h <= 0) {
        // Fit the canvas into the screen's usable area with a margin, never above one point a pixel.
        float scale = 0.5f;
        SDL_Rect usable;
        if (SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.w > 0 && usable.h > 0) {
            // The tighter side decides. With a usable height of 1000 as the limit, the window
            // becomes 920 high; the 0.5 scale remains only if the screen's bounds cannot be read.
            scale = std::min({1.0f, static_cast<float>(usable.h) * 0.92f / kDesignHeight,
                              static_cast<float>(usable.w) * 0.92f / kDesignWidth});
        }
        w = static_cast<int>(std::lround(kDesignWidth * scale));
        h = static_cast<int>(std::lround(kDesignHeight * scale));
    }
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                   (_options.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN);
    _window = SDL_CreateWindow(_options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h, flags);
    if (!_window) {
        log("sdl: cannot open a window: %s", SDL_GetError());
        return false;
    }
    _renderer = SDL_CreateRenderer(_window, -1, 0);
    // The first attempt lets SDL choose a driver; the software renderer is the fallback when that
    // fails.
    if (!_renderer) _renderer = SDL_CreateRenderer(_window, -1, SDL_RENDERER_SOFTWARE);
    if (!_renderer) {
        log("sdl: cannot make a renderer: %s", SDL_GetError());
        SDL_DestroyWindow(_window);
        // A null _window makes frame and run refuse to work, and tells the destructor that no
        // hooks were set.
        _window = nullptr;
        return false;
    }

    _fonts = std::make_unique<FontLibrary>();
    _painter = std::make_unique<Painter>(_renderer, *_fonts);
    if (!_options.pictureLabels.empty()) _painter->setPictureLabels(PictureLabels::load(_options.pictureLabels));
    // If the fonts are not ready, the text metrics already in place stay, and the destructor
    // leaves them alone.
    if (_fonts->ready()) {
        TextMetrics::install(std::make_unique<FontMetrics>(*_fonts));
        _metricsInstalled = true;
    }
    Director& director = Director::getInstance();
    if (!director.getView()) {
        auto* view = new View("game", kDesignWidth, kDesignHeight);
        view->setDesignResolutionSize(kDesignWidth, kDesignHeight, ResolutionPolicy::NO_BORDER);
        director.setView(view);
    }
    // Must be read before updateViewFrame overwrites it, since the destructor gives this size back
    // to the View.
    _savedFrame = director.getView()->getFrameSize();
    updateViewFrame();
    // Both hooks capture this, so the window must stay at the same address until its destructor
    // clears them.
    director.setInputHook([this] { pumpEvents(); });
    director.setDrawHook([this](Scene* scene) { drawHook(scene); });
    if (_options.onStart) _options.onStart();
    return true;
}

// Size in renderer pixels, which on a high-density screen can be larger than the window size that
// mouse positions use. Without a renderer it is 0 by 0.
Size Window::getOutputSize() const {
    int w = 0, h = 0;
    if (_renderer) SDL_GetRendererOutputSize(_renderer, &w, &h);
    return Size(static_cast<float>(w), static_cast<float>(h));
}

void Window::updateViewFrame() {
    Size out = getOutputSize();
    View* view = Director::getInstance().getView();
    // A zero size is ignored, so the View keeps its last usable frame, and an unchanged size does
    // not set the frame again.
    if (view && out.width > 0 && out.height > 0 && view->getFrameSize() != out) {
        view->setFrameSize(out.width, out.height);
    }
}

// Goes from window points to frame pixels, then to design units measured from the centre, flipping
// y. With a 400x800 window, an 800x1600 frame, a 400x800 design and scale 2, the click (100, 200)
// is pixel (200, 400) and design point (100, 600).
Vec2 Window::windowToDesign(int x, int y) const {
    Mapping m = currentMapping();
    int ww = 1, wh = 1;
    if (_window) SDL_GetWindowSize(_window, &ww, &wh);
    float px = static_cast<float>(x) * m.frameW / static_cast<float>(std::max(1, ww));
    float py = static_cast<float>(y) * m.frameH / static_cast<float>(std::max(1, wh));
    return Vec2((px - m.frameW / 2) / m.sx + m.designW / 2, (m.frameH / 2 - py) / m.sy + m.designH / 2);
}

// The inverse of windowToDesign, rounded to whole window points: with the sizes of the example
// there, (100, 600) comes back as (100, 200).
void Window::designToWindow(const Vec2& design, int& x, int& y) const {
    Mapping m = currentMapping();
    int ww = 1, wh = 1;
    if (_window) SDL_GetWindowSize(_window, &ww, &wh);
    float px = (design.x - m.designW / 2) * m.sx + m.frameW / 2;
    float py = m.frameH / 2 - (design.y - m.designH / 2) * m.sy;
    x = static_cast<int>(std::lround(px * static_cast<float>(ww) / std::max(1.0f, m.frameW)));
    y = static_cast<int>(std::lround(py * static_cast<float>(wh) / std::max(1.0f, m.frameH)));
}

void Window::drawHook(Scene* scene) {
    if (_skipDraw) return;
    Mapping m = currentMapping();
    // The design point at the frame's lower left corner. A 400 wide design in a 600 pixel wide
    // frame at scale 2 gives x = 200 - 150 = 50, so 50 units are cut off on the left; a negative
    // value means a margin instead.
    Vec2 origin(m.designW / 2 - m.frameW / (2 * m.sx), m.designH / 2 - m.frameH / (2 * m.sy));
    _painter->setMapping(m.sx, m.sy, origin, m.frameH);
    _painter->drawFrame(scene);
    // Tells frame that there is something new to present.
    _drew = true;
}

// The queue is emptied before the editing state is looked at, because an event may itself begin or
// end the editing.
void Window::pumpEvents() {
    SDL_Event event;
    while (SDL_PollEvent(&event)) handleEvent(event);
    // The keyboard types into a text field only while one is being edited.
    bool editing = TextField::getEditing() != nullptr;
    if (editing != (SDL_IsTextInputActive() == SDL_TRUE)) {
        if (editing) SDL_StartTextInput();
        else SDL_StopTextInput();
    }
}

// Returns true when the event is used up and must not reach the touch code. While a field is
// edited, every key press is taken, even one without an action here. Window events, mouse moves
// and releases pass through.
bool Window::handleKeyboard(const SDL_Event& event) {
    TextField* field = TextField::getEditing();
    if (!field) return false;
    switch (event.type) {
        case SDL_TEXTINPUT:
            field->insertText(event.text.text);
            return true;
        case SDL_KEYDOWN:
            switch (event.key.keysym.sym) {
                case SDLK_BACKSPACE: field->deleteBackward(); break;
                case SDLK_RETURN:
                case SDLK_KP_ENTER: field->insertText("\n"); break;
                case SDLK_ESCAPE: field->pressReturn(); break;
                default: break;
            }
            return true;
        case SDL_MOUSEBUTTONDOWN:
            // A click puts the keyboard away, as a tap beside a phone's keyboard does; it goes
            // no further.
            if (event.button.button == SDL_BUTTON_LEFT) field->closeKeyboard();
            // The release of this press still reaches handleEvent, which ignores it because
            // _mouseDown was not set.
            return true;
        default:
            return false;
    }
}

void Window::handleEvent(const SDL_Event& event) {
    if (handleKeyboard(event)) return;
    TouchDispatcher& touch = TouchDispatcher::getInstance();
    switch (event.type) {
        case SDL_QUIT:
            requestClose();
            break;
        case SDL_WINDOWEVENT:
            switch (event.window.event) {
                case SDL_WINDOWEVENT_CLOSE:
                    requestClose();
                    break;
                case SDL_WINDOWEVENT_MINIMIZED:
                    cancelTouch();
                    enterBackground();
                    break;
                case SDL_WINDOWEVENT_RESTORED:
                case SDL_WINDOWEVENT_MAXIMIZED:
                    enterForeground();
                    break;
                case SDL_WINDOWEVENT_SIZE_CHANGED:
                    updateViewFrame();
                    break;
                case SDL_WINDOWEVENT_FOCUS_LOST:
                    cancelTouch();
                    break;
                default:
                    break;
            }
            break;
        case SDL_MOUSEBUTTONDOWN:
            // The mouse acts as a single finger with id 0: a new touch needs the previous one to
            // have ended, and none begins once the window is closing.
            if (event.button.button == SDL_BUTTON_LEFT && !_mouseDown && !_closing) {
                _mouseDown = true;
                _lastTouch = windowToDesign(event.button.x, event.button.y);
                touch.touchBegan(0, _lastTouch);
            }
            break;
        case SDL_MOUSEMOTION:
            // Moves without a held button are not touches.
            if (_mouseDown) {
                _lastTouch = windowToDesign(event.motion.x, event.motion.y);
                touch.touchMoved(0, _lastTouch);
            }
            break;
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT && _mouseDown) {
                _mouseDown = false;
                _lastTouch = windowToDesign(event.button.x, event.button.y);
                touch.touchEnded(0, _lastTouch);
            }
            break;
        default:
            break;
    }
}

// Window events carry no mouse position, so the touch is cancelled at its last known point.
// Clearing _mouseDown makes a later button release do nothing.
void Window::cancelTouch() {
    if (!_mouseDown) return;
    _mouseDown = false;
    TouchDispatcher::getInstance().touchCancelled(0, _lastTouch);
}

// The flag pairs the callbacks: onBackground does not run again until the game has returned to the
// foreground.
void Window::enterBackground() {
    if (_background) return;
    _background = true;
    if (_options.onBackground) _options.onBackground();
}

// A window can be maximized without having been minimized, so this does nothing unless the game is
// in the background. The frame size is brought up to date before onForeground runs.
void Window::enterForeground() {
    if (!_background || _closing) return;
    _background = false;
    updateViewFrame();
    if (_options.onForeground) _options.onForeground();
}

// Ends the touch, then sends the game to the background, then quits. If it was already minimized,
// onBackground is not repeated. SDL can send SDL_QUIT after the last window's close event, and the
// guard keeps onQuit to one call.
void Window::requestClose() {
    if (_closing) return;
    cancelTouch();
    enterBackground();
    // Set before onQuit, so a close request made inside that callback returns at once.
    _closing = true;
    if (_options.onQuit) _options.onQuit();
}

// With draw false the main loop still runs but nothing is painted or presented, unless a
// screenshot is waiting.
void Window::frame(bool draw) {
    if (!_window) return;
    Director& director = Director::getInstance();
    // Equality means a mismatch here: keeping the screen on requires the screen saver to be off.
    // SDL is called only when the two have to be brought in line.
    if (View* view = director.getView(); view && view->isKeepScreenOn() == SDL_IsScreenSaverEnabled()) {
        if (view->isKeepScreenOn()) SDL_DisableScreenSaver();
        else SDL_EnableScreenSaver();
    }
    _drew = false;
    _skipDraw = !draw && _capturePath.empty();
    // While the Director is not animating, events are read here directly, so the window can still
    // be restored or closed.
    if (!director.isAnimating()) pumpEvents();
    director.mainLoop();
    _skipDraw = false;
    if (!_capturePath.empty()) {
        // The main loop may not have drawn, and a capture needs a picture of the running scene.
        if (!_drew) drawHook(director.getRunningScene());
        Size out = getOutputSize();
        // The pixels have to be read before presenting, since the back buffer's contents are not
        // defined afterwards.
        _captureOk = writeScreenshot(_capturePath, static_cast<int>(out.width), static_cast<int>(out.height));
        _capturePath.clear();
    }
    if (_drew) SDL_RenderPresent(_renderer);
    // The first frame is on screen before the audio opens (which may take a while, or fail).
    if (_drew && _options.audio && !_audioTried) openAudio();
}

void Window::openAudio() {
    // Set before the attempt, so a failure is not repeated on each following frame.
    _audioTried = true;
    if (!MixerAudio::soundPresent()) {
        log("sdl: no sound device or sound server here; the game plays without sound");
        return;
    }
    if (auto mixer = MixerAudio::open()) {
        Audio::getInstance().setBackend(std::move(mixer));
        _audioInstalled = true;
    }
}

// An empty path means screenshot.png in the current folder. The result is cleared first, so it
// stays false if frame returns early for lack of a window.
bool Window::frameWithScreenshot(const std::string& path) {
    _capturePath = path.empty() ? std::string("screenshot.png") : path;
    _captureOk = false;
    frame();
    return _captureOk;
}

// Draws the whole design canvas into a texture at one pixel per unit, so the picture does not
// depend on the window's size or on what the window cuts off. The mapping set here does not carry
// over to the window, because drawHook sets its own before each drawing.
bool Window::saveCanvas(const std::string& path) {
    if (!_renderer || !_painter) return false;
    Director& director = Director::getInstance();
    Size design(kDesignWidth, kDesignHeight);
    if (View* view = director.getView(); view && view->getDesignResolutionSize().width > 0 &&
                                         view->getDesignResolutionSize().height > 0) {
        design = view->getDesignResolutionSize();
    }
    const int w = static_cast<int>(std::lround(design.width)), h = static_cast<int>(std::lround(design.height));
    SDL_Texture* canvas = SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_RGBA8888, SDL_TEXTUREACCESS_TARGET, w, h);
    if (!canvas) {
        log("sdl: cannot write screenshot %s: %s", path.c_str(), SDL_GetError());
        return false;
    }
    SDL_Texture* previous = SDL_GetRenderTarget(_renderer);
    bool ok = SDL_SetRenderTarget(_renderer, canvas) == 0;
    if (ok) {
        _painter->setMapping(1, 1, Vec2(0, 0), static_cast<float>(h));
        _painter->drawFrame(director.getShownScene());
        ok = writeScreenshot(path, w, h);
    } else {
        log("sdl: cannot write screenshot %s: %s", path.c_str(), SDL_GetError());
    }
    // Runs after a failure too, so later drawing goes where it went before.
    SDL_SetRenderTarget(_renderer, previous);
    SDL_DestroyTexture(canvas);
    return ok;
}

// Reads from the current render target: the window for frame, the canvas texture for saveCanvas. A
// size of zero gives no surface and counts as a failure.
bool Window::writeScreenshot(const std::string& path, int w, int h) {
    SDL_Surface* surface = w > 0 && h > 0 ? SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32) : nullptr;
    if (!surface) {
        log("sdl: cannot write screenshot %s: %s", path.c_str(), SDL_GetError());
        return false;
    }
    bool ok = SDL_RenderReadPixels(_renderer, nullptr, SDL_PIXELFORMAT_RGBA32, surface->pixels, surface->pitch) == 0;
    if (ok) {
        // The screen is opaque whatever the back buffer's alpha holds.
        for (int y = 0; y < h; ++y) {
            // Rows are pitch bytes apart, which may be more than 4 * w. RGBA32 stores the bytes as
            // R, G, B, A on every platform, so alpha is byte 3 of a pixel; for x = 2 that is byte
            // 11.
            auto* row = static_cast<uint8_t*>(surface->pixels) + static_cast<ptrdiff_t>(y) * surface->pitch;
            for (int x = 0; x < w; ++x) row[x * 4 + 3] = 255;
        }
        ok = IMG_SavePNG(surface, path.c_str()) == 0;
    }
    if (!ok) log("sdl: cannot write screenshot %s: %s", path.c_str(), SDL_GetError());
    SDL_FreeSurface(surface);
    return ok;
}

// Zero or fewer frames means running until the window closes, except that a screenshot then makes
// it one frame. The result is false if a wanted screenshot was not written, which includes a close
// before the last frame.
bool Window::run() {
    if (!_window) return false;
    int frames = _options.frames;
    const bool screenshot = !_options.screenshotPath.empty();
    if (frames <= 0 && screenshot) frames = 1;
    _nextFrame = SDL_GetPerformanceCounter();
    bool written = false;
    for (int n = 0; !_closing && (frames <= 0 || n < frames); ++n) {
        // Script frames count from 1 while n counts from 0. With 3 frames, n = 2 plays the events
        // of frame 3 and takes the screenshot. They are queued before the frame so that it can
        // handle them.
        pushScriptedEvents(n + 1);
        if (screenshot && n == frames - 1) {
            written = frameWithScreenshot(_options.screenshotPath);
        } else {
            frame();
        }
        // No wait after the last frame: nothing follows it.
        if (_options.paced && (frames <= 0 || n + 1 < frames)) pace();
    }
    return !screenshot || written;
}

// Waits for a deadline that moves by one interval per frame, so time spent in a frame shortens its
// wait. At 1000000 ticks a second and an interval of 0.02, the deadline moves 20000 ticks; a frame
// that took 15000 leaves a wait of 5 ms.
void Window::pace() {
    const Uint64 frequency = SDL_GetPerformanceFrequency();
    const Uint64 now = SDL_GetPerformanceCounter();
    if (_nextFrame == 0) _nextFrame = now;
    float interval = Director::getInstance().getAnimationInterval();
    _nextFrame += static_cast<Uint64>(static_cast<double>(frequency) * (interval > 0 ? interval : kFrameStep));
    // The wait is cut to whole milliseconds, but the deadline keeps the exact value, so the loss
    // does not add up. A delay of up to a quarter second is made up by shorter waits.
    if (now < _nextFrame) SDL_Delay(static_cast<Uint32>((_nextFrame - now) * 1000 / frequency));
    else if (now - _nextFrame > frequency / 4) _nextFrame = now;  // far behind (a stall): do not race to catch up
}

void Window::pushScriptedEvents(int frame) {
    for (const ScriptedEvent& scripted : _options.events) {
        if (scripted.frame == frame) pushEvent(scripted);
    }
}

// Goes through SDL's queue, so a scripted event takes the same path as a real one. Positions are
// in window points, as SDL reports them for the mouse.
void Window::pushEvent(const ScriptedEvent& scripted) {
    if (!_window) return;
    SDL_Event e{};
    using Kind = ScriptedEvent::Kind;
    switch (scripted.kind) {
        case Kind::PRESS:
        case Kind::RELEASE: {
            bool press = scripted.kind == Kind::PRESS;
            e.type = press ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
            e.button.windowID = SDL_GetWindowID(_window);
            e.button.button = SDL_BUTTON_LEFT;
            e.button.state = press ? SDL_PRESSED : SDL_RELEASED;
            e.button.clicks = 1;
            e.button.x = scripted.x;
            e.button.y = scripted.y;
            break;
        }
        // Only has an effect between a press and a release, because handleEvent goes by _mouseDown
        // and not by the button state given here.
        case Kind::MOVE:
            e.type = SDL_MOUSEMOTION;
            e.motion.windowID = SDL_GetWindowID(_window);
            e.motion.state = SDL_BUTTON_LMASK;
            e.motion.x = scripted.x;
            e.motion.y = scripted.y;
            break;
        case Kind::CLOSE:
        case Kind::MINIMIZE:
        case Kind::RESTORE:
        case Kind::FOCUS_LOST:
            e.type = SDL_WINDOWEVENT;
            e.window.windowID = SDL_GetWindowID(_window);
            e.window.event = scripted.kind == Kind::CLOSE      ? SDL_WINDOWEVENT_CLOSE
                             : scripted.kind == Kind::MINIMIZE ? SDL_WINDOWEVENT_MINIMIZED
                             : scripted.kind == Kind::RESTORE  ? SDL_WINDOWEVENT_RESTORED
                                                               : SDL_WINDOWEVENT_FOCUS_LOST;
            break;
    }
    // SDL_PushEvent returns 1 on success, 0 when an event filter dropped the event and a negative
    // value on error; the last two are both logged.
    if (SDL_PushEvent(&e) != 1) log("sdl: cannot push a scripted event: %s", SDL_GetError());
}

// The window is destroyed before this returns, which takes the hooks off the Director and gives
// the View its earlier frame size. False means either a failed open or a missing screenshot.
bool runWindow(const WindowOptions& options) {
    Window window(options);
    if (!window.open()) return false;
    return window.run();
}

}  // namespace engine::sdl
