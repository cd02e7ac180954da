// The outdoor field: its props over the game state, its four directions and nineteen targets,
// the wolf's step on a turn, the stones, the bees and the apple.
#include "RoomFixture.h"
#include "Room/HomeLayer.h"
#include "engine/ParticleSystem.h"

using namespace room_test;
using namespace ItemId;
using namespace ConditionId;

namespace {

struct Field : RoomFixture {
    void SetUp() override {
        RoomFixture::SetUp();
        play();
    }
    HomeLayer* field() { return dynamic_cast<HomeLayer*>(game->getObjectLayers().front()); }
    /// A tap on an arrow, and the turn's half second.
    void turn(bool right) {
        driver.tapNode(right ? game->getRightButton() : game->getLeftButton());
        driver.advanceSeconds(0.6);
    }
};

// One state: items got, items used, conditions complete, and the tape flag.
struct State {
    std::vector<int> got = {};
    std::vector<int> used = {};
    std::vector<int> done = {};
    bool tape = false;
    int stones = 0;
};

void apply(const State& state) {
    for (int id : state.got) RoomFixture::markGot(id);
    for (int id : state.used) RoomFixture::markUsed(id);
    for (int id : state.done) ProgressManager::getInstance()->getCondition(id)->complate();
    Sign::setTape(state.tape);
    StoneTree::breakCount = state.stones;
}

struct Row {
    const char* node;
    State shown;
    State hidden;
};

// Every row of the field's table, each with a state in which the node shows and one in which
// it does not.
const Row kRows[] = {
    {"front/paintCan", {}, {.got = {EMPTY_PAINT_CAN}}},
    {"front/taxi", {}, {.used = {RED_ROLLER}}},
    {"front/taxi", {.used = {RED_ROLLER}, .done = {STORY_CLEARED}},
     {.used = {RED_ROLLER}, .done = {STORY_CLEARED}, .tape = true}},
    {"front/fish", {}, {.got = {FISH}}},
    {"front/mole", {.done = {MOLE_GONE}}, {.used = {TOY_HAMMER}, .done = {MOLE_GONE}}},
    {"front/sign", {.used = {RED_ROLLER}}, {}},
    {"front/wine1", {.done = {STORY_CLEARED}}, {.used = {TOY_HAMMER}, .done = {STORY_CLEARED}}},
    {"front/wine2", {.used = {TOY_HAMMER}}, {.got = {CANDY_3}, .used = {TOY_HAMMER}}},
    {"right/ax", {}, {.got = {AX}}},
    {"right/bond", {}, {.got = {GLUE}}},
    {"right/carrot", {.used = {CARROT}}, {}},
    {"right/hat", {.done = {STORY_CLEARED}}, {}},
    {"right/hamburger", {.done = {STORY_CLEARED}}, {.got = {CANDY_8}, .done = {STORY_CLEARED}}},
    {"right/man", {}, {.used = {SPANNER}}},
    {"right/wine", {.used = {SPANNER}}, {.got = {WINE}, .used = {SPANNER}}},
    {"left/bone", {.used = {FISH}}, {}},
    {"left/cake", {.used = {SECOND_SPANNER}}, {.got = {CANDY_5}, .used = {SECOND_SPANNER}}},
    {"left/carrot", {.used = {PICKAXE}}, {.got = {CARROT}, .used = {PICKAXE}}},
    {"left/close_cake", {.done = {STORY_CLEARED}}, {.used = {SECOND_SPANNER}, .done = {STORY_CLEARED}}},
    {"left/open_box", {.used = {CUTTER}}, {}},
    {"left/ladder", {.got = {LADDER}, .done = {STORY_CLEARED}}, {.got = {LADDER}}},
    {"left/ladder", {}, {.got = {LADDER, SECOND_LADDER}, .done = {STORY_CLEARED}}},
    {"left/vase", {.got = {EMPTY_VASE}, .done = {STORY_CLEARED}}, {.got = {EMPTY_VASE}}},
    {"left/vase", {}, {.got = {EMPTY_VASE}, .used = {HAMMER}, .done = {STORY_CLEARED}}},
    {"left/stake", {.used = {STAKE}}, {.used = {STAKE}, .done = {WOLF_CAME}}},
    {"left/wolf", {.done = {WOLF_CAME}}, {.used = {SPANNER}, .done = {WOLF_CAME}}},
    {"back/bow", {.done = {WOLF_CAME}}, {.got = {BROKEN_BOW}, .done = {WOLF_CAME}}},
    {"back/donuts", {.done = {STORY_CLEARED}}, {.got = {CANDY_6}, .done = {STORY_CLEARED}}},
    {"back/girl", {}, {.done = {ERRAND_DONE}}},
    {"back/mushroom", {.done = {STORY_CLEARED}}, {}},
    {"back/ladder", {.used = {LADDER}}, {.used = {LADDER}, .done = {STORY_CLEARED}}},
    {"back/ladder", {.used = {LADDER, SECOND_LADDER}, .done = {STORY_CLEARED}}, {}},
    {"back/mole", {}, {.done = {MOLE_GONE}}},
    {"back/pot", {}, {.got = {POT}}},
    {"back/soil_car", {}, {.used = {SCOOP}}},
    {"back/soil_floor", {.used = {SCOOP}}, {}},
    {"back/wolf", {}, {.done = {WOLF_CAME}}},
    {"front/yellow", {}, {.done = {STORY_CLEARED}}},
    {"front/yellow", {}, {.used = {RED_ROLLER}}},
    {"right/particle", {}, {.used = {WATERING_CAN_WITH_WATER}}},
    {"right/particle", {.used = {WATERING_CAN_WITH_WATER}, .done = {STORY_CLEARED}},
     {.used = {WATERING_CAN_WITH_WATER, PAINT_CAN_WITH_WATER}, .done = {STORY_CLEARED}}},
    {"front/hole", {.used = {TOY_HAMMER}}, {}},
    {"front/pickel", {.done = {MOLE_GONE}}, {.got = {PICKAXE}, .done = {MOLE_GONE}}},
    {"back/no_tong", {.got = {TONGS}}, {}},
    {"front/red", {}, {.done = {STORY_CLEARED}}},
    {"back/floor", {}, {.got = {BROKEN_BOW}}},
    {"front/man", {.used = {SPANNER}}, {}},
    {"front/apple", {}, {.used = {BOW_WITH_ARROW}}},
    {"front/apple_touch", {}, {.used = {BOW_WITH_ARROW}}},
    {"left/stone1", {}, {.stones = 1}},
    {"left/stone2", {.stones = 1}, {.stones = 2}},
    {"left/stone3", {.stones = 2}, {.used = {PICKAXE}}},
    {"left/1", {}, {.used = {SPRAY}}},
    {"left/6", {}, {.used = {SPRAY}}},
};

TEST_F(Field, EveryPropFollowsTheGameState) {
    for (const Row& row : kRows) {
        for (bool expectShown : {true, false}) {
            newGame();
            apply(expectShown ? row.shown : row.hidden);
            HomeLayer* made = HomeLayer::create();
            ASSERT_NE(made, nullptr);
            ASSERT_NE(nodeOf(made, row.node), nullptr) << row.node;
            EXPECT_EQ(shows(made, row.node), expectShown) << row.node;
        }
    }
}

TEST_F(Field, TheSignAndTheTaxiNeverShowTogether) {
    for (bool roller : {false, true})
        for (bool tape : {false, true})
            for (bool cleared : {false, true}) {
                newGame();
                apply({.used = roller ? std::vector<int>{RED_ROLLER} : std::vector<int>{},
                       .done = cleared ? std::vector<int>{STORY_CLEARED} : std::vector<int>{},
                       .tape = tape});
                HomeLayer* made = HomeLayer::create();
                bool taxi = shows(made, "front/taxi");
                EXPECT_NE(taxi, shows(made, "front/sign")) << roller << tape << cleared;
                EXPECT_EQ(shows(made, "front/yellow"), taxi && !cleared) << roller << tape << cleared;
            }
}

struct Target {
    int direction;  // turns to the right from the front
    const char* path;
    const char* opens;
};

TEST_F(Field, EveryTargetOpensItsView) {
    const Target targets[] = {
        {0, "front/house", "SignView"},       {0, "front/leaves", "Leaves"},
        {0, "front/mole_cone", "MoleCone"},   {0, "front/bear", "Bear"},
        {0, "front/apple_touch", "AppleTree"}, {1, "right/wood", "WoodView"},
        {1, "right/tent", "Tent"},            {1, "right/rabbit", "RabbitView"},
        {1, "right/mat", "PicnicView"},       {2, "back/floor", "WolfDrawingArt"},
        {2, "back/laundry", "LaundryView"},   {2, "back/car", "Minicar"},
        {2, "back/tree", "PotDonutsTree"},    {2, "back/well", "Well"},
        {3, "left/tree", "Stepladder"},       {3, "left/honey", "HoneycombView"},
        {3, "left/trash", "TrashView"},       {3, "left/trap", "Trap"},
    };
    int facing = 0;
    for (const Target& t : targets) {
        while (facing != t.direction) {
            turn(true);
            facing = (facing + 1) % 4;
        }
        ASSERT_EQ(field()->getCurrentDirection(), t.direction);
        ASSERT_TRUE(tap(std::string("@view/") + t.path)) << t.path;
        EXPECT_EQ(topName(), t.opens) << t.path;
        goBack();
        ASSERT_EQ(topName(), "HomeLayer") << t.path;
    }
}

// The targets that open one of two views follow what the field shows at the tap.
TEST_F(Field, TheFloorAndTheTrapOpenByWhatTheFieldShows) {
    struct Case {
        State state;
        const char* floor;  // "" : the floor is hidden
        const char* trap;
    };
    const Case cases[] = {
        {{}, "WolfDrawingArt", "Trap"},
        {{.used = {STAKE}, .done = {WOLF_CAME}}, "WolfArt", "WolfTrapView"},
        {{.got = {BROKEN_BOW}, .used = {STAKE}, .done = {WOLF_CAME}}, "", "WolfTrapView"},
        {{.got = {BROKEN_BOW}, .used = {STAKE, SPANNER}, .done = {WOLF_CAME}}, "", "Trap"},
    };
    for (const Case& c : cases) {
        apply(c.state);
        game->loadObjectLayers();
        turn(false);
        tap("@view/left/trap");
        EXPECT_EQ(topName(), c.trap);
        goBack();
        EXPECT_EQ(shows(field(), "left/wolf"), std::string(c.trap) == "WolfTrapView");
        turn(false);
        ASSERT_EQ(field()->getCurrentDirection(), ObjectLayer::BACK);
        if (*c.floor) {
            tap("@view/back/floor");
            EXPECT_EQ(topName(), c.floor);
            goBack();
        } else {
            EXPECT_FALSE(shows(field(), "back/floor"));
            tap("@view/back/floor");
            EXPECT_EQ(topName(), "HomeLayer");
        }
        turn(true);
        turn(true);
        ASSERT_EQ(field()->getCurrentDirection(), ObjectLayer::FRONT);
    }
}

TEST_F(Field, AfterTheStakeTheNextTurnBringsTheWolfToTheTrap) {
    markUsed(1007);
    game->loadObjectLayers();
    EXPECT_TRUE(shows(field(), "left/stake"));
    EXPECT_TRUE(shows(field(), "back/wolf"));
    EXPECT_FALSE(shows(field(), "left/wolf"));
    clock();
    driver.tapNode(game->getRightButton());
    at(0.2);
    EXPECT_FALSE(isComplete(2020));
    at(0.3);
    EXPECT_TRUE(isComplete(2020));
    EXPECT_FALSE(shows(field(), "left/stake"));
    EXPECT_FALSE(shows(field(), "back/wolf"));
    EXPECT_TRUE(shows(field(), "left/wolf"));
    EXPECT_TRUE(shows(field(), "back/bow"));
}

TEST_F(Field, TheBeesBuzzEvenWhileHiddenAndTheAppleSwings) {
    engine::Node* bee = nodeOf(field(), "left/1");
    engine::Node* apple = nodeOf(field(), "front/apple");
    ASSERT_NE(bee, nullptr);
    float y = bee->getPositionY();
    float lowest = y, highest = y, leftmost = 0, rightmost = 0;
    for (int frame = 0; frame < 300; ++frame) {
        driver.advanceFrames(1);
        lowest = std::min(lowest, bee->getPositionY());
        highest = std::max(highest, bee->getPositionY());
        leftmost = std::min(leftmost, apple->getRotation());
        rightmost = std::max(rightmost, apple->getRotation());
    }
    EXPECT_LE(highest - lowest, 10.01f);
    EXPECT_GT(highest - lowest, 1.0f);
    EXPECT_NEAR(leftmost, -30, 0.5);
    EXPECT_NEAR(rightmost, 30, 0.5);
    markUsed(1020);
    game->loadObjectLayers();
    for (int i = 1; i <= 6; ++i) EXPECT_FALSE(shows(field(), "left/" + std::to_string(i)));
    EXPECT_GT(bee->getNumberOfRunningActions(), 0u);
}

}  // namespace
