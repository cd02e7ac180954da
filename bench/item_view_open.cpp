// Opening the item zoom view as a pick-up does, on a settled headless game scene with the game's
// search paths: the view built from its scene file with the item's model (itself from its scene
// file) and added to the game scene's zoom-view node. Budget: under 1 ms.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include "Common/Constants.h"
#include "Driver.h"
#include "Manager/GameServices.h"
#include "Manager/ProgressManager.h"
#include "Manager/SceneManager.h"
#include "Overlay/ItemListLayer.h"
#include "Overlay/ItemViewLayer.h"
#include "Screen/GameScene.h"
#include "engine/Files.h"
#include "engine/Ref.h"

namespace {

struct Game {
    std::unique_ptr<engine::testing::Driver> driver = std::make_unique<engine::testing::Driver>();
    GameScene* scene = nullptr;
    Game() {
        resetGameServices();
        engine::Files& files = engine::Files::getInstance();
        for (const std::string& path : Constants::SearchPath::LIST) files.addSearchPath(path);
        files.addSearchPath(std::string(VV_SOURCE_DIR) + "/Resources/res/CsvData");
        ProgressManager::getInstance()->getCondition(2001)->complate();
        ProgressManager::getInstance()->getCondition(2009)->complate();
        driver->runScene(SceneManager::getInstance()->scene(SceneManager::GAME));
        driver->advanceSeconds(2.2);
        scene = SceneManager::getInstance()->getGameScene();
    }
    ~Game() {
        resetGameServices();
        driver.reset();
    }
    /// Takes away what an opening leaves: the view and its short touch block.
    void clear() {
        engine::Vector<engine::Node*> children = scene->getChildren();
        for (engine::Node* child : children)
            if (child->getContentSize() == engine::Size(2000, 2000)) child->removeFromParent();
        scene->itemViewNode->removeAllChildren();
        engine::ReleasePool::getInstance().drain();
        driver->log().clear();
    }
};

void measure(benchmark::State& state, int item) {
    Game game;
    if (!game.scene) {
        state.SkipWithError("no game scene");
        return;
    }
    ItemListLayer* bar = game.scene->getItemListLayer();
    for (auto _ : state) {
        bar->showItemViewLayer(item);
        if (!bar->getItemViewLayer()) {
            state.SkipWithError("the zoom view did not open");
            break;
        }
        state.PauseTiming();
        game.clear();
        state.ResumeTiming();
    }
}

// A simple model (the coin), the largest (the bow, eight parts), a plain one (the tongs) and an
// item without a model (the stake).
void BM_ItemViewOpenCoin(benchmark::State& state) { measure(state, 1004); }
BENCHMARK(BM_ItemViewOpenCoin)->Unit(benchmark::kMicrosecond);
void BM_ItemViewOpenBow(benchmark::State& state) { measure(state, 1011); }
BENCHMARK(BM_ItemViewOpenBow)->Unit(benchmark::kMicrosecond);
void BM_ItemViewOpenTongs(benchmark::State& state) { measure(state, 1036); }
BENCHMARK(BM_ItemViewOpenTongs)->Unit(benchmark::kMicrosecond);
void BM_ItemViewOpenWithoutModel(benchmark::State& state) { measure(state, 1007); }
BENCHMARK(BM_ItemViewOpenWithoutModel)->Unit(benchmark::kMicrosecond);

}  // namespace
