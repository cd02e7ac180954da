// The desktop program.
//   game [--headless] [--script FILE] [--fast N] [--data-dir DIR] [--lang KEY] [--frames N]
//        [--screenshot FILE]
// Without --headless (and with a display) the game runs in a window; --frames N ends it after N
// frames and --screenshot FILE writes the last one as a PNG. --headless runs the application on
// the headless driver. --script FILE plays a scenario and exits 0 only when every expectation
// held: in the window when there is one (ScriptWindow.h; --fast N draws only every Nth frame and
// does not wait for the clock), headless otherwise. For tests of the window, --click X,Y@FRAME
// (repeatable) clicks at a window point and --close-at FRAME closes the window as its user would.
//
// The window backend is a program of its own ("game_window", beside "game"), built from this file
// with the window: "game" links none of the window's libraries and starts that program, with the
// same arguments, when a window is wanted, so a headless run loads only what it uses.
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <map>
#include <memory>
#include <string>
#include <vector>
#include "DesktopHost.h"
#include "HeadlessGame.h"
#include "KillSwitch.h"
#include "ScriptReader.h"
#include "ScriptRunner.h"
#ifdef VV_HAVE_WINDOW
#include "ScriptWindow.h"
#endif
#include "Shell/GameApplication.h"
#include "Shell/NativeLauncher.h"
#include "engine/Device.h"
#include "engine/Director.h"
#include "engine/Files.h"
#include "engine/Log.h"
#ifdef VV_HAVE_WINDOW
#include "engine/sdl/Window.h"
#endif

namespace {

struct Options {
    bool headless = false;
    std::string script;
    std::string dataDir;
    std::string lang;
    int frames = -1;
    std::string screenshot;
    int fast = 0;     // a script in the window: draw every Nth frame, unpaced (0: all, paced)
    int startAt = 0;  // internal: the command a restarted process goes on with
    // Test runs of the window: scripted clicks ("X,Y@FRAME", window points) and a close.
    std::vector<std::string> clicks;
    int closeAt = 0;
};

void usage() {
    std::fprintf(stderr,
                 "usage: game [--headless] [--script FILE] [--fast N] [--data-dir DIR] [--lang KEY] "
                 "[--frames N] [--screenshot FILE]\n");
}

bool parseInt(const char* s, int& out) {
    char* end = nullptr;
    long v = std::strtol(s, &end, 10);
    if (!end || *end || v < 0 || v > 100000000) return false;
    out = static_cast<int>(v);
    return true;
}

bool parse(int argc, char** argv, Options& o) {
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        auto value = [&](std::string& out) {
            if (i + 1 >= argc) return false;
            out = argv[++i];
            return true;
        };
        std::string v;
        if (a == "--headless") {
            o.headless = true;
        } else if (a == "--script") {
            if (!value(o.script)) return false;
        } else if (a == "--fast") {
            if (!value(v) || !parseInt(v.c_str(), o.fast) || o.fast < 1) {
                std::fprintf(stderr, "game: --fast takes a number of frames, 1 or more\n");
                return false;
            }
        } else if (a == "--data-dir") {
            if (!value(o.dataDir)) return false;
        } else if (a == "--lang") {
            if (!value(o.lang)) return false;
        } else if (a == "--frames") {
            if (!value(v) || !parseInt(v.c_str(), o.frames)) return false;
        } else if (a == "--screenshot") {
            if (!value(o.screenshot)) return false;
        } else if (a == "--click") {
            if (!value(v)) return false;
            o.clicks.push_back(v);
        } else if (a == "--close-at") {
            if (!value(v) || !parseInt(v.c_str(), o.closeAt) || o.closeAt < 1) return false;
        } else if (a == "--start-at") {
            if (!value(v) || !parseInt(v.c_str(), o.startAt)) return false;
        } else {
            std::fprintf(stderr, "game: unknown option %s\n", a.c_str());
            return false;
        }
    }
    return true;
}

// A language key of the game ("Japanese", "Simplified") or a language code ("ja", "zh_TW").
std::string languageCode(const std::string& key) {
    static const std::map<std::string, std::string> keys = {
        {"English", "en"},    {"Japanese", "ja"},  {"Korean", "ko"},     {"Simplified", "zh_CN"},
        {"Traditional", "zh_TW"}, {"French", "fr"}, {"Italian", "it"},  {"German", "de"},
        {"Spanish", "es"},    {"Dutch", "nl"},     {"Russian", "ru"},    {"Hungarian", "hu"},
        {"Portuguese", "pt"}, {"Arabic", "ar"},    {"Norwegian", "no"},  {"Polish", "pl"},
        {"Turkish", "tr"},    {"Ukrainian", "uk"}, {"Romanian", "ro"},   {"Bulgarian", "bg"}};
    auto it = keys.find(key);
    return it == keys.end() ? key : it->second;
}

std::string defaultDataDir() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg == '/')
        return std::string(xdg) + "/ViradiVizi/";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::string(home) + "/.local/share/ViradiVizi/";
    return "/tmp/ViradiVizi/";
}

// A screen to open a window on.
bool displayPresent() {
    const char* display = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    return (display && *display) || (wayland && *wayland);
}

#ifndef VV_HAVE_WINDOW
// Replaces this process with the window program beside it; returns only when that fails.
void execWindowProgram(char** argv) {
    char self[4096];
    ssize_t n = readlink("/proc/self/exe", self, sizeof self - 1);
    std::string dir = n > 0 ? std::string(self, static_cast<size_t>(n)) : std::string(argv[0]);
    dir = dir.substr(0, dir.rfind('/') + 1);
    const std::string program = dir + VV_WINDOW_PROGRAM;
    std::fflush(nullptr);
    execv(program.c_str(), argv);
    std::fprintf(stderr, "game: cannot start the window program %s: %s\n", program.c_str(),
                 std::strerror(errno));
}
#endif

#ifdef VV_HAVE_WINDOW
// The application in the window (a headless run has its own, in HeadlessGame).
GameApplication& application() {
    static GameApplication app;
    return app;
}

void launch() {
    NativeLauncher::setHost(std::make_unique<platform::DesktopHost>());
    GameApplication& app = application();
    app.initGLContextAttrs();
    app.applicationDidFinishLaunching();
    platform::DesktopHost::finishPersonalizationSoon();
}

void background() { application().applicationDidEnterBackground(); }
void foreground() { application().applicationWillEnterForeground(); }
#endif

// "restart": the rest of the script in a new process on the same data folder (in a window of its
// own when this one played in the window).
int restart(char* self, const Options& o, int startAt, bool inWindow) {
    KillSwitch::handOver();
    std::fflush(nullptr);
    pid_t pid = fork();
    if (pid < 0) {
        std::perror("game: fork");
        return 1;
    }
    if (pid == 0) {
        std::string at = std::to_string(startAt);
        std::vector<std::string> args = {self, "--script", o.script, "--data-dir", o.dataDir, "--start-at", at};
        if (!inWindow) args.push_back("--headless");
        if (o.fast > 0) {
            args.push_back("--fast");
            args.push_back(std::to_string(o.fast));
        }
        if (!o.lang.empty()) {
            args.push_back("--lang");
            args.push_back(o.lang);
        }
        std::vector<char*> argv;
        for (std::string& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        execv("/proc/self/exe", argv.data());
        std::perror("game: exec");
        _exit(1);
    }
    int status = 0;
    if (waitpid(pid, &status, 0) < 0) return 1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : 1;
}

#ifdef VV_HAVE_WINDOW
// The window a script plays in; it opens when the game launches.
std::unique_ptr<ScriptWindow> scriptWindow(const Options& o, HeadlessGame::Options& game) {
    ScriptWindow::Options w;
    w.title = GameApplication::VIEW_NAME;
    w.drawEvery = o.fast;
    auto window = std::make_unique<ScriptWindow>(w);
    game.beforeLaunch = [raw = window.get()] { raw->open(); };
    return window;
}
#endif

// The game on the headless driver, for a plain run or a script; a script plays in the window
// when inWindow (the window program only).
int runHeadless(char* self, Options o, bool inWindow = false) {
    scenario::Script script;
    if (!o.script.empty()) {
        std::ifstream in(o.script, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        if (!in) {
            std::fprintf(stderr, "game: cannot read the script %s\n", o.script.c_str());
            return 2;
        }
        script = scenario::readScript(text.str());
        if (!script.ok()) {
            for (const std::string& e : script.errors) std::fprintf(stderr, "%s: %s\n", o.script.c_str(), e.c_str());
            return 2;
        }
    }
    HeadlessGame::Options g;
    g.dataDir = o.dataDir;
    g.language = languageCode(o.lang);
    g.echoLog = std::getenv("VV_ECHO_LOG") != nullptr || o.script.empty();
    // Test runs only: the environment may ask to watch the durable writes (KillSwitch.h).
    if (!KillSwitch::installFromEnvironment(o.dataDir)) return 2;
    scenario::Runner::Result result;
    {
#ifdef VV_HAVE_WINDOW
        std::unique_ptr<ScriptWindow> window = inWindow ? scriptWindow(o, g) : nullptr;
#endif
        HeadlessGame game(g);
        if (!o.script.empty()) {
            scenario::Runner runner(game.driver(), script);
            runner.setLifecycle([&game] { game.background(); }, [&game] { game.foreground(); });
#ifdef VV_HAVE_WINDOW
            if (window) window->attach(game, runner);
#endif
            result = runner.run(static_cast<size_t>(o.startAt));
#ifdef VV_HAVE_WINDOW
            // The window closes before the game ends, and before a restart opens the next one.
            inWindow = window && window->isOpen();
            window.reset();
#endif
        } else {
            game.driver().advanceFrames(o.frames < 0 ? 600 : o.frames);
            std::printf("game: headless run of %d frames ended on %s\n",
                        o.frames < 0 ? 600 : o.frames, scenario::currentSceneName().c_str());
        }
    }
    if (result.exitCode != 0) return result.exitCode;
    if (result.restartAt < 0) KillSwitch::finish();
    int rc = result.restartAt >= 0 ? restart(self, o, result.restartAt, inWindow) : 0;
    if (rc == 0 && !o.script.empty() && o.startAt == 0)
        std::printf("game: %s passed\n", o.script.c_str());
    return rc;
}

}  // namespace

int main(int argc, char** argv) {
    Options o;
    if (!parse(argc, argv, o)) {
        usage();
        return 2;
    }
    if (o.dataDir.empty()) o.dataDir = defaultDataDir();
    if (o.headless) {
        if (!o.screenshot.empty()) std::fprintf(stderr, "game: --screenshot needs the window; ignored\n");
        if (!o.clicks.empty() || o.closeAt > 0) std::fprintf(stderr, "game: --click and --close-at need the window; ignored\n");
        return runHeadless(argv[0], o);
    }
    const bool hasDisplay = displayPresent();
    // A screenshot needs no screen: SDL draws into memory then, at the canvas size. A script
    // takes its own screenshots.
    const bool wantsWindow = hasDisplay || (!o.screenshot.empty() && o.script.empty());
#ifdef VV_HAVE_WINDOW
    if (wantsWindow && !o.script.empty()) {
        if (!o.screenshot.empty() || !o.clicks.empty() || o.closeAt > 0)
            std::fprintf(stderr, "game: --screenshot, --click and --close-at are not for a script; ignored\n");
        return runHeadless(argv[0], o, true);
    }
    if (wantsWindow) {
        const bool offscreen = !hasDisplay;
        if (offscreen) setenv("SDL_VIDEODRIVER", "offscreen", 1);
        if (!o.lang.empty()) engine::Device::setLanguageOverride(languageCode(o.lang));
        engine::Files::getInstance().setWritablePath(o.dataDir);
        // The build's resources unless VV_RESOURCES names others.
        if (!std::getenv("VV_RESOURCES")) engine::Files::getInstance().setResourceRoot(VV_RESOURCE_DIR);
        engine::sdl::WindowOptions w;
        w.title = GameApplication::VIEW_NAME;
        w.frames = o.frames < 0 ? 0 : o.frames;
        w.screenshotPath = o.screenshot;
        w.paced = o.screenshot.empty();
        if (offscreen) {
            w.width = static_cast<int>(GameApplication::DESIGN_WIDTH);
            w.height = static_cast<int>(GameApplication::DESIGN_HEIGHT);
            w.audio = false;
        }
        for (const std::string& click : o.clicks) {
            if (!engine::sdl::parseClick(click, w.events)) {
                std::fprintf(stderr, "game: --click wants X,Y@FRAME, not %s\n", click.c_str());
                return 2;
            }
        }
        if (o.closeAt > 0) w.events.push_back({engine::sdl::ScriptedEvent::Kind::CLOSE, o.closeAt, 0, 0});
        w.onStart = launch;
        w.onBackground = background;
        w.onForeground = foreground;
        bool ok = engine::sdl::runWindow(w);
        NativeLauncher::setHost(nullptr);
        return ok ? 0 : 1;
    }
#elif defined(VV_WINDOW_PROGRAM)
    if (wantsWindow) {
        execWindowProgram(argv);
        std::fprintf(stderr, "game: running headless instead\n");
        return runHeadless(argv[0], o);
    }
#else
    if (wantsWindow) {
        std::fprintf(stderr, "game: built without the window backend; running headless\n");
        return runHeadless(argv[0], o);
    }
#endif
    std::fprintf(stderr, "game: no display found; running headless (without a window)\n");
    return runHeadless(argv[0], o);
}
