// The platform's events reaching the game (what the Java side's native calls do), and the shell's
// scene files holding every node the screens look up.
#include <gtest/gtest.h>

#include <set>
#include <sstream>

#include "Overlay/HintViewLayer.h"
#include "Screen/FrameLayer.h"
#include "Screen/GameScene.h"
#include "Screen/SceneLoader.h"
#include "ShellFixture.h"
#include "Shell/ClearScene.h"
#include "Shell/CreditScene.h"
#include "Shell/LineAt.h"
#include "Shell/NativeBridge.h"
#include "Shell/ResultLayer.h"
#include "Shell/SplashScene.h"
#include "Shell/TitleScene.h"
#include "engine/Text.h"

namespace {

using shell_test::ShellFixture;

// A finished video's reward that arrives while no game view is on screen waits for one.
TEST(Events, RewardOffTheGameSceneWaitsForAView) {
    struct Row {
        const char* where;
        SceneManager::SceneType type;
        bool tutorialAnswered;
    };
    const std::vector<Row> rows = {{"splash", SceneManager::SPLASH, true},
                                   {"title", SceneManager::TITLE, true},
                                   {"credit", SceneManager::CREDIT, true},
                                   {"the tutorial question", SceneManager::GAME, false}};
    for (const Row& row : rows) {
        ShellFixture game;
        if (row.tutorialAnswered) ShellFixture::complete(2001);
        ShellFixture::complete(2009);
        game.show(row.type);
        game.driver->advanceSeconds(0.2);
        NativeBridge::provideIncentive();
        game.driver->advanceSeconds(0.5);
        EXPECT_TRUE(ProgressManager::getInstance()->hasPendingIncentive()) << row.where;
        EXPECT_TRUE(game.driver->log().assertions().empty()) << row.where;

        // Into the game past the tutorial: the reward is granted once the field is on screen.
        ShellFixture::complete(2001);
        game.show(SceneManager::GAME);
        game.driver->advanceSeconds(1.0);
        ASSERT_NE(SceneManager::getInstance()->getTopView(), nullptr) << row.where;
        EXPECT_FALSE(ProgressManager::getInstance()->hasPendingIncentive()) << row.where;
        EXPECT_NE(ShellFixture::findOfType<HintViewLayer>(SceneManager::getInstance()->currentScene), nullptr)
            << row.where << ": the hint is shown";
    }
}

TEST(Events, FailedVideoMessageInThePlayersLanguage) {
    struct Row {
        const char* language;
        std::string shown;  // Japanese dialogs carry pre-drawn captions instead of the text
    };
    const std::vector<Row> rows = {{"en", "Failed to fetch video."}, {"fr", "Failed to fetch video."},
                                   {"ko", "Failed to fetch video."}, {"zh_CN", "Failed to fetch video."},
                                   {"ar", "Failed to fetch video."}, {"ja", ""}};
    for (const Row& row : rows) {
        ShellFixture game(row.language);
        Tessel::Scene* credit = game.show(SceneManager::CREDIT);
        NativeBridge::showFrameLayer();
        auto* dialog = ShellFixture::findOfType<FrameLayer>(credit);
        ASSERT_NE(dialog, nullptr) << row.language;
        EXPECT_EQ(dialog->getFrameType(), FrameLayer::OK);
        EXPECT_EQ(dialog->getMessageText()->getString(), row.shown) << row.language;
        EXPECT_EQ(NativeBridge::isJapan(), std::string(row.language) == "ja") << row.language;
    }
}

// Before any screen is current (the platform may report early) the dialog has nowhere to open: it
// is dropped, and the next screen starts clean.
TEST(Events, FailedVideoMessageWithoutAScreenIsDropped) {
    ShellFixture game;
    ASSERT_EQ(SceneManager::getInstance()->currentScene, nullptr);
    NativeBridge::showFrameLayer();
    game.driver->advanceFrames(2);
    Tessel::Scene* credit = game.show(SceneManager::CREDIT);
    game.driver->advanceFrames(1);
    EXPECT_EQ(ShellFixture::findOfType<FrameLayer>(credit), nullptr);
    EXPECT_TRUE(game.driver->log().assertions().empty());
}

TEST(Events, FinishPersonalizedMakesTheStoreWhenNeeded) {
    ShellFixture game;
    DataManager::resetInstance();
    NativeBridge::finishPersonalized();
    EXPECT_TRUE(DataManager::getInstance()->personalizeFinished);
    NativeBridge::finishPersonalized();
    EXPECT_TRUE(DataManager::getInstance()->personalizeFinished);
    NativeBridge::executeCpp("");
    EXPECT_EQ(game.driver->log().lines().back(), "");
    NativeBridge::executeCpp(nullptr);
    NativeBridge::showAlert(nullptr);
    EXPECT_TRUE(game.driver->log().contains("showAlert: no text"));
}

// The launcher's links: the developer page, the social page and the 32 store pages of the
// catalogue (this game's own among them) are distinct web links; the share texts start with the
// two store links.
TEST(Launcher, LinksAndShareTexts) {
    std::set<std::string> links = {NativeLauncher::Url::ABOUT_AS, NativeLauncher::Url::TWITTER};
    for (const std::string& link : NativeLauncher::Url::CATALOGUE) links.insert(link);
    EXPECT_EQ(links.size(), 34u);
    for (const std::string& link : links) EXPECT_EQ(link.rfind("https://", 0), 0u) << link;
    EXPECT_EQ(NativeLauncher::Url::CATALOGUE.front(), NativeLauncher::Url::MIRELLIN);
    for (const std::string* text : {&NativeLauncher::TWEET_MESSAGE, &NativeLauncher::EN_TWEET_MESSAGE}) {
        std::vector<std::string> lines;
        std::stringstream in(*text);
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        ASSERT_GE(lines.size(), 6u);
        EXPECT_EQ(lines[0], "iOS");
        EXPECT_EQ(lines[2], "Android");
        EXPECT_EQ(lines[3], NativeLauncher::Url::MIRELLIN);
        EXPECT_EQ(lines[4], "");
    }
    // The Japanese text goes on with the bracketed title, the invitation and the maker's hashtag.
    const std::string& ja = NativeLauncher::TWEET_MESSAGE;
    EXPECT_EQ(ja.find("「脱出ゲーム"), ja.find("\n\n") + 2);
    EXPECT_EQ(ja.substr(ja.rfind("\n\n") + 2, 1), "#");
}

// Every node that a shell screen looks up is in its scene file.
TEST(SceneFiles, HoldEveryNodeTheScreensLookUp) {
    ShellFixture game;
    const std::vector<std::pair<std::string, std::vector<std::string>>> files = {
        {Constants::SplashScene::NAME, SplashScene::SCENE_NODES},
        {Constants::TitleScene::NAME, TitleScene::SCENE_NODES},
        {Constants::ClearScene::NAME, ClearScene::SCENE_NODES},
        {Constants::CreditScene::NAME, CreditScene::SCENE_NODES},
        {ResultLayer::LAYER_NAME, ResultLayer::SCENE_NODES},
        {LineAt::LAYER_NAME, LineAt::SCENE_NODES}};
    for (const auto& [file, paths] : files) {
        engine::Node* root = SceneLoader::load(file);
        ASSERT_NE(root, nullptr) << file;
        for (const std::string& path : paths) EXPECT_NE(SceneLoader::find(root, path), nullptr) << file << ": " << path;
    }
    EXPECT_FALSE(game.driver->log().contains("SceneLoader:"));
}

}  // namespace
