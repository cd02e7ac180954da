// The chopping block, the tent, the cardboard box and the bone: what each shows, which item it
// takes (and when the item goes), the refusals, and that every timed use holds input exactly as
// long as it says.
#include "RoomFixture.h"
#include "Manager/Story.h"
#include "Room/Bone.h"
#include "Room/Cardboard.h"
#include "Room/Tent.h"
#include "Room/WoodView.h"
#include "engine/ParticleSystem.h"

using namespace room_test;

namespace {

// play() runs before each test, so views open over a running game. Tests that loop over cases call
// newGame() themselves, so no case inherits items or progress from the one before.
struct Views : RoomFixture {
    void SetUp() override {
        RoomFixture::SetUp();
        play();
    }
};

TEST_F(Views, TheAxJerksAtAnyTapButTheOilsAndTakesNoSecondTap) {
    ObjectLayer* view = open(WoodView::create());
    engine::Node* ax = nodeOf(view, "ax");
    // Item 0 means an empty hand; 1033 stands for a selected item that is not the oil (1021). Both
    // rounds must give the same jerk, so holding the wrong thing is no refusal here.
    for (int item : {0, 1033}) {
        // Without this the selection could carry over and the empty-handed round would not be
        // empty-handed.
        ItemManager::getInstance()->resetCurrentItemType();
        if (item) {
            hold(item);
            select(item);
        }
        engine::Audio::getInstance().clearCalls();
        tap("@view/touch");
        EXPECT_FALSE(shows(view, "touch"));
        EXPECT_EQ(effects(SoundManager::fileName::DIAL_LONG), 1u);
        tap("@view/touch");  // hidden during the jerk
        EXPECT_EQ(effects(SoundManager::fileName::DIAL_LONG), 1u);
        // At 0.3 s the ax is caught in mid-swing; at 0.85 s it must rest at exactly 0 with the
        // touch area back, which also lets the second round start from the same state.
        driver.advanceSeconds(0.3);
        EXPECT_NE(ax->getRotation(), 0.0f);
        driver.advanceSeconds(0.55);
        EXPECT_TRUE(shows(view, "touch"));
        EXPECT_EQ(ax->getRotation(), 0.0f);
        EXPECT_FALSE(blocked());  // the jerk blocks nothing
    }
}

// The oil at work fades in over a second, stays a second and fades out over a second; the ax stays
// until 3 s and fades out over the last second.
TEST_F(Views, TheOilAtWorkFadesInAndOutAndTheAxFadesAtTheEnd) {
    open(WoodView::create());
    EXPECT_EQ(opacity("@view/action"), 0);
    use(1021, "@view/touch");
    clock();
    // Times count from clock(). The rows are grouped by picture, not by time: the ax's first row
    // goes back to 1.0 s after the action's 3.05 s. Halfway through a fade is 255 / 2, about 128.
    // At 3.95 s a twentieth of the ax's fade is left, about 13, which lies within 10 ± 10.
    expectLooks({
        {0.5, "@view/action", 128, 6}, {1.0, "@view/action", 255}, {1.95, "@view/action", 255},
        {2.5, "@view/action", 128, 6}, {3.05, "@view/action", 0},  {1.0, "@view/ax", 255},
        {2.95, "@view/ax", 255},        {3.5, "@view/ax", 128, 6},  {3.95, "@view/ax", 10, 10},
    });
}

TEST_F(Views, TheOilFreesTheAxAtTheEndOfFourSeconds) {
    ObjectLayer* view = open(WoodView::create());
    use(1021, "@view/touch");
    clock();
    EXPECT_EQ(effects(SoundManager::fileName::GREATE), 1u);
    EXPECT_TRUE(buttonsHidden());
    // Unlike the cans and the cutter, which count as used at the tap, the oil is spent only when
    // the ax comes free, together with the gain of 1031.
    at(3.9);
    EXPECT_FALSE(used(1021));
    EXPECT_FALSE(got(1031));
    expectBlockedUntil(4.0, view);
    EXPECT_TRUE(used(1021));
    EXPECT_TRUE(got(1031));
    EXPECT_FALSE(shows(view, "ax"));
    // The view of the item just gained has to go first; otherwise the silent tap below could pass
    // merely because it never reached the block.
    closeItemView();
    engine::Audio::getInstance().clearCalls();
    tap("@view/touch");  // nothing left to jerk
    EXPECT_EQ(effects(SoundManager::fileName::DIAL_LONG), 0u);
    goBack();
    // A newly created view must work out from the saved progress that the ax is gone.
    EXPECT_FALSE(shows(open(WoodView::create()), "ax"));
}

// The ids in used and the run2 flag set the progress up before the view is created; the remaining
// fields are what the view must show for it.
struct FireCase {
    const char* name;
    std::vector<int> used;
    bool run2;
    bool burning;
    bool glueTakeable;
    bool pieceShown;
    bool pieceTakeable;
};

// The bond follows the watering can, not the flames: in the "second run" row the fire burns again,
// yet the bond stays takeable because 1017 was poured. The piece needs the second run to be seen
// and 1044 poured to be taken.
TEST_F(Views, TheFireBurnsUntilTheCanItWaitsForIsPoured) {
    const FireCase cases[] = {
        {"first run", {}, false, true, false, false, false},
        {"watering can poured", {1017}, false, false, true, false, false},
        {"second run", {1017}, true, true, true, true, false},
        {"paint can poured", {1017, 1044}, true, false, true, true, true},
        {"second run, watering can kept", {}, true, true, false, true, false},
    };
    for (const FireCase& c : cases) {
        newGame();
        for (int id : c.used) markUsed(id);
        if (c.run2) complete(2002);
        engine::Audio::getInstance().clearCalls();
        ObjectLayer* view = open(Tent::create());
        EXPECT_EQ(nodeAs<engine::ParticleSystem>(view, "fire")->isActive(), c.burning) << c.name;
        driver.advanceSeconds(2.05);
        // One crackle a second, the first at once: 0, 1 and 2 s make three within 2.05 s.
        EXPECT_EQ(effects(SoundManager::fileName::BONFIRE), c.burning ? 3u : 0u) << c.name;
        auto* bond = nodeAs<engine::Widget>(view, "bond");
        auto* piece = nodeAs<engine::Widget>(view, "hamburger");
        EXPECT_TRUE(bond->isVisible()) << c.name;
        EXPECT_EQ(bond->isTouchEnabled(), c.glueTakeable) << c.name;
        EXPECT_EQ(piece->isVisible(), c.pieceShown) << c.name;
        EXPECT_EQ(piece->isTouchEnabled(), c.pieceTakeable) << c.name;
        // Refreshing again starts no second crackle.
        view->loadLayer();
        view->loadLayer();
        engine::Audio::getInstance().clearCalls();
        driver.advanceSeconds(2.05);
        // The next 2.05 s hold only the crackles at 3 and 4 s. If loadLayer() started another
        // series each time, the count would exceed two.
        EXPECT_EQ(effects(SoundManager::fileName::BONFIRE), c.burning ? 2u : 0u) << c.name;
        goBack();
    }
}

TEST_F(Views, TheWateringCanPutsTheFireOutInFourSeconds) {
    ObjectLayer* view = open(Tent::create());
    hold(1017);
    select(1017);
    // Drops the crackles heard since the view opened, so the counts below start at the tap.
    engine::Audio::getInstance().clearCalls();
    tap("@view/touch");
    clock();
    EXPECT_TRUE(used(1017));  // taken at the tap
    at(1.9);
    EXPECT_GE(effects(SoundManager::fileName::BONFIRE), 1u);
    at(2.1);
    EXPECT_TRUE(nodeAs<engine::ParticleSystem>(view, "jolo_particle")->isActive());
    // The count is taken just after the crackle's end and compared 1.8 s later; at one a second, a
    // crackle still running would have added at least one by then.
    size_t crackles = effects(SoundManager::fileName::BONFIRE);
    at(3.9);
    EXPECT_EQ(effects(SoundManager::fileName::BONFIRE), crackles);  // the crackle stopped at 2 s
    ASSERT_EQ(effectTimes(SoundManager::fileName::FUSE).size(), 1u);
    EXPECT_NEAR(effectTimes(SoundManager::fileName::FUSE)[0], 3.0, 0.05);
    // Sound and picture end apart: the crackle stops at 2 s, while the flames last until 4 s.
    EXPECT_TRUE(nodeAs<engine::ParticleSystem>(view, "fire")->isActive());
    at(4.05);
    EXPECT_FALSE(nodeAs<engine::ParticleSystem>(view, "fire")->isActive());
    EXPECT_FALSE(nodeAs<engine::ParticleSystem>(view, "jolo_particle")->isActive());
    // Input is held half a second beyond the end of the flames. The bond must then answer in this
    // same view, without reopening it.
    expectBlockedUntil(4.5, view);
    tap("@view/bond");
    driver.advanceSeconds(0.3);
    EXPECT_TRUE(got(1035));
}

TEST_F(Views, ThePaintCanPutsTheSecondFireOutAndFreesTheBonusPiece) {
    // Both lines are needed: the fire waits for the paint can only when the watering can has been
    // poured and 2002 is complete. With either missing, 1044 is refused.
    markUsed(1017);
    complete(2002);
    ObjectLayer* view = open(Tent::create());
    engine::Audio::getInstance().clearCalls();
    use(1044, "@view/touch");
    clock();
    EXPECT_TRUE(used(1044));
    at(2.4);
    EXPECT_TRUE(nodeAs<engine::ParticleSystem>(view, "fire")->isActive());
    at(2.6);
    EXPECT_FALSE(nodeAs<engine::ParticleSystem>(view, "fire")->isActive());
    ASSERT_EQ(effectTimes(SoundManager::fileName::WATER_SPLASH).size(), 1u);
    EXPECT_NEAR(effectTimes(SoundManager::fileName::WATER_SPLASH)[0], 2.5, 0.05);
    expectBlockedUntil(3.5, view);
    tap("@view/hamburger");
    driver.advanceSeconds(1.5);
    EXPECT_TRUE(got(1108));
}

// The can that pours fades in over the fire for a second, tilts upright from 1.5 s to 2 s, pours
// (2 s, or half a second in the second run) and fades out over a second, one second after the
// pour ends; the other can never shows.
TEST_F(Views, TheCanThatPoursFadesInTiltsAndFadesOutWhileTheOtherStaysUnseen) {
    struct Case {
        const char* name;
        bool run2;
        int can;
        const char* pours;
        const char* unseen;
        // Seconds from the tap to the end of the pour, which starts at 2 s: 2 + 2 = 4.0 for the
        // watering can, 2 + 0.5 = 2.5 for the paint can.
        double pourEnds;
    };
    const Case cases[] = {
        {"the watering can, first run", false, 1017, "@view/jolo", "@view/paint", 4.0},
        {"the paint can, second run", true, 1044, "@view/paint", "@view/jolo", 2.5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        newGame();
        if (c.run2) {
            markUsed(1017);
            complete(2002);
        }
        play();
        open(Tent::create());
        engine::Node* can = find(c.pours);
        ASSERT_NE(can, nullptr);
        float tilted = can->getRotation();
        // With a starting angle of 0 the upright check at the end would pass even if the can never
        // turned.
        ASSERT_NE(tilted, 0.0f) << "the scene file gives the can a starting angle";
        EXPECT_EQ(opacity(c.pours), 0);
        EXPECT_EQ(opacity(c.unseen), 0);
        use(c.can, "@view/touch");
        clock();
        // For the watering can this is 5.0, so it is still full at 4.95 s, half gone at 5.5 s and
        // out of sight by 6.05 s; for the paint can the same points are 3.45, 4.0 and 4.55 s. Both
        // fades outlast the hold on input.
        double fadeOut = c.pourEnds + 1;
        std::vector<Look> looks = {
            {0.5, c.pours, 128, 6},        {1.0, c.pours, 255},          {1.5, c.pours, 255},
            {fadeOut - 0.05, c.pours, 255}, {fadeOut + 0.5, c.pours, 128, 6}, {fadeOut + 1.05, c.pours, 0},
        };
        // Samples the other can during the fade in, the pour and the fade out, so a mix-up of the
        // two would show at whichever stage it happened.
        for (double t : {0.5, 1.0, 2.0, c.pourEnds, fadeOut + 0.5, fadeOut + 1.05}) looks.push_back({t, c.unseen, 0});
        expectLooks(looks);
        EXPECT_FLOAT_EQ(can->getRotation(), 0) << "upright once it has poured";
        goBack();
    }
}

TEST_F(Views, TheCanTiltsUprightBetweenOneAndAHalfAndTwoSeconds) {
    ObjectLayer* view = open(Tent::create());
    engine::Node* can = nodeOf(view, "jolo");
    float tilted = can->getRotation();
    use(1017, "@view/touch");
    clock();
    at(1.45);
    EXPECT_FLOAT_EQ(can->getRotation(), tilted);
    at(1.55);
    // Less-than means "more tilted" only because the starting angle is negative. From -30, for
    // example, a tenth of the turn leaves -27, which is below -15.
    EXPECT_LT(can->getRotation(), tilted / 2) << "still more than half tilted";
    at(1.75);
    // 1.75 s is the middle of the half-second turn, so half the angle is left, give or take 2
    // degrees.
    EXPECT_NEAR(can->getRotation(), tilted / 2, 2.0f);
    at(2.0);
    EXPECT_FLOAT_EQ(can->getRotation(), 0);
    EXPECT_TRUE(nodeAs<engine::ParticleSystem>(view, "jolo_particle")->isActive()) << "and pours at once";
}

// The fire takes only the can it still waits for, and nothing once it is out.
TEST_F(Views, TheFireRefusesACanItDoesNotWaitFor) {
    struct Case {
        const char* name;
        std::vector<int> used;
        bool run2;
        int can;
        bool taken;
    };
    // The order of the cans holds across runs: even in the second run the fire wants 1017 first if
    // it was never poured, so 1044 is refused there and 1017 accepted.
    const Case cases[] = {
        {"paint can before the clear", {}, false, 1044, false},
        {"paint can on a dead fire", {1017}, false, 1044, false},
        {"paint can while the watering can is awaited", {}, true, 1044, false},
        {"watering can, second run, not poured before", {}, true, 1017, true},
    };
    for (const Case& c : cases) {
        newGame();
        for (int id : c.used) markUsed(id);
        if (c.run2) complete(2002);
        play();  // a fresh bar
        ObjectLayer* view = open(Tent::create());
        use(c.can, "@view/touch");
        // Can be read right after the tap, since an accepted can is marked used and input blocked
        // at once; a refused one must do neither.
        EXPECT_EQ(used(c.can), c.taken) << c.name;
        EXPECT_EQ(blocked(), c.taken) << c.name;
        // Longer than the 4.5 s the watering can holds input, so an accepted pour has finished
        // before the flames are compared.
        driver.advanceSeconds(5);
        // The expected value comes from Story, not from the table, because the last row changes
        // the progress: second run with 1017 used is a state in which the fire burns again, now
        // for the paint can.
        EXPECT_EQ(nodeAs<engine::ParticleSystem>(view, "fire")->isActive(), Story::isFireBurning()) << c.name;
        goBack();
    }
}

TEST_F(Views, TheCutterOpensTheBoxOnTheStake) {
    ObjectLayer* view = open(Cardboard::create());
    EXPECT_FALSE(shows(view, "open"));
    EXPECT_FALSE(shows(view, "item"));
    tap("@view/touch");  // no cutter: nothing
    EXPECT_FALSE(blocked());
    engine::Audio::getInstance().clearCalls();
    // The cutter is spent at the tap, its sound comes at 2 s, and the box opens only at 4 s, when
    // input returns.
    use(1033, "@view/touch");
    clock();
    EXPECT_TRUE(used(1033));
    at(1.9);
    EXPECT_TRUE(effectTimes(SoundManager::fileName::CUTTER).empty());
    at(2.1);
    EXPECT_EQ(effectTimes(SoundManager::fileName::CUTTER).size(), 1u);
    at(3.9);
    EXPECT_FALSE(shows(view, "open"));
    expectBlockedUntil(4.0, view);
    EXPECT_TRUE(shows(view, "open"));
    EXPECT_TRUE(shows(view, "item"));
    EXPECT_EQ(effects(SoundManager::fileName::DOOR_CLOSE_LIGHT), 1u);
    // The cutter's picture has to end its movement at exactly this spot.
    EXPECT_EQ(nodeOf(view, "action")->getPosition(), engine::Vec2(357, 574));
    tap("@view/item");
    driver.advanceSeconds(0.3);
    EXPECT_TRUE(got(1007));
    closeItemView();
    goBack();
    // The open box and the taken item must both survive leaving the view, so the item cannot be
    // collected twice.
    ObjectLayer* again = open(Cardboard::create());
    EXPECT_TRUE(shows(again, "open"));
    EXPECT_FALSE(shows(again, "item"));
}

TEST_F(Views, TheBoneIsAStillPicture) {
    ObjectLayer* view = open(Bone::create());
    ASSERT_NE(view, nullptr);
    EXPECT_NE(nodeOf(view, "bones"), nullptr);
    // Neither picture may open a view or block input, so the same view must still be on top after
    // both taps.
    tap("@view/bones");
    tap("@view/front");
    EXPECT_EQ(top(), view);
    EXPECT_FALSE(blocked());
    goBack();
    EXPECT_EQ(topName(), "HomeLayer");
}

}  // namespace
