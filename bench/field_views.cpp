// Pushing each view of the outdoor field on a settled game scene: building it from its scene
// file (load, checked lookups, bindings, loadLayer, the bars) and adding it to the stack, as a
// tap on its target does. The view is popped again outside the timing.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include "Common/Constants.h"
#include "Driver.h"
#include "Manager/Condition.h"
#include "Manager/GameServices.h"
#include "Manager/ProgressManager.h"
#include "Manager/SceneManager.h"
#include "Screen/GameScene.h"
#include "Screen/ObjectLayer.h"
#include "engine/Files.h"
#include "engine/Ref.h"
#include "engine/Scene.h"

namespace {

// Each name must equal a registered typeName exactly. A name without a match still gets its
// benchmark, which then reports an error when it runs.
const char* const kViews[] = {
    "HomeLayer",     "SuitcaseInput", "SuitcaseInput2", "ToolboxInput", "ToolboxInput2",
    "PicnicView",    "WoodView",      "Tent",           "RabbitView",   "Cardboard",
    "Bone",          "StoneTree",     "HoneycombView",  "WolfTrapView", "Honeycomb",
    "WolfTrapHand",  "Stepladder",    "TrashView",      "Trap",         "Minicar",
    "LaundryView",   "LaundryGirl",   "LaundryTongs",   "GirlBasket",   "GirlPaper",
    "Mushrooms",     "PotDonutsTree", "PotDonutsTreeAction", "WolfDrawingArt", "WolfArt",
    "Well",          "Leaves",        "AppleTree",      "MoleCone",
    "Bear",          "BearHand",      "BearPaint",      "SignView",     "Sign",
    "TaxiNumber",    "Post",          "PostInput",      "PostInput2",   "HouseDoor",
    "HouseStone",
    // The house.
    "House",           "BedView",           "BedWolf",        "BedGrandmother", "BedGirl",
    "BedGuitar",       "BedDrawerView",     "BedDrawer",      "BedDrawerInputTop", "BedDrawerInputTop2",
    "Chair",           "ChairLookup",       "GrandmotherDown", "WolfScaring",   "GirlHand",
    "GameMachineView", "GameMachine",       "GameCoinInsert", "GamePocket",     "GameDisplay",
};

void BM_PushFieldView(benchmark::State& state, const std::string& name) {
    auto driver = std::make_unique<engine::testing::Driver>();
    // Clears what an earlier benchmark in the same process left in the services, so that each view
    // starts from the same progress.
    resetGameServices();
    for (const std::string& path : Constants::SearchPath::LIST) engine::Files::getInstance().addSearchPath(path);
    // Both conditions are completed before the scene is made, so it is built with them already
    // done.
    ProgressManager::getInstance()->getCondition(2001)->complate();
    ProgressManager::getInstance()->getCondition(2009)->complate();
    driver->runScene(SceneManager::getInstance()->scene(SceneManager::GAME));
    // The 2.2 s of game time pass before the loop, which keeps the scene's opening out of the
    // measurement.
    driver->advanceSeconds(2.2);
    GameScene* game = SceneManager::getInstance()->getGameScene();
    const ObjectLayer::ViewClass* view = nullptr;
    // Looks the view up by name among the registered classes; view stays null when nothing
    // matches.
    for (const ObjectLayer::ViewClass& each : ObjectLayer::viewClasses())
        if (each.typeName == name) view = &each;
    if (!game || !view) {
        state.SkipWithError("no game scene, or the view is not registered");
        return;
    }
    for (auto _ : state) {
        // Only the making and the pushing are timed; everything from the pause to the resume is
        // checking and clearing up.
        ObjectLayer* made = view->create();
        ObjectLayer::showNextLayer(made);
        benchmark::DoNotOptimize(made);
        state.PauseTiming();
        // Checks that the view really became the current one, since a push that did nothing would
        // otherwise pass for a very fast one.
        if (!made || game->getCurrentObjectLayer() != made) {
            state.SkipWithError("the view was not pushed");
            break;
        }
        // Popping the view each time keeps the stack at the same depth; otherwise every iteration
        // would push onto a taller stack than the last.
        game->removeObjectLayer();
        // The frame, the drained pool and the emptied log keep leftovers of one iteration from
        // piling up and slowing the next.
        driver->advanceFrames(1);
        engine::ReleasePool::getInstance().drain();
        driver->log().clear();
        state.ResumeTiming();
    }
    // Runs while the driver still exists, as the driver is a local that is destroyed only when the
    // function returns.
    resetGameServices();
}

const int registered = [] {
    // Runs during static initialization, before main, so the benchmarks are known when the library
    // starts them. The inner lambda copies only the pointer, which stays valid because the names
    // are string literals.
    for (const char* name : kViews)
        benchmark::RegisterBenchmark(("BM_PushFieldView/" + std::string(name)).c_str(),
                                     [name](benchmark::State& state) { BM_PushFieldView(state, name); })
            ->Unit(benchmark::kMicrosecond);
    // The value has no use of its own; initializing a constant is what makes the loop run.
    return 0;
}();

}  // namespace
