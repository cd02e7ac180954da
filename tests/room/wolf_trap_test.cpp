// The wolf in the trap and the bolt close up: the trap view opens the bolt whatever the items;
// a plain tap wobbles the bolt under a short block; the spanner undoes it and, under a dip to
// black, the game is back at the field; a fade that ends after the view has left pops nothing.
#include "RoomFixture.h"
#include "Manager/SoundManager.h"
#include "Room/WolfTrapHand.h"
#include "Room/WolfTrapView.h"

using namespace room_test;

namespace {

struct WolfTrap : RoomFixture {
    void SetUp() override {
        RoomFixture::SetUp();
        play();
    }
    /// The trap view, and the bolt's close up that a tap on it opens.
    void openBolt() {
        open(WolfTrapView::create());
        tap("@view/touch");
        driver.advanceFrames(1);
        ASSERT_EQ(topName(), "WolfTrapHand") << "the trap view opens the bolt";
    }
    static size_t wobbles() { return effects(SoundManager::fileName::WATER_CLOSE); }
};

TEST_F(WolfTrap, TheTrapViewAlwaysOpensTheBolt) {
    struct Case {
        const char* name;
        std::vector<int> used;
        bool secondRun;
    };
    const Case cases[] = {
        {"nothing done", {}, false},
        {"snake gone and spanner held", {1030}, false},
        {"second run", {1030, 1041}, true},
    };
    for (const Case& c : cases) {
        for (int id : c.used) markUsed(id);
        if (c.secondRun) complete(2002);
        ASSERT_NO_FATAL_FAILURE(openBolt());
        EXPECT_EQ(topName(), "WolfTrapHand") << c.name;
        EXPECT_EQ(stackSize(), 3u) << c.name;
        back();
        driver.advanceSeconds(0.2);
        back();
        driver.advanceSeconds(0.2);
        ASSERT_EQ(topName(), "HomeLayer");
    }
}

TEST_F(WolfTrap, APlainTapOnlyWobblesTheBolt) {
    ASSERT_NO_FATAL_FAILURE(openBolt());
    engine::Node* bolt = find("@view/bolt");
    float start = bolt->getRotation();
    struct Case {
        const char* name;
        int selected;
    };
    for (const Case& c : {Case{"no item", 0}, Case{"another item", 1007}}) {
        if (c.selected) {
            hold(c.selected);
            ASSERT_TRUE(select(c.selected));
        }
        size_t before = wobbles();
        clock();
        tap("@view/touch");
        EXPECT_EQ(wobbles(), before + 1) << c.name;
        EXPECT_TRUE(blocked()) << c.name;
        EXPECT_TRUE(buttonsHidden()) << c.name;
        at(0.15);
        EXPECT_GT(bolt->getRotation(), start) << c.name;
        // A tap before the 0.4 s are over is swallowed; the next one wobbles again.
        at(0.35);
        tap("@view/touch");
        EXPECT_EQ(wobbles(), before + 1) << c.name;
        at(0.45);
        EXPECT_FALSE(blocked()) << c.name;
        EXPECT_EQ(bolt->getRotation(), start) << c.name;
        EXPECT_EQ(opacity("@view/bolt"), 255) << c.name;
    }
    EXPECT_EQ(topName(), "WolfTrapHand");
}

TEST_F(WolfTrap, TheSpannerUndoesTheBoltAndTheDarkLeadsBackToTheField) {
    ASSERT_NO_FATAL_FAILURE(openBolt());
    hold(1025);
    ASSERT_TRUE(select(1025));
    clock();
    tap("@view/touch");
    EXPECT_TRUE(used(1025));
    EXPECT_EQ(wobbles(), 0u);
    EXPECT_TRUE(blocked());
    EXPECT_TRUE(buttonsHidden());
    at(1.05);
    EXPECT_EQ(opacity("@view/action"), 255);
    EXPECT_EQ(effects(SoundManager::fileName::SCWREW), 0u);
    at(1.45);
    EXPECT_EQ(opacity("@view/bolt"), 255);
    at(1.55);
    EXPECT_EQ(effects(SoundManager::fileName::SCWREW), 1u);
    at(2.05);
    EXPECT_EQ(opacity("@view/bolt"), 0);
    at(3.05);
    EXPECT_EQ(opacity("@view/action"), 0);
    at(4.45);
    EXPECT_EQ(topName(), "WolfTrapHand");
    EXPECT_EQ(stackSize(), 3u);
    at(4.55);
    EXPECT_EQ(topName(), "HomeLayer");
    EXPECT_EQ(stackSize(), 1u);
    // The field takes no tap until the dark has cleared.
    at(5.95);
    EXPECT_TRUE(blocked());
    tap("@view/front/house");
    EXPECT_EQ(topName(), "HomeLayer");
    at(6.05);
    EXPECT_FALSE(blocked());
    EXPECT_FALSE(buttonsHidden());
    tap("@view/front/house");
    EXPECT_EQ(topName(), "SignView");
}

// Only a view that is still on the stack pops itself and the trap view: had the bolt view gone
// before the dark, the fade's end would otherwise take the trap view with it.
TEST_F(WolfTrap, AFadeThatEndsAfterTheViewHasLeftPopsNothing) {
    ASSERT_NO_FATAL_FAILURE(openBolt());
    hold(1025);
    ASSERT_TRUE(select(1025));
    clock();
    tap("@view/touch");
    at(3.2);  // the dip to black has begun
    game->removeObjectLayer();
    driver.advanceFrames(1);
    ASSERT_EQ(topName(), "WolfTrapView");
    at(4.6);
    EXPECT_EQ(topName(), "WolfTrapView");
    EXPECT_EQ(stackSize(), 2u);
    EXPECT_TRUE(driver.log().contains("after the view has left"));
}

}  // namespace
