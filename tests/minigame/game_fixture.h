#pragma once
// A headless game on the shipped content for the arcade mini-games: the game scene of a player
// past the tutorial and the opening, with a stand-in for the machine's view and the game frame
// pushed over it, as the machine pushes it. Time, taps and the log go through the driver.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>
#include "../ShippedGame.h"
#include "Driver.h"
#include "Manager/GameManager.h"
#include "Manager/ItemManager.h"
#include "Manager/MemoManager.h"
#include "Manager/ProgressManager.h"
#include "Manager/SceneManager.h"
#include "Manager/SoundManager.h"
#include "MiniGame/FirstGameLayer.h"
#include "MiniGame/GameLayer.h"
#include "MiniGame/SecondGameLayer.h"
#include "Overlay/ItemListLayer.h"
#include "Screen/FrameLayer.h"
#include "Screen/GameScene.h"
#include "engine/Audio.h"
#include "engine/Button.h"
#include "engine/Files.h"
#include "engine/KeyValueStore.h"
#include "engine/Scene.h"

namespace minigame_test {

/// Folders of the compiled fixture boards (tests/fixtures/minigame/<case>/).
inline std::string fixtureBoards(const std::string& name) { return std::string(VV_MINIGAME_BOARDS) + "/" + name; }

/// A view that stands for the arcade machine's panel under the frame.
class MachineStandIn : public ObjectLayer {
public:
    static MachineStandIn* create() { return engine::createAutoreleased<MachineStandIn>(engine::Rect(0, 0, 640, 736)); }
    std::string getTypeName() const override { return "MachineStandIn"; }
};

struct ArcadeFixture : ::testing::Test, test_support::ShippedGame {
    GameLayer* frame = nullptr;

    void SetUp() override { startGame(); }
    void TearDown() override {
        EXPECT_EQ(driver->log().assertions().size(), 0u);
        frame = nullptr;
        stopGame();
    }

    /// Puts a folder of boards before the shipped ones.
    void useBoards(const std::string& folder) {
        engine::Files& files = engine::Files::getInstance();
        std::vector<std::string> paths = files.getSearchPaths();
        files.clearSearchPaths();
        files.addSearchPath(folder);
        for (const std::string& path : paths) files.addSearchPath(path);
    }

    static bool cleared(const std::string& key) { return engine::KeyValueStore::getInstance().getBoolForKey(key); }

    /// The machine's stand-in and, over it, the frame of the item type, on the settled game.
    GameLayer* openArcade(int itemType) {
        if (!game) settledGame();
        game->addObjectLayer(MachineStandIn::create());
        frame = GameLayer::createWithItemType(itemType);
        game->addObjectLayer(frame);
        driver->advanceFrames(1);
        engine::Audio::getInstance().clearCalls();
        return frame;
    }
    FirstGameLayer* first() const { return frame ? dynamic_cast<FirstGameLayer*>(frame->getMiniGame()) : nullptr; }
    SecondGameLayer* second() const { return frame ? dynamic_cast<SecondGameLayer*>(frame->getMiniGame()) : nullptr; }

    void at(double seconds) { driver->advanceSeconds(seconds - driver->time()); }
    void wait(double seconds) { driver->advanceSeconds(seconds); }
    bool tap(const std::string& path) { return driver->tap(path); }

    /// Taps level button n and waits for the fade that brings the board in (and, on level 1,
    /// for the first tutorial page to be readable).
    void chooseLevel(int n) {
        ASSERT_TRUE(tap("@view/button" + std::to_string(n)));
        wait(n == 1 ? 3.4 : 1.2);
    }
    /// Turns the three tutorial pages with taps on "black" and waits for what follows the last.
    void readTutorial() {
        for (int page = 0; page < 3; ++page) {
            ASSERT_TRUE(tap("@view/black"));
            wait(1.6);
        }
    }

    /// The number of effects of the file played so far.
    static size_t effects(const std::string& file) { return engine::testing::Driver::effects(file); }
    /// The dialog on the current screen, or null.
    static FrameLayer* dialog() {
        Tessel::Scene* screen = SceneManager::getInstance()->currentScene;
        if (!screen) return nullptr;
        for (engine::Node* child : screen->getChildren())
            if (auto* d = dynamic_cast<FrameLayer*>(child)) return d;
        return nullptr;
    }
    /// Closes the start message with its OK button, once the input blocks around it are over (its
    /// own second, and the cover of a reset's fade).
    void closeStartMessage() {
        wait(1.6);
        FrameLayer* message = dialog();
        ASSERT_NE(message, nullptr);
        ASSERT_TRUE(driver->tapNode(message->yesButton));
        wait(1.0);
    }
};

}  // namespace minigame_test
