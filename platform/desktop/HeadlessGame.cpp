/*
 * Runs the application on a driver that is replaced at every restart, while the application object
 * and the data folder stay. Starting is always a new driver followed by launch; ending resets the
 * game services before the driver goes.
 */
#include "HeadlessGame.h"

#include <filesystem>
#include <system_error>
#include "DesktopHost.h"
#include "Manager/GameServices.h"
#include "Screen/TestPaths.h"
#include "Shell/NativeLauncher.h"
#include "engine/Log.h"

// The folder is read back from the driver, since an empty option leaves the choice to it.
HeadlessGame::HeadlessGame(const Options& options) : _options(options) {
    startDriver(options.dataDir);
    _dataDir = _driver->dataDir();
    _ownDir = options.dataDir.empty();
    launch();
}

void HeadlessGame::startDriver(const std::string& dataDir) {
    engine::testing::Driver::Options d;
    d.dataDir = dataDir;
    // The folder outlives each driver: a restart plays on in it.
    d.keepDataDir = true;
    d.seed = _options.seed;
    d.language = _options.language;
    d.echoLog = _options.echoLog;
    d.resourceRoot = _options.resourceRoot;
    d.verbose = _options.verbose || engine::verboseFromEnvironment();
    _driver = std::make_unique<engine::testing::Driver>(d);
}

// The driver is gone before its folder is removed, and the error code keeps a failed removal from
// throwing in a destructor.
HeadlessGame::~HeadlessGame() {
    stop();
    if (_ownDir) {
        std::error_code ec;
        std::filesystem::remove_all(_dataDir, ec);
    }
}

// The host is set before the application starts.
void HeadlessGame::launch() {
    if (_options.beforeLaunch) _options.beforeLaunch();
    resetGameServices();
    TestPaths::registerAliases(*_driver);
    NativeLauncher::setHost(std::make_unique<platform::DesktopHost>());
    _application.initGLContextAttrs();
    _application.applicationDidFinishLaunching();
    platform::DesktopHost::finishPersonalizationSoon();
}

void HeadlessGame::stop() {
    resetGameServices();
    _driver.reset();
}

void HeadlessGame::background() { _application.applicationDidEnterBackground(); }

void HeadlessGame::foreground() { _application.applicationWillEnterForeground(); }

// Passes the folder in use, not the option: an empty option would start on a fresh folder and lose
// the progress.
void HeadlessGame::restart() {
    stop();
    startDriver(_dataDir);
    launch();
}
