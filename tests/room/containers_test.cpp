// The views whose box opens with two code locks: the picnic mat's toolbox, the rabbit's suitcase
// and the post box by the road. Which lock a tap asks for, how a solved lock opens the box on the
// way back, and what the open box holds.
#include "RoomFixture.h"
#include "Room/PicnicView.h"
#include "Room/Post.h"
#include "Room/RabbitView.h"
#include <sstream>

using namespace room_test;

namespace {

struct Box {
    const char* name;
    std::function<ObjectLayer*()> make;
    const char* box;      // the closed box
    const char* opened;   // the open box
    int solved1, opened1, solved2, opened2;
    const char* input1;
    const char* input2;
    const char* first;    // what the open box holds in every run (item)
    int firstItem;
    const char* second;   // and in the second run
    int secondItem;
    const char* sound;
};

const Box kBoxes[] = {
    {"PicnicView", ObjectLayer::opens<PicnicView>(), "box", "open_box", 2015, 2016, 2105, 2106, "ToolboxInput",
     "ToolboxInput2", "scoop", 1006, "spanner", 1051, SoundManager::fileName::OPEN_RANGE},
    {"RabbitView", ObjectLayer::opens<RabbitView>(), "suitcase", "open", 2013, 2014, 2103, 2104, "SuitcaseInput",
     "SuitcaseInput2", "nipper", 1009, "branch", 1046, SoundManager::fileName::DOOR_OPEN_LIGHT},
    {"Post", ObjectLayer::opens<Post>(), "touch", "open", 2017, 2018, 2107, 2108, "PostInput", "PostInput2",
     "spray", 1020, "basket", 1049, SoundManager::fileName::OPEN_RANGE},
};

struct Containers : RoomFixture {
    void SetUp() override {
        RoomFixture::SetUp();
        play();
    }
    std::string at(const Box& box) { return std::string("@view/") + box.box; }
    using RoomFixture::at;
};

// The conditions of one state: first lock solved, opened; second solved, opened; second run.
struct Locks {
    bool s1, o1, s2, o2, run2;
};

void setUp(const Box& box, const Locks& l) {
    if (l.s1) ProgressManager::getInstance()->getCondition(box.solved1)->complate();
    if (l.o1) ProgressManager::getInstance()->getCondition(box.opened1)->complate();
    if (l.s2) ProgressManager::getInstance()->getCondition(box.solved2)->complate();
    if (l.o2) ProgressManager::getInstance()->getCondition(box.opened2)->complate();
    if (l.run2) ProgressManager::getInstance()->getCondition(2002)->complate();
}

TEST_F(Containers, ATapOnTheClosedBoxOpensItOrAsksForTheLockInForce) {
    struct Case {
        Locks locks;
        int result;  // 0: opens, 1: the first input, 2: the second
    };
    const Case cases[] = {
        {{false, false, false, false, false}, 1},
        {{false, false, false, false, true}, 1},   // never opened, second run: still the first lock
        {{true, true, false, false, false}, 0},
        {{true, true, false, false, true}, 2},
        {{true, true, true, true, true}, 0},
    };
    for (const Box& box : kBoxes) {
        for (const Case& c : cases) {
            newGame();
            setUp(box, c.locks);
            open(box.make());
            ASSERT_EQ(topName(), box.name);
            ObjectLayer* view = top();
            ASSERT_TRUE(tap(at(box)));
            const char* expected = c.result == 0 ? box.name : c.result == 1 ? box.input1 : box.input2;
            EXPECT_EQ(topName(), expected) << box.name << " case " << (&c - cases);
            EXPECT_EQ(shows(view, box.opened), c.result == 0) << box.name;
            home();
        }
    }
}

TEST_F(Containers, ASolvedLockOpensTheBoxASecondAfterComingBack) {
    struct Case {
        Locks before;     // when the input is opened
        bool solveSecond; // the input solves the second lock (else the first)
        bool opened2;     // the second lock counts as opened afterwards
        bool secondShown;
    };
    const Case cases[] = {
        {{false, false, false, false, false}, false, false, false},
        {{false, false, false, false, true}, false, true, true},  // first solved after the clear
        {{true, true, false, false, true}, true, true, true},
    };
    for (const Box& box : kBoxes) {
        for (const Case& c : cases) {
            newGame();
            setUp(box, c.before);
            open(box.make());
            ObjectLayer* view = top();
            open(ObjectLayer::createDummyObjectLayer("lock.png"));  // stands for the input
            ProgressManager::getInstance()->getCondition(c.solveSecond ? box.solved2 : box.solved1)->complate();
            engine::Audio::getInstance().clearCalls();
            back();
            clock();
            EXPECT_TRUE(isComplete(box.opened1)) << box.name;  // at once
            EXPECT_EQ(isComplete(box.opened2), c.opened2) << box.name;
            RoomFixture::at(0.9);
            EXPECT_FALSE(shows(view, box.opened)) << box.name;
            RoomFixture::at(1.05);
            EXPECT_TRUE(shows(view, box.opened)) << box.name;
            EXPECT_FALSE(shows(view, box.box)) << box.name;
            EXPECT_TRUE(shows(view, box.first)) << box.name;
            EXPECT_EQ(shows(view, box.second), c.secondShown) << box.name;
            EXPECT_EQ(effects(box.sound), 1u) << box.name;
            // The next opening shows it closed; a tap opens it (or asks for the second lock).
            goBack();
            ObjectLayer* again = open(box.make());
            EXPECT_TRUE(shows(again, box.box)) << box.name;
            EXPECT_FALSE(shows(again, box.first)) << box.name;
            goBack();
        }
    }
}

TEST_F(Containers, WhatTheOpenBoxHoldsIsTakenOnce) {
    for (const Box& box : kBoxes) {
        newGame();
        setUp(box, {true, true, true, true, true});
        open(box.make());
        ObjectLayer* view = top();
        tap(at(box));
        ASSERT_TRUE(shows(view, box.first));
        ASSERT_TRUE(shows(view, box.second));
        for (const char* inside : {box.first, box.second}) {
            tap(std::string("@view/") + inside);
            driver.advanceSeconds(0.3);
            closeItemView();
        }
        EXPECT_TRUE(got(box.firstItem)) << box.name;
        EXPECT_TRUE(got(box.secondItem)) << box.name;
        goBack();
        ObjectLayer* again = open(box.make());
        tap(at(box));
        EXPECT_FALSE(shows(again, box.first)) << box.name;
        EXPECT_FALSE(shows(again, box.second)) << box.name;
        goBack();
    }
}

// The picnic mat's other props: the hat with the bonus piece under it in the second run, the
// wine once the wolf is free, and what the story leaves on the mat.
TEST_F(Containers, ThePicnicMatsPropsFollowTheStory) {
    struct Case {
        std::vector<int> used;
        std::vector<int> got;
        bool run2;
        const char* shown;
        const char* hidden;
    };
    const Case cases[] = {
        {{}, {}, false, "man bond", "hat hat_touch hamburger wine open_hat scoop spanner apple open_box"},
        {{1025}, {}, false, "wine bond", "man"},
        {{1025}, {1028, 1035}, false, "", "wine bond"},
        {{}, {}, true, "hat hat_touch hamburger", "apple open_hat"},
        {{}, {1108}, true, "hat", "hamburger"},
    };
    for (const Case& c : cases) {
        newGame();
        for (int id : c.used) markUsed(id);
        for (int id : c.got) markGot(id);
        if (c.run2) complete(2002);
        ObjectLayer* view = PicnicView::create();
        ASSERT_NE(view, nullptr);
        std::istringstream shown(c.shown), hidden(c.hidden);
        for (std::string name; shown >> name;) EXPECT_TRUE(shows(view, name)) << name;
        for (std::string name; hidden >> name;) EXPECT_FALSE(shows(view, name)) << name;
    }
}

TEST_F(Containers, LiftingTheHatUncoversTheBonusPiece) {
    complete(2002);
    ObjectLayer* view = open(PicnicView::create());
    engine::Audio::getInstance().clearCalls();
    tap("@view/hat_touch");
    EXPECT_TRUE(shows(view, "open_hat"));
    EXPECT_FALSE(shows(view, "hat"));
    EXPECT_FALSE(shows(view, "hat_touch"));
    EXPECT_TRUE(shows(view, "apple"));
    EXPECT_EQ(effects(SoundManager::fileName::BTN_CUTE), 1u);
    tap("@view/apple");
    driver.advanceSeconds(1.5);
    EXPECT_TRUE(got(1102));
    // A new view puts the hat back; with the piece found, lifting it shows nothing under it.
    driver.advanceSeconds(3);
    goBack();
    ObjectLayer* again = open(PicnicView::create());
    EXPECT_TRUE(shows(again, "hat"));
    tap("@view/hat_touch");
    EXPECT_FALSE(shows(again, "apple"));
}

TEST_F(Containers, TheRabbitTradesTheRollerForTheCarrotAfterTwoSeconds) {
    ObjectLayer* view = open(RabbitView::create());
    EXPECT_EQ(nodeOf(view, "carrot")->getOpacity(), 0);
    // Another item, or none, on the paw does nothing.
    hold(1033);
    select(1033);
    tap("@view/hand");
    EXPECT_FALSE(blocked());
    ItemManager::getInstance()->resetCurrentItemType();
    tap("@view/hand");
    EXPECT_FALSE(blocked());
    use(1032, "@view/hand");
    clock();
    EXPECT_TRUE(blocked());
    EXPECT_TRUE(buttonsHidden());
    at(1.9);
    EXPECT_FALSE(used(1032));
    EXPECT_FALSE(got(1039));
    back();  // the back button is hidden and input blocked
    EXPECT_EQ(top(), view);
    at(2.05);
    EXPECT_TRUE(used(1032));
    EXPECT_TRUE(got(1039));
    EXPECT_FALSE(blocked());
    EXPECT_EQ(nodeOf(view, "carrot")->getOpacity(), 255);
    closeItemView();
    goBack();
    EXPECT_EQ(topName(), "HomeLayer");
    ObjectLayer* again = open(RabbitView::create());
    EXPECT_EQ(nodeOf(again, "carrot")->getOpacity(), 255);
}

}  // namespace
