#pragma once
// A headless game with fresh services: a driver (temporary data folder, recording audio), the
// fixture tables of tests/fixtures/manager on the search paths and a recording host.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include "Common/CsvManager.h"
#include "Common/DataManager.h"
#include "Driver.h"
#include "Manager/AdManager.h"
#include "Manager/Animator.h"
#include "Manager/GameManager.h"
#include "Manager/GameServices.h"
#include "Manager/ItemManager.h"
#include "Manager/MemoManager.h"
#include "Manager/ProgressManager.h"
#include "Manager/SceneManager.h"
#include "Manager/SentenceManager.h"
#include "Manager/SoundManager.h"
#include "Manager/TextureManager.h"
#include "Manager/TimeManager.h"
#include "Room/StoneTree.h"
#include "Screen/BaseLayer.h"
#include "Screen/GameScene.h"
#include "Screen/ObjectLayer.h"
#include "Shell/NativeLauncher.h"
#include "Shell/RecordingHost.h"
#include "engine/Audio.h"
#include "engine/Button.h"
#include "engine/Device.h"
#include "engine/Files.h"
#include "engine/Scene.h"

namespace manager_test {

inline const std::string kFixtures = std::string(VV_FIXTURE_DIR) + "/manager";

struct ManagerFixture : ::testing::Test {
    engine::testing::Driver driver;
    platform::RecordingHost* host = nullptr;

    void SetUp() override {
        resetGameServices();
        engine::Files::getInstance().addSearchPath(kFixtures);
        engine::Files::getInstance().addSearchPath(kFixtures + "/textures");
        engine::Files::getInstance().addSearchPath(kFixtures + "/sound");
        auto recording = std::make_unique<platform::RecordingHost>();
        host = recording.get();
        NativeLauncher::setHost(std::move(recording));
    }
    void TearDown() override {
        resetGameServices();
        engine::Device::setLanguageOverride("en");
    }

    /// Advances to the absolute simulated time.
    void at(double seconds) { driver.advanceSeconds(seconds - driver.time()); }
    /// Builds the screen of the type and runs it at once.
    Tessel::Scene* show(SceneManager::SceneType type) {
        engine::Scene* scene = SceneManager::getInstance()->scene(type);
        driver.runScene(scene);
        return SceneManager::getInstance()->currentScene;
    }
    /// The game scene of a player past the tutorial and the opening, running and settled (its
    /// start-up steps have run; music, memos and recorded calls are back at rest), with one plain
    /// view on top of its stack.
    GameScene* showGame() {
        ProgressManager::getInstance()->getCondition(2001)->complate();
        ProgressManager::getInstance()->getCondition(2009)->complate();
        show(SceneManager::GAME);
        driver.advanceSeconds(2.2);
        GameScene* game = SceneManager::getInstance()->getGameScene();
        game->addObjectLayer(ObjectLayer::create(engine::Rect(0, 0, 640, 736)));
        GameManager::getInstance()->showButtons();
        engine::Audio::getInstance().stopMusic();
        engine::Audio::getInstance().clearCalls();
        MemoManager::getInstance()->enabled = false;
        if (host) host->clear();
        return game;
    }
    /// The number of children of the node with the name.
    static int countNamed(engine::Node* parent, const std::string& name) {
        int n = 0;
        for (engine::Node* child : parent->getChildren())
            if (child->getName() == name) ++n;
        return n;
    }
    /// The full-screen input blocks (2000 x 2000 base layers) on the node.
    static int countBlocks(engine::Node* parent) {
        int n = 0;
        for (engine::Node* child : parent->getChildren())
            if (dynamic_cast<BaseLayer*>(child) && child->getContentSize() == engine::Size(2000, 2000)) ++n;
        return n;
    }
    template <typename T>
    static int countOfType(engine::Node* parent) {
        int n = 0;
        for (engine::Node* child : parent->getChildren())
            if (dynamic_cast<T*>(child)) ++n;
        return n;
    }
};

/// The settled game scene with a plain button in its upper left, away from dialogs and bars, to
/// tell whether a player's tap gets through.
struct GameButtonFixture : ManagerFixture {
    GameScene* game = nullptr;
    engine::Button* button = nullptr;
    int taps = 0;

    void SetUp() override {
        ManagerFixture::SetUp();
        game = showGame();
        button = engine::Button::create();
        button->setContentSize(engine::Size(80, 80));
        button->setPosition(100, 1200);
        game->addChild(button);
        BaseLayer::setWidgetEvent(button, [this] { ++taps; });
    }
    /// Whether a real tap on the button gets through (takes two frames).
    bool tapGetsThrough() {
        int before = taps;
        driver.tapNode(button);
        return taps > before;
    }
};

}  // namespace manager_test
