// The outdoor field: its props over the game state, its four directions and nineteen targets,
// the wolf's step on a turn, the stones, the bees and the apple.
#include <cmath>
#include "RoomFixture.h"
#include "Room/HomeLayer.h"
#include "engine/ParticleSystem.h"

using namespace room_test;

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
    {"front/paintCan", {}, {{1043}}},
    {"front/taxi", {}, {{}, {1040}}},
    {"front/taxi", {{}, {1040}, {2002}, false}, {{}, {1040}, {2002}, true}},
    {"front/fish", {}, {{1024}}},
    {"front/mole", {{}, {}, {2011}}, {{}, {1045}, {2011}}},
    {"front/sign", {{}, {1040}}, {}},
    {"front/wine1", {{}, {}, {2002}}, {{}, {1045}, {2002}}},
    {"front/wine2", {{}, {1045}}, {{1103}, {1045}}},
    {"right/ax", {}, {{1031}}},
    {"right/bond", {}, {{1035}}},
    {"right/carrot", {{}, {1032}}, {}},
    {"right/hat", {{}, {}, {2002}}, {}},
    {"right/hamburger", {{}, {}, {2002}}, {{1108}, {}, {2002}}},
    {"right/man", {}, {{}, {1025}}},
    {"right/wine", {{}, {1025}}, {{1028}, {1025}}},
    {"left/bone", {{}, {1024}}, {}},
    {"left/cake", {{}, {1051}}, {{1105}, {1051}}},
    {"left/carrot", {{}, {1038}}, {{1032}, {1038}}},
    {"left/close_cake", {{}, {}, {2002}}, {{}, {1051}, {2002}}},
    {"left/open_box", {{}, {1033}}, {}},
    {"left/ladder", {{1019}, {}, {2002}}, {{1019}}},
    {"left/ladder", {}, {{1019, 1042}, {}, {2002}}},
    {"left/vase", {{1022}, {}, {2002}}, {{1022}}},
    {"left/vase", {}, {{1022}, {1041}, {2002}}},
    {"left/stake", {{}, {1007}}, {{}, {1007}, {2020}}},
    {"left/wolf", {{}, {}, {2020}}, {{}, {1025}, {2020}}},
    {"back/bow", {{}, {}, {2020}}, {{1008}, {}, {2020}}},
    {"back/donuts", {{}, {}, {2002}}, {{1106}, {}, {2002}}},
    {"back/girl", {}, {{}, {}, {2019}}},
    {"back/mushroom", {{}, {}, {2002}}, {}},
    {"back/ladder", {{}, {1019}}, {{}, {1019}, {2002}}},
    {"back/ladder", {{}, {1019, 1042}, {2002}}, {}},
    {"back/mole", {}, {{}, {}, {2011}}},
    {"back/pot", {}, {{1029}}},
    {"back/soil_car", {}, {{}, {1006}}},
    {"back/soil_floor", {{}, {1006}}, {}},
    {"back/wolf", {}, {{}, {}, {2020}}},
    {"front/yellow", {}, {{}, {}, {2002}}},
    {"front/yellow", {}, {{}, {1040}}},
    {"right/particle", {}, {{}, {1017}}},
    {"right/particle", {{}, {1017}, {2002}}, {{}, {1017, 1044}, {2002}}},
    {"front/hole", {{}, {1045}}, {}},
    {"front/pickel", {{}, {}, {2011}}, {{1038}, {}, {2011}}},
    {"back/no_tong", {{1036}}, {}},
    {"front/red", {}, {{}, {}, {2002}}},
    {"back/floor", {}, {{1008}}},
    {"front/man", {{}, {1025}}, {}},
    {"front/apple", {}, {{}, {1018}}},
    {"front/apple_touch", {}, {{}, {1018}}},
    {"left/stone1", {}, {{}, {}, {}, false, 1}},
    {"left/stone2", {{}, {}, {}, false, 1}, {{}, {}, {}, false, 2}},
    {"left/stone3", {{}, {}, {}, false, 2}, {{}, {1038}, {}, false, 0}},
    {"left/1", {}, {{}, {1020}}},
    {"left/6", {}, {{}, {1020}}},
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
                apply({{}, roller ? std::vector<int>{1040} : std::vector<int>{},
                       cleared ? std::vector<int>{2002} : std::vector<int>{}, tape});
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
    State state = {};  // added to the game state before the tap (the left wolf shows only after 2020)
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
        {3, "left/wolf", "WolfTrapView", {{}, {1007}, {2020}}},
    };
    int facing = 0;
    for (const Target& t : targets) {
        apply(t.state);
        game->loadObjectLayers();
        ASSERT_TRUE(shows(field(), t.path)) << t.path;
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
        {{{}, {1007}, {2020}}, "WolfArt", "WolfTrapView"},
        {{{1008}, {1007}, {2020}}, "", "WolfTrapView"},
        {{{1008}, {1007, 1025}, {2020}}, "", "Trap"},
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
    // Each bee bobs 5 points from where the scene file puts it, bees 1, 3 and 5 up first and 2, 4
    // and 6 down first, taking 0.5 to 2.4 s (a tenth of a second's step) each way; its wings take
    // turns every 0.05 s.
    engine::Node* layout = SceneLoader::load(HomeLayer::LAYER_NAME);
    ASSERT_NE(layout, nullptr);
    struct Bob {
        engine::Node* bee;
        float rest, lowest, highest;
        int atFar = -1;   // the first frame at the far end of its bob
        int backAt = -1;  // the first frame back where it rests after that
        int wingFlips = 0;
        bool wing;
    };
    std::vector<Bob> bobs;
    for (int i = 1; i <= 6; ++i) {
        std::string name = std::to_string(i);
        engine::Node* b = nodeOf(field(), "left/" + name);
        engine::Node* placed = SceneLoader::find(layout, "left/" + name);
        ASSERT_TRUE(b && placed) << name;
        float y = b->getPositionY();
        bobs.push_back({b, placed->getPositionY(), y, y, -1, -1, 0, b->getChildByName("1")->isVisible()});
    }
    // The apple swings to -30 and +30 degrees, a second each way.
    std::vector<float> swing;  // the apple's angle at each frame from the clock
    clock();
    for (int frame = 1; frame <= 600; ++frame) {
        driver.advanceFrames(1);
        swing.push_back(apple->getRotation());
        for (size_t i = 0; i < bobs.size(); ++i) {
            Bob& b = bobs[i];
            float y = b.bee->getPositionY();
            b.lowest = std::min(b.lowest, y);
            b.highest = std::max(b.highest, y);
            float far = b.rest + (i % 2 == 0 ? 5.0f : -5.0f);
            if (b.atFar < 0 && std::abs(y - far) < 0.01f) b.atFar = frame;
            if (b.atFar > 0 && b.backAt < 0 && std::abs(y - b.rest) < 0.01f) b.backAt = frame;
            bool wing = b.bee->getChildByName("1")->isVisible();
            EXPECT_NE(wing, b.bee->getChildByName("2")->isVisible()) << "bee " << i + 1 << " shows one wing frame";
            if (frame <= 60 && wing != b.wing) ++b.wingFlips;
            b.wing = wing;
        }
    }
    for (size_t i = 0; i < bobs.size(); ++i) {
        const Bob& b = bobs[i];
        SCOPED_TRACE("bee " + std::to_string(i + 1));
        if (i % 2 == 0) {
            EXPECT_NEAR(b.lowest, b.rest, 0.01f);
            EXPECT_NEAR(b.highest, b.rest + 5, 0.01f);
        } else {
            EXPECT_NEAR(b.lowest, b.rest - 5, 0.01f);
            EXPECT_NEAR(b.highest, b.rest, 0.01f);
        }
        EXPECT_NEAR(b.wingFlips, 20, 1) << "wing frames a second";
        ASSERT_GT(b.atFar, 0);
        ASSERT_GT(b.backAt, 0);
        int bob = b.backAt - b.atFar;  // frames of one way
        EXPECT_GE(bob, 30);
        EXPECT_LE(bob, 144);
        EXPECT_EQ(bob % 6, 0) << bob << " frames";
    }
    // The frame of the first swing's left end (the lowest angle of the first two seconds).
    auto angleAt = [&](int frame) { return swing[static_cast<size_t>(frame - 1)]; };
    int left = 1;
    for (int frame = 1; frame <= 120; ++frame)
        if (angleAt(frame) < angleAt(left)) left = frame;
    ASSERT_NEAR(angleAt(left), -30, 0.01) << "the apple reaches -30 degrees";
    EXPECT_NEAR(angleAt(left + 30), 0, 0.5) << "half way, eased in and out";
    EXPECT_NEAR(angleAt(left + 60), 30, 0.01);
    EXPECT_NEAR(angleAt(left + 90), 0, 0.5);
    EXPECT_NEAR(angleAt(left + 120), -30, 0.01);
    EXPECT_LT(angleAt(left + 10), -25) << "slow at the ends";
    markUsed(1020);
    game->loadObjectLayers();
    for (int i = 1; i <= 6; ++i) EXPECT_FALSE(shows(field(), "left/" + std::to_string(i)));
    EXPECT_GT(bee->getNumberOfRunningActions(), 0u);
}

}  // namespace
