#pragma once
// A headless game for the screen tests: a driver with the build's scene files, the content
// tables of tests/fixtures/screen (sentences) and tests/fixtures/manager (items, conditions,
// hints), fresh services, a recording host and the "@view" / "@items" path aliases.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>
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
#include "Screen/GameScene.h"
#include "Screen/ObjectLayer.h"
#include "Screen/TestPaths.h"
#include "Shell/NativeLauncher.h"
#include "Shell/RecordingHost.h"
#include "Tutorial/TutorialSentence.h"
#include "engine/Audio.h"
#include "engine/Device.h"
#include "engine/Files.h"
#include "engine/Scene.h"

namespace screen_test {

inline const std::string kFixtures = std::string(VV_FIXTURE_DIR);

inline void resetServices() { resetGameServices(); }

/// A view that records what the game scene and the touches do to it. With deferClose set, its
/// close keeps the callback until finishClose().
class ProbeView : public ObjectLayer {
public:
    static ProbeView* make(std::vector<std::string>* journal = nullptr, const std::string& name = "probe") {
        auto* view = engine::createAutoreleased<ProbeView>(engine::Rect(0, 0, 640, 736));
        view->journal = journal;
        view->setName(name);
        return view;
    }
    std::string getTypeName() const override { return "ProbeView"; }
    void loadLayer() override {
        ++loads;
        note("load " + getName());
    }
    void close(std::function<void()> callback) override {
        ++closes;
        note("close " + getName());
        if (deferClose) {
            pending = std::move(callback);
            return;
        }
        ObjectLayer::close(std::move(callback));
    }
    void finishClose() {
        auto callback = std::move(pending);
        pending = nullptr;
        if (callback) callback();
    }
    void touch(const engine::Vec2& p) override {
        ObjectLayer::touch(p);
        note("touch");
    }
    void touchEnded(const engine::Vec2& p) override {
        ObjectLayer::touchEnded(p);
        note("touchEnded");
    }
    void note(const std::string& what) {
        if (journal) journal->push_back(what);
    }
    /// The panels of the view (protected in the base).
    void addPanel(engine::Widget* panel) {
        addChild(panel);
        directionList.pushBack(panel);
    }
    void setRoot(engine::Node* root) { layerRoot = root; }
    int loads = 0;
    int closes = 0;
    bool deferClose = false;
    std::vector<std::string>* journal = nullptr;
    std::function<void()> pending;
};

struct ScreenFixture : ::testing::Test {
    engine::testing::Driver driver;
    platform::RecordingHost* host = nullptr;

    void SetUp() override {
        resetServices();
        engine::Files::getInstance().addSearchPath(kFixtures + "/screen");
        engine::Files::getInstance().addSearchPath(kFixtures + "/manager");
        // The shipped effects, as the game finds them.
        engine::Files::getInstance().addSearchPath("res/Particle");
        auto recording = std::make_unique<platform::RecordingHost>();
        host = recording.get();
        NativeLauncher::setHost(std::move(recording));
        TestPaths::registerAliases(driver);
    }
    void TearDown() override {
        resetServices();
        engine::Device::setLanguageOverride("en");
    }

    static void complete(int condition) { ProgressManager::getInstance()->getCondition(condition)->complate(); }
    static bool isComplete(int condition) {
        return ProgressManager::getInstance()->getCondition(condition)->isComplate();
    }

    /// Builds the game scene through the scene service and runs it at once.
    GameScene* startGame() {
        engine::Scene* scene = SceneManager::getInstance()->scene(SceneManager::GAME);
        driver.runScene(scene);
        return SceneManager::getInstance()->getGameScene();
    }
    /// The game scene of a player past the tutorial and the opening, settled after its start-up,
    /// with the field at the bottom and the bars shown; recorded audio and host calls cleared.
    GameScene* settledGame() {
        complete(2001);
        complete(2009);
        GameScene* game = startGame();
        driver.advanceSeconds(2.2);
        engine::Audio::getInstance().clearCalls();
        host->clear();
        return game;
    }
    /// Advances to the absolute simulated time.
    void at(double seconds) { driver.advanceSeconds(seconds - driver.time()); }

    /// The number of effects of the file played so far.
    static size_t effects(const std::string& file) { return engine::testing::Driver::effects(file); }
    /// Full-screen input blocks (2000 x 2000 base layers) on the node.
    static int blocks(engine::Node* screen) {
        int n = 0;
        for (engine::Node* child : screen->getChildren())
            if (dynamic_cast<BaseLayer*>(child) && child->getContentSize() == engine::Size(2000, 2000)) ++n;
        return n;
    }
    template <typename T>
    static std::vector<T*> childrenOfType(engine::Node* parent) {
        std::vector<T*> found;
        for (engine::Node* child : parent->getChildren())
            if (auto* t = dynamic_cast<T*>(child)) found.push_back(t);
        return found;
    }
};

}  // namespace screen_test
