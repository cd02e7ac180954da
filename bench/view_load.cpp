// Loading a view's scene file the way the game does: SceneLoader::load of the 27-node keyboard
// layer, with the game's search paths in place (most of them hold none of its pictures), against
// the same load through the one folder that holds the file.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include "Common/Constants.h"
#include "Driver.h"
#include "Screen/SceneLoader.h"
#include "engine/Files.h"
#include "engine/Ref.h"
#include "engine/TextureCache.h"

namespace {

constexpr const char* kView = "KeyBoardLayer.csb";

// Times SceneLoader::load per iteration; the tree it gives is released outside the timing. The
// picture cache lives on between loads, as it does in the game.
void measure(benchmark::State& state, bool gameSearchPaths) {
    auto driver = std::make_unique<engine::testing::Driver>();
    engine::Files& files = engine::Files::getInstance();
    if (gameSearchPaths) {
        for (const std::string& path : Constants::SearchPath::LIST) files.addSearchPath(path);
    } else {
        files.addSearchPath("scenes");
    }
    for (auto _ : state) {
        engine::Node* root = SceneLoader::load(kView);
        if (!root) {
            state.SkipWithError("KeyBoardLayer.csb did not load");
            break;
        }
        benchmark::DoNotOptimize(root);
        state.PauseTiming();
        engine::ReleasePool::getInstance().drain();
        driver->log().clear();
        state.ResumeTiming();
    }
    state.SetLabel(std::to_string(files.getSearchPaths().size()) + " search paths");
    engine::TextureCache::getInstance().removeAllTextures();
}

void BM_ViewLoadGameSearchPaths(benchmark::State& state) { measure(state, true); }
BENCHMARK(BM_ViewLoadGameSearchPaths)->Unit(benchmark::kMicrosecond);

void BM_ViewLoadOneSearchPath(benchmark::State& state) { measure(state, false); }
BENCHMARK(BM_ViewLoadOneSearchPath)->Unit(benchmark::kMicrosecond);

}  // namespace
