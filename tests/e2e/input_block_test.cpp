// The shared input block as the player meets it on the field: a timer ends whatever shared block
// is up when it fires, even one that a later request began and asked to last longer.
#include <gtest/gtest.h>

#include "GameSession.h"
#include "Manager/GameManager.h"
#include "Manager/SceneManager.h"
#include "Screen/GameScene.h"

namespace {

struct SharedBlock : ::testing::Test {
    e2e::GameSession session;
    GameScene* game = nullptr;
    double start = 0;

    void SetUp() override {
        ASSERT_TRUE(session.reachTheField());
        game = SceneManager::getInstance()->getGameScene();
        ASSERT_NE(game, nullptr);
        start = session.driver().time();
    }
    /// Whether a tap on the field reaches the game scene now.
    bool tapGetsThrough() {
        const int before = game->getTouchCount();
        EXPECT_TRUE(session.playLines("tap 320 500\n"));
        return game->getTouchCount() == before + 1;
    }
    void at(double t) { session.driver().advanceSeconds(start + t - session.driver().time()); }
};

TEST_F(SharedBlock, AnEarlierTimerEndsABlockThatALaterRequestBegan) {
    GameManager* gm = GameManager::getInstance();
    gm->beginIgnoringInteractionEvents(2.0f);
    at(0.5);
    EXPECT_FALSE(tapGetsThrough());
    gm->endIgnoringInteractionEvents();
    at(1.0);
    // A new block for 5 s: the 2 s timer, still pending, ends it at 2 s.
    gm->beginIgnoringInteractionEvents(5.0f);
    at(1.9);
    EXPECT_TRUE(gm->isIgnoringInteractionEvents());
    EXPECT_FALSE(tapGetsThrough());
    at(2.1);
    EXPECT_FALSE(gm->isIgnoringInteractionEvents());
    EXPECT_TRUE(tapGetsThrough());
    // Its own timer, at 6 s, finds no block and leaves a later one alone until then.
    at(5.0);
    gm->beginIgnoringInteractionEvents();
    at(5.9);
    EXPECT_TRUE(gm->isIgnoringInteractionEvents());
    at(6.1);
    EXPECT_FALSE(gm->isIgnoringInteractionEvents());
    EXPECT_TRUE(tapGetsThrough());
}

}  // namespace
