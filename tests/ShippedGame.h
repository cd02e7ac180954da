#pragma once
// What the fixtures that play the game's shipped content share: a driver (in a fresh data folder
// unless the options say otherwise), fresh services, the game's search paths, a recording host and
// the "@view" / "@items" path aliases; and the game scene of a player past the tutorial and the
// opening, settled after its start-up.
#include <memory>
#include <string>
#include "Common/Constants.h"
#include "Driver.h"
#include "Manager/GameServices.h"
#include "Manager/ProgressManager.h"
#include "Manager/SceneManager.h"
#include "Screen/GameScene.h"
#include "Screen/TestPaths.h"
#include "Shell/NativeLauncher.h"
#include "Shell/RecordingHost.h"
#include "engine/Device.h"
#include "engine/Files.h"

namespace test_support {

struct ShippedGame {
    std::unique_ptr<engine::testing::Driver> driver;
    platform::RecordingHost* host = nullptr;
    GameScene* game = nullptr;

    /// The driver comes first, so that it resets the engine before the services are made.
    void startGame(const engine::testing::Driver::Options& options = {}) {
        driver = std::make_unique<engine::testing::Driver>(options);
        resetGameServices();
        for (const std::string& path : Constants::SearchPath::LIST) engine::Files::getInstance().addSearchPath(path);
        auto recording = std::make_unique<platform::RecordingHost>();
        host = recording.get();
        NativeLauncher::setHost(std::move(recording));
        TestPaths::registerAliases(*driver);
    }
    void stopGame() {
        game = nullptr;
        host = nullptr;
        resetGameServices();
        driver.reset();
        engine::Device::setLanguageOverride("");
    }

    static void complete(int condition) { ProgressManager::getInstance()->getCondition(condition)->complate(); }
    static bool isComplete(int condition) {
        return ProgressManager::getInstance()->getCondition(condition)->isComplate();
    }

    /// The game scene with the field at the bottom, 2.2 s after its start (the opening seen, the
    /// bars shown, the memo allowed).
    GameScene* settledGame() {
        complete(2001);
        complete(2009);
        driver->runScene(SceneManager::getInstance()->scene(SceneManager::GAME));
        driver->advanceSeconds(2.2);
        game = SceneManager::getInstance()->getGameScene();
        return game;
    }
};

}  // namespace test_support
