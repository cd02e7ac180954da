// The pot tree, its ladder scene and the wolf pictures: which of the pot, the donuts and the
// trunk take touches, which ladder the trunk takes and when, the ladder scene's timing behind two
// dips to black, and the pictures that lead to the tree and give the broken bow.
#include "RoomFixture.h"
#include "Room/HomeLayer.h"
#include "Room/PotDonutsTree.h"
#include "Room/PotDonutsTreeAction.h"
#include "Room/WolfArt.h"
#include "Room/WolfDrawingArt.h"

using namespace room_test;

namespace {

constexpr int STEPLADDER = ItemId::LADDER;
using ItemId::SECOND_LADDER;
using ItemId::POT;
constexpr int DONUTS = ItemId::CANDY_6;

struct PotTree : RoomFixture {
    void SetUp() override {
        RoomFixture::SetUp();
        play();
    }
};

TEST_F(PotTree, ThePotAndTheDonutsHangOutOfReachUntilALadderIsUp) {
    struct Case {
        const char* name;
        std::vector<int> used;
        std::vector<int> got;
        bool cleared;
        bool potShown, potTakes;
        bool donutsShown, donutsTakes;
        bool trunkTakes;
    };
    const Case cases[] = {
        {"first run", {}, {}, false, true, false, false, false, true},
        {"stepladder up", {STEPLADDER}, {}, false, true, true, false, false, false},
        {"pot taken", {STEPLADDER}, {POT}, false, false, false, false, false, true},
        {"second run", {STEPLADDER}, {POT}, true, false, false, true, false, true},
        {"second ladder up", {STEPLADDER, SECOND_LADDER}, {POT}, true, false, false, true, true, false},
        {"donuts taken", {STEPLADDER, SECOND_LADDER}, {POT, DONUTS}, true, false, false, false, false, true},
        {"second ladder before the clear", {SECOND_LADDER}, {}, false, true, false, false, true, false},
    };
    for (const Case& c : cases) {
        newGame();
        for (int id : c.used) markUsed(id);
        for (int id : c.got) markGot(id);
        if (c.cleared) complete(2002);
        ObjectLayer* view = PotDonutsTree::create();
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(nodeAs<engine::Widget>(view, "pot")->isVisible(), c.potShown) << c.name;
        EXPECT_EQ(nodeAs<engine::Widget>(view, "pot")->isTouchEnabled(), c.potTakes) << c.name;
        EXPECT_EQ(nodeAs<engine::Widget>(view, "donuts")->isVisible(), c.donutsShown) << c.name;
        EXPECT_EQ(nodeAs<engine::Widget>(view, "donuts")->isTouchEnabled(), c.donutsTakes) << c.name;
        EXPECT_EQ(nodeAs<engine::Widget>(view, "touch")->isTouchEnabled(), c.trunkTakes) << c.name;
    }
}

TEST_F(PotTree, TheTrunkTakesTheStepladderOnlyOnceTheWolfHasGone) {
    struct Case {
        const char* name;
        int ladder;
        bool wolfGone;
        bool taken;
    };
    const Case cases[] = {
        {"stepladder, wolf still there", STEPLADDER, false, false},
        {"stepladder, wolf gone", STEPLADDER, true, true},
        {"second ladder, wolf still there", SECOND_LADDER, false, true},
        {"no ladder", 1036, true, false},
    };
    for (const Case& c : cases) {
        newGame();
        if (c.wolfGone) complete(2020);
        play();
        open(PotDonutsTree::create());
        use(c.ladder, "@view/touch");
        EXPECT_EQ(used(c.ladder), c.taken) << c.name;
        EXPECT_EQ(blocked(), c.taken) << c.name;
        driver.advanceSeconds(9);
        EXPECT_EQ(topName(), "PotDonutsTree") << c.name;
    }
}

// The stepladder in the first run, from the use to the pot taken: the ladder scene opens and
// closes in the dark of two dips, input waits 8 s.
TEST_F(PotTree, TheLadderSceneOpensAndClosesInTheDarkAndThePotCanBeTaken) {
    complete(2020);
    ObjectLayer* tree = open(PotDonutsTree::create());
    use(STEPLADDER, "@view/touch");
    clock();
    EXPECT_TRUE(used(STEPLADDER));
    EXPECT_TRUE(blocked());
    EXPECT_TRUE(buttonsHidden());
    EXPECT_FALSE(nodeAs<engine::Widget>(tree, "touch")->isTouchEnabled());
    at(1.45);
    EXPECT_EQ(top(), tree);
    at(1.55);
    ASSERT_EQ(topName(), "PotDonutsTreeAction");
    ObjectLayer* scene = top();
    at(3.45);
    EXPECT_EQ(opacity("@view/ladder"), 0);
    at(4.0);
    EXPECT_GT(opacity("@view/ladder"), 0);
    EXPECT_LT(opacity("@view/ladder"), 255);
    at(4.6);
    EXPECT_EQ(opacity("@view/ladder"), 255);
    at(6.95);
    EXPECT_EQ(top(), scene);
    at(7.05);
    EXPECT_EQ(top(), tree);
    EXPECT_TRUE(nodeAs<engine::Widget>(tree, "pot")->isTouchEnabled());
    EXPECT_FALSE(nodeAs<engine::Widget>(tree, "touch")->isTouchEnabled());
    at(7.95);
    EXPECT_TRUE(blocked());
    at(8.05);
    EXPECT_FALSE(blocked());
    EXPECT_FALSE(buttonsHidden());
    // The second dip lifts at 8.5 s; until then it takes the taps.
    tap("@view/pot");
    at(8.45);
    EXPECT_FALSE(got(POT));
    at(8.55);
    tap("@view/pot");
    driver.advanceSeconds(0.3);
    EXPECT_TRUE(got(POT));
    closeItemView();
    // Once the pot is taken the trunk answers again (the second ladder, in a later run).
    goBack();
    ObjectLayer* again = open(PotDonutsTree::create());
    EXPECT_TRUE(nodeAs<engine::Widget>(again, "touch")->isTouchEnabled());
    EXPECT_FALSE(nodeAs<engine::Widget>(again, "pot")->isVisible());
}

// Which one becomes takeable follows the run, whichever ladder is used; the donuts are a bonus
// piece and stay out of sight before the clear.
TEST_F(PotTree, TheRunDecidesWhetherThePotOrTheDonutsCanBeTaken) {
    for (bool cleared : {false, true}) {
        newGame();
        complete(2020);
        if (cleared) complete(2002);
        play();
        ObjectLayer* tree = open(PotDonutsTree::create());
        use(SECOND_LADDER, "@view/touch");
        driver.advanceSeconds(8.6);
        ASSERT_EQ(top(), tree) << cleared;
        EXPECT_EQ(nodeAs<engine::Widget>(tree, "donuts")->isTouchEnabled(), true) << cleared;
        EXPECT_EQ(nodeAs<engine::Widget>(tree, "donuts")->isVisible(), cleared) << cleared;
        EXPECT_EQ(nodeAs<engine::Widget>(tree, "pot")->isTouchEnabled(), false) << cleared;
        if (!cleared) continue;
        tap("@view/donuts");
        driver.advanceSeconds(1.5);
        EXPECT_TRUE(got(DONUTS));
    }
}

// The ladder scene opens in the dark only over a tree that is still on the stack.
TEST_F(PotTree, TheLadderSceneDoesNotOpenOverATreeThatHasGone) {
    complete(2020);
    open(PotDonutsTree::create());
    use(STEPLADDER, "@view/touch");
    clock();
    at(1.0);
    game->removeObjectLayer();
    at(9);
    EXPECT_EQ(topName(), "HomeLayer");
    EXPECT_EQ(stackSize(), 1u);
    EXPECT_TRUE(driver.log().contains("after the view has left"));
}

// The ladder scene goes back only while it is still on the stack.
TEST_F(PotTree, TheLadderSceneThatHasGoneDoesNotCloseAgain) {
    complete(2020);
    open(PotDonutsTree::create());
    use(STEPLADDER, "@view/touch");
    clock();
    at(2);
    ASSERT_EQ(topName(), "PotDonutsTreeAction");
    game->removeObjectLayer();
    at(9);
    EXPECT_EQ(topName(), "PotDonutsTree");
    EXPECT_EQ(stackSize(), 2u);
}

TEST_F(PotTree, TheWolfDrawingLeadsToTheTreeAndTheWolfArtGivesTheBrokenBow) {
    open(WolfDrawingArt::create());
    tap("@view/touch");
    EXPECT_EQ(topName(), "PotDonutsTree");
    goBack();
    goBack();
    open(WolfArt::create());
    EXPECT_TRUE(visible("@view/bow"));
    tap("@view/bow");
    driver.advanceSeconds(0.3);
    EXPECT_TRUE(got(1008));
    closeItemView();
    goBack();
    EXPECT_FALSE(shows(open(WolfArt::create()), "bow"));
}

// The field's floor opens the drawing while the wolf stands there, and the wolf art once it has
// gone and the bow still lies there.
TEST_F(PotTree, TheFieldOpensTheDrawingOrTheArtFromItsFloor) {
    struct Case {
        const char* name;
        bool wolfGone;
        const char* opened;
    };
    const Case cases[] = {
        {"wolf there", false, "WolfDrawingArt"},
        {"wolf gone", true, "WolfArt"},
    };
    for (const Case& c : cases) {
        newGame();
        if (c.wolfGone) complete(2020);
        play();
        driver.tapNode(game->getRightButton());
        driver.advanceSeconds(0.6);
        driver.tapNode(game->getRightButton());
        driver.advanceSeconds(0.6);
        ASSERT_TRUE(tap("@view/back/floor")) << c.name;
        EXPECT_EQ(topName(), c.opened) << c.name;
    }
}

}  // namespace
