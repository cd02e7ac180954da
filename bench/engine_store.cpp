// The key-value store: one set, and ten sets in a row as a service's reset makes them, one at a
// time and in one batch. A set is seen at once and handed to the data folder's writer, which makes
// it durable on its own thread: the plain benchmarks time what the frame pays; the UntilDurable
// ones also wait for the writer (the data folder is a temporary folder on the disk).
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include "Driver.h"
#include "engine/KeyValueStore.h"
#include "engine/SaveWriter.h"

namespace {

void BM_StoreOneSet(benchmark::State& state) {
    auto driver = std::make_unique<engine::testing::Driver>();
    engine::KeyValueStore& store = engine::KeyValueStore::getInstance();
    int turn = 0;
    for (auto _ : state) store.setIntegerForKey("time", ++turn);
    store.flush();
}
BENCHMARK(BM_StoreOneSet)->Unit(benchmark::kMicrosecond);

void BM_StoreOneSetUntilDurable(benchmark::State& state) {
    auto driver = std::make_unique<engine::testing::Driver>();
    engine::KeyValueStore& store = engine::KeyValueStore::getInstance();
    int turn = 0;
    for (auto _ : state) {
        store.setIntegerForKey("time", ++turn);
        if (!store.flush()) state.SkipWithError("the writer failed");
    }
}
BENCHMARK(BM_StoreOneSetUntilDurable)->Unit(benchmark::kMicrosecond);

// Ten sets in a row, one durable transaction each or all in one batch.
void tenSets(benchmark::State& state, bool batched, bool durable = false) {
    auto driver = std::make_unique<engine::testing::Driver>();
    engine::KeyValueStore& store = engine::KeyValueStore::getInstance();
    int turn = 0;
    for (auto _ : state) {
        ++turn;
        if (batched) store.beginBatch();
        for (int k = 0; k < 10; ++k) store.setIntegerForKey("key" + std::to_string(k), turn);
        if (batched) store.endBatch();
        if (durable && !store.flush()) state.SkipWithError("the writer failed");
    }
    store.flush();
}

void BM_StoreTenSets(benchmark::State& state) { tenSets(state, false); }
BENCHMARK(BM_StoreTenSets)->Unit(benchmark::kMicrosecond);

void BM_StoreTenSetsInABatch(benchmark::State& state) { tenSets(state, true); }
BENCHMARK(BM_StoreTenSetsInABatch)->Unit(benchmark::kMicrosecond);

void BM_StoreTenSetsUntilDurable(benchmark::State& state) { tenSets(state, false, true); }
BENCHMARK(BM_StoreTenSetsUntilDurable)->Unit(benchmark::kMicrosecond);

}  // namespace
