// The road in front of the house (SignView), the sign close up (Sign) and the taxi's number plate
// (TaxiNumber): the mark over the roller, the clear and the tape; what the road shows and opens;
// the painting and the taping with their timings; a second use while one runs.
#include "RoomFixture.h"
#include "Room/HomeLayer.h"
#include "Room/SignView.h"
#include "Room/TaxiNumber.h"
#include "engine/ImageView.h"

using namespace room_test;

namespace {

// One state of the corner: the red roller used, the story cleared, the tape on.
struct Corner {
    bool painted;
    bool cleared;
    bool taped;
};

struct Road : RoomFixture {
    void SetUp() override {
        RoomFixture::SetUp();
        play();
    }
    static void setUp(const Corner& c) {
        newGame();
        if (c.painted) markUsed(ItemId::RED_ROLLER);
        if (c.cleared) complete(2002);
        Sign::setTape(c.taped);
    }
    /// The sign, opened from the road on top.
    Sign* openSign() {
        tap("@view/sign");
        driver.advanceFrames(1);
        return dynamic_cast<Sign*>(top());
    }
};

std::string describe(const Corner& c) {
    return std::string(c.painted ? "painted" : "unpainted") + (c.cleared ? " cleared" : " first run") +
           (c.taped ? " taped" : " untaped");
}

TEST_F(Road, TheMarkFollowsTheRollerTheClearAndTheTape) {
    struct Case {
        Corner corner;
        bool marked;
    };
    const Case cases[] = {
        {{false, false, false}, false}, {{true, false, false}, true},  {{false, true, false}, false},
        {{true, true, false}, false},   {{false, false, true}, true},  {{true, false, true}, true},
        {{false, true, true}, true},    {{true, true, true}, true},
    };
    for (const Case& c : cases) {
        setUp(c.corner);
        EXPECT_EQ(Sign::isMarked(), c.marked) << describe(c.corner);
        ObjectLayer* road = SignView::create();
        ObjectLayer* sign = Sign::create();
        ASSERT_NE(road, nullptr);
        ASSERT_NE(sign, nullptr);
        int mark = c.marked ? 255 : 0;
        EXPECT_EQ(nodeOf(road, "mark")->getOpacity(), mark) << describe(c.corner);
        EXPECT_EQ(nodeOf(sign, "mark")->getOpacity(), mark) << describe(c.corner);
        EXPECT_EQ(shows(sign, "no_taxi"), c.marked) << describe(c.corner);
        EXPECT_EQ(shows(road, "taxi"), !c.marked) << describe(c.corner);
        EXPECT_EQ(shows(road, "post"), c.marked) << describe(c.corner);
        EXPECT_EQ(shows(road, "yellow"), !c.marked && !c.corner.cleared) << describe(c.corner);
    }
}

// The tape exists only after the clear, and the clear needs the house, which the taxi blocks until
// the roller has painted the sign: so a taped sign always has its roller used.
TEST_F(Road, TheFieldAndTheRoadAgreeOnTheTaxiInEveryReachableState) {
    const Corner reachable[] = {
        {false, false, false},  // a new game
        {true, false, false},   // painted
        {true, true, true},     // cleared: the tape is on
        {true, true, false},    // cleared, the tape taken off again
    };
    for (const Corner& c : reachable) {
        setUp(c);
        ObjectLayer* field = HomeLayer::create();
        ObjectLayer* road = SignView::create();
        ASSERT_NE(field, nullptr);
        ASSERT_NE(road, nullptr);
        EXPECT_EQ(shows(field, "front/taxi"), shows(road, "taxi")) << describe(c);
        EXPECT_EQ(shows(field, "front/yellow"), shows(road, "yellow")) << describe(c);
    }
    // The man by the road shows in both once the spanner has freed the wolf.
    setUp({true, false, false});
    markUsed(1025);
    EXPECT_TRUE(shows(HomeLayer::create(), "front/man"));
    EXPECT_TRUE(shows(SignView::create(), "man"));
    setUp({true, false, false});
    EXPECT_FALSE(shows(SignView::create(), "man"));
}

TEST_F(Road, TheWayPastTheTaxiOpensTheDoorOrThePlate) {
    struct Case {
        Corner corner;
        const char* way;   // what a tap on "touch" opens ("": nothing)
        bool post;         // the post box can be tapped
    };
    const Case cases[] = {
        {{false, false, false}, "", false},
        {{true, false, false}, "HouseDoor", true},
        {{true, true, false}, "TaxiNumber", false},
        {{true, true, true}, "HouseDoor", true},
    };
    for (const Case& c : cases) {
        setUp(c.corner);
        open(SignView::create());
        tap("@view/touch");
        driver.advanceFrames(1);
        EXPECT_EQ(topName(), *c.way ? c.way : "SignView") << describe(c.corner);
        home();
        open(SignView::create());
        tap("@view/post");
        driver.advanceFrames(1);
        EXPECT_EQ(topName(), c.post ? "Post" : "SignView") << describe(c.corner);
        home();
        open(SignView::create());
        tap("@view/sign");
        driver.advanceFrames(1);
        EXPECT_EQ(topName(), "Sign") << describe(c.corner);
        home();
    }
}

TEST_F(Road, TheNumberPlateIsNeverFittedToTheScreen) {
    driver.log().clear();
    ObjectLayer* plate = TaxiNumber::create();
    ASSERT_NE(plate, nullptr);
    EXPECT_FLOAT_EQ(plate->getDirectionList().front()->getScaleX(), 1.0f);
    EXPECT_FALSE(driver.log().contains("TaxiNumber 3.jpg"));
    EXPECT_FALSE(driver.log().contains("lacks"));
    // Every other view of the corner is fitted: its bars load the title's pictures.
    ObjectLayer* sign = Sign::create();
    auto* top = nodeAs<engine::ImageView>(sign, "obj_top");
    ASSERT_NE(top, nullptr);
    EXPECT_EQ(top->getTextureFile(), "Sign 3.jpg");
}

TEST_F(Road, TheRedRollerPaintsTheMarkAndTheTaxiDrivesOff) {
    open(SignView::create());
    ObjectLayer* road = top();
    Sign* sign = openSign();
    ASSERT_NE(sign, nullptr);
    engine::Node* roller = nodeOf(sign, "action_");
    engine::Node* mark = nodeOf(sign, "mark");
    engine::Audio::getInstance().clearCalls();
    clock();
    ASSERT_TRUE(use(ItemId::RED_ROLLER, "@view/touch"));
    EXPECT_TRUE(used(ItemId::RED_ROLLER));  // taken as the painting starts
    EXPECT_FALSE(isComplete(2109));
    at(0.5);
    EXPECT_TRUE(blocked());
    EXPECT_TRUE(buttonsHidden());
    EXPECT_GT(roller->getOpacity(), 0);
    at(3.4);
    EXPECT_EQ(mark->getOpacity(), 0);
    at(4.0);
    EXPECT_GT(mark->getOpacity(), 0);
    at(5.05);
    EXPECT_EQ(mark->getOpacity(), 255);
    EXPECT_EQ(roller->getOpacity(), 0);
    EXPECT_EQ(roller->getPosition(), engine::Vec2(300, 250));
    at(7.4);
    EXPECT_EQ(top(), sign);
    EXPECT_EQ(effects(SoundManager::fileName::CAR), 0u);
    at(7.6);
    EXPECT_EQ(top(), road);
    EXPECT_EQ(effectTimes(SoundManager::fileName::CAR).size(), 1u);
    EXPECT_FALSE(shows(road, "taxi"));
    EXPECT_TRUE(shows(road, "post"));
    EXPECT_TRUE(blocked());
    at(9.1);
    EXPECT_FALSE(blocked());
    EXPECT_FALSE(buttonsHidden());
}

TEST_F(Road, PaintingAMarkedSignStillTakesTheRollerAndPlaysItAll) {
    complete(2002);
    Sign::setTape(true);
    open(SignView::create());
    Sign* sign = openSign();
    ASSERT_NE(sign, nullptr);
    clock();
    use(ItemId::RED_ROLLER, "@view/touch");
    EXPECT_TRUE(used(ItemId::RED_ROLLER));
    at(2.0);
    EXPECT_NE(nodeOf(sign, "action_")->getPosition(), engine::Vec2(470, 520));
    at(7.6);
    EXPECT_EQ(topName(), "SignView");
    EXPECT_TRUE(Sign::isTape());
}

TEST_F(Road, TheTapeGoesOnAndComesOffWithATap) {
    complete(2002);
    open(SignView::create());
    ObjectLayer* road = top();
    ASSERT_TRUE(shows(road, "taxi"));
    Sign* sign = openSign();
    engine::Node* mark = nodeOf(sign, "mark");
    engine::Audio::getInstance().clearCalls();
    clock();
    ASSERT_TRUE(use(ItemId::TAPE, "@view/touch"));
    EXPECT_TRUE(Sign::isTape());
    EXPECT_TRUE(isComplete(2109));
    EXPECT_EQ(effects(SoundManager::fileName::CUTTER), 1u);
    at(0.5);
    EXPECT_GT(mark->getOpacity(), 0);
    EXPECT_LT(mark->getOpacity(), 255);
    at(1.05);
    EXPECT_EQ(mark->getOpacity(), 255);
    at(3.4);
    EXPECT_EQ(top(), sign);
    at(3.6);
    EXPECT_EQ(top(), road);
    EXPECT_EQ(effects(SoundManager::fileName::CAR), 1u);
    EXPECT_FALSE(shows(road, "taxi"));
    EXPECT_TRUE(blocked());
    at(5.1);
    EXPECT_FALSE(blocked());
    EXPECT_TRUE(got(ItemId::TAPE));  // the tape stays in the inventory
    EXPECT_FALSE(used(ItemId::TAPE));

    // A tap with the tape on a taped sign takes the tape off again, and the taxi comes back.
    sign = openSign();
    mark = nodeOf(sign, "mark");
    ASSERT_EQ(mark->getOpacity(), 255);
    clock();
    ASSERT_TRUE(tap("@view/touch"));  // the tape is still selected
    EXPECT_FALSE(Sign::isTape());
    at(1.05);
    EXPECT_EQ(mark->getOpacity(), 0);
    at(3.6);
    EXPECT_EQ(top(), road);
    EXPECT_TRUE(shows(road, "taxi"));
    EXPECT_FALSE(shows(road, "post"));
    EXPECT_EQ(effects(SoundManager::fileName::CUTTER), 2u);
}

TEST_F(Road, ADroppedTapeIsTakenOnlyOnASignWithoutAMark) {
    complete(2002);
    Sign::setTape(true);
    open(SignView::create());
    Sign* sign = openSign();
    ASSERT_TRUE(drop(ItemId::TAPE, "@view/touch"));
    driver.advanceSeconds(1.5);
    EXPECT_TRUE(Sign::isTape());
    EXPECT_EQ(top(), sign);
    EXPECT_EQ(effects(SoundManager::fileName::CUTTER), 0u);
    EXPECT_EQ(nodeOf(sign, "mark")->getOpacity(), 255);

    Sign::setTape(false);
    sign->loadLayer();
    ASSERT_TRUE(drop(ItemId::TAPE, "@view/touch"));
    driver.advanceSeconds(1.0);
    EXPECT_TRUE(Sign::isTape());
    EXPECT_EQ(effects(SoundManager::fileName::CUTTER), 1u);
}

// While the taping runs, the tape stays selected: a second drop, or a second tap on the sign,
// starts nothing more (one toggle, one sound, one close, one view back).
TEST_F(Road, ASecondUseOfTheTapeWhileTheFirstRunsChangesNothing) {
    for (bool secondIsDrop : {true, false}) {
        newGame();
        complete(2002);
        open(SignView::create());
        Sign* sign = openSign();
        ASSERT_NE(sign, nullptr);
        engine::Audio::getInstance().clearCalls();
        ASSERT_TRUE(drop(ItemId::TAPE, "@view/touch"));
        clock();
        for (double t : {0.5, 1.0, 2.0, 3.0}) {
            at(t);
            if (secondIsDrop)
                drop(ItemId::TAPE, "@view/touch");
            else
                tap("@view/touch");
        }
        at(6.5);
        EXPECT_TRUE(Sign::isTape()) << (secondIsDrop ? "drop" : "tap");
        EXPECT_EQ(effects(SoundManager::fileName::CUTTER), 1u) << (secondIsDrop ? "drop" : "tap");
        EXPECT_EQ(effects(SoundManager::fileName::CAR), 1u) << (secondIsDrop ? "drop" : "tap");
        EXPECT_EQ(topName(), "SignView") << (secondIsDrop ? "drop" : "tap");
        EXPECT_EQ(stackSize(), 2u) << (secondIsDrop ? "drop" : "tap");
        home();
    }
}

// The close after a taping holds the sign until the dark; when the sign has already gone back by
// then, the road stays where it is.
TEST_F(Road, ASignThatLeftBeforeTheDarkTakesNoViewWithIt) {
    complete(2002);
    open(SignView::create());
    openSign();
    use(ItemId::TAPE, "@view/touch");
    clock();
    at(2.5);  // the dip to black has begun
    game->removeObjectLayer();
    driver.advanceFrames(2);
    ASSERT_EQ(topName(), "SignView");
    at(4);
    EXPECT_EQ(topName(), "SignView");
    EXPECT_EQ(stackSize(), 2u);
    EXPECT_EQ(effects(SoundManager::fileName::CAR), 0u);
}

TEST_F(Road, OtherItemsOnTheSignDoNothing) {
    complete(2002);
    open(SignView::create());
    Sign* sign = openSign();
    tap("@view/touch");  // nothing selected
    for (int item : {1039, 1043, 1033}) {
        use(item, "@view/touch");
        drop(item, "@view/touch");
        driver.advanceSeconds(1.5);
        EXPECT_EQ(top(), sign) << item;
        EXPECT_FALSE(used(item)) << item;
    }
    EXPECT_FALSE(Sign::isTape());
    EXPECT_EQ(nodeOf(sign, "mark")->getOpacity(), 0);
    EXPECT_FALSE(isComplete(2109));
    EXPECT_EQ(effects(SoundManager::fileName::CUTTER), 0u);
}

}  // namespace
