// The random player's invariants catch what they are there to catch: each fault below, made on
// purpose on a game in play, is reported, and a game left alone is clean.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>
#include "GameSession.h"
#include "Invariants.h"
#include "Manager/GameManager.h"
#include "Manager/ItemManager.h"
#include "Manager/SceneManager.h"
#include "Overlay/ItemListLayer.h"
#include "Screen/GameScene.h"
#include "Common/DataManager.h"
#include "Manager/Condition.h"
#include "Manager/Item.h"
#include "Manager/ProgressManager.h"
#include "engine/Button.h"
#include "engine/Files.h"
#include "engine/KeyValueStore.h"
#include "engine/Log.h"
#include "engine/SaveWriter.h"

namespace {

using e2e::GameSession;
using e2e::Invariants;

bool mentions(const std::vector<std::string>& broken, const std::string& text) {
    for (const std::string& line : broken)
        if (line.find(text) != std::string::npos) return true;
    return false;
}

TEST(Invariants, HoldOnAGameInPlayAndReportEachFaultMadeOnPurpose) {
    struct Case {
        const char* name;
        std::function<void()> fault;
        bool whenQuiet;       // checked after a quiet spell rather than after the step
        const char* reported;
    };
    const std::vector<Case> cases = {
        {"an assertion", [] { ENGINE_ASSERT(false, "made on purpose"); }, false, "assertion logged: made on purpose"},
        {"a used item left in the bar",
         [] {
             SceneManager::getInstance()->getGameScene()->getItemListLayer()->addItem(1001, false);
             ItemManager::getInstance()->getItem(1001)->use();
         },
         false, "used item 1001 is in the bar"},
        {"a shared block never ended", [] { GameManager::getInstance()->beginIgnoringInteractionEvents(); }, true,
         "the shared input block is up"},
        {"a block that outlasts the quiet spell", [] { GameManager::getInstance()->createTouchBlockLayer(1000); },
         true, "an input block is left on GameScene"},
        {"widget taps left ignored", [] { GameManager::isTouch = true; }, true, "widget taps are ignored"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameSession session;
        ASSERT_TRUE(session.reachTheField());
        Invariants invariants;
        ASSERT_EQ(invariants.afterStep(session.driver()), std::vector<std::string>());
        ASSERT_TRUE(session.playLines("wait 30\n"));
        ASSERT_EQ(invariants.whenQuiet(), std::vector<std::string>());

        c.fault();
        if (c.whenQuiet) {
            ASSERT_TRUE(session.playLines("wait 30\n"));
            EXPECT_TRUE(mentions(invariants.whenQuiet(), c.reported));
        } else {
            EXPECT_TRUE(mentions(invariants.afterStep(session.driver()), c.reported));
            // Reported once: an assertion is not reported again at the next step.
            if (std::string(c.name) == "an assertion") {
                EXPECT_EQ(invariants.afterStep(session.driver()), std::vector<std::string>());
            }
        }
        GameManager::isTouch = false;
    }
}

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// The bar, the saved folder and the ways out of a view, each broken on purpose on a game in
// play at the picnic mat (a view above the field, the scoop held): each fault is reported after
// the next step, or after a quiet spell; the same game untouched reports nothing.
TEST(Invariants, SeeTheBarTheFolderAndTheWayOutBrokenOnPurpose) {
    struct Case {
        const char* name;
        std::function<void(GameSession&)> fault;
        bool whenQuiet;
        const char* reported;
    };
    auto bar = [] { return SceneManager::getInstance()->getGameScene()->getItemListLayer(); };
    const std::vector<Case> cases = {
        {"an item got that the bar does not show",
         [](GameSession&) { ItemManager::getInstance()->getItem(1001)->obtainItem(); }, false,
         "held item 1001 is not in the bar"},
        {"a slot showing an item never got", [&](GameSession&) { bar()->getSlot(1)->setTag(1002); }, false,
         "item 1002 is in the bar but was never got"},
        {"a saved table left behind the game's",
         [](GameSession& s) {
             // The old bytes are put back once the writer has saved the game's (a flush).
             const std::string path = s.game().dataDir() + "/Item.csv";
             std::string old = readFile(path);
             ItemManager::getInstance()->getItem(1001)->obtainItem();
             engine::SaveWriter::getInstance().flush();
             ASSERT_TRUE(engine::Files::getInstance().writeAtomic(path, old));
             SceneManager::getInstance()->getGameScene()->getItemListLayer()->addItem(1001, false);
             engine::SaveWriter::getInstance().flush();
             ASSERT_TRUE(engine::Files::getInstance().writeAtomic(path, old));
         },
         false, "the saved Item.csv is not the game's table"},
        {"a saved store left behind the tables",
         [](GameSession& s) {
             // The store's file as it was, put back under the game, which goes on with its own.
             const std::string path = s.game().dataDir() + "/UserDefault.sqlite";
             engine::SaveWriter::getInstance().flush();
             ASSERT_TRUE(engine::Files::getInstance().writeAtomic(path + ".old", readFile(path)));
             engine::KeyValueStore::getInstance().setIntegerForKey(DataManager::HINT, 7);
             engine::SaveWriter::getInstance().flush();
             ASSERT_TRUE(engine::Files::getInstance().renameFile(path + ".old", path));
         },
         false, "the stored \"hint\" is "},
        {"a view whose back button is gone",
         [](GameSession&) { SceneManager::getInstance()->getGameScene()->getBackButton()->setVisible(false); },
         true, "no back or close button takes a tap on PicnicView"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameSession session;
        ASSERT_TRUE(session.reachTheField());
        ASSERT_TRUE(session.playLines("right\nwait 0.6\ntap @view/right/mat\nexpect view PicnicView\n"));
        Invariants invariants;
        ASSERT_EQ(invariants.afterStep(session.driver()), std::vector<std::string>());
        ASSERT_TRUE(session.playLines("wait 30\n"));
        ASSERT_EQ(invariants.whenQuiet(), std::vector<std::string>());

        c.fault(session);
        ASSERT_TRUE(session.playLines("wait 0.1\n"));
        std::vector<std::string> broken = invariants.afterStep(session.driver());
        if (c.whenQuiet) {
            EXPECT_EQ(broken, std::vector<std::string>());
            ASSERT_TRUE(session.playLines("wait 30\n"));
            broken = invariants.whenQuiet();
        }
        EXPECT_TRUE(mentions(broken, c.reported)) << testing::PrintToString(broken);
    }
}

// Progress that goes back across a restart or a trip to the background is reported: a condition
// done and an item got that never reached the folder come back open and never got after a
// restart; an item taken out of the game while it was away is missing on its return. A restart
// and a trip that lose nothing report nothing.
TEST(Invariants, SeeProgressThatGoesBackAcrossARestartOrTheBackground) {
    struct Case {
        const char* name;
        bool restart;
        std::function<void()> fault;  // null: nothing is lost
        std::vector<std::string> reported;
    };
    const std::vector<Case> cases = {
        {"a restart", true, nullptr, {}},
        {"a trip to the background", false, nullptr, {}},
        {"a condition done but not saved, then a restart", true,
         [] { ProgressManager::getInstance()->getCondition(2015)->complate(); },
         {"after a restart: condition 2015 was done and is open again"}},
        {"an item got but not saved, then a restart", true,
         [] { ItemManager::getInstance()->getItem(1006)->obtainItem(); },
         {"after a restart: item 1006 was held and is never got now"}},
        {"an item used before the trip held again after it", false,
         [] { ItemManager::getInstance()->getItem(1002)->reset(); ItemManager::getInstance()->getItem(1002)->obtainItem(); },
         {"after a return from the background: item 1002 was used and is held now"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameSession session;
        ASSERT_TRUE(session.reachTheField());
        ASSERT_TRUE(session.playLines("give 1002\nspend 1002\nexpect item 1002 used\n"));
        Invariants invariants;
        if (!c.restart && c.fault) {
            invariants.beforeLeaving();
            ASSERT_TRUE(session.playLines("background\n"));
            c.fault();
        } else {
            if (c.fault) c.fault();
            invariants.beforeLeaving();
            ASSERT_TRUE(session.playLines(c.restart ? "" : "background\n"));
        }
        std::string how;
        if (c.restart) {
            session.game().restart();
            invariants.restarted();
            how = "after a restart";
        } else {
            ASSERT_TRUE(session.playLines("foreground\n"));
            how = "after a return from the background";
        }
        EXPECT_EQ(invariants.afterComingBack(how), c.reported);
    }
}

// The blocks that the game itself puts up all run out: a spell of waiting clears them.
TEST(Invariants, TimedBlocksRunOutWithinTheQuietSpell) {
    GameSession session;
    ASSERT_TRUE(session.reachTheField());
    GameManager::getInstance()->beginIgnoringInteractionEvents(Invariants::QUIET_SECONDS - 1);
    GameManager::getInstance()->createTouchBlockLayer(Invariants::QUIET_SECONDS - 1);
    Invariants invariants;
    ASSERT_TRUE(session.playLines("wait 1\n"));
    EXPECT_TRUE(mentions(invariants.whenQuiet(), "the shared input block is up"));
    EXPECT_TRUE(mentions(invariants.whenQuiet(), "an input block is left"));
    ASSERT_TRUE(session.playLines("wait 30\n"));
    EXPECT_EQ(invariants.whenQuiet(), std::vector<std::string>());
}

}  // namespace
