// The commands that let a recorded or random session replay headless (taps and drags at design
// points) and the hint check, read from script lines and played on the whole game.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>
#include "GameSession.h"
#include "Manager/GameManager.h"
#include "Manager/ItemManager.h"
#include "Manager/SceneManager.h"
#include "Screen/GameScene.h"

namespace {

using e2e::GameSession;

std::string at(const engine::Vec2& p) {
    char text[64];
    std::snprintf(text, sizeof text, "%.3f %.3f", p.x, p.y);
    return text;
}

TEST(ScriptPoints, ReadAsPointsOnlyWhenEveryArgumentIsANumber) {
    struct Case {
        std::string line;
        std::string described;  // "" = an error
        std::vector<double> points;
    };
    const std::vector<Case> cases = {
        {"tap 320 692.5", "tap 320 692.5", {320, 692.5}},
        {"tap -5 0", "tap -5 0", {-5, 0}},
        {"drag 10 20 30.5 40", "drag 10 20 30.5 40", {10, 20, 30.5, 40}},
        {"tap No", "tap No", {}},
        {"tap 12", "tap 12", {}},  // one argument is a path, even a number
        {"drag @items/#1001 @view/front", "drag @items/#1001 @view/front", {}},
        {"drag 1 2", "drag 1 2", {}},  // two arguments are two paths
        {"tap 1 b", "", {}},
        {"tap 1 2 3", "", {}},
        {"drag 1 2 3", "", {}},
        {"drag 1 2 3 x", "", {}},
        {"drag 1 2 3 4 5", "", {}},
        {"tap nan 2", "", {}},
        {"tap 1e9 2", "", {}},
        {"drag 0 0 0 -1e6", "", {}},
    };
    for (const Case& c : cases) {
        scenario::Script script = scenario::readScript(c.line + "\n");
        if (c.described.empty()) {
            ASSERT_EQ(script.errors.size(), 1u) << c.line;
            EXPECT_EQ(script.errors[0].rfind("line 1: ", 0), 0u) << script.errors[0];
            EXPECT_TRUE(script.commands.empty()) << c.line;
            continue;
        }
        ASSERT_TRUE(script.ok()) << c.line << ": " << script.errors.front();
        ASSERT_EQ(script.commands.size(), 1u);
        EXPECT_EQ(scenario::describe(script.commands[0]), c.described);
        EXPECT_EQ(script.commands[0].points, c.points) << c.line;
    }
}

TEST(ScriptHint, ReadsTheHintNumber) {
    scenario::Script script = scenario::readScript("expect hint 3004\n");
    ASSERT_TRUE(script.ok());
    EXPECT_EQ(scenario::describe(script.commands[0]), "expect hint 3004");
    EXPECT_DOUBLE_EQ(script.commands[0].number, 3004);
    for (const std::string bad : {"expect hint", "expect hint x", "expect hint 3000 3001", "expect hint -1"})
        EXPECT_FALSE(scenario::readScript(bad + "\n").ok()) << bad;
}

// A tap at the design point of a button is the player's tap on it: the point form answers the
// tutorial question as "tap No" would, and a point beside every button does nothing.
TEST(ScriptPoints, ATapAtAPointIsATapThere) {
    GameSession session;
    ASSERT_TRUE(session.playLines("wait 3.5\nwait 8\ntap fade\nwait 9.5\nwait 1.5\nexpect visible No\n"));
    engine::Node* no = session.driver().find("No");
    ASSERT_NE(no, nullptr);
    const engine::Vec2 centre = engine::testing::Driver::worldCentre(no);
    // Well above the dialog: nothing answers.
    ASSERT_TRUE(session.playLines("tap 320 1300\nwait 2.5\nexpect condition 2001 open\nexpect visible No\n"));
    ASSERT_TRUE(session.playLines("tap " + at(centre) + "\nexpect condition 2001 done\nwait 2.5\n"
                                  "expect scene GameScene\nexpect view Opening\n"));
    EXPECT_TRUE(session.driver().log().assertions().empty());
}

// A drag at points is one touch from the first point to the second, through the game scene's
// touch interface, like a drag between nodes.
TEST(ScriptPoints, ADragAtPointsIsOneTouchFromTheFirstToTheSecond) {
    GameSession session;
    ASSERT_TRUE(session.reachTheField());
    GameScene* game = SceneManager::getInstance()->getGameScene();
    ASSERT_NE(game, nullptr);
    const int touches = game->getTouchCount();
    ASSERT_TRUE(session.playLines("drag 100 500 400 650.5\n"));
    EXPECT_EQ(game->getTouchCount(), touches + 1);
    EXPECT_EQ(GameManager::getInstance()->getLastTouchPoint(), engine::Vec2(400, 650.5f));
    ASSERT_TRUE(session.playLines("tap 200 300\n"));
    EXPECT_EQ(game->getTouchCount(), touches + 2);
    EXPECT_EQ(GameManager::getInstance()->getLastTouchPoint(), engine::Vec2(200, 300));
}

// "expect hint" names the hint the hint button would give now: the first one whose step has
// not happened yet; a wrong number fails with the hint there is.
TEST(ScriptHint, NamesTheHintTheButtonWouldGive) {
    GameSession session;
    ASSERT_TRUE(session.startNewGameWithoutTutorial());
    ASSERT_TRUE(session.playLines("expect hint 3000\n"));
    std::string error = session.failureOf("expect hint 3001\n");
    EXPECT_EQ(error.rfind("the hint is 3000 (scene GameScene, view Opening", 0), 0u) << error;
    // The gold coin under the cone is the first hint's step.
    ItemManager::getInstance()->getItem(1004)->obtainItem();
    EXPECT_TRUE(session.playLines("expect hint 3001\n"));
    EXPECT_NE(session.failureOf("expect hint 3000\n"), "");
}

// Commands that a runner cannot play are errors, not skips.
TEST(ScriptRunnerErrors, RestartInsideOneProcessAndAPathOfNothingFail) {
    GameSession session;
    scenario::Script none;
    scenario::Runner runner(session.driver(), none);
    std::string error;
    scenario::Command restart;
    restart.name = "restart";
    EXPECT_FALSE(runner.play(restart, error));
    EXPECT_EQ(error, "a restart needs a new process");
    EXPECT_EQ(session.failureOf("tap 12\n"), "the path 12 matches nothing (scene SplashScene, view (none), time 0.00 s)");
}

}  // namespace
