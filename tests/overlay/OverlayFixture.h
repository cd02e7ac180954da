#pragma once
// A headless game on the game's own content and scene files for the overlay tests (see
// ShippedGame), in a fresh data folder or one kept for a second run, to see what survives a
// restart of the process. An assertion that a test did not ask for fails it.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>
#include "../ShippedGame.h"
#include "Driver.h"
#include "Manager/GameManager.h"
#include "Manager/MemoManager.h"
#include "Manager/ProgressManager.h"
#include "Manager/SceneManager.h"
#include "Screen/GameScene.h"
#include "Screen/Scene.h"
#include "engine/Audio.h"
#include "engine/Button.h"
#include "engine/Files.h"
#include "engine/Scene.h"

namespace overlay_test {

struct OverlayFixture : ::testing::Test, test_support::ShippedGame {
    /// The data folder of the run; kept for restartProcess, removed at the end.
    std::string dataDir;

    void SetUp() override { start("en"); }
    void TearDown() override {
        stop();
        if (!dataDir.empty()) std::filesystem::remove_all(dataDir);
    }

    /// A run in the language on the folder (a fresh one when "").
    void start(const std::string& language, const std::string& folder = "") {
        engine::testing::Driver::Options options;
        options.language = language;
        options.dataDir = folder;
        options.keepDataDir = true;
        startGame(options);
        dataDir = driver->dataDir();
    }
    void stop() {
        if (driver)
            for (const std::string& a : driver->log().assertions()) ADD_FAILURE() << "unexpected assertion: " << a;
        stopGame();
    }
    /// A fresh run in another language, on a new data folder.
    void restart(const std::string& language) {
        stop();
        std::filesystem::remove_all(dataDir);
        start(language);
    }
    /// A new process on the same data folder.
    void restartProcess(const std::string& language = "en") {
        stop();
        start(language, dataDir);
    }

    /// The settled game scene (see ShippedGame) with recorded audio and host calls cleared.
    GameScene* settledGame() {
        ShippedGame::settledGame();
        engine::Audio::getInstance().clearCalls();
        if (host) host->clear();
        return game;
    }

    /// The screen overlays are added to.
    static Tessel::Scene* screen() { return SceneManager::getInstance()->currentScene; }
    /// The first child of the current screen of the type, or null.
    template <typename T>
    static T* onScreen() {
        if (!screen()) return nullptr;
        for (engine::Node* child : screen()->getChildren())
            if (auto* found = dynamic_cast<T*>(child)) return found;
        return nullptr;
    }
    template <typename T>
    static int countOnScreen() {
        int n = 0;
        if (screen())
            for (engine::Node* child : screen()->getChildren()) n += dynamic_cast<T*>(child) != nullptr;
        return n;
    }

    /// The number of effects of the file played so far, and the volume of the last one.
    static size_t effects(const std::string& file) { return engine::testing::Driver::effects(file); }
    static float lastEffectVolume(const std::string& file) {
        float volume = -1;
        for (const engine::AudioCall& call : engine::Audio::getInstance().calls())
            if (call.op == "playEffect" && call.file == file) volume = call.volume;
        return volume;
    }
    /// Full-screen input blocks (2000 x 2000 layers) on the current screen.
    static int blocks() {
        int n = 0;
        if (screen())
            for (engine::Node* child : screen()->getChildren()) n += child->getContentSize() == engine::Size(2000, 2000);
        return n;
    }
    /// A button of the game, 80 points square at the point, on the screen at z 0 after the game's
    /// own nodes (so above them); an overlay added later lies above it. Each tap that reaches it
    /// counts.
    static engine::Button* buttonBelow(const engine::Vec2& at, int& taps) {
        engine::Button* button = engine::Button::create();
        button->setContentSize(engine::Size(80, 80));
        button->setPosition(at);
        button->addClickEventListener([&taps](engine::Ref*) { ++taps; });
        screen()->addChild(button);
        return button;
    }
    bool tap(const std::string& path) {
        bool found = driver->tap(path);
        EXPECT_TRUE(found) << "nothing at " << path;
        return found;
    }
};

}  // namespace overlay_test
