// Frame time of the game's busiest screen in the window: the game scene with its field, the bars
// and the item bar, every picture a placeholder with its name. The game is driven there headless
// (the title's cover, "No" to the tutorial question, the opening, "skip" on the tutorial
// pictures), then the window runs
// it; each timed frame is update plus draw plus present. Prints the median and the 90th percentile.
// --screen picks an earlier screen of the same start instead: the title, the tutorial question
// over the game scene, or the opening over the field.
//   sdl_game_frame_bench [--frames N] [--screenshot FILE] [--screen title|question|opening|field]
// Run it with SDL_RENDER_DRIVER=software for the software renderer (under Xvfb: xvfb-run).
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include "DesktopHost.h"
#include "Driver.h"
#include "Manager/SceneManager.h"
#include "Screen/TestPaths.h"
#include "Shell/GameApplication.h"
#include "Shell/NativeLauncher.h"
#include "engine/Director.h"
#include "engine/Scene.h"
#include "engine/sdl/Window.h"
#include "FrameTimer.h"

namespace {

bool step(engine::testing::Driver& driver, const char* path, double wait) {
    if (!driver.tap(path)) {
        std::fprintf(stderr, "sdl_game_frame_bench: %s is not on the screen\n", path);
        return false;
    }
    driver.advanceSeconds(wait);
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    int frames = 600;
    std::string screenshot, screen = "field";
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        if (arg == "--frames" && i + 1 < argc) {
            frames = std::max(1, std::atoi(argv[++i]));
        } else if (arg == "--screenshot" && i + 1 < argc) {
            screenshot = argv[++i];
        } else if (arg == "--screen" && i + 1 < argc) {
            screen = argv[++i];
        } else {
            std::fprintf(stderr, "usage: %s [--frames N] [--screenshot FILE] [--screen title|question|opening|field]\n", argv[0]);
            return 2;
        }
    }
    int code = 1;
    {
        engine::testing::Driver driver;
        TestPaths::registerAliases(driver);
        NativeLauncher::setHost(std::make_unique<platform::DesktopHost>());
        GameApplication app;
        app.initGLContextAttrs();
        app.applicationDidFinishLaunching();
        platform::DesktopHost::finishPersonalizationSoon();
        driver.advanceSeconds(12.5);
        // The opening closes by itself and leaves the tutorial pictures, which are skipped.
        bool there = screen == "title" ||
                     (screen == "question" && step(driver, "fade", 11)) ||
                     (screen == "opening" && step(driver, "fade", 11) && step(driver, "No", 1)) ||
                     (screen == "field" && step(driver, "fade", 11) && step(driver, "No", 18) && step(driver, "skip", 2));
        if (!there) {
            std::fprintf(stderr, "sdl_game_frame_bench: cannot reach the screen %s\n", screen.c_str());
            return 1;
        }
        if (screen == "field" && (!SceneManager::getInstance()->getGameScene() || !TestPaths::topView())) {
            std::fprintf(stderr, "sdl_game_frame_bench: the field is not up\n");
            return 1;
        }

        engine::sdl::WindowOptions options;
        options.title = "sdl_game_frame_bench";
        options.paced = false;
        options.audio = false;
        engine::sdl::Window window(options);
        if (!window.open()) return 1;
        size_t nodes = engine::Director::getInstance().getRunningScene()->collectDrawOrder(false).size();
        if (engine::sdl::bench::timeFrames(window, frames, "screen " + screen, nodes)) code = 0;
        if (!screenshot.empty() && !window.frameWithScreenshot(screenshot)) code = 1;
    }
    NativeLauncher::setHost(nullptr);
    return code;
}
