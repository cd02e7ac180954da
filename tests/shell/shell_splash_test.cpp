// The splash screen: it waits for the consent step, animates its icon, and goes to the title or,
// on a Chinese device without a script, asks for the script first.
#include <gtest/gtest.h>

#include "Screen/FrameLayer.h"
#include "ShellFixture.h"
#include "Shell/NativeBridge.h"
#include "Shell/SplashScene.h"
#include "engine/Button.h"
#include "engine/KeyValueStore.h"

namespace {

using shell_test::ShellFixture;

TEST(Splash, WaitsForThePersonalisationStepLoggingEveryFrame) {
    ShellFixture game;
    auto* splash = game.showAs<SplashScene>(SceneManager::SPLASH);
    ASSERT_NE(splash, nullptr);
    game.driver->advanceFrames(90);
    EXPECT_EQ(game.driver->log().count("update 0"), 90u);
    EXPECT_EQ(game.driver->log().count("update 1"), 0u);
    EXPECT_EQ(splash->getIcon()->getNumberOfRunningActions(), 0u);

    NativeBridge::finishPersonalized();
    game.driver->advanceFrames(1);
    EXPECT_EQ(game.driver->log().count("update 1"), 1u);
    EXPECT_EQ(splash->getIcon()->getNumberOfRunningActions(), 2u);
    game.driver->advanceFrames(30);
    EXPECT_EQ(game.driver->log().count("update 1"), 1u);
    EXPECT_EQ(game.driver->log().count("update 0"), 90u);
    EXPECT_EQ(SceneManager::getInstance()->getSceneType(), SceneManager::SPLASH);

    // 1.2 s after the flag was seen, the 2 s white fade to the title starts.
    game.driver->advanceSeconds(0.8);
    EXPECT_EQ(SceneManager::getInstance()->getSceneType(), SceneManager::TITLE);
    EXPECT_TRUE(engine::Director::getInstance().isInTransition());
    game.driver->advanceSeconds(2.1);
    EXPECT_FALSE(engine::Director::getInstance().isInTransition());
}

TEST(Splash, FlagAlreadySetAnimatesFromTheFirstFrame) {
    struct Row {
        bool tablet;
        float scale;
    };
    for (const Row& row : {Row{false, 0.11f}, Row{true, 0.075f}}) {
        ShellFixture game;
        game.host->tablet = row.tablet;
        DataManager::getInstance()->personalizeFinished = true;
        auto* splash = game.showAs<SplashScene>(SceneManager::SPLASH);
        engine::Node* icon = splash->getIcon();
        EXPECT_FLOAT_EQ(icon->getScale(), row.scale);
        game.driver->advanceFrames(1);
        EXPECT_EQ(game.driver->log().count("update 1"), 1u);
        EXPECT_EQ(game.driver->log().count("update 0"), 0u);
        // 1.0 s wait, then a shrink by 0.9 over 0.15 s.
        game.driver->advanceSeconds(1.2);
        EXPECT_NEAR(icon->getScale(), row.scale * 0.9f, 1e-4);
        // The slide ends at (398, -225) 2.1 s after the start; the zoom at 2.1 s too.
        game.driver->advanceSeconds(1.0);
        EXPECT_NEAR(icon->getPositionX(), 398, 0.5);
        EXPECT_NEAR(icon->getPositionY(), -225, 0.5);
        EXPECT_NEAR(icon->getScale(), 2.1f, 1e-3);
    }
}

// The script question comes only on a Chinese device without a stored script.
TEST(Splash, ChineseScriptChoice) {
    struct Row {
        const char* language;
        const char* stored;
        bool asks;
    };
    const std::vector<Row> rows = {{"zh_CN", "", true},           {"zh_TW", "", true},
                                   {"zh_CN", "Simplified", false}, {"zh_TW", "Traditional", false},
                                   {"zh_CN", "Klingon", true},     {"ja", "", false},
                                   {"ko", "", false},              {"en", "", false}};
    for (const Row& row : rows) {
        ShellFixture game(row.language);
        if (*row.stored) engine::KeyValueStore::getInstance().setStringForKey("Language", row.stored);
        DataManager::getInstance()->personalizeFinished = true;
        auto* splash = game.showAs<SplashScene>(SceneManager::SPLASH);
        game.driver->advanceSeconds(1.3);
        std::string label = std::string(row.language) + "/" + row.stored;
        if (!row.asks) {
            EXPECT_EQ(SceneManager::getInstance()->getSceneType(), SceneManager::TITLE) << label;
            continue;
        }
        EXPECT_EQ(SceneManager::getInstance()->getSceneType(), SceneManager::SPLASH) << label;
        // The icon fades out over 1 s, and 0.5 s later the question opens on the splash.
        game.driver->advanceSeconds(1.0);
        EXPECT_EQ(splash->getIcon()->getOpacity(), 0) << label;
        EXPECT_EQ(ShellFixture::findOfType<FrameLayer>(splash), nullptr) << label;
        game.driver->advanceSeconds(0.6);
        auto* dialog = ShellFixture::findOfType<FrameLayer>(splash);
        ASSERT_NE(dialog, nullptr) << label;
        EXPECT_EQ(dialog->yesButton->getTitleText(), "簡体");
        EXPECT_EQ(dialog->noButton->getTitleText(), "繁体");
        game.driver->tapNode(dialog->noButton);
        EXPECT_EQ(engine::KeyValueStore::getInstance().getStringForKey("Language"), "Traditional") << label;
        EXPECT_EQ(SceneManager::getInstance()->getSceneType(), SceneManager::TITLE) << label;
        EXPECT_EQ(SentenceManager::getInstance()->getKey(), "Traditional") << label;
        game.driver->advanceSeconds(2.5);
        EXPECT_EQ(game.driver->log().assertions().size(), 0u) << label;
    }
}

}  // namespace
