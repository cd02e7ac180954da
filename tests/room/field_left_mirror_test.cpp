// The field's left side and its close-ups draw the same things in every state: the stones and
// the freed carrot (the field, the honeycomb corner and the stone tree), and the ladder, the vase
// and the snake under the tree (the field, the stepladder and the wolf trap view). Each view is
// built afresh in each state, as the player would open it.
#include "RoomFixture.h"
#include "Room/HomeLayer.h"
#include "Room/HoneycombView.h"
#include "Room/Stepladder.h"
#include "Room/StoneTree.h"
#include "Room/WolfTrapView.h"

using namespace room_test;

namespace {

// Both tests walk through every combination of a few state flags, build the views anew for each
// one and hold them all to one expected value. That value is worked out in the test from the
// flags, so a failure tells which view departs from the rule, and the state string tells where.
// The state lives outside the views, in the items, a condition and a static count, so it has to be
// written before the views are created.
struct LeftSideMirror : RoomFixture {
    void SetUp() override {
        RoomFixture::SetUp();
        play();
    }
    // Reads whether a node is drawn from its opacity, for views that fade a prop out instead of
    // hiding it. A missing node fails the test and counts as not drawn. A half-faded one, say at
    // 128, fails too, because a freshly built view must stand at 0 or 255.
    static bool opaque(engine::Node* view, const std::string& path) {
        engine::Node* node = nodeOf(view, path);
        EXPECT_NE(node, nullptr) << path;
        if (!node) return false;
        EXPECT_TRUE(node->getOpacity() == 0 || node->getOpacity() == 255) << path;
        return node->getOpacity() == 255;
    }
    // The reset comes first because the combinations share one game: without it an item marked in
    // the last pass would still be marked in this one.
    static void set(int id, bool on, bool use) {
        item(id)->reset();
        if (on && use) markUsed(id);
        if (on && !use) markGot(id);
    }
};

TEST_F(LeftSideMirror, TheStonesAndTheCarrotAreTheSameInTheFieldTheCornerAndTheStoneTree) {
    for (int broken = 0; broken <= 3; ++broken) {
        for (bool pickaxeUsed : {false, true}) {
            for (bool carrotTaken : {false, true}) {
                StoneTree::breakCount = broken;
                set(1038, pickaxeUsed, true);
                set(1032, carrotTaken, false);
                std::string state = "broken " + std::to_string(broken) + (pickaxeUsed ? ", pickaxe used" : "") +
                                    (carrotTaken ? ", carrot taken" : "");
                HomeLayer* field = HomeLayer::create();
                HoneycombView* corner = HoneycombView::create();
                StoneTree* stones = StoneTree::create();
                ASSERT_TRUE(field && corner && stones) << state;
                for (int i = 0; i < 3; ++i) {
                    // Stones go in order from the first: with broken at 1, stone 1 is gone and 2
                    // and 3 remain, and at 3 none is left. A used pickaxe clears them whatever the
                    // count.
                    bool there = !pickaxeUsed && i >= broken;
                    std::string k = std::to_string(i + 1);
                    EXPECT_EQ(shows(field, "left/stone" + k), there) << state << ", stone " << k;
                    EXPECT_EQ(shows(corner, "front/stone" + k), there) << state << ", stone " << k;
                    EXPECT_EQ(opaque(stones, "front/" + k), there) << state << ", stone " << k;
                }
                // The loops also reach a carrot taken before the pickaxe was used; it is expected
                // to be absent there as well.
                bool carrot = pickaxeUsed && !carrotTaken;
                EXPECT_EQ(shows(field, "left/carrot"), carrot) << state;
                EXPECT_EQ(shows(corner, "front/carrot"), carrot) << state;
                EXPECT_EQ(shows(stones, "front/carrot"), carrot) << state;
                driver.advanceFrames(1);
            }
        }
    }
}

TEST_F(LeftSideMirror, TheLadderTheVaseAndTheSnakeAreTheSameInTheFieldTheStepladderAndTheWolfTrapView) {
    for (bool secondRun : {false, true}) {
        // The condition is not taken back inside the loops, so the first run's 32 states have to
        // come before it.
        if (secondRun) complete(2002);
        for (int bits = 0; bits < 32; ++bits) {
            // Each bit is one flag, so 5 (binary 00101) means that 1019 and 1022 are got and the
            // rest is untouched.
            bool ladderTaken = bits & 1, secondLadderTaken = bits & 2, vaseTaken = bits & 4,
                 vaseSmashed = bits & 8, whistled = bits & 16;
            set(1019, ladderTaken, false);
            set(1042, secondLadderTaken, false);
            set(1022, vaseTaken, false);
            set(1041, vaseSmashed, true);
            set(1030, whistled, true);
            std::string state = std::string(secondRun ? "second run" : "first run") + (ladderTaken ? ", 1019 got" : "") +
                                (secondLadderTaken ? ", 1042 got" : "") + (vaseTaken ? ", 1022 got" : "") +
                                (vaseSmashed ? ", 1041 used" : "") + (whistled ? ", 1030 used" : "");
            // In the first run 1019 alone removes the ladder; in the second 1042 is needed as
            // well. With bits at 1 the ladder is gone in the first run but stands in the second,
            // and bits at 3 remove it in both.
            bool ladder = !(ladderTaken && (!secondRun || secondLadderTaken));
            bool vase = !(vaseTaken && (!secondRun || vaseSmashed));
            bool snake = !whistled;
            HomeLayer* field = HomeLayer::create();
            Stepladder* tree = Stepladder::create();
            WolfTrapView* wolf = WolfTrapView::create();
            ASSERT_TRUE(field && tree && wolf) << state;
            EXPECT_EQ(shows(field, "left/ladder"), ladder) << state;
            EXPECT_EQ(shows(field, "left/vase"), vase) << state;
            // The casts give both pointers one type, which the braced list needs for the loop to
            // compile.
            for (ObjectLayer* view : {static_cast<ObjectLayer*>(tree), static_cast<ObjectLayer*>(wolf)}) {
                EXPECT_EQ(opaque(view, "front/ladder"), ladder) << state << " in " << view->getTypeName();
                EXPECT_EQ(opaque(view, "front/pot"), vase) << state << " in " << view->getTypeName();
                EXPECT_EQ(opaque(view, "front/snake"), snake) << state << " in " << view->getTypeName();
            }
            EXPECT_EQ(shows(tree, "front/object"), snake) << state;
            driver.advanceFrames(1);
        }
    }
}

}  // namespace
