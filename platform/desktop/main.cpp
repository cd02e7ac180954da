// The desktop program; `game --help` lists its options (CommandLine.h).
// Without --headless (and with a display) the game runs in a window; --frames N ends it after N
// frames and --screenshot FILE writes the last one as a PNG. --headless runs the application on
// the headless driver. --script FILE plays a scenario and exits 0 only when every expectation
// held: in the window when there is a display (ScriptWindow.h; --fast N draws only every Nth frame
// and does not wait for the clock), headless otherwise. A headless run ends with one line: where it
// ended and the game time it took.
//
// Before the game starts, the shipped tables and scene files are checked (InstallationCheck.h): a
// damaged installation stops the program with one message and status 1 (in the window, a message
// window too) before any saved copy is read. One program at a time plays on a data folder
// (DataFolderLock.h); a second one says so and exits with status 1.
//
// Saves are made by the data folder's writer (engine/SaveWriter.h), off the frame; the program
// waits for it before it ends or restarts. A plain headless run then ends its process at once,
// without taking the game down (kEndWithoutTeardown). When progress could not be saved (a full disk, a
// read-only folder), the player is told once (a message box in the window; the log headless), and
// the run's closing line says "progress not saved since T s of game time" with the reason: a
// script whose progress could not be saved ends with status 1, not as passed.
//
// The window backend is a program of its own ("game_window", beside "game"), built from this file
// with the window: "game" links none of the window's libraries and starts that program, with the
// same arguments, when a window is wanted, so a headless run loads only what it uses.
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>
#include "CommandLine.h"
#include "DataFolderLock.h"
#include "DesktopHost.h"
#include "Driver.h"
#include "HeadlessGame.h"
#include "InstallationCheck.h"
#include "KillSwitch.h"
#include "ScriptReader.h"
#include "ScriptRunner.h"
#ifdef VV_HAVE_WINDOW
#include "ScriptWindow.h"
#endif
#include "Shell/GameApplication.h"
#include "Shell/NativeLauncher.h"
#include "engine/Audio.h"
#include "engine/Device.h"
#include "engine/Director.h"
#include "engine/Files.h"
#include "engine/KeyValueStore.h"
#include "engine/Log.h"
#include "engine/ResourceReport.h"
#include "engine/SaveWriter.h"
#ifdef VV_HAVE_WINDOW
#include "engine/sdl/MessageWindow.h"
#include "engine/sdl/Window.h"
#endif

namespace {

using Options = CommandLine::Options;

// Exit statuses: 1 for a run that could not go on (or a failed script), 2 for a bad command line.
constexpr int kFailed = 1;
constexpr int kUsage = 2;

// A plain headless run ends its process without taking the game and the engine down, once the
// data folder's writer has put everything on disk and stopped: nothing is saved on the way out,
// and the teardown would only free memory that the end of the process frees anyway. Sanitizer
// builds take everything down, so that their leak check sees a whole run.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
constexpr bool kEndWithoutTeardown = false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer) || __has_feature(memory_sanitizer)
constexpr bool kEndWithoutTeardown = false;
#else
constexpr bool kEndWithoutTeardown = true;
#endif
#else
constexpr bool kEndWithoutTeardown = true;
#endif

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

bool isFolder(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// The script's text; false with the reason when it cannot be read as a file.
bool readScriptFile(const std::string& path, std::string& text, std::string& why) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) {
        why = std::strerror(errno);
        return false;
    }
    if (S_ISDIR(st.st_mode)) {
        why = "it is a folder";
        return false;
    }
    if (!S_ISREG(st.st_mode)) {
        why = "it is not a file";
        return false;
    }
    std::ifstream in(path, std::ios::binary);
    std::stringstream bytes;
    if (in) bytes << in.rdbuf();
    if (!in || in.bad()) {
        why = std::strerror(errno);
        return false;
    }
    text = bytes.str();
    return true;
}

// The options' language as a device code: "" for the environment's; an unknown one is named in
// a warning and English is played.
std::string deviceLanguage(const Options& o) {
    if (o.lang.empty()) return "";
    std::string code = CommandLine::languageCode(o.lang);
    if (!code.empty()) return code;
    std::fprintf(stderr, "game: warning: unknown language \"%s\" (known: %s); playing in English\n",
                 o.lang.c_str(), CommandLine::languageKeys().c_str());
    return "en";
}

// "progress not saved since 12.50 s of game time (cannot write Item.csv: No space left on device)"
// when the session's saves did not all reach the disk (after the game ended); "" when they did.
std::string unsavedNote(double elapsedBefore) {
    const engine::SaveWriter::Status status = engine::SaveWriter::getInstance().status();
    if (status.saved) return "";
    char since[32];
    std::snprintf(since, sizeof since, "%.2f", elapsedBefore + status.unsavedSince);
    return std::string("progress not saved since ") + since + " s of game time (" + status.why + ")";
}

// "GameScene, view HomeLayer" or "TitleScene".
std::string whereItEnded() {
    std::string scene = scenario::currentSceneName();
    std::string view = scenario::currentViewName();
    std::string where = scene.empty() ? "no screen" : scene;
    if (!view.empty()) where += ", view " + view;
    return where;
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

// The window's frames, screenshot and scripted events from the options; false (told) for a
// click that is not X,Y@FRAME.
bool windowOptions(const Options& o, bool offscreen, engine::sdl::WindowOptions& w) {
    w.title = GameApplication::VIEW_NAME;
    w.pictureLabels = kPictureLabels;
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
            std::fprintf(stderr, "game: --click takes X,Y@FRAME, not \"%s\" (game --help lists the options)\n",
                         click.c_str());
            return false;
        }
    }
    if (o.closeAt > 0) w.events.push_back({engine::sdl::ScriptedEvent::Kind::CLOSE, o.closeAt, 0, 0});
    return true;
}
#endif

// "restart": the rest of the script in a new process on the same data folder, which takes the
// folder's lock over (in a window of its own when this one played in the window). The new
// process replaces this one (same process id, nothing waits for it), so a script of many
// restarts keeps one process, and its exit status is the run's. Returns only when the program
// cannot be started again.
int restart(char* self, const Options& o, int startAt, double elapsed, DataFolderLock& lock, bool inWindow) {
    KillSwitch::handOver();
    char seconds[32];
    std::snprintf(seconds, sizeof seconds, "%.6f", elapsed);
    std::vector<std::string> args = {self, "--script", o.script, "--data-dir", o.dataDir,
                                     "--start-at", std::to_string(startAt), "--elapsed", seconds};
    if (!inWindow) args.push_back("--headless");
    for (const auto& [option, value] : {std::pair<const char*, std::string>{"--lang", o.lang},
                                        {"--resources", o.resources},
                                        {"--fast", o.fast > 0 ? std::to_string(o.fast) : ""}}) {
        if (value.empty()) continue;
        args.push_back(option);
        args.push_back(value);
    }
    if (o.verbose) args.push_back("--verbose");
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    lock.release();
    std::fflush(nullptr);
    execv("/proc/self/exe", argv.data());
    std::perror("game: restart");
    return kFailed;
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
int runHeadless(char* self, const Options& o, DataFolderLock& lock, bool inWindow = false) {
    scenario::Script script;
    if (!o.script.empty()) {
        std::string text, why;
        if (!readScriptFile(o.script, text, why)) {
            std::fprintf(stderr, "game: cannot read the script %s: %s\n", o.script.c_str(), why.c_str());
            return kUsage;
        }
        script = scenario::readScript(text);
        if (!script.ok()) {
            for (const std::string& e : script.errors) std::fprintf(stderr, "%s: %s\n", o.script.c_str(), e.c_str());
            return kUsage;
        }
    }
    HeadlessGame::Options g;
    g.dataDir = o.dataDir;
    g.language = deviceLanguage(o);
    if (g.language.empty()) g.language = "en";
    g.resourceRoot = o.resources;
    g.verbose = o.verbose;
    // A script keeps the game's log to itself, unless asked for the details.
    g.echoLog = std::getenv("VV_ECHO_LOG") != nullptr || o.script.empty() || o.verbose;
    // Test runs only: the environment may ask to watch the durable writes (KillSwitch.h).
    if (!KillSwitch::installFromEnvironment(o.dataDir)) return kUsage;
    scenario::Runner::Result result;
    std::string ending;
    double played = o.elapsed;
    // A plain run's game, left standing to the end of the process (kEndWithoutTeardown).
    std::unique_ptr<HeadlessGame> standing;
    {
#ifdef VV_HAVE_WINDOW
        std::unique_ptr<ScriptWindow> window = inWindow ? scriptWindow(o, g) : nullptr;
#endif
        auto owned = std::make_unique<HeadlessGame>(g);
        HeadlessGame& game = *owned;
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
        }
        played += game.driver().time();
        ending = whereItEnded();
        engine::ResourceReport::getInstance().logSummary();
        if (kEndWithoutTeardown && o.script.empty()) {
            // What the game's end does for the data folder: the writer flushed and stopped.
            engine::KeyValueStore::getInstance().reset();
            standing = std::move(owned);
        }
    }
    // The game has ended: the writer has been waited for.
    const std::string unsaved = unsavedNote(o.elapsed);
    if (result.exitCode == 0 && result.restartAt >= 0) {
        if (unsaved.empty()) return restart(self, o, result.restartAt, played, lock, inWindow);
        // The next process would start from an older save than the one this run played to.
        std::printf("game: %s stops before its restart: %s\n", o.script.c_str(), unsaved.c_str());
        return kFailed;
    }
    if (result.exitCode == 0) KillSwitch::finish();
    char time[32];
    std::snprintf(time, sizeof time, "%.2f", played);
    // A failed script has ended with its failure and the state it left (ScriptRunner.h).
    if (result.exitCode != 0) {
        if (!unsaved.empty()) std::printf("game: %s\n", unsaved.c_str());
        return result.exitCode;
    }
    const int frames = o.frames < 0 ? 600 : o.frames;
    if (o.script.empty()) {
        std::printf("game: headless run of %d frame%s ended on %s after %s s of game time%s%s\n", frames,
                    frames == 1 ? "" : "s", ending.c_str(), time, unsaved.empty() ? "" : "; ", unsaved.c_str());
        if (standing) {
            std::fflush(nullptr);
            lock.release();
            std::_Exit(0);
        }
        return 0;
    }
    if (!unsaved.empty()) {
        std::printf("game: %s played to its end, but %s; it ended on %s after %s s of game time\n",
                    o.script.c_str(), unsaved.c_str(), ending.c_str(), time);
        return kFailed;
    }
    std::printf("game: %s passed; it ended on %s after %s s of game time\n", o.script.c_str(),
                ending.c_str(), time);
    return 0;
}

// The shipped files, read from the options' resource folder; false (told, and shown in the
// window when there is one) when the installation is damaged.
bool installationSound(const Options& o, bool window) {
    std::string damage = InstallationCheck::run();
    if (damage.empty()) return true;
    std::fprintf(stderr, "game: %s\n", damage.c_str());
#ifdef VV_HAVE_WINDOW
    if (window) {
        engine::sdl::WindowOptions w;
        if (windowOptions(o, !displayPresent(), w)) engine::sdl::runMessageWindow(w, "The game cannot start", damage);
    }
#else
    (void)o;
    (void)window;
#endif
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    Options o;
    std::string error;
    if (!CommandLine::parse(argc, argv, o, error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return kUsage;
    }
    if (o.help) {
        std::fputs(CommandLine::usage().c_str(), stdout);
        return 0;
    }
    const bool hasDisplay = displayPresent();
    // A screenshot needs no screen: SDL draws into memory then, at the canvas size. A script
    // takes its own screenshots.
    const bool wantsWindow = !o.headless && (hasDisplay || (!o.screenshot.empty() && o.script.empty()));
#if !defined(VV_HAVE_WINDOW) && defined(VV_WINDOW_PROGRAM)
    if (wantsWindow) {
        execWindowProgram(argv);
        std::fprintf(stderr, "game: running headless instead\n");
    }
#elif !defined(VV_HAVE_WINDOW)
    if (wantsWindow) std::fprintf(stderr, "game: built without the window backend; running headless\n");
#endif

    if (o.verbose) engine::setVerbose(true);
    // The record of every sound is for tests; a session here may play for hours.
    engine::Audio::getInstance().setRecording(false);
    if (!o.resources.empty() && !isFolder(o.resources)) {
        std::fprintf(stderr, "game: --resources takes a folder; there is none at %s\n", o.resources.c_str());
        return kUsage;
    }
    // The environment's folder is refused as the option's is: its files would all be missing,
    // which is not a damaged installation.
    if (const char* env = std::getenv("VV_RESOURCES"); o.resources.empty() && env && *env && !isFolder(env)) {
        std::fprintf(stderr, "game: VV_RESOURCES names a folder to read the game's files from; there is none at %s\n",
                     env);
        return kUsage;
    }
    engine::Files::getInstance().setResourceRoot(engine::testing::Driver::resourceRoot(o.resources));
    if (o.dataDir.empty()) o.dataDir = defaultDataDir();

#ifdef VV_HAVE_WINDOW
    if (wantsWindow) {
        if (!installationSound(o, true)) return kFailed;
        DataFolderLock lock;
        if (!lock.acquire(o.dataDir, error)) {
            std::fprintf(stderr, "%s\n", error.c_str());
            return kFailed;
        }
        if (!o.script.empty()) {
            if (!o.screenshot.empty() || !o.clicks.empty() || o.closeAt > 0)
                std::fprintf(stderr, "game: --screenshot, --click and --close-at are not for a script; ignored\n");
            return runHeadless(argv[0], o, lock, true);
        }
        const bool offscreen = !hasDisplay;
        if (offscreen) setenv("SDL_VIDEODRIVER", "offscreen", 1);
        const std::string language = deviceLanguage(o);
        if (!language.empty()) engine::Device::setLanguageOverride(language);
        engine::Files::getInstance().setWritablePath(o.dataDir);
        engine::sdl::WindowOptions w;
        if (!windowOptions(o, offscreen, w)) return kUsage;
        w.onStart = launch;
        w.onBackground = background;
        w.onForeground = foreground;
        // The player is told in the window (that progress cannot be saved, say).
        engine::sdl::useMessageBoxes();
        bool ok = engine::sdl::runWindow(w);
        engine::SaveWriter::getInstance().close();
        engine::ResourceReport::getInstance().logSummary();
        NativeLauncher::setHost(nullptr);
        if (const std::string unsaved = unsavedNote(0); !unsaved.empty())
            std::fprintf(stderr, "game: %s\n", unsaved.c_str());
        return ok ? 0 : kFailed;
    }
#endif
    if (o.headless) {
        if (!o.screenshot.empty()) std::fprintf(stderr, "game: --screenshot needs the window; ignored\n");
        if (!o.clicks.empty() || o.closeAt > 0) std::fprintf(stderr, "game: --click and --close-at need the window; ignored\n");
    } else if (!wantsWindow) {
        std::fprintf(stderr, "game: no display found; running headless (without a window)\n");
    }
    if (!installationSound(o, false)) return kFailed;
    DataFolderLock lock;
    if (!lock.acquire(o.dataDir, error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return kFailed;
    }
    return runHeadless(argv[0], o, lock);
}
