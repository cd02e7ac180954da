// The progress service on the game's own tables: the hint search when every hint is behind the
// player (the longest walk), and a new game (every language's hint table reset and saved), both
// right after another new game and after a player's progress (items, conditions, a hint). The
// saves go to the data folder's writer (a temporary folder on the disk): BM_NewGame* time the
// frame's part, the reset and its hand-over; BM_NewGameUntilDurable waits for the writer too,
// and tells the writer's steps and its time to the durable point and to the files in place.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <string>
#include "Common/CsvManager.h"
#include "Driver.h"
#include "Manager/GameServices.h"
#include "Manager/Hint.h"
#include "Manager/ItemManager.h"
#include "Manager/ProgressManager.h"
#include "engine/Files.h"
#include "engine/SaveWriter.h"

namespace {

struct Setup {
    std::unique_ptr<engine::testing::Driver> driver = std::make_unique<engine::testing::Driver>();
    Setup() {
        resetGameServices();
        // The source tables: the build's resource folder may not be laid out for this target.
        engine::Files::getInstance().addSearchPath(std::string(VV_SOURCE_DIR) + "/Resources/res/CsvData");
    }
    ~Setup() {
        resetGameServices();
        driver.reset();
    }
};

// A player's progress, saved: ten conditions done, ten items held, a hint released.
void makeProgress(ProgressManager& progress) {
    for (int id = 2001; id <= 2010; ++id) progress.getCondition(id)->complate();
    for (int id = 1001; id <= 1010; ++id) ItemManager::getInstance()->getItem(id)->obtainItem();
    if (Hint* hint = progress.getHint()) hint->releaseHint();
    CsvManager::getInstance()->saveAll();
}

void BM_GetHintAllPassed(benchmark::State& state) {
    Setup setup;
    ProgressManager* progress = ProgressManager::getInstance();
    for (int id = 2001; id <= 2109; ++id) progress->getCondition(id)->complate();
    for (int id = 1001; id <= 1109; ++id) {
        ItemManager::getInstance()->getItem(id)->obtainItem();
        ItemManager::getInstance()->getItem(id)->use();
    }
    if (!progress->getHint()) {
        state.SkipWithError("no hint table found");
        return;
    }
    for (auto _ : state) {
        Hint* hint = progress->getHint();
        benchmark::DoNotOptimize(hint);
        engine::ReleasePool::getInstance().drain();
    }
}
BENCHMARK(BM_GetHintAllPassed)->Unit(benchmark::kMicrosecond);

void BM_NewGame(benchmark::State& state) {
    Setup setup;
    ProgressManager* progress = ProgressManager::getInstance();
    for (auto _ : state) {
        progress->resetAllData();
        engine::ReleasePool::getInstance().drain();
    }
}
BENCHMARK(BM_NewGame)->Unit(benchmark::kMillisecond);

void BM_NewGameAfterProgress(benchmark::State& state) {
    Setup setup;
    ProgressManager* progress = ProgressManager::getInstance();
    progress->resetAllData();
    for (auto _ : state) {
        state.PauseTiming();
        makeProgress(*progress);
        engine::SaveWriter::getInstance().flush();
        engine::ReleasePool::getInstance().drain();
        state.ResumeTiming();
        progress->resetAllData();
        engine::ReleasePool::getInstance().drain();
    }
    engine::SaveWriter::getInstance().flush();
}
BENCHMARK(BM_NewGameAfterProgress)->Unit(benchmark::kMillisecond);

void BM_NewGameUntilDurable(benchmark::State& state) {
    Setup setup;
    ProgressManager* progress = ProgressManager::getInstance();
    engine::SaveWriter& writer = engine::SaveWriter::getInstance();
    progress->resetAllData();
    writer.flush();
    long steps = 0;
    double durable = 0, inPlace = 0;
    for (auto _ : state) {
        state.PauseTiming();
        makeProgress(*progress);
        writer.flush();
        engine::ReleasePool::getInstance().drain();
        const engine::SaveWriter::Counts before = writer.counts();
        state.ResumeTiming();
        progress->resetAllData();
        if (!writer.flush()) state.SkipWithError("the writer failed");
        state.PauseTiming();
        const engine::SaveWriter::Counts after = writer.counts();
        steps += after.steps - before.steps;
        durable += after.durableSeconds - before.durableSeconds;
        inPlace += after.inPlaceSeconds - before.inPlaceSeconds;
        engine::ReleasePool::getInstance().drain();
        state.ResumeTiming();
    }
    const double n = std::max<double>(1, double(state.iterations()));
    state.counters["steps"] = double(steps) / n;
    state.counters["durable_ms"] = 1000 * durable / n;
    state.counters["in_place_ms"] = 1000 * inPlace / n;
}
BENCHMARK(BM_NewGameUntilDurable)->Unit(benchmark::kMillisecond);

}  // namespace
