// The dustbin: the cat's scare on every tap before the fish (always back to the resting
// picture), the fish and the bone under a dip to black, the second run's lid and its bonus piece,
// the box, and the tablet layout.
#include "RoomFixture.h"
#include "Manager/SoundManager.h"
#include "Room/TrashView.h"
#include "engine/ImageView.h"

using namespace room_test;

namespace {

struct Dustbin : RoomFixture {
    void SetUp() override {
        RoomFixture::SetUp();
        play();
    }
    TrashView* openBin() { return open(TrashView::create()); }
    engine::Node* front() { return top()->getDirectionList().front(); }
    static size_t lifts() { return effects(SoundManager::fileName::DOOR_CLOSE_LIGHT); }
    static size_t opens() { return effects(SoundManager::fileName::DOOR_OPEN_LIGHT); }
};

// In either run, until the cat has had the fish, a tap on the bin is the scare, never the lid.
TEST_F(Dustbin, BeforeTheFishEveryTapOnTheBinIsTheCatsScare) {
    for (bool secondRun : {false, true}) {
        SCOPED_TRACE(secondRun ? "second run" : "first run");
        newGame();
        if (secondRun) complete(2002);
        play();
        engine::Audio::getInstance().clearCalls();
        openBin();
        engine::Vec2 rest = front()->getPosition();
        float scale = front()->getScale();
        for (int scare = 1; scare <= 2; ++scare) {
            clock();
            tap("@view/trash");
            EXPECT_TRUE(visible("@view/half_open"));
            EXPECT_EQ(lifts(), static_cast<size_t>(scare));
            EXPECT_TRUE(blocked());
            EXPECT_TRUE(buttonsHidden());
            at(0.45);
            EXPECT_FLOAT_EQ(front()->getScale(), scale);
            at(2.45);
            EXPECT_EQ(effects(SoundManager::fileName::CAT), static_cast<size_t>(scare - 1));
            at(2.55);
            EXPECT_EQ(effects(SoundManager::fileName::CAT), static_cast<size_t>(scare));
            EXPECT_NEAR(front()->getScale(), 3, 0.01f);
            EXPECT_NEAR(front()->getPositionY(), rest.y - 150, 0.5f);
            // The last moment of the block swallows a tap; at its end the picture is back at rest.
            at(3.45);
            tap("@view/trash");
            EXPECT_EQ(lifts(), static_cast<size_t>(scare));
            at(3.55);
            EXPECT_FALSE(blocked());
            EXPECT_FALSE(visible("@view/half_open"));
            EXPECT_FLOAT_EQ(front()->getScale(), scale);
            EXPECT_EQ(front()->getPosition(), rest);
            EXPECT_FALSE(visible("@view/trash_open"));
            EXPECT_FALSE(visible("@view/bread"));
        }
        EXPECT_FALSE(visible("@view/bone"));
        EXPECT_FALSE(visible("@view/trash_open"));
        EXPECT_EQ(opens(), 0u) << "the lid never opened";
        goBack();
    }
}

TEST_F(Dustbin, TheFishBringsTheCatOutAndLeavesTheBone) {
    openBin();
    hold(1024);
    ASSERT_TRUE(select(1024));
    clock();
    tap("@view/trash");
    EXPECT_TRUE(used(1024));
    EXPECT_EQ(effects(SoundManager::fileName::GREATE), 1u);
    EXPECT_EQ(lifts(), 0u);
    EXPECT_TRUE(blocked());
    EXPECT_TRUE(buttonsHidden());
    at(1.05);
    EXPECT_EQ(opacity("@view/maguro"), 255);
    EXPECT_FALSE(visible("@view/half_open"));
    at(2.05);
    EXPECT_TRUE(visible("@view/half_open"));
    at(3.05);
    EXPECT_EQ(effects(SoundManager::fileName::CAT), 1u);
    at(5.45);
    EXPECT_FALSE(visible("@view/bone"));
    EXPECT_FALSE(visible("@view/bone_touch"));
    at(5.55);
    EXPECT_TRUE(visible("@view/bone"));
    EXPECT_TRUE(visible("@view/bone_touch"));
    EXPECT_FALSE(visible("@view/half_open"));
    EXPECT_EQ(opacity("@view/maguro"), 0);
    EXPECT_EQ(effects(SoundManager::fileName::EAT), 1u);
    at(6.95);
    EXPECT_TRUE(blocked());
    tap("@view/bone_touch");
    EXPECT_EQ(topName(), "TrashView");
    at(7.05);
    EXPECT_FALSE(blocked());
    EXPECT_FALSE(buttonsHidden());
    tap("@view/bone_touch");
    EXPECT_EQ(topName(), "Bone");
}

TEST_F(Dustbin, AfterTheFishTheBinShowsTheBoneAndTakesNoTapInTheFirstRun) {
    markUsed(1024);
    openBin();
    EXPECT_TRUE(visible("@view/bone"));
    EXPECT_TRUE(visible("@view/bone_touch"));
    EXPECT_EQ(opacity("@view/maguro"), 0);
    tap("@view/trash");
    EXPECT_FALSE(blocked());
    EXPECT_EQ(lifts() + opens(), 0u);
    EXPECT_FALSE(visible("@view/trash_open"));
    EXPECT_FALSE(visible("@view/half_open"));
}

TEST_F(Dustbin, InTheSecondRunTheLidOpensOnTheBonusPieceUntilItIsFound) {
    markUsed(1024);
    complete(2002);
    openBin();
    EXPECT_FALSE(visible("@view/bread"));
    tap("@view/trash");
    EXPECT_TRUE(visible("@view/trash_open"));
    EXPECT_TRUE(visible("@view/bread"));
    EXPECT_EQ(opens(), 1u);
    // The open bin takes no more taps; the box closes the lid and the bin opens again after.
    tap("@view/trash");
    EXPECT_EQ(opens(), 1u);
    tap("@view/box");
    EXPECT_EQ(topName(), "Cardboard");
    leave();
    ASSERT_EQ(topName(), "TrashView");
    EXPECT_FALSE(visible("@view/trash_open"));
    EXPECT_FALSE(visible("@view/bread"));
    tap("@view/trash");
    EXPECT_EQ(opens(), 2u);
    ASSERT_TRUE(visible("@view/bread"));
    tap("@view/bread");
    driver.advanceSeconds(12);
    EXPECT_TRUE(got(1101));
    leave();
    openBin();
    tap("@view/trash");
    EXPECT_TRUE(visible("@view/trash_open"));
    EXPECT_FALSE(visible("@view/bread"));
}

TEST_F(Dustbin, TheOpenedBoxShowsOnceTheCutterIsUsed) {
    for (bool cut : {false, true}) {
        if (cut) markUsed(1033);
        openBin();
        EXPECT_EQ(visible("@view/box_open"), cut) << cut;
        leave();
    }
}

// The dip to black that brings the bone ends after the view has left: nothing is drawn into the
// view that is gone and nothing breaks.
TEST_F(Dustbin, TheBoneIsNotDrawnIntoAViewThatHasLeft) {
    openBin();
    hold(1024);
    ASSERT_TRUE(select(1024));
    clock();
    tap("@view/trash");
    at(4.2);
    game->removeObjectLayer();
    at(5.6);
    EXPECT_EQ(topName(), "HomeLayer");
    EXPECT_EQ(effects(SoundManager::fileName::EAT), 0u);
    EXPECT_TRUE(driver.log().contains("after the view has left"));
    EXPECT_TRUE(driver.log().assertions().empty());
    // Reopened, the bin shows the bone from the used fish.
    at(7.1);
    openBin();
    EXPECT_TRUE(visible("@view/bone"));
}

TEST_F(Dustbin, OnATabletTheViewSitsHigherWithItsOwnLowerBar) {
    for (bool tablet : {false, true}) {
        host->tablet = tablet;
        TrashView* view = openBin();
        auto* bottom = dynamic_cast<engine::ImageView*>(find("@view/object_bottom"));
        ASSERT_NE(bottom, nullptr);
        EXPECT_FLOAT_EQ(view->getPositionY(), tablet ? 30 : 0);
        if (tablet) {
            EXPECT_EQ(bottom->getTextureFile(), "TrashView 4.jpg");
        }
        leave();
    }
}

}  // namespace
