// The trap: what it shows over the stake, the spanners and the second run; the stake under its
// block; the closed trap's rattle; the second spanner opening it on the bonus piece.
#include "RoomFixture.h"
#include "Manager/SoundManager.h"
#include "Room/Trap.h"

using namespace room_test;

namespace {

// The rattle count is a running total, so a test compares totals (0, then 1, then 2) instead of
// expecting a fresh count after each tap.
struct TrapView : RoomFixture {
    void SetUp() override {
        RoomFixture::SetUp();
        play();
    }
    Trap* openTrap() { return open(Trap::create()); }
    static size_t rattles() { return effects(SoundManager::fileName::WATER_CLOSE); }
};

TEST_F(TrapView, ShowsTheStakeTheClosedTrapAndTheBonusPieceFromTheGameState) {
    struct Case {
        const char* name;
        std::vector<int> used;
        std::vector<int> got;
        bool secondRun;
        bool closed;
        bool cake;
        // The stake is checked by opacity, 0 or 255, while the trap, bolt and cake are checked by
        // visibility.
        int stake;
    };
    // The rows build on each other: the loop never starts a new game, so items marked for one row
    // stay marked for the next. Each row therefore has to contain everything set by the rows above
    // it; moving "second run" to the top, for instance, would leave the trap closed in "nothing
    // done".
    const Case cases[] = {
        {"nothing done", {}, {}, false, false, false, 0},
        {"stake set", {1007}, {}, false, false, false, 255},
        {"wolf freed", {1007, 1025}, {}, false, false, false, 0},
        {"second run", {1007, 1025}, {}, true, true, false, 0},
        {"second spanner used", {1007, 1025, 1051}, {}, true, false, true, 0},
        {"bonus piece found", {1007, 1025, 1051}, {1105}, true, false, false, 0},
    };
    for (const Case& c : cases) {
        for (int id : c.used) markUsed(id);
        for (int id : c.got) markGot(id);
        if (c.secondRun) complete(2002);
        openTrap();
        EXPECT_EQ(visible("@view/close"), c.closed) << c.name;
        EXPECT_EQ(visible("@view/bolt"), c.closed) << c.name;
        EXPECT_EQ(visible("@view/cake"), c.cake) << c.name;
        EXPECT_EQ(opacity("@view/stake"), c.stake) << c.name;
        leave();
    }
}

TEST_F(TrapView, TheStakeFadesInUnderItsBlockAndStays) {
    openTrap();
    hold(1007);
    ASSERT_TRUE(select(1007));
    clock();
    tap("@view/touch");
    EXPECT_TRUE(used(1007));
    EXPECT_TRUE(blocked());
    EXPECT_TRUE(buttonsHidden());
    // Still inside the one-second block, so the back tap is swallowed and the view stays on top.
    at(0.95);
    back();
    EXPECT_EQ(topName(), "Trap");
    at(1.05);
    EXPECT_FALSE(blocked());
    EXPECT_EQ(opacity("@view/stake"), 255);
    leave();
    // A newly created view has no fade behind it, so full opacity here has to come from the used
    // mark of 1007.
    openTrap();
    EXPECT_EQ(opacity("@view/stake"), 255);
}

TEST_F(TrapView, APlainTapRattlesOnlyTheClosedTrap) {
    openTrap();
    tap("@view/touch");
    EXPECT_EQ(rattles(), 0u);
    EXPECT_FALSE(blocked());
    leave();

    // Completing 2002 is what closes the trap; the first half ran without it, so the same tap was
    // silent there.
    complete(2002);
    openTrap();
    engine::Node* bolt = find("@view/bolt");
    float start = bolt->getRotation();
    clock();
    tap("@view/touch");
    EXPECT_EQ(rattles(), 1u);
    EXPECT_TRUE(blocked());
    EXPECT_TRUE(buttonsHidden());
    at(0.15);
    EXPECT_LT(bolt->getRotation(), start);
    // The block ends between 0.75 and 0.85 s: this tap must add no rattle, and the one after the
    // block must add exactly one.
    at(0.75);
    tap("@view/touch");
    EXPECT_EQ(rattles(), 1u);
    at(0.85);
    EXPECT_FALSE(blocked());
    EXPECT_EQ(bolt->getRotation(), start);
    tap("@view/touch");
    EXPECT_EQ(rattles(), 2u);
}

TEST_F(TrapView, TheSecondSpannerOpensTheTrapOnTheBonusPiece) {
    markUsed(1007);
    markUsed(1025);
    complete(2002);
    openTrap();
    hold(1051);
    ASSERT_TRUE(select(1051));
    clock();
    tap("@view/touch");
    // The spanner counts as used from the tap itself, three seconds before the trap opens.
    EXPECT_TRUE(used(1051));
    // The trap is closed here, so a plain tap would rattle; using the spanner replaces that
    // rattle.
    EXPECT_EQ(rattles(), 0u);
    EXPECT_TRUE(blocked());
    EXPECT_TRUE(buttonsHidden());
    at(1.05);
    EXPECT_EQ(opacity("@view/action"), 255);
    at(1.45);
    EXPECT_EQ(effects(SoundManager::fileName::SCWREW), 0u);
    at(1.55);
    EXPECT_EQ(effects(SoundManager::fileName::SCWREW), 1u);
    at(2.05);
    EXPECT_EQ(opacity("@view/bolt"), 0);
    // The bolt has already faded, but the closed trap and the cake swap only at 3 s, so 2.95 and
    // 3.05 bracket the change.
    at(2.95);
    EXPECT_FALSE(visible("@view/cake"));
    EXPECT_TRUE(visible("@view/close"));
    EXPECT_TRUE(blocked());
    back();
    EXPECT_EQ(topName(), "Trap");
    at(3.05);
    EXPECT_TRUE(visible("@view/cake"));
    EXPECT_FALSE(visible("@view/close"));
    EXPECT_FALSE(visible("@view/bolt"));
    EXPECT_EQ(effects(SoundManager::fileName::OPEN_RANGE), 1u);
    EXPECT_FALSE(blocked());
    tap("@view/cake");
    driver.advanceSeconds(12);
    EXPECT_TRUE(got(1105));
    leave();
    // With 1105 found, the reopened view matches the last row of the state table: neither cake nor
    // closed trap.
    openTrap();
    EXPECT_FALSE(visible("@view/cake"));
    EXPECT_FALSE(visible("@view/close"));
}

// What the player sees of the undoing: the spanner at work fades in over a second, stays a second
// and fades out over a second; the bolt fades out from 1.5 s to 2 s; the trap opens at 3 s.
TEST_F(TrapView, TheSpannerAtWorkFadesInAndOutAndTheBoltFadesAway) {
    markUsed(1007);
    markUsed(1025);
    complete(2002);
    openTrap();
    EXPECT_EQ(opacity("@view/action"), 0);
    EXPECT_EQ(opacity("@view/bolt"), 255);
    hold(1051);
    ASSERT_TRUE(select(1051));
    tap("@view/touch");
    clock();
    // Rows are grouped by node, not sorted by time. A fade is about 128 at its midpoint: 0.5 s and
    // 2.5 s for the spanner, 1.75 s for the bolt. The bolt's fade takes half as long, so the same
    // timing error shifts its opacity twice as far, and its tolerance is 10 instead of 6.
    expectLooks({
        {0.5, "@view/action", 128, 6}, {1.0, "@view/action", 255},   {1.95, "@view/action", 255},
        {2.5, "@view/action", 128, 6}, {3.05, "@view/action", 0},    {1.45, "@view/bolt", 255},
        {1.75, "@view/bolt", 128, 10}, {2.05, "@view/bolt", 0},       {2.95, "@view/bolt", 0},
    });
    // 1007 is used too, but the used 1025 keeps the stake hidden.
    EXPECT_EQ(opacity("@view/stake"), 0) << "the stake stays out of the picture";
    driver.advanceSeconds(2);
    EXPECT_EQ(opacity("@view/action"), 0) << "and stays gone";
}

TEST_F(TrapView, OtherItemsDoNothing) {
    // The trap must be closed for this check, because an open one gives no rattle and the tap
    // would leave nothing to count.
    complete(2002);
    openTrap();
    hold(1025);
    ASSERT_TRUE(select(1025));
    tap("@view/touch");
    // The first spanner is no use here: the tap is a plain rattle.
    EXPECT_FALSE(used(1025));
    EXPECT_EQ(rattles(), 1u);
    EXPECT_EQ(effects(SoundManager::fileName::SCWREW), 0u);
}

}  // namespace
