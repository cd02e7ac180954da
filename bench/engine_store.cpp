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

void BM_StoreTenSets(benchmark::State& state) {
    auto driver = std::make_unique<engine::testing::Driver>();
    engine::KeyValueStore& store = engine::KeyValueStore::getInstance();
    int turn = 0;
    for (auto _ : state) {
        ++turn;
        for (int k = 0; k < 10; ++k) store.setIntegerForKey("key" + std::to_string(k), turn);
    }
}
BENCHMARK(BM_StoreTenSets)->Unit(benchmark::kMicrosecond);

void BM_StoreTenSetsInABatch(benchmark::State& state) {
    auto driver = std::make_unique<engine::testing::Driver>();
    engine::KeyValueStore& store = engine::KeyValueStore::getInstance();
    int turn = 0;
    for (auto _ : state) {
        ++turn;
        engine::KeyValueStore::Batch batch;
        for (int k = 0; k < 10; ++k) store.setIntegerForKey("key" + std::to_string(k), turn);
    }
}
BENCHMARK(BM_StoreTenSetsInABatch)->Unit(benchmark::kMicrosecond);

}  // namespace
