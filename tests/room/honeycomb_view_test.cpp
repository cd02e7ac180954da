// The honeycomb corner: what it draws over the stones, the carrot and the bees; its two closer
// views and what it shows on coming back from them; the bees' bob; the tablet layout.
#include "RoomFixture.h"
#include "Room/HoneycombView.h"
#include "engine/ImageView.h"

using namespace room_test;

namespace {

// Paths beginning with "@view" resolve against the view on top of the stack, so stones() and
// bees() read the corner only while no close-up lies over it. Both read visibility when called and
// keep nothing, so call them again after every step that may change the picture.
struct HoneycombCorner : RoomFixture {
    void SetUp() override {
        RoomFixture::SetUp();
        play();
    }
    HoneycombView* openCorner() { return open(HoneycombView::create()); }
    std::vector<bool> stones() {
        return {visible("@view/stone1"), visible("@view/stone2"), visible("@view/stone3")};
    }
    std::vector<bool> bees() {
        std::vector<bool> shown;
        for (int bee = 1; bee <= 6; ++bee) shown.push_back(visible("@view/front/" + std::to_string(bee)));
        return shown;
    }
};

TEST_F(HoneycombCorner, DrawsTheStonesTheCarrotAndTheBeesFromTheGameState) {
    // Stones go in number order: a count of 1 hides stone1, a count of 2 hides stone1 and stone2.
    // The carrot shows once all three are gone and it has not been taken. The row with two broken
    // stones also has the spray used, which shows that the bees do not depend on the stones.
    struct Case {
        const char* name;
        int broken;
        bool pickaxeUsed, carrotTaken, sprayed;
        std::vector<bool> stones;
        bool carrot;
    };
    const Case cases[] = {
        {"nothing done", 0, false, false, false, {true, true, true}, false},
        {"one stone broken", 1, false, false, false, {false, true, true}, false},
        {"two stones broken", 2, false, false, true, {false, false, true}, false},
        {"all broken", 3, true, false, false, {false, false, false}, true},
        {"carrot taken", 3, true, true, true, {false, false, false}, false},
        // A new start of the app forgets the count, but the used pickaxe still means no stones.
        {"pickaxe used, count forgotten", 0, true, false, false, {false, false, false}, true},
    };
    for (const Case& c : cases) {
        // The rows share one game, so the three items are cleared first. Otherwise 1032, marked as
        // got in the "carrot taken" row, would still hide the carrot in the last row, which
        // expects it.
        for (int id : {1038, 1032, 1020}) item(id)->reset();
        StoneTree::breakCount = c.broken;
        if (c.pickaxeUsed) markUsed(1038);
        if (c.carrotTaken) markGot(1032);
        if (c.sprayed) markUsed(1020);
        openCorner();
        EXPECT_EQ(stones(), c.stones) << c.name;
        EXPECT_EQ(visible("@view/carrot"), c.carrot) << c.name;
        EXPECT_EQ(bees(), std::vector<bool>(6, !c.sprayed)) << c.name;
        back();
        driver.advanceSeconds(0.2);
    }
}

// The corner stays on the stack under its close-ups and is not built again, so this checks that it
// redraws itself when it comes back on top.
TEST_F(HoneycombCorner, OpensItsCloseUpsAndShowsWhatHappenedThereOnComingBack) {
    openCorner();
    tap("@view/stone");
    EXPECT_EQ(topName(), "StoneTree");
    hold(1038);
    ASSERT_TRUE(select(1038));
    tap("@view/touch");
    driver.advanceSeconds(1.6);
    back();
    driver.advanceSeconds(0.2);
    ASSERT_EQ(topName(), "HoneycombView");
    EXPECT_EQ(stones(), std::vector<bool>({false, true, true}));

    tap("@view/honeycomb");
    EXPECT_EQ(topName(), "Honeycomb");
    hold(1020);
    ASSERT_TRUE(select(1020));
    tap("@view/touch");
    // The spray blocks input for 8 s and a back() in that time is swallowed. 8.2 s is just past
    // the block; a shorter wait would leave Honeycomb on top.
    driver.advanceSeconds(8.2);
    back();
    // The bees are hidden as soon as the corner shows again.
    ASSERT_EQ(topName(), "HoneycombView");
    EXPECT_EQ(bees(), std::vector<bool>(6, false));
}

TEST_F(HoneycombCorner, TheBeesBobFifteenPointsEachInItsOwnTime) {
    openCorner();
    std::vector<engine::Node*> bees;
    std::vector<float> rest;
    for (int bee = 1; bee <= 6; ++bee) {
        bees.push_back(find("@view/front/" + std::to_string(bee)));
        rest.push_back(bees.back()->getPositionY());
    }
    driver.advanceSeconds(0.3);
    for (size_t i = 0; i < bees.size(); ++i) {
        // Bees "1", "3", "5" rise first, "2", "4", "6" sink first.
        if (i % 2 == 0)
            EXPECT_GT(bees[i]->getPositionY(), rest[i]) << i;
        else
            EXPECT_LT(bees[i]->getPositionY(), rest[i]) << i;
    }
    // One maximum for each bee, so that a bee that hardly moves cannot hide behind the others.
    std::vector<float> reach(bees.size(), 0);
    // 300 frames at 60 a second are 5 s. The height is sampled once a frame, so the top of a bob
    // may fall between two samples; the lower bound of 14 leaves a point for that.
    for (int frame = 0; frame < 300; ++frame) {
        driver.advanceFrames(1);
        for (size_t i = 0; i < bees.size(); ++i)
            reach[i] = std::max(reach[i], std::abs(bees[i]->getPositionY() - rest[i]));
    }
    for (float r : reach) {
        EXPECT_LE(r, 15.01f);
        EXPECT_GE(r, 14.0f);  // each reaches the top of its bob within 5 s (periods up to 2.4 s)
    }
}

TEST_F(HoneycombCorner, OnATabletTheViewSitsHigherWithItsOwnLowerBar) {
    for (bool tablet : {false, true}) {
        // Set before the view is created, so that each pass builds its layout for that device.
        host->tablet = tablet;
        HoneycombView* view = openCorner();
        auto* bottom = dynamic_cast<engine::ImageView*>(find("@view/object_bottom"));
        ASSERT_NE(bottom, nullptr);
        if (tablet) {
            EXPECT_FLOAT_EQ(view->getPositionY(), 80);
            EXPECT_EQ(bottom->getTextureFile(), "HoneycombView 4.jpg");
        } else {
            EXPECT_FLOAT_EQ(view->getPositionY(), 0);
        }
        back();
        driver.advanceSeconds(0.2);
    }
}

}  // namespace
