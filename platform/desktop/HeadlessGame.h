#pragma once
// The whole application on the headless driver, as the desktop program runs it without a window:
// the desktop host, the launch, the background and foreground events, and a restart on the same
// data folder. The program's --headless runs, the end-to-end tests and the benchmarks start the
// game through it; a script played in the window runs on it too, with the driver's frames and
// touches going through the window (Driver::Backend).
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include "Driver.h"
#include "Shell/GameApplication.h"

class HeadlessGame {
public:
    struct Options {
        /// "" = a fresh temporary folder, removed when the game ends.
        std::string dataDir;
        /// Device language code ("en", "ja", "zh_TW").
        std::string language = "en";
        uint64_t seed = 1;
        /// Log lines also go to standard error.
        bool echoLog = false;
        /// "" = $VV_RESOURCES when it is set, else the build's Resources folder.
        std::string resourceRoot;
        /// Every missing picture, sound and search path logged as it is met, not only summed up
        /// at the end of the run; VV_VERBOSE in the environment turns it on as well.
        bool verbose = false;
        /// Runs at every launch once the engine is reset, before the application starts: a window
        /// that plays a script opens there (ScriptWindow.h).
        std::function<void()> beforeLaunch;
    };

    /// Launches the application: the splash screen runs as the first scene.
    explicit HeadlessGame(const Options& options);
    /// Ends the run as the end of the process would: nothing is saved on the way out.
    ~HeadlessGame();
    HeadlessGame(const HeadlessGame&) = delete;
    HeadlessGame& operator=(const HeadlessGame&) = delete;

    engine::testing::Driver& driver() { return *_driver; }
    const std::string& dataDir() const { return _dataDir; }

    void background();
    void foreground();
    /// Ends this run (as the destructor) and launches the application again on the same data
    /// folder with the same options, as a new process would; the log capture starts afresh. Every
    /// game service and engine singleton is built anew.
    void restart();

private:
    void startDriver(const std::string& dataDir);
    void launch();
    void stop();
    Options _options;
    std::string _dataDir;
    bool _ownDir = false;
    GameApplication _application;
    std::unique_ptr<engine::testing::Driver> _driver;
};
