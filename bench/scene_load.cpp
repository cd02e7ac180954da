// Loading and building a 100-node scene file (panels of buttons, pictures and texts).
#include <benchmark/benchmark.h>

#include <fstream>
#include <iterator>
#include <string>

#include "engine/Files.h"
#include "engine/Ref.h"
#include "engine/SceneFile.h"
#include "engine/TextureCache.h"

namespace {

void setUpFiles() {
    engine::Files& files = engine::Files::getInstance();
    files.reset();
    files.addSearchPath(VV_FIXTURE_SCENE_DIR);
    files.addSearchPath(VV_FIXTURE_DIR "/scenes");
}

// From the file: resolve, read, verify, build. The tree is released outside the timing.
void BM_SceneLoadFile(benchmark::State& state) {
    setUpFiles();
    for (auto _ : state) {
        engine::Node* root = engine::SceneFile::createNodeWithFile("GoodHundred.csb");
        if (!root) {
            state.SkipWithError("GoodHundred.csb did not load");
            break;
        }
        benchmark::DoNotOptimize(root);
        state.PauseTiming();
        engine::ReleasePool::getInstance().drain();
        state.ResumeTiming();
    }
    engine::TextureCache::getInstance().removeAllTextures();
}
BENCHMARK(BM_SceneLoadFile)->Unit(benchmark::kMicrosecond);

// From bytes already read: verify and build only.
void BM_SceneBuildFromData(benchmark::State& state) {
    setUpFiles();
    std::ifstream in(std::string(VV_FIXTURE_SCENE_DIR) + "/GoodHundred.csb", std::ios::binary);
    const std::string data(std::istreambuf_iterator<char>(in), {});
    for (auto _ : state) {
        engine::Node* root = engine::SceneFile::createNodeWithData(data, "GoodHundred.csb");
        if (!root) {
            state.SkipWithError("GoodHundred.csb did not build");
            break;
        }
        benchmark::DoNotOptimize(root);
        state.PauseTiming();
        engine::ReleasePool::getInstance().drain();
        state.ResumeTiming();
    }
    engine::TextureCache::getInstance().removeAllTextures();
}
BENCHMARK(BM_SceneBuildFromData)->Unit(benchmark::kMicrosecond);

}  // namespace
