// Frame time of the game's busiest screen in the window: the game scene with its field, the bars
// and the item bar, every picture a placeholder with its name. The game is driven there headless
// (the title's cover, "No" to the tutorial question, the opening, "skip" on the tutorial
// pictures), then the window runs
// it; each timed frame is update plus draw plus present. Prints the median and the 90th percentile.
//   sdl_game_frame_bench [--frames N] [--screenshot FILE]
// Run it with SDL_RENDER_DRIVER=software for the software renderer (under Xvfb: xvfb-run).
#include <SDL2/SDL.h>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>
#include "DesktopHost.h"
#include "Driver.h"
#include "Manager/SceneManager.h"
#include "Screen/TestPaths.h"
#include "Shell/GameApplication.h"
#include "Shell/NativeLauncher.h"
#include "engine/Director.h"
#include "engine/Scene.h"
#include "engine/sdl/Painter.h"
#include "engine/sdl/Window.h"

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
    std::string screenshot;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        if (arg == "--frames" && i + 1 < argc) {
            frames = std::max(1, std::atoi(argv[++i]));
        } else if (arg == "--screenshot" && i + 1 < argc) {
            screenshot = argv[++i];
        } else {
            std::fprintf(stderr, "usage: %s [--frames N] [--screenshot FILE]\n", argv[0]);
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
        if (!step(driver, "fade", 11) || !step(driver, "No", 18) || !step(driver, "skip", 2)) return 1;
        if (!SceneManager::getInstance()->getGameScene() || !TestPaths::topView()) {
            std::fprintf(stderr, "sdl_game_frame_bench: the field is not up\n");
            return 1;
        }

        engine::sdl::WindowOptions options;
        options.title = "sdl_game_frame_bench";
        options.paced = false;
        options.audio = false;
        engine::sdl::Window window(options);
        if (!window.open()) return 1;
        for (int i = 0; i < 30; ++i) window.frame();  // warm the picture and text caches
        std::vector<double> ms;
        const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
        for (int i = 0; i < frames && !window.isClosing(); ++i) {
            Uint64 start = SDL_GetPerformanceCounter();
            window.frame();
            ms.push_back(static_cast<double>(SDL_GetPerformanceCounter() - start) * 1000.0 / frequency);
        }
        if (!screenshot.empty() && !window.frameWithScreenshot(screenshot)) return 1;
        if (!ms.empty()) {
            std::sort(ms.begin(), ms.end());
            SDL_RendererInfo info;
            SDL_GetRendererInfo(window.sdlRenderer(), &info);
            engine::Size out = window.getOutputSize();
            size_t nodes = engine::Director::getInstance().getRunningScene()->collectDrawOrder(false).size();
            std::printf("renderer %s, output %.0f x %.0f, %zu nodes drawn, %zu draw calls a frame, %zu frames\n",
                        info.name, out.width, out.height, nodes, window.painter()->drawCallsLastFrame(), ms.size());
            std::printf("frame (update + draw + present): median %.2f ms, p90 %.2f ms, min %.2f ms\n",
                        ms[ms.size() / 2], ms[ms.size() * 9 / 10], ms.front());
            code = 0;
        }
    }
    NativeLauncher::setHost(nullptr);
    return code;
}
