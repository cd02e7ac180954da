// The room inside the house and the two hubs it opens (the grandmother on the floor, the wolf
// scene) with the chair: what the room shows at each stage of the story, where its taps lead, and
// that what a closer view changes shows on the way back.
#include "HouseFixture.h"
#include "Room/Chair.h"
#include "Room/ChairLookup.h"
#include "Room/GrandmotherDown.h"
#include "Room/House.h"
#include "Room/WolfScaring.h"

using namespace room_test;

namespace {

using HouseViews = HouseFixture;

// One stage of the story, as the other corners leave it, and what the room shows then.
struct Stage {
    const char* name;
    std::vector<int> got;
    std::vector<int> used;
    std::vector<int> done;
    // Names joined by single spaces and compared as one whole string, so a child shown too many
    // fails a stage just as a missing one does.
    std::string shown;  // the children shown, in the room's order
    bool whistle;       // drawn at scale 1
    const char* center; // what a tap on the middle of the room opens
};

// The order here is the order of the names in Stage::shown; moving an entry means rewriting those
// strings. The whistle is left out because it stays visible at every stage and is checked by its
// scale.
const std::vector<std::string> kChildren = {"down",   "bba_girl",  "hammer", "jolo",      "stake", "wolf",
                                            "scared", "bba_chair", "oil_no", "bba_touch", "1",     "2"};

TEST_F(HouseViews, TheRoomShowsEachStageOfTheStory) {
    // Neighbouring rows show what each step changes. Using 1004 removes "1" and using 1005 removes
    // "2"; using 1025 swaps "bba_chair" for "down", "wolf" and "bba_touch". Completing 2019 turns
    // "wolf" into "scared", drops "bba_touch" and makes the middle lead to WolfScaring. Completing
    // 2002 takes "down" away and leads the middle back to BedView.
    const Stage stages[] = {
        {"first visit", {}, {}, {}, "bba_chair 1 2", false, "BedView"},
        {"gold coin in the slot", {}, {1004}, {}, "bba_chair 2", false, "BedView"},
        {"second game won", {}, {1004}, {2004}, "bba_chair 2", true, "BedView"},
        {"whistle taken", {1030}, {1004}, {2004}, "bba_chair 2", false, "BedView"},
        {"wolf freed", {1030}, {1004, 1025}, {2004}, "down wolf bba_touch 2", false, "BedView"},
        {"oil taken, first game won", {1030, 1021}, {1004, 1005, 1025}, {2003, 2004},
         "down jolo wolf oil_no bba_touch", false, "BedView"},
        {"watering can taken", {1030, 1021, 1016}, {1004, 1005, 1025}, {2003, 2004}, "down wolf oil_no bba_touch",
         false, "BedView"},
        {"the girl's errand done", {1030, 1021, 1016}, {1004, 1005, 1025}, {2003, 2004, 2019},
         "down scared oil_no", false, "WolfScaring"},
        {"after the clear", {1030, 1021, 1016}, {1004, 1005, 1025}, {2002, 2003, 2004, 2019},
         "bba_girl hammer stake", false, "BedView"},
        {"second run, hammer and piece found", {1030, 1021, 1016, 1045, 1107}, {1004, 1005, 1025},
         {2002, 2003, 2004, 2019}, "bba_girl", false, "BedView"},
        {"second run with the wolf still in the room", {}, {1025}, {2002}, "bba_girl hammer stake wolf bba_touch 1 2",
         false, "BedView"},
    };
    for (const Stage& stage : stages) {
        // The state is cleared and then set in full before the room is created, so nothing from
        // the row before reaches this one.
        newGame();
        for (int id : stage.got) markGot(id);
        for (int id : stage.used) markUsed(id);
        for (int id : stage.done) complete(id);
        ObjectLayer* room = open(House::create());
        ASSERT_NE(room, nullptr);
        EXPECT_EQ(shownOf(room, kChildren), stage.shown) << stage.name;
        engine::Node* whistle = nodeOf(room, "whistle");
        EXPECT_TRUE(whistle->isVisible()) << "the whistle is never hidden, only scaled: " << stage.name;
        EXPECT_FLOAT_EQ(whistle->getScale(), stage.whistle ? 1.0f : 0.0f) << stage.name;
        tap("@view/center");
        EXPECT_EQ(topName(), stage.center) << stage.name;
        // Leaves one view on the stack, dropping both the closer view and this row's room, so the
        // next row starts from the same depth.
        backTo(1);
    }
}

TEST_F(HouseViews, EachTapOpensItsCloserView) {
    // Without this "bba_touch" is hidden and its case below could not open GrandmotherDown.
    markUsed(1025);
    open(House::create());
    struct Case {
        const char* tap;
        const char* opens;
    };
    for (Case c : {Case{"game", "GameMachineView"}, Case{"chair", "Chair"}, Case{"bba_touch", "GrandmotherDown"},
                   Case{"center", "BedView"}}) {
        ASSERT_TRUE(tap(std::string("@view/") + c.tap)) << c.tap;
        EXPECT_EQ(topName(), c.opens) << c.tap;
        EXPECT_EQ(stackSize(), 3u) << c.tap;
        backTo(2);
        EXPECT_EQ(topName(), "House");
    }
    // Before the spanner is used, the grandmother sits in her chair and is not on the floor.
    newGame();
    // newGame() resets the story, but the room opened above is still on the stack; it is dropped
    // and a new one is built from the reset state.
    backTo(1);
    ObjectLayer* room = open(House::create());
    EXPECT_FALSE(shows(room, "bba_touch"));
    tap("@view/bba_touch");
    EXPECT_EQ(topName(), "House");
}

// The same oil can, item 1021, is drawn in two corners. Each pass takes it in one of them, then
// checks the room and the other corner.
TEST_F(HouseViews, TheOilCanBeTakenInEitherCornerAndIsThenGoneFromBoth) {
    for (bool fromTheFloor : {true, false}) {
        newGame();
        markUsed(1025);
        // Completing 2019 makes the middle of the room lead to WolfScaring and hides "bba_touch",
        // so the pass that starts on the floor must leave it undone.
        if (!fromTheFloor) complete(2019);
        ObjectLayer* room = open(House::create());
        EXPECT_FALSE(shows(room, "oil_no"));
        tap(fromTheFloor ? "@view/bba_touch" : "@view/center");
        ASSERT_EQ(topName(), fromTheFloor ? "GrandmotherDown" : "WolfScaring");
        ObjectLayer* corner = top();
        EXPECT_TRUE(shows(corner, "oil"));
        EXPECT_TRUE(take("@view/oil", 1021));
        goBack();
        EXPECT_TRUE(shows(room, "oil_no")) << "the room shows the change on the way back";
        // The other corner is opened directly because the room does not lead there in this state:
        // before 2019 the middle opens BedView, and after it "bba_touch" is hidden. The casts give
        // both branches of the conditional one common type.
        ObjectLayer* other = open(fromTheFloor ? static_cast<ObjectLayer*>(WolfScaring::create())
                                               : static_cast<ObjectLayer*>(GrandmotherDown::create()));
        EXPECT_FALSE(shows(other, "oil"));
        backTo(1);
    }
}

TEST_F(HouseViews, TheFloorCornerShowsTheCoinAndStringUntilTheyAreTakenElsewhere) {
    markUsed(1025);
    ObjectLayer* corner = open(GrandmotherDown::create());
    EXPECT_TRUE(shows(corner, "coin"));
    EXPECT_TRUE(shows(corner, "string"));
    tap("@view/coin");  // only a picture here
    EXPECT_FALSE(got(1005));
    tap("@view/chair");
    ASSERT_EQ(topName(), "Chair");
    tap("@view/touch");
    ASSERT_EQ(topName(), "ChairLookup");
    EXPECT_TRUE(take("@view/coin", 1005));
    // The stack holds four views here: the bottom one, the corner, Chair and ChairLookup. Going
    // back to two puts the same corner on top, so the pointer still holds and the checks see it
    // refreshed.
    backTo(2);
    EXPECT_FALSE(shows(corner, "coin"));
    EXPECT_TRUE(shows(corner, "string"));
    // The string is marked as got behind the corner's back. The trip to BedView and back is what
    // makes the corner draw itself anew.
    markGot(1010);
    tap("@view/bed");
    ASSERT_EQ(topName(), "BedView");
    goBack();
    EXPECT_FALSE(shows(corner, "string"));
}

TEST_F(HouseViews, TheWolfSceneLeadsToTheDrawersTheChairAndTheGirlsHand) {
    // Together with 1025 used, this is the state in which the room itself leads to WolfScaring.
    complete(2019);
    markUsed(1025);
    open(WolfScaring::create());
    for (const auto& [tapped, opens] : {std::pair{"drawer", "BedDrawerView"}, std::pair{"chair", "Chair"},
                                        std::pair{"girl", "GirlHand"}}) {
        tap(std::string("@view/") + tapped);
        EXPECT_EQ(topName(), opens) << tapped;
        // Two views stay, the bottom one and the wolf scene, so the next tap lands on the same
        // scene again.
        backTo(2);
    }
}

TEST_F(HouseViews, TheChairCanBeLookedUnderOnceTheGrandmotherHasGone) {
    ObjectLayer* chair = open(Chair::create());
    EXPECT_TRUE(shows(chair, "grandmother"));
    EXPECT_FALSE(shows(chair, "coin"));
    tap("@view/touch");
    EXPECT_EQ(topName(), "Chair") << "nothing to look under while she sits in it";
    goBack();

    markUsed(1025);
    // goBack() took the first chair off the stack, so the pointer is set to a new one, built after
    // 1025 was used.
    chair = open(Chair::create());
    EXPECT_FALSE(shows(chair, "grandmother"));
    EXPECT_TRUE(shows(chair, "coin"));
    tap("@view/touch");
    ASSERT_EQ(topName(), "ChairLookup");
    EXPECT_TRUE(take("@view/coin", 1005));
    goBack();
    // This is the chair opened before the coin was taken, so the coin must vanish through its
    // refresh on the way back. The tap that follows shows that the chair still opens the look
    // underneath once the coin is gone.
    EXPECT_FALSE(shows(chair, "coin"));
    tap("@view/touch");
    ASSERT_EQ(topName(), "ChairLookup");
    EXPECT_FALSE(shows(top(), "coin")) << "the look under the chair finds nothing more";
}

}  // namespace
