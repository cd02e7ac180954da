// The front door of the house (HouseDoor) and the stone beside it (HouseStone): two taps to go in,
// the stone that shuts the door again, the cutter, the tablet layout, and a dip to black that
// outlives its view.
#include "RoomFixture.h"
#include "Room/HouseDoor.h"
#include "Room/HouseStone.h"
#include "Room/SignView.h"
#include "engine/ImageView.h"

using namespace room_test;

namespace {

struct Door : RoomFixture {
    void SetUp() override {
        RoomFixture::SetUp();
        play();
    }
    int door() { return opacity("@view/open"); }
};

TEST_F(Door, TheFirstTapOpensTheDoorAndTheSecondGoesIn) {
    ObjectLayer* view = open(HouseDoor::create());
    EXPECT_EQ(door(), 0);
    engine::Audio::getInstance().clearCalls();
    tap("@view/touch");
    EXPECT_EQ(door(), 255);
    EXPECT_EQ(effects(SoundManager::fileName::DOOR_OPEN), 1u);
    EXPECT_EQ(topName(), "HouseDoor");
    clock();
    tap("@view/touch");
    EXPECT_EQ(effects(SoundManager::fileName::DOOR_OPEN), 1u);
    // Dark from 0.5 s to 1 s; the room is pushed under full black at 0.75 s.
    at(0.7);
    EXPECT_EQ(top(), view);
    tap("@view/touch");  // the dark swallows it
    at(0.8);
    EXPECT_EQ(topName(), "House");
    EXPECT_EQ(stackSize(), 3u);
    at(1.6);
    EXPECT_EQ(stackSize(), 3u);
    EXPECT_FALSE(blocked());
}

TEST_F(Door, TheStoneShutsTheDoorBehindThePlayer) {
    open(HouseDoor::create());
    tap("@view/touch");
    ASSERT_EQ(door(), 255);
    engine::Audio::getInstance().clearCalls();
    tap("@view/stone");
    EXPECT_EQ(topName(), "HouseStone");
    goBack();
    EXPECT_EQ(door(), 0);
    EXPECT_EQ(effects(SoundManager::fileName::DOOR_OPEN), 0u);
    tap("@view/touch");
    driver.advanceSeconds(1);
    EXPECT_EQ(topName(), "HouseDoor");  // open again, not yet in
    tap("@view/touch");
    driver.advanceSeconds(1);
    EXPECT_EQ(topName(), "House");
}

TEST_F(Door, TheCutterByTheStoneIsTakenOnce) {
    ObjectLayer* doorView = open(HouseDoor::create());
    EXPECT_TRUE(shows(doorView, "cutter"));
    tap("@view/stone");
    ObjectLayer* stone = top();
    EXPECT_TRUE(shows(stone, "item"));
    tap("@view/item");
    driver.advanceSeconds(0.5);
    EXPECT_TRUE(got(1033));
    closeItemView();
    goBack();
    EXPECT_FALSE(shows(doorView, "cutter"));
    EXPECT_FALSE(shows(HouseStone::create(), "item"));
}

TEST_F(Door, OnATabletTheDoorSitsHigherWithItsOwnLowerBar) {
    for (bool tablet : {false, true}) {
        host->tablet = tablet;
        ObjectLayer* view = HouseDoor::create();
        auto* bottom = nodeAs<engine::ImageView>(view, "object_bottom");
        ASSERT_NE(bottom, nullptr);
        EXPECT_FLOAT_EQ(view->getPositionY(), tablet ? 70 : 0);
        EXPECT_EQ(bottom->getTextureFile(), "HouseDoor 4.jpg");
        EXPECT_FLOAT_EQ(HouseStone::create()->getPositionY(), 0);
    }
}

// The dip to black holds the view it was started for; when that view has left the stack by the
// time it is dark, nothing is pushed and the view was not destroyed under the callback.
TEST_F(Door, ADipToBlackOutlivingItsViewPushesNothing) {
    open(SignView::create());
    open(HouseDoor::create());
    tap("@view/touch");
    tap("@view/touch");
    clock();
    at(0.3);
    game->removeObjectLayer();
    driver.advanceFrames(2);
    ASSERT_EQ(topName(), "SignView");
    at(1.6);
    EXPECT_EQ(topName(), "SignView");
    EXPECT_EQ(stackSize(), 2u);
    EXPECT_TRUE(driver.log().contains("the fade ends after the view has left"));
}

}  // namespace
