// The bed corner and the figures on it: what the bed shows in each run and where its taps lead,
// the sleeping wolf's snore, the grandmother's bonus piece, the basket for the girl and the
// guitar whose string is cut.
#include "HouseFixture.h"
#include "Room/BedGirl.h"
#include "Room/BedGrandmother.h"
#include "Room/BedGuitar.h"
#include "Room/BedView.h"
#include "Room/BedWolf.h"

using namespace room_test;

namespace {

using Bed = HouseFixture;

// Each row sets up a fresh game, opens the bed and follows three taps from it: the bed, the spot
// beside it and the drawer. Rows are compared by the names of the shown nodes, so a prop that
// wrongly stays or vanishes fails the row as much as a wrong target does.
TEST_F(Bed, TheBedShowsTheRunAndItsTapsOpenWhatLiesThere) {
    struct Case {
        const char* name;
        std::vector<int> got, used, done;
        std::string shown;
        const char* bed;    // what a tap on the bed opens ("" nothing)
        const char* touch;  // and a tap beside it
    };
    // Neighbouring rows isolate the conditions. Using 1025 adds the wolf and completing 2019
    // removes it; completing 2002 swaps the guitar for the girl, the hammer and the stake. In the
    // last row 1107 is got, so the stake is gone, and 1049 is used, so the hammer is gone.
    const Case cases[] = {
        {"first visit", {}, {}, {}, "guitar string", "", "BedGuitar"},
        {"wolf asleep", {}, {1025}, {}, "guitar string wolf", "BedWolf", "BedGuitar"},
        {"string cut, wolf gone", {1010}, {1025, 1009}, {2019}, "guitar", "", "BedGuitar"},
        {"after the clear", {1010}, {1025}, {2002, 2019}, "bba_girl hammer stake", "BedGrandmother", "BedGirl"},
        // The grandmother is tested first, so the bed never leads to the wolf in the second run.
        {"after the clear, wolf not gone", {1010}, {1025}, {2002}, "bba_girl hammer stake wolf", "BedGrandmother",
         "BedGirl"},
        {"basket given, piece found", {1010, 1107}, {1025, 1049}, {2002, 2019}, "bba_girl", "BedGrandmother", "BedGirl"},
    };

    for (const Case& c : cases) {
        newGame();
        for (int id : c.got) markGot(id);
        for (int id : c.used) markUsed(id);
        for (int id : c.done) complete(id);
        // The marks are set before create(), so the view is built from the row's state.
        ObjectLayer* bed = open(BedView::create());
        EXPECT_EQ(shownOf(bed, {"bba_girl", "guitar", "string", "hammer", "stake", "wolf"}), c.shown) << c.name;
        tap("@view/bed");
        // An empty target means the tap opened nothing, so the bed itself must still be on top.
        EXPECT_EQ(topName(), *c.bed ? c.bed : "BedView") << c.name;
        // Going back to a fixed depth lands on the bed whether or not the tap opened a view.
        backTo(2);
        tap("@view/touch");
        EXPECT_EQ(topName(), c.touch) << c.name;
        backTo(2);
        tap("@view/drawer");
        EXPECT_EQ(topName(), "BedDrawerView") << c.name;
        backTo(1);
    }
}

TEST_F(Bed, TheWolfSnoresEachTimeItsViewOpens) {
    markUsed(1025);
    open(BedView::create());
    for (int opening = 1; opening <= 2; ++opening) {
        tap("@view/bed");
        ASSERT_EQ(topName(), "BedWolf");
        // The count runs on over both openings: 1 after the first, 2 after the second. A snore
        // played only once per game would fail in the second pass.
        EXPECT_EQ(effects(SoundManager::fileName::SLEEP_MAN), static_cast<size_t>(opening));
        goBack();
    }
}

TEST_F(Bed, TheGrandmothersPieceIsFoundOnceAndStaysFound) {
    complete(2002);
    ObjectLayer* view = open(BedGrandmother::create());
    EXPECT_TRUE(shows(view, "stake"));
    tap("@view/stake");
    EXPECT_EQ(effects(SoundManager::fileName::EAT), 1u);
    driver.advanceSeconds(8);
    EXPECT_TRUE(got(1107));
    home();
    // A newly created view must leave the piece out, which shows that the find is kept in the
    // progress and not just in the old view.
    EXPECT_FALSE(shows(open(BedGrandmother::create()), "stake"));
    // The bed no longer shows it either.
    goBack();
    EXPECT_FALSE(shows(open(BedView::create()), "stake"));
}

TEST_F(Bed, TheBasketGoesToTheGirlForTheToyHammer) {
    complete(2002);
    ObjectLayer* view = open(BedGirl::create());
    EXPECT_EQ(opacity("@view/basket"), 0);
    // No item, or another one: nothing.
    tap("@view/touch");
    use(1041, "@view/touch");
    // Input that stays unblocked shows that neither tap started the exchange.
    EXPECT_FALSE(blocked());
    EXPECT_EQ(effects(SoundManager::fileName::GREATE), 0u);
    use(1049, "@view/touch");
    // The times given to at() below count from here, not from one another.
    clock();
    EXPECT_EQ(effects(SoundManager::fileName::GREATE), 1u);
    EXPECT_TRUE(buttonsHidden());
    at(0.5);
    EXPECT_GT(opacity("@view/basket"), 0);
    at(1.95);
    EXPECT_EQ(opacity("@view/basket"), 255);
    // The basket is fully visible by 1.95 s, yet the items change hands only at 2 s, when input is
    // released.
    EXPECT_FALSE(used(1049));
    EXPECT_FALSE(got(1045));
    expectBlockedUntil(2.0, view);
    EXPECT_TRUE(used(1049));
    EXPECT_TRUE(got(1045));
    closeItemView();
    goBack();
    open(BedGirl::create());
    EXPECT_EQ(opacity("@view/basket"), 255);
}

TEST_F(Bed, TheGuitarPlaysAtMostOnceInTwoSecondsWhileItsStringIsWhole) {
    open(BedGuitar::create());
    EXPECT_EQ(opacity("@view/string"), 255);
    tap("@view/touch");
    driver.advanceSeconds(1);
    tap("@view/touch");
    EXPECT_EQ(effects(SoundManager::fileName::GUITAR), 1u);
    // 1 s + 1.1 s puts this tap 2.1 s after the first strum, just past the two seconds; the tap at
    // 1 s was swallowed.
    driver.advanceSeconds(1.1);
    tap("@view/touch");
    EXPECT_EQ(effects(SoundManager::fileName::GUITAR), 2u);
    // Another item selected plays it as well; it is no use on the guitar.
    driver.advanceSeconds(2.1);
    use(1041, "@view/touch");
    EXPECT_EQ(effects(SoundManager::fileName::GUITAR), 3u);
    EXPECT_FALSE(blocked());
}

TEST_F(Bed, TheNipperCutsTheStringWithoutAStrum) {
    ObjectLayer* view = open(BedGuitar::create());
    use(1009, "@view/touch");
    clock();
    EXPECT_EQ(effects(SoundManager::fileName::GUITAR), 0u);
    EXPECT_TRUE(buttonsHidden());
    at(0.5);
    EXPECT_GT(opacity("@view/action"), 0);
    // The checks at 1.45 s and 1.55 s bracket the cut at 1.5 s, where the string disappears and
    // the scissors sound.
    at(1.45);
    EXPECT_EQ(opacity("@view/string"), 255);
    EXPECT_TRUE(effectTimes(SoundManager::fileName::SCISSORS).empty());
    at(1.55);
    EXPECT_EQ(opacity("@view/string"), 0);
    // This must be an ASSERT, since front() on an empty list is undefined.
    ASSERT_EQ(effectTimes(SoundManager::fileName::SCISSORS).size(), 1u);
    EXPECT_NEAR(effectTimes(SoundManager::fileName::SCISSORS).front(), 1.5, 0.05);
    at(2.45);
    EXPECT_FALSE(used(1009));
    expectBlockedUntil(2.5, view);
    EXPECT_TRUE(used(1009));
    EXPECT_TRUE(got(1010));
    EXPECT_GT(opacity("@view/action"), 0) << "the nipper fades out until 3 s";
    at(3.05);
    EXPECT_EQ(opacity("@view/action"), 0);
    closeItemView();
    tap("@view/touch");
    EXPECT_EQ(effects(SoundManager::fileName::GUITAR), 0u) << "the guitar is silent once cut";
    goBack();
    open(BedGuitar::create());
    // The reopened guitar has to take the cut string from the saved progress, as no animation runs
    // here.
    EXPECT_EQ(opacity("@view/string"), 0);
}

}  // namespace
