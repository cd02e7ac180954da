// The well: the fish and the leaf after the clear, water for either empty can by the run, and the
// catch of the fish with its block of 8 s (11 s for the last bonus piece), reported to the bonus
// list by the well itself.
#include "RoomFixture.h"
#include "Overlay/BonusListLayer.h"
#include "Room/Well.h"

using namespace room_test;

namespace {

using ItemId::FISHING_ROD;
constexpr int FISH = ItemId::CANDY_4;

struct WellCorner : RoomFixture {
    void SetUp() override {
        RoomFixture::SetUp();
        play();
    }
    /// The second run with the bonus pieces other than the fish already found.
    void secondRunWith(int found) {
        complete(2002);
        int place = 1101;
        for (int n = 0; n < found; ++n, ++place) {
            if (place == FISH) ++place;
            markGot(place);
        }
    }
};

TEST_F(WellCorner, TheFishAndTheLeafSwimOnlyAfterTheClear) {
    struct Case {
        const char* name;
        bool cleared;
        bool caught;
        bool fish, leaf;
    };
    const Case cases[] = {
        {"first run", false, false, false, false},
        {"second run", true, false, true, true},
        {"fish caught", true, true, false, true},
    };
    for (const Case& c : cases) {
        newGame();
        if (c.cleared) complete(2002);
        if (c.caught) markGot(FISH);
        ObjectLayer* view = Well::create();
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(shows(view, "fish"), c.fish) << c.name;
        EXPECT_EQ(shows(view, "leaf"), c.leaf) << c.name;
    }
}

// Which full can comes up follows the run, not the can lowered.
TEST_F(WellCorner, EitherEmptyCanComesUpFullByTheRun) {
    struct Case {
        int can;
        bool cleared;
        int full;
    };
    const Case cases[] = {{1016, false, 1017}, {1043, false, 1017}, {1016, true, 1044}, {1043, true, 1044}};
    for (const Case& c : cases) {
        newGame();
        if (c.cleared) complete(2002);
        play();
        open(Well::create());
        use(c.can, "@view/touch");
        EXPECT_TRUE(used(c.can)) << c.can;
        EXPECT_TRUE(got(c.full)) << c.can << " " << c.cleared;
        EXPECT_FALSE(got(c.full == 1017 ? 1044 : 1017)) << c.can;
        EXPECT_EQ(effects(SoundManager::fileName::FISHING_FINISH), 1u);
        EXPECT_FALSE(blocked());
        closeItemView();
    }
}

TEST_F(WellCorner, TheWellTakesNothingElse) {
    open(Well::create());
    for (int other : {0, 1017, 1036}) {
        tapWith(other, "@view/touch");
        EXPECT_FALSE(blocked()) << other;
        if (other) {
            EXPECT_FALSE(used(other)) << other;
        }
    }
    EXPECT_EQ(effects(SoundManager::fileName::FISHING_FINISH), 0u);
    EXPECT_EQ(effects(SoundManager::fileName::GREATE), 0u);
}

TEST_F(WellCorner, TheCatchTakesTheRodAndReportsTheFish) {
    secondRunWith(3);
    play();
    ObjectLayer* well = open(Well::create());
    use(FISHING_ROD, "@view/touch");
    clock();
    EXPECT_EQ(effects(SoundManager::fileName::GREATE), 1u);
    EXPECT_TRUE(blocked());
    EXPECT_TRUE(buttonsHidden());
    at(1.05);
    EXPECT_EQ(opacity("@view/action"), 255);
    at(1.95);
    EXPECT_FALSE(used(FISHING_ROD));
    EXPECT_EQ(effects(SoundManager::fileName::FISHING_FINISH), 0u);
    at(2.05);
    EXPECT_TRUE(used(FISHING_ROD));
    EXPECT_EQ(effects(SoundManager::fileName::FISHING_FINISH), 1u);
    at(2.25);
    EXPECT_EQ(opacity("@view/action"), 0);
    EXPECT_EQ(opacity("@view/fish"), 0);
    at(2.95);
    EXPECT_FALSE(got(FISH));
    at(3.05);
    EXPECT_TRUE(got(FISH));
    EXPECT_EQ(BonusListLayer::getGingerCount(), 4);
    at(10);
    EXPECT_EQ(top(), well);
    EXPECT_FALSE(blocked());
    goBack();
    EXPECT_FALSE(shows(open(Well::create()), "fish"));
}

// The catch covers 8 s, or 11 s when it is the last find (seven pieces held). The bonus list
// gives input back when its own animation ends, earlier; the well still takes nothing until its
// cover is over. The last find goes on to the clear scene.
TEST_F(WellCorner, TheCatchCoversEightSecondsOrElevenForTheLastFind) {
    secondRunWith(6);
    play();
    open(Well::create());
    use(FISHING_ROD, "@view/touch");
    clock();
    at(7.6);
    EXPECT_FALSE(blocked());
    hold(1043);
    ASSERT_TRUE(select(1043));
    at(7.95);
    tap("@view/touch");
    EXPECT_FALSE(used(1043));
    at(8.05);
    tap("@view/touch");
    EXPECT_TRUE(used(1043));
    EXPECT_TRUE(got(1044));
    closeItemView();

    newGame();
    secondRunWith(7);
    play();
    engine::Vector<ObjectLayer*> held;  // read after the scene change has begun
    held.pushBack(open(Well::create()));
    use(FISHING_ROD, "@view/touch");
    clock();
    at(3.05);
    EXPECT_EQ(BonusListLayer::getGingerCount(), 8);
    at(8.05);
    EXPECT_TRUE(held.front()->areTargetsHeld());
    at(10.95);
    EXPECT_EQ(SceneManager::getInstance()->currentScene->getTypeName(), "ClearScene");
}

// The rod stays selected for 2 s: a second tap in that time, even if the input block has been
// lifted by something else, starts no second catch.
TEST_F(WellCorner, ASecondTapDuringTheCatchChangesNothing) {
    secondRunWith(2);
    play();
    open(Well::create());
    use(FISHING_ROD, "@view/touch");
    clock();
    at(0.5);
    GameManager::getInstance()->endIgnoringInteractionEvents();
    ASSERT_FALSE(blocked());
    tap("@view/touch");
    at(1.0);
    EXPECT_EQ(effects(SoundManager::fileName::GREATE), 1u);
    at(6);
    EXPECT_EQ(effects(SoundManager::fileName::FISHING_FINISH), 1u);
    EXPECT_EQ(BonusListLayer::getGingerCount(), 3);
}

}  // namespace
