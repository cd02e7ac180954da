// One frame of an arcade mini-game on the game scene, headless: the street-tile maze's level 4
// (36 tiles, both characters walking, darkness waves, a star burst flying) and the traffic-light
// game's level 4 (the girl walking from light to light over its flowers, sparkles flying), each
// with its physics step. A lost game is retried and a won one opened again outside the timing.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include "Common/Constants.h"
#include "Driver.h"
#include "Manager/GameServices.h"
#include "Manager/ProgressManager.h"
#include "Manager/SceneManager.h"
#include "MiniGame/FirstGameLayer.h"
#include "MiniGame/GameLayer.h"
#include "MiniGame/SecondGameLayer.h"
#include "Screen/GameScene.h"
#include "Screen/TestPaths.h"
#include "Shell/NativeLauncher.h"
#include "Shell/RecordingHost.h"
#include "engine/Files.h"
#include "engine/Scene.h"
#include "engine/Widget.h"

namespace {

struct Arcade {
    std::unique_ptr<engine::testing::Driver> driver = std::make_unique<engine::testing::Driver>();
    GameScene* game = nullptr;
    GameLayer* frame = nullptr;

    Arcade() {
        resetGameServices();
        for (const std::string& path : Constants::SearchPath::LIST) engine::Files::getInstance().addSearchPath(path);
        NativeLauncher::setHost(std::make_unique<platform::RecordingHost>());
        TestPaths::registerAliases(*driver);
        for (int condition : {2001, 2002, 2009}) ProgressManager::getInstance()->getCondition(condition)->complate();
        driver->runScene(SceneManager::getInstance()->scene(SceneManager::GAME));
        driver->advanceSeconds(2.2);
        game = SceneManager::getInstance()->getGameScene();
    }
    ~Arcade() { resetGameServices(); }

    /// The frame of the game on top, level 4 chosen and its board shown; the log kept empty.
    MiniGameLayer* open(int itemType) {
        if (frame && game->getCurrentObjectLayer() == frame) game->removeObjectLayer();
        driver->advanceSeconds(0.1);
        frame = GameLayer::createWithItemType(itemType);
        game->addObjectLayer(frame);
        driver->advanceFrames(1);
        driver->tap("@view/button4");
        driver->advanceSeconds(1.6);
        driver->log().clear();
        return frame->getMiniGame();
    }
};

void BM_MazeFrame(benchmark::State& state) {
    Arcade arcade;
    auto* maze = dynamic_cast<SecondGameLayer*>(arcade.open(2));
    int frames = 0;
    for (auto _ : state) {
        arcade.driver->advanceFrames(1);
        if (++frames % 60 == 0 || maze->isFinished()) {
            state.PauseTiming();
            if (maze->isFinished()) {
                arcade.driver->advanceSeconds(3.1);
                arcade.driver->tapNode(maze->getRetry());
                arcade.driver->advanceSeconds(1.6);
            }
            maze->showParticle(maze->getGirl()->getPosition());
            arcade.driver->log().clear();
            state.ResumeTiming();
        }
    }
    state.SetLabel("6 x 6 board");
}
BENCHMARK(BM_MazeFrame)->Unit(benchmark::kMicrosecond);

void BM_PathFrame(benchmark::State& state) {
    Arcade arcade;
    auto* path = dynamic_cast<FirstGameLayer*>(arcade.open(1));
    arcade.driver->advanceSeconds(1.6);
    arcade.driver->tap("Yes");
    arcade.driver->advanceSeconds(1.0);
    int frames = 0;
    for (auto _ : state) {
        arcade.driver->advanceFrames(1);
        if (++frames % 45 != 0) continue;
        state.PauseTiming();
        if (path->isFinished()) {
            // Lost: the board resets itself; won: the game closes, so it is opened again.
            arcade.driver->advanceSeconds(9.0);
            if (arcade.game->getCurrentObjectLayer() != arcade.frame) path = dynamic_cast<FirstGameLayer*>(arcade.open(1));
            arcade.driver->advanceSeconds(1.6);
            arcade.driver->tap("Yes");
            arcade.driver->advanceSeconds(1.0);
        }
        // The next walk: the first light that shows blue (any light before the first tap).
        for (engine::Widget* light : path->getLights()) {
            engine::Node* blue = light->getChildByName("blue");
            if (blue && blue->isVisible()) {
                arcade.driver->tapNode(light);
                break;
            }
        }
        arcade.driver->log().clear();
        state.ResumeTiming();
    }
    state.SetLabel("16 lights, 23 roads, 5 flowers");
}
BENCHMARK(BM_PathFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
