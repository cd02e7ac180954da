// Loading and building a 100-node scene file (panels of buttons, pictures and texts).
#include <benchmark/benchmark.h>

#include <fstream>
#include <functional>
#include <iterator>
#include <string>

#include "engine/Files.h"
#include "engine/Ref.h"
#include "engine/SceneFile.h"
#include "engine/TextureCache.h"

namespace {

constexpr const char* kScene = "GoodHundred.csb";

// Times load() per iteration; the tree it gives (and, when coldPictures, the picture cache) is
// released outside the timing.
void measure(benchmark::State& state, const std::function<engine::Node*()>& load, bool coldPictures) {
    engine::Files& files = engine::Files::getInstance();
    files.reset();
    files.addSearchPath(VV_FIXTURE_SCENE_DIR);
    files.addSearchPath(VV_FIXTURE_DIR "/scenes");
    for (auto _ : state) {
        engine::Node* root = load();
        if (!root) {
            state.SkipWithError("GoodHundred.csb did not load");
            break;
        }
        benchmark::DoNotOptimize(root);
        state.PauseTiming();
        engine::ReleasePool::getInstance().drain();
        if (coldPictures) engine::TextureCache::getInstance().removeAllTextures();
        state.ResumeTiming();
    }
    engine::TextureCache::getInstance().removeAllTextures();
}

// From the file: resolve, read, verify, build; the picture is already cached.
void BM_SceneLoadFile(benchmark::State& state) {
    measure(state, [] { return engine::SceneFile::createNodeWithFile(kScene); }, false);
}
BENCHMARK(BM_SceneLoadFile)->Unit(benchmark::kMicrosecond);

// As above with an empty picture cache, so the picture's header is read as well.
void BM_SceneLoadFileColdPictures(benchmark::State& state) {
    measure(state, [] { return engine::SceneFile::createNodeWithFile(kScene); }, true);
}
BENCHMARK(BM_SceneLoadFileColdPictures)->Unit(benchmark::kMicrosecond);

// From bytes already read: verify and build only.
void BM_SceneBuildFromData(benchmark::State& state) {
    std::ifstream in(std::string(VV_FIXTURE_SCENE_DIR) + "/" + kScene, std::ios::binary);
    const std::string data(std::istreambuf_iterator<char>(in), {});
    measure(state, [&] { return engine::SceneFile::createNodeWithData(data, kScene); }, false);
}
BENCHMARK(BM_SceneBuildFromData)->Unit(benchmark::kMicrosecond);

}  // namespace
