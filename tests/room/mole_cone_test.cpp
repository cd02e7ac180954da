// The mole corner: what it shows over the tape, the red roller, the clear, the mole and the toy
// hammer; the cone and the gold coin under it on every opening; the sweet potato traded for the
// pickaxe while the mole is out; and the hammer blow that brings the second bottle, a bonus piece.
#include "RoomFixture.h"
#include "Room/MoleCone.h"
#include "engine/ParticleSystem.h"

using namespace room_test;

namespace {

using ItemId::GOLD_COIN;
using ItemId::SWEET_POTATO;
using ItemId::PICKAXE;
using ItemId::RED_ROLLER;
using ItemId::TOY_HAMMER;
constexpr int BOTTLE = ItemId::CANDY_3;

struct Mole : RoomFixture {
    void SetUp() override {
        RoomFixture::SetUp();
        play();
    }
    struct Flags {
        bool tape, roller, cleared, moleOut, hammer;
    };
    static void apply(const Flags& f) {
        Sign::setTape(f.tape);
        if (f.roller) markUsed(RED_ROLLER);
        if (f.cleared) ProgressManager::getInstance()->getCondition(2002)->complate();
        if (f.moleOut) ProgressManager::getInstance()->getCondition(2011)->complate();
        if (f.hammer) markUsed(TOY_HAMMER);
    }
    static std::string describe(const Flags& f) {
        return std::string("tape ") + (f.tape ? "on" : "off") + ", roller " + (f.roller ? "used" : "not used") +
               (f.cleared ? ", cleared" : "") + (f.moleOut ? ", mole out" : "") + (f.hammer ? ", hammer used" : "");
    }
};

// Every combination of the five flags: the sign shows exactly while the tape is on and the
// painted mark does not count (roller not used, or the story cleared); the car while the roller
// is not used, or the tape is off after the clear.
TEST_F(Mole, TheCornerFollowsTheTapeTheRollerTheClearTheMoleAndTheHammer) {
    for (int bits = 0; bits < 32; ++bits) {
        Flags f{(bits & 1) != 0, (bits & 2) != 0, (bits & 4) != 0, (bits & 8) != 0, (bits & 16) != 0};
        newGame();
        apply(f);
        ObjectLayer* view = MoleCone::create();
        ASSERT_NE(view, nullptr);
        std::string name = describe(f);
        EXPECT_EQ(shows(view, "sign"), f.tape && (!f.roller || f.cleared)) << name;
        EXPECT_EQ(shows(view, "car"), !f.roller || (!f.tape && f.cleared)) << name;
        EXPECT_EQ(shows(view, "mole"), f.moleOut && !f.hammer) << name;
        EXPECT_EQ(shows(view, "no"), !f.moleOut) << name;
        EXPECT_EQ(nodeOf(view, "pickel")->getOpacity(), f.moleOut ? 255 : 0) << name;
        EXPECT_EQ(shows(view, "wine1"), f.cleared && !f.hammer) << name;
        EXPECT_EQ(shows(view, "wine2"), f.hammer) << name;
        EXPECT_FALSE(shows(view, "coin")) << name;
    }
}

TEST_F(Mole, AfterPaintingInTheFirstRunNeitherCarNorSignShows) {
    struct Case {
        const char* name;
        Flags flags;
        bool car, sign;
    };
    const Case cases[] = {
        {"first run, painted", {false, true, false, false, false}, false, false},
        {"tape on, not painted", {true, false, false, false, false}, true, true},
        {"first run, not painted", {false, false, false, false, false}, true, false},
        {"second run, taped", {true, true, true, false, false}, false, true},
        {"second run, tape off", {false, true, true, false, false}, true, false},
    };
    for (const Case& c : cases) {
        newGame();
        apply(c.flags);
        ObjectLayer* view = MoleCone::create();
        EXPECT_EQ(shows(view, "car"), c.car) << c.name;
        EXPECT_EQ(shows(view, "sign"), c.sign) << c.name;
    }
}

TEST_F(Mole, ThePickaxeShowsUntilItIsTradedAndTheSecondBottleUntilFound) {
    complete(2011);
    markGot(PICKAXE);
    ObjectLayer* view = MoleCone::create();
    EXPECT_EQ(nodeOf(view, "pickel")->getOpacity(), 0);
    newGame();
    markUsed(TOY_HAMMER);
    markGot(BOTTLE);
    view = MoleCone::create();
    EXPECT_FALSE(shows(view, "wine2"));
}

// The coin hides under the cone on every opening; the lifted cone shows it while it is not taken
// and takes no second tap.
TEST_F(Mole, TheConeLiftsOnTheCoinOnceAnOpening) {
    open(MoleCone::create());
    EXPECT_FALSE(visible("@view/coin"));
    EXPECT_FALSE(visible("@view/open"));
    EXPECT_TRUE(driver.sight("@view/cone").seen);
    tap("@view/cone");
    EXPECT_TRUE(visible("@view/open"));
    EXPECT_TRUE(visible("@view/coin"));
    // What a player sees: the lifted cone over the resting one, and the coin on top of both.
    EXPECT_TRUE(driver.sight("@view/open").seen) << driver.sight("@view/open").why;
    EXPECT_TRUE(driver.sight("@view/coin").seen) << driver.sight("@view/coin").why;
    EXPECT_FALSE(driver.sight("@view/cone").seen);
    EXPECT_EQ(effects(SoundManager::fileName::BTN_CUTE), 1u);
    tap("@view/cone");
    EXPECT_EQ(effects(SoundManager::fileName::BTN_CUTE), 1u);
    goBack();
    open(MoleCone::create());
    EXPECT_FALSE(visible("@view/coin"));  // not taken, but under the cone again
    tap("@view/cone");
    tap("@view/coin");
    driver.advanceSeconds(0.3);
    EXPECT_TRUE(got(GOLD_COIN));
    closeItemView();
    goBack();
    open(MoleCone::create());
    tap("@view/cone");
    EXPECT_TRUE(visible("@view/open"));
    EXPECT_FALSE(visible("@view/coin"));
}

TEST_F(Mole, TheMoleTradesItsPickaxeForTheSweetPotato) {
    struct Case {
        const char* name;
        bool moleOut;
        bool traded;
    };
    for (const Case& c : {Case{"mole in its hole", false, false}, Case{"mole out", true, true}}) {
        newGame();
        if (c.moleOut) complete(2011);
        play();
        open(MoleCone::create());
        use(SWEET_POTATO, "@view/left");
        clock();
        EXPECT_EQ(blocked(), c.traded) << c.name;
        if (c.traded) {
            at(1.05);
            EXPECT_EQ(opacity("@view/pickel"), 0);
            at(1.95);
            EXPECT_FALSE(used(SWEET_POTATO));
        }
        at(2.05);
        EXPECT_EQ(used(SWEET_POTATO), c.traded) << c.name;
        EXPECT_EQ(got(PICKAXE), c.traded) << c.name;
        EXPECT_FALSE(blocked()) << c.name;
        if (c.traded) closeItemView();
    }
}

// The blow works with or without the mole: the hammer goes at once, the burst and the sound
// play, and from 1 s the mole and the first bottle fade out as the second bottle fades in; the
// bottle is then a bonus piece, and the cone can be lifted again.
TEST_F(Mole, TheHammerBlowBringsTheSecondBottle) {
    for (bool moleOut : {false, true}) {
        newGame();
        complete(2002);
        if (moleOut) complete(2011);
        play();
        ObjectLayer* view = open(MoleCone::create());
        auto* burst = nodeAs<engine::ParticleSystem>(view, "particle");
        ASSERT_NE(burst, nullptr);
        EXPECT_FALSE(burst->isActive());
        tap("@view/cone");
        engine::Audio::getInstance().clearCalls();
        use(TOY_HAMMER, "@view/left");
        clock();
        EXPECT_TRUE(used(TOY_HAMMER));
        EXPECT_TRUE(blocked());
        EXPECT_TRUE(buttonsHidden());
        EXPECT_EQ(effects(SoundManager::fileName::COLLISION), 1u);
        EXPECT_TRUE(burst->isActive());
        EXPECT_EQ(opacity("@view/hammer"), 255);
        EXPECT_FALSE(visible("@view/open"));
        EXPECT_FALSE(visible("@view/wine2"));
        at(0.95);
        EXPECT_EQ(opacity("@view/wine1"), 255);
        at(1.5);
        EXPECT_TRUE(visible("@view/wine2"));
        EXPECT_GT(opacity("@view/wine2"), 0);
        EXPECT_LT(opacity("@view/wine1"), 255);
        at(1.95);
        EXPECT_EQ(opacity("@view/hammer"), 255);
        at(2.05);
        EXPECT_EQ(opacity("@view/wine1"), 0);
        EXPECT_EQ(opacity("@view/mole"), 0);
        EXPECT_EQ(opacity("@view/wine2"), 255);
        EXPECT_LT(opacity("@view/hammer"), 255);  // fading out from 2 s
        at(2.95);
        EXPECT_TRUE(blocked());
        at(3.05);
        EXPECT_EQ(opacity("@view/hammer"), 0);
        EXPECT_FALSE(blocked());
        tap("@view/cone");
        EXPECT_TRUE(visible("@view/open"));
        tap("@view/wine2");
        driver.advanceSeconds(1.5);
        EXPECT_TRUE(got(BOTTLE)) << moleOut;
        driver.advanceSeconds(5);
    }
}

TEST_F(Mole, TheHoleTakesNothingElse) {
    complete(2011);
    open(MoleCone::create());
    for (int other : {0, RED_ROLLER, PICKAXE}) {
        tapWith(other, "@view/left");
        EXPECT_FALSE(blocked()) << other;
        if (other) {
            EXPECT_FALSE(used(other)) << other;
        }
    }
    EXPECT_EQ(opacity("@view/pickel"), 255);
}

}  // namespace
