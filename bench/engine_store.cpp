// The key-value store: one durable set, and ten sets in a row as a service's reset makes them,
// one at a time and in one batch.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include "Driver.h"
#include "engine/KeyValueStore.h"

namespace {

void BM_StoreOneSet(benchmark::State& state) {
    auto driver = std::make_unique<engine::testing::Driver>();
    engine::KeyValueStore& store = engine::KeyValueStore::getInstance();
    int turn = 0;
    for (auto _ : state) store.setIntegerForKey("time", ++turn);
}
BENCHMARK(BM_StoreOneSet)->Unit(benchmark::kMicrosecond);

// Ten sets in a row, one durable transaction each or all in one batch.
void tenSets(benchmark::State& state, bool batched) {
    auto driver = std::make_unique<engine::testing::Driver>();
    engine::KeyValueStore& store = engine::KeyValueStore::getInstance();
    int turn = 0;
    for (auto _ : state) {
        ++turn;
        if (batched) store.beginBatch();
        for (int k = 0; k < 10; ++k) store.setIntegerForKey("key" + std::to_string(k), turn);
        if (batched) store.endBatch();
    }
}

void BM_StoreTenSets(benchmark::State& state) { tenSets(state, false); }
BENCHMARK(BM_StoreTenSets)->Unit(benchmark::kMicrosecond);

void BM_StoreTenSetsInABatch(benchmark::State& state) { tenSets(state, true); }
BENCHMARK(BM_StoreTenSetsInABatch)->Unit(benchmark::kMicrosecond);

}  // namespace
