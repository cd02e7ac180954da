// The random player's invariants catch what they are there to catch: each fault below, made on
// purpose on a game in play, is reported, and a game left alone is clean.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>
#include "GameSession.h"
#include "Invariants.h"
#include "Manager/GameManager.h"
#include "Manager/ItemManager.h"
#include "Manager/SceneManager.h"
#include "Overlay/ItemListLayer.h"
#include "Screen/GameScene.h"
#include "engine/Log.h"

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
