// The commands that set up what a script does not play (an item given, an item used up, a
// condition complete), read from script lines and played on the whole game.
#include <gtest/gtest.h>

#include "GameSession.h"
#include "Manager/GameManager.h"
#include "Manager/Item.h"
#include "Manager/ItemManager.h"
#include "Manager/ProgressManager.h"
#include "Manager/SceneManager.h"
#include "Overlay/ItemListLayer.h"
#include "Screen/GameScene.h"

namespace {

using e2e::GameSession;

TEST(ScriptSetUp, ReadsItsCommands) {
    scenario::Script script = scenario::readScript("give 1017\nspend 1017\ncomplete 2002\n");
    ASSERT_TRUE(script.ok()) << script.errors.front();
    ASSERT_EQ(script.commands.size(), 3u);
    EXPECT_EQ(scenario::describe(script.commands[0]), "give 1017");
    EXPECT_EQ(scenario::describe(script.commands[2]), "complete 2002");
    EXPECT_DOUBLE_EQ(script.commands[1].number, 1017);
    for (const std::string bad : {"give", "give x", "give 1 2", "spend -3", "complete", "complete 20x2"})
        EXPECT_FALSE(scenario::readScript(bad + "\n").ok()) << bad;
}

TEST(ScriptSetUp, GivesSpendsAndCompletesThroughTheServices) {
    GameSession session;
    ASSERT_TRUE(session.reachTheField());
    ASSERT_TRUE(session.playLines("give 1017\nexpect item 1017 got\nselect 1017\n"));
    GameScene* game = SceneManager::getInstance()->getGameScene();
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(game->getItemListLayer()->getCurrentItemType(), 1017);  // in the bar
    EXPECT_FALSE(GameManager::getInstance()->isItemViewLayer());     // and not zoomed
    ASSERT_TRUE(session.playLines("spend 1017\nexpect item 1017 used\ncomplete 2002\nexpect condition 2002 done\n"));
    EXPECT_EQ(session.failureOf("give 9999\n").rfind("there is no item 9999", 0), 0u);
    EXPECT_EQ(session.failureOf("complete 1\n").rfind("there is no condition 1", 0), 0u);
    EXPECT_EQ(session.failureOf("spend 1018\n").rfind("the item is not held", 0), 0u);
    ASSERT_TRUE(session.playLines("expect item 1018 none\n"));
}

}  // namespace

// "phone" and "store" open the smartphone and the app store on the game scene, where a player
// sees them over the field and leaves them by the back button.
TEST(ScriptSetUp, PhoneAndStoreOpenOverTheFieldAndCloseByBack) {
    const struct {
        const char* command;
        const char* view;
    } cases[] = {{"phone", "SmartPhoneLayer"}, {"store", "PineappleStore"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.command);
        GameSession session;
        EXPECT_EQ(session.failureOf(std::string(c.command) + "\n"), "not on the game scene (" +
                  scenario::Runner(session.driver(), scenario::Script()).state() + ")");
        ASSERT_TRUE(session.reachTheField());
        ASSERT_TRUE(session.playLines(std::string(c.command) + "\nwait 1\nexpect view " + c.view +
                                      "\nexpect visible back\nback\nwait 1\nexpect view HomeLayer\n"));
    }
}
