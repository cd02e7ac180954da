// One scroll step of a list view (the offset set, every row placed again), for the store's
// ranking of 13 rows and for a list of 1000.
#include <benchmark/benchmark.h>

#include <memory>
#include "Driver.h"
#include "engine/ListView.h"
#include "engine/Ref.h"

namespace {

void BM_ListViewScrollStep(benchmark::State& state) {
    auto driver = std::make_unique<engine::testing::Driver>();
    engine::ListView* list = engine::ListView::create();
    list->retain();
    list->setContentSize(engine::Size(600, 320));
    for (int64_t i = 0; i < state.range(0); ++i) {
        engine::Panel* row = engine::Panel::create();
        row->setContentSize(engine::Size(600, 76));
        list->pushBackCustomItem(row);
    }
    float max = list->getMaxScrollOffset();
    float offset = 0;
    for (auto _ : state) {
        offset = offset + 7 > max ? 0 : offset + 7;
        list->setScrollOffset(offset);
        benchmark::DoNotOptimize(list->getItem(0)->getPositionY());
    }
    list->release();
    engine::ReleasePool::getInstance().drain();
}
BENCHMARK(BM_ListViewScrollStep)->Arg(13)->Arg(1000);

}  // namespace
