// The outdoor field: its props over the game state, its four directions and nineteen targets,
// the wolf's step on a turn, the stones, the bees and the apple.
#include <cmath>
#include "RoomFixture.h"
#include "Room/HomeLayer.h"
#include "engine/ParticleSystem.h"

using namespace room_test;
using namespace ItemId;
using namespace ConditionId;

namespace {

// The tests set up a game state, then look at the field's nodes or tap through to the view behind
// one. Some build a separate field straight from the state, others use the one the running game
// shows, which takes up a changed state through loadObjectLayers or a turn. The state is shared by
// the whole game, and apply only adds items and conditions to it, so a test must either start a
// new game for each case or order its cases so that they build on each other.
struct Field : RoomFixture {
    void SetUp() override {
        RoomFixture::SetUp();
        play();
    }
    // The cast gives null when the layer in front is not the field, so callers first go back to it
    // from any view they opened.
    HomeLayer* field() { return dynamic_cast<HomeLayer*>(game->getObjectLayers().front()); }
    /// A tap on an arrow, and the turn's half second.
    void turn(bool right) {
        driver.tapNode(right ? game->getRightButton() : game->getLeftButton());
        // The extra tenth of a second lets the turn finish before the next tap.
        driver.advanceSeconds(0.6);
    }
};

// One state: items got, items used, conditions complete, and the tape flag.
struct State {
    // Every member has a default, so a state names only what differs from a new game, and an empty
    // one stands for the new game itself.
    std::vector<int> got = {};
    std::vector<int> used = {};
    std::vector<int> done = {};
    bool tape = false;
    int stones = 0;
};

// Items and conditions are only added, while the tape flag and the stone count are overwritten
// each time. Applying an empty state therefore clears the tape and sets the count to 0, but leaves
// earlier items and conditions as they are.
void apply(const State& state) {
    for (int id : state.got) RoomFixture::markGot(id);
    for (int id : state.used) RoomFixture::markUsed(id);
    for (int id : state.done) ProgressManager::getInstance()->getCondition(id)->complate();
    Sign::setTape(state.tape);
    StoneTree::breakCount = state.stones;
}

// The two states are independent: each is applied to a new game of its own, so the hidden one must
// repeat whatever it shares with the shown one.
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
            // Without a new game the items of the row before would still count, since apply takes
            // none of them back.
            newGame();
            apply(expectShown ? row.shown : row.hidden);
            HomeLayer* made = HomeLayer::create();
            ASSERT_NE(made, nullptr);
            // Checked apart from visibility, so that a wrong path fails as a missing node and
            // cannot pass for a hidden one.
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
                // The vector types are spelled out because a conditional expression cannot take
                // bare braced lists as its operands.
                apply({.used = roller ? std::vector<int>{RED_ROLLER} : std::vector<int>{},
                       .done = cleared ? std::vector<int>{STORY_CLEARED} : std::vector<int>{},
                       .tape = tape});
                HomeLayer* made = HomeLayer::create();
                bool taxi = shows(made, "front/taxi");
                // Unequal bools mean that exactly one of the two shows, so this also fails when
                // both are hidden. With the roller used, the story cleared and no tape, the taxi
                // shows, and the sign and the yellow node must not.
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
    // Rows are sorted by direction, so the walk only turns right. The one row with a state stands
    // last, because its item and condition would stay in force for any row after it.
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
        // This runs before the turn, so the node must count as shown while the player still faces
        // another way.
        ASSERT_TRUE(shows(field(), t.path)) << t.path;
        // The local count starts at the front and wraps from 3 to 0. Going from the last front
        // target to the first right one takes a single turn, and targets on the same side take
        // none.
        while (facing != t.direction) {
            turn(true);
            facing = (facing + 1) % 4;
        }
        // Compares the field's own direction with the local count, which holds only if reloading
        // the layers and coming back from a view both keep the direction.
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
    // No new game is started between cases, so each state contains everything in the one before
    // it. A new case must keep to that, or items from earlier cases will change its result.
    const Case cases[] = {
        {{}, "WolfDrawingArt", "Trap"},
        {{.used = {STAKE}, .done = {WOLF_CAME}}, "WolfArt", "WolfTrapView"},
        {{.got = {BROKEN_BOW}, .used = {STAKE}, .done = {WOLF_CAME}}, "", "WolfTrapView"},
        {{.got = {BROKEN_BOW}, .used = {STAKE, SPANNER}, .done = {WOLF_CAME}}, "", "Trap"},
    };
    for (const Case& c : cases) {
        apply(c.state);
        game->loadObjectLayers();
        // Directions count to the right from the front, so one left turn leads from 0 to 3, the
        // left side.
        turn(false);
        tap("@view/left/trap");
        EXPECT_EQ(topName(), c.trap);
        goBack();
        // The trap opens the wolf's view exactly when the wolf is drawn there, so the view's name
        // also gives the expected visibility.
        EXPECT_EQ(shows(field(), "left/wolf"), std::string(c.trap) == "WolfTrapView");
        turn(false);
        ASSERT_EQ(field()->getCurrentDirection(), ObjectLayer::BACK);
        if (*c.floor) {
            tap("@view/back/floor");
            EXPECT_EQ(topName(), c.floor);
            goBack();
        } else {
            EXPECT_FALSE(shows(field(), "back/floor"));
            // A tap where the hidden floor lies must open nothing and leave the field on top.
            tap("@view/back/floor");
            EXPECT_EQ(topName(), "HomeLayer");
        }
        // Two right turns lead from the back (2) over the left (3) to the front (0), where the
        // next case expects to start.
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
    // Tapped directly, because turn would run on for 0.6 s and miss the moment of the change.
    driver.tapNode(game->getRightButton());
    at(0.2);
    EXPECT_FALSE(isComplete(2020));
    at(0.3);
    // The condition must complete between 0.2 and 0.3 s, around the middle of the half-second
    // turn.
    EXPECT_TRUE(isComplete(2020));
    // The layers are not reloaded by the test here, so the turn itself has to bring the props in
    // line with the new condition.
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
    // This second copy of the layout gives the resting heights, as the bees in the running field
    // may already be away from theirs.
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
        // The current height starts off both extremes, so the loop only has to widen them.
        float y = b->getPositionY();
        bobs.push_back({b, placed->getPositionY(), y, y, -1, -1, 0, b->getChildByName("1")->isVisible()});
    }
    // The apple swings to -30 and +30 degrees, a second each way.
    std::vector<float> swing;  // the apple's angle at each frame from the clock
    clock();
    // Ten seconds at 60 frames a second. Even the slowest bee, at 144 frames each way, completes a
    // full bob in 288 and so reaches its far end and returns well within the 600.
    for (int frame = 1; frame <= 600; ++frame) {
        driver.advanceFrames(1);
        swing.push_back(apple->getRotation());
        for (size_t i = 0; i < bobs.size(); ++i) {
            Bob& b = bobs[i];
            float y = b.bee->getPositionY();
            b.lowest = std::min(b.lowest, y);
            b.highest = std::max(b.highest, y);
            // The index counts from 0, so even values are bees 1, 3 and 5, which rise. One resting
            // at 100 has its far end at 105, and its neighbour with an odd index at 95.
            float far = b.rest + (i % 2 == 0 ? 5.0f : -5.0f);
            if (b.atFar < 0 && std::abs(y - far) < 0.01f) b.atFar = frame;
            // Counts only after the far end was reached; otherwise a bee that is at rest early on
            // would be taken for one that has come back.
            if (b.atFar > 0 && b.backAt < 0 && std::abs(y - b.rest) < 0.01f) b.backAt = frame;
            bool wing = b.bee->getChildByName("1")->isVisible();
            EXPECT_NE(wing, b.bee->getChildByName("2")->isVisible()) << "bee " << i + 1 << " shows one wing frame";
            // Only the first 60 frames count. A change every 0.05 s is one every 3 frames, which
            // makes 20 in that second, and the check below allows one more or less for where the
            // second begins.
            if (frame <= 60 && wing != b.wing) ++b.wingFlips;
            b.wing = wing;
        }
    }
    for (size_t i = 0; i < bobs.size(); ++i) {
        const Bob& b = bobs[i];
        SCOPED_TRACE("bee " + std::to_string(i + 1));
        if (i % 2 == 0) {
            // The resting height is also the lowest, so a bee that swung to both sides of it would
            // fail here.
            EXPECT_NEAR(b.lowest, b.rest, 0.01f);
            EXPECT_NEAR(b.highest, b.rest + 5, 0.01f);
        } else {
            EXPECT_NEAR(b.lowest, b.rest - 5, 0.01f);
            EXPECT_NEAR(b.highest, b.rest, 0.01f);
        }
        EXPECT_NEAR(b.wingFlips, 20, 1) << "wing frames a second";
        // Both must be set before they are subtracted, as -1 still stands for a frame that was not
        // found.
        ASSERT_GT(b.atFar, 0);
        ASSERT_GT(b.backAt, 0);
        int bob = b.backAt - b.atFar;  // frames of one way
        EXPECT_GE(bob, 30);
        EXPECT_LE(bob, 144);
        // A tenth of a second is 6 frames, so a bob of 1.3 s takes 78 and divides evenly.
        EXPECT_EQ(bob % 6, 0) << bob << " frames";
    }
    // The frame of the first swing's left end (the lowest angle of the first two seconds).
    auto angleAt = [&](int frame) { return swing[static_cast<size_t>(frame - 1)]; };
    int left = 1;
    // A full swing takes 120 frames, so this stretch holds one left end, and the strict comparison
    // keeps the earliest of equal angles. The furthest frame read below is at most 240, well
    // inside the recording.
    for (int frame = 1; frame <= 120; ++frame)
        if (angleAt(frame) < angleAt(left)) left = frame;
    ASSERT_NEAR(angleAt(left), -30, 0.01) << "the apple reaches -30 degrees";
    EXPECT_NEAR(angleAt(left + 30), 0, 0.5) << "half way, eased in and out";
    EXPECT_NEAR(angleAt(left + 60), 30, 0.01);
    EXPECT_NEAR(angleAt(left + 90), 0, 0.5);
    EXPECT_NEAR(angleAt(left + 120), -30, 0.01);
    // At an even speed the apple would cover 60 degrees in 60 frames and stand at -20 after ten,
    // so staying below -25 shows the slow start.
    EXPECT_LT(angleAt(left + 10), -25) << "slow at the ends";
    markUsed(1020);
    game->loadObjectLayers();
    for (int i = 1; i <= 6; ++i) EXPECT_FALSE(shows(field(), "left/" + std::to_string(i)));
    // The pointer was taken before the reload, so the check needs the field to keep its nodes when
    // it reloads. The actions must go on although the bee is now hidden.
    EXPECT_GT(bee->getNumberOfRunningActions(), 0u);
}

}  // namespace
