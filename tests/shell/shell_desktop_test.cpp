// The desktop program's pieces: its host (the pretend rewarded video, the reminder, the consent
// step) and the scenario script reader.
#include <gtest/gtest.h>

#include "DesktopHost.h"
#include "Overlay/HintViewLayer.h"
#include "Screen/FrameLayer.h"
#include "Screen/GameScene.h"
#include "ScriptReader.h"
#include "ScriptRunner.h"
#include "Screen/TestPaths.h"
#include "ShellFixture.h"
#include "Shell/SplashScene.h"

namespace {

using shell_test::ShellFixture;

struct Desktop : ::testing::Test {
    ShellFixture game;
    platform::DesktopHost* host = nullptr;
    void SetUp() override {
        auto desktop = std::make_unique<platform::DesktopHost>();
        host = desktop.get();
        NativeLauncher::setHost(std::move(desktop));
    }
};

TEST_F(Desktop, ConsentStepFinishesOnTheNextFrame) {
    game.show(SceneManager::SPLASH);
    platform::DesktopHost::finishPersonalizationSoon();
    EXPECT_FALSE(DataManager::getInstance()->personalizeFinished);
    game.driver->advanceFrames(1);
    EXPECT_TRUE(DataManager::getInstance()->personalizeFinished);
    game.driver->advanceSeconds(3.5);
    EXPECT_EQ(SceneManager::getInstance()->getSceneType(), SceneManager::TITLE);
}

TEST_F(Desktop, RewardedVideoIsReadyAndFinishesAfterItsTime) {
    EXPECT_TRUE(NativeLauncher::isLoadedRewardedVideoAd());
    EXPECT_FALSE(NativeLauncher::isFinishRewardedVideoAd());
    NativeLauncher::showRewardedVideoAd();
    game.driver->advanceSeconds(0.5);
    EXPECT_FALSE(NativeLauncher::isFinishRewardedVideoAd());
    game.driver->advanceSeconds(0.6);
    EXPECT_TRUE(NativeLauncher::isFinishRewardedVideoAd());
    NativeLauncher::setRewardedVideoAdFlg(false);
    EXPECT_FALSE(NativeLauncher::isFinishRewardedVideoAd());
}

// On the game scene the 0.5 s poll collects the finished video and grants its reward once.
TEST_F(Desktop, TheGameScenePollGrantsTheReward) {
    ShellFixture::complete(2001);
    ShellFixture::complete(2009);
    game.show(SceneManager::GAME);
    game.driver->advanceSeconds(0.5);
    ASSERT_NE(SceneManager::getInstance()->getTopView(), nullptr);
    NativeLauncher::showRewardedVideoAd();
    game.driver->advanceSeconds(1.6);
    EXPECT_FALSE(NativeLauncher::isFinishRewardedVideoAd()) << "the poll resets the finished state";
    EXPECT_TRUE(game.driver->log().contains("host: rewarded video finished"));
    EXPECT_FALSE(ProgressManager::getInstance()->hasPendingIncentive());
    Tessel::Scene* screen = SceneManager::getInstance()->currentScene;
    int views = 0;
    for (engine::Node* child : screen->getChildren())
        if (dynamic_cast<HintViewLayer*>(child)) ++views;
    EXPECT_EQ(views, 1) << "one video, one hint shown";
    EXPECT_TRUE(game.driver->log().assertions().empty());
}

TEST_F(Desktop, ReminderIsKeptUntilWithdrawn) {
    NativeLauncher::push(10, "Look under the tree", 0);
    ASSERT_TRUE(host->pendingReminder().has_value());
    EXPECT_EQ(*host->pendingReminder(), "Look under the tree");
    EXPECT_TRUE(game.driver->log().contains("host: reminder 1 in 8: Look under the tree"));
    NativeLauncher::cancel();
    EXPECT_FALSE(host->pendingReminder().has_value());
    NativeLauncher::jumpUrl("https://example.org");
    EXPECT_TRUE(game.driver->log().contains("host: open link https://example.org"));
}

TEST_F(Desktop, RewardedVideoNotReadyShowsTheFailureDialog) {
    platform::DesktopHost::Settings settings;
    settings.rewardedVideoReady = false;
    NativeLauncher::setHost(std::make_unique<platform::DesktopHost>(settings));
    Tessel::Scene* credit = game.show(SceneManager::CREDIT);
    EXPECT_FALSE(NativeLauncher::isLoadedRewardedVideoAd());
    NativeLauncher::showRewardedVideoAd();
    game.driver->advanceFrames(1);
    EXPECT_NE(ShellFixture::findOfType<FrameLayer>(credit), nullptr);
}

namespace lifecycle_calls {
int backgrounds = 0, foregrounds = 0;
void background() { ++backgrounds; }
void foreground() { ++foregrounds; }
}  // namespace lifecycle_calls

// The runner plays the commands on the game scene as a player would: the arrows turn the field,
// select and use tap the item's slot, expectations read the tables, and a failed one stops the run.
TEST_F(Desktop, ScriptRunnerPlaysTheCommandsOnTheGameScene) {
    TestPaths::registerAliases(*game.driver);
    ShellFixture::complete(2001);
    ShellFixture::complete(2009);
    game.show(SceneManager::GAME);
    game.driver->advanceSeconds(2.2);  // the bars come up 2 s in
    // An item in the bar, without the view that presents a new one.
    ItemManager::getInstance()->getItem(1001)->obtainItem();
    SceneManager::getInstance()->getGameScene()->getItemListLayer()->addItem(1001, false);
    scenario::Script script = scenario::readScript(
        "expect scene GameScene\nexpect view HomeLayer\nexpect visible @view/front\n"
        "right\nwait 1\nexpect visible @view/right\nexpect hidden @view/front\n"
        "left\nwait 1\nexpect visible @view/front\nexpect hidden @view/right\n"
        "expect item 1001 got\nexpect item 1002 none\nselect 1001\nwait 0.5\n"
        "use 1001 @view/front\nwait 0.5\ndrag @view/front @view/front\n"
        "expect condition 2001 done\nexpect condition 2002 open\n"
        "background\nforeground\nexpect scene GameScene\n"
        "expect view Minicar\nwait 1\n");
    ASSERT_TRUE(script.ok()) << script.errors.front();
    scenario::Runner runner(*game.driver, script);
    runner.setLifecycle(lifecycle_calls::background, lifecycle_calls::foreground);
    testing::internal::CaptureStderr();
    scenario::Runner::Result result = runner.run();
    std::string printed = testing::internal::GetCapturedStderr();
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_EQ(lifecycle_calls::backgrounds, 1);
    EXPECT_EQ(lifecycle_calls::foregrounds, 1);
    // The run stopped at the failed expectation, with its line and the state, before the last wait.
    const std::string head =
        "line 24: expect view Minicar: the view is HomeLayer\n  state: scene GameScene, view HomeLayer, time ";
    EXPECT_EQ(printed.rfind(head, 0), 0u) << printed;
    EXPECT_EQ(printed.substr(printed.size() - 3), " s\n") << printed;
    EXPECT_EQ(GameManager::getInstance()->getLastTouchPoint(),
              game.driver->worldCentre(game.driver->find("@view/front")));
    EXPECT_TRUE(game.driver->log().assertions().empty());

    // "select" taps the item's slot unless it is selected already (a second tap would zoom it);
    // an item that is not in the bar fails the step.
    ItemListLayer* bar = SceneManager::getInstance()->getGameScene()->getItemListLayer();
    bar->resetCurrentItem();
    scenario::Script pick = scenario::readScript("select 1001\nselect 1001\n");
    EXPECT_EQ(scenario::Runner(*game.driver, pick).run().exitCode, 0);
    EXPECT_EQ(bar->getCurrentItemType(), 1001);
    EXPECT_FALSE(GameManager::getInstance()->isItemViewLayer());
    scenario::Script absent = scenario::readScript("select 1002\n");
    testing::internal::CaptureStderr();
    EXPECT_EQ(scenario::Runner(*game.driver, absent).run().exitCode, 1);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("select 1002: item 1002 is not in the bar"),
              std::string::npos);

    // A restart hands back the index of the command after it, for the new process.
    scenario::Script again = scenario::readScript("wait 0.1\nrestart\nexpect scene TitleScene\n");
    scenario::Runner restarting(*game.driver, again);
    EXPECT_EQ(restarting.run().restartAt, 2);
}

TEST(ScriptReader, ReadsEveryCommand) {
    scenario::Script script = scenario::readScript(
        "# comment\n\n  wait 1.5\ntap @view/front/car\ndrag a b\nselect 1005\nuse 1005 @view/front/lock\n"
        "back\nleft\nright\nexpect item 1005 got\nexpect condition 2001 done\nexpect scene GameScene\n"
        "expect view Minicar\nexpect visible footer/back\nexpect hidden header\nbackground\n"
        "foreground\r\nrestart\nscreenshot shots/field.png\nexpect seen @items/#1005\n");
    ASSERT_TRUE(script.ok()) << script.errors.front();
    std::vector<std::string> names;
    for (const scenario::Command& c : script.commands) names.push_back(scenario::describe(c));
    const std::vector<std::string> expected = {
        "wait 1.5", "tap @view/front/car", "drag a b", "select 1005", "use 1005 @view/front/lock",
        "back", "left", "right", "expect item 1005 got", "expect condition 2001 done",
        "expect scene GameScene", "expect view Minicar", "expect visible footer/back",
        "expect hidden header", "background", "foreground", "restart", "screenshot shots/field.png",
        "expect seen @items/#1005"};
    EXPECT_EQ(names, expected);
    EXPECT_EQ(script.commands[0].line, 3);
    EXPECT_DOUBLE_EQ(script.commands[0].number, 1.5);
    EXPECT_DOUBLE_EQ(script.commands[3].number, 1005);
}

// A window gives the runner its screenshots and may stop it (closed); headless a screenshot is
// told and skipped, and the script goes on.
TEST_F(Desktop, ScriptRunnerScreenshotsAndInterruption) {
    game.show(SceneManager::SPLASH);
    scenario::Script script = scenario::readScript("wait 0.5\nscreenshot a.png\nwait 0.5\nscreenshot b.png\n");
    ASSERT_TRUE(script.ok()) << script.errors.front();
    {
        scenario::Runner runner(*game.driver, script);
        testing::internal::CaptureStderr();
        EXPECT_EQ(runner.run().exitCode, 0);
        EXPECT_EQ(testing::internal::GetCapturedStderr(),
                  "line 2: screenshot a.png: skipped, a headless run draws nothing\n"
                  "line 4: screenshot b.png: skipped, a headless run draws nothing\n");
        EXPECT_NEAR(game.driver->time(), 1.0, 1e-6);
    }
    std::vector<std::string> shots;
    double closeAt = 100;  // game time from which the window counts as closed
    auto runWithWindow = [&](const scenario::Script& s, std::string& printed) {
        scenario::Runner runner(*game.driver, s);
        runner.setScreenshot([&](const std::string& file, std::string& error) {
            shots.push_back(file);
            error = "the disk is full";
            return file != "b.png";
        });
        runner.setInterruption([&] { return game.driver->time() >= closeAt ? "the window was closed" : ""; });
        testing::internal::CaptureStderr();
        int code = runner.run().exitCode;
        printed = testing::internal::GetCapturedStderr();
        return code;
    };
    std::string printed;
    EXPECT_EQ(runWithWindow(script, printed), 1);
    EXPECT_EQ(shots, (std::vector<std::string>{"a.png", "b.png"}));
    EXPECT_EQ(printed.rfind("line 4: screenshot b.png: the disk is full\n  state: scene SplashScene", 0), 0u) << printed;

    // Closed during a wait: the next command is not played; closed during the last one: the run
    // fails after it.
    shots.clear();
    closeAt = game.driver->time() + 0.25;
    EXPECT_EQ(runWithWindow(script, printed), 1);
    EXPECT_TRUE(shots.empty());
    EXPECT_EQ(printed.rfind("line 2: screenshot a.png: the window was closed\n  state: scene SplashScene", 0), 0u)
        << printed;
    closeAt = game.driver->time() + 0.25;
    EXPECT_EQ(runWithWindow(scenario::readScript("wait 0.5\n"), printed), 1);
    EXPECT_EQ(printed.rfind("after the last line: the window was closed\n  state: ", 0), 0u) << printed;
}

TEST(ScriptReader, RejectsBadLinesWithTheirNumbers) {
    const std::vector<std::string> bad = {
        "jump",           "wait",          "wait -1",          "wait 1e9",        "wait nan",
        "wait 2s",        "tap",           "tap a b",          "drag a",          "select x",
        "use 1005",       "back now",      "expect",           "expect item 1005", "expect item x got",
        "expect item 1005 lost", "expect condition 2001 maybe", "expect scene", "expect smell x",
        "restart 2",      "screenshot",    "screenshot a.png b.png", "expect seen", "expect seen a b"};
    for (const std::string& line : bad) {
        scenario::Script script = scenario::readScript("wait 1\n" + line + "\n");
        ASSERT_EQ(script.errors.size(), 1u) << line;
        EXPECT_EQ(script.errors[0].rfind("line 2: ", 0), 0u) << script.errors[0];
        EXPECT_EQ(script.commands.size(), 1u) << line;
    }
    // Every error is reported, not only the first.
    EXPECT_EQ(scenario::readScript("a\nb\nwait 1\nc\n").errors.size(), 3u);
    // Lines of other blanks are empty lines.
    EXPECT_TRUE(scenario::readScript("\v\f\n\x0b\n").ok());
}

// Numbers are plain decimals: what C would also read as a number (hexadecimal, an exponent, a
// plus sign, infinity) is an error, not another value.
TEST(ScriptReader, NumbersArePlainDecimals) {
    const struct {
        const char* line;
        bool read;
        double value;  // the wait's seconds or the tap's y
    } cases[] = {
        {"wait 16", true, 16},        {"wait 0.5", true, 0.5},   {"wait .25", true, 0.25},
        {"wait 3.", true, 3},         {"wait 0010", true, 10},   {"tap 320 -12.5", true, -12.5},
        {"wait 0x10", false, 0},      {"wait 1e1", false, 0},    {"wait 1E1", false, 0},
        {"wait +2", false, 0},        {"wait inf", false, 0},    {"wait infinity", false, 0},
        {"wait 0x1p4", false, 0},     {"wait 1.2.3", false, 0},  {"wait .", false, 0},
        {"wait -", false, 0},         {"wait 1,5", false, 0},    {"tap 320 0x2A", false, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        scenario::Script script = scenario::readScript(std::string(c.line) + "\n");
        const bool isTap = std::string(c.line).rfind("tap", 0) == 0;
        if (!c.read) {
            ASSERT_EQ(script.errors.size(), 1u);
            EXPECT_NE(script.errors[0].find(isTap ? "tap takes one path or X Y" : "wait takes seconds"),
                      std::string::npos)
                << script.errors[0];
            EXPECT_TRUE(script.commands.empty());
            continue;
        }
        ASSERT_TRUE(script.ok()) << script.errors.front();
        const scenario::Command& command = script.commands.at(0);
        if (isTap) {
            ASSERT_EQ(command.points.size(), 2u);
            EXPECT_DOUBLE_EQ(command.points[1], c.value);
        } else {
            EXPECT_DOUBLE_EQ(command.number, c.value);
        }
    }
}

// An editor's byte-order mark at the start of the file is not part of the first command; one
// anywhere else is, and an unknown command.
TEST(ScriptReader, SkipsAByteOrderMarkAtTheStart) {
    scenario::Script script = scenario::readScript("\xEF\xBB\xBFwait 1\nexpect scene TitleScene\n");
    ASSERT_TRUE(script.ok()) << script.errors.front();
    ASSERT_EQ(script.commands.size(), 2u);
    EXPECT_EQ(scenario::describe(script.commands[0]), "wait 1");
    EXPECT_EQ(script.commands[0].line, 1);
    EXPECT_TRUE(scenario::readScript("\xEF\xBB\xBF# a comment first\nwait 1\n").ok());
    scenario::Script later = scenario::readScript("wait 1\n\xEF\xBB\xBFwait 1\n");
    ASSERT_EQ(later.errors.size(), 1u);
    EXPECT_EQ(later.errors[0].rfind("line 2: unknown command", 0), 0u) << later.errors[0];
}

}  // namespace
