/*
 * Runs the engine's timed actions on real nodes, frame by frame, and checks position, opacity,
 * scale, rotation and callbacks at chosen frames. A test adds a node to the fixture's scene,
 * starts actions on it, steps the main loop and compares what the node then shows; the expected
 * numbers count 60 frames to the second, so a 60 unit move over 1 s gains 1 unit a frame. Between
 * them the cases pin down when an action takes its first step, how time left over passes to the
 * next child, the order of actions due together, and exact landing on targets. Changing the frame
 * length or the stepping order therefore shifts expected values throughout.
 */
#include <gtest/gtest.h>
#include <cmath>
#include "core_fixture.h"
#include "../CaseName.h"

namespace coretest {
namespace {

using CoreActions = EngineTest;

// One checkpoint: the value a reading must have once that many frames have run, counted from the
// start of the table and not from the previous row.
struct At {
    int frame;
    float value;
};

// Runs frames up to each row's frame and checks the value read then.
template <typename Read>
void expectTable(EngineTest* test, const std::vector<At>& rows, Read read, const char* what, int done = 0) {
    // Rows must be in rising frame order, because the loop only steps forward. A row whose frame
    // is already reached is read at once, and a caller that has stepped frames itself passes their
    // number as done.
    for (const At& row : rows) {
        while (done < row.frame) {
            Director::getInstance().mainLoop();
            ++done;
        }
        EXPECT_NEAR(read(), row.value, 1e-3) << what << " at frame " << row.frame;
    }
    (void)test;
}

TEST_F(CoreActions, ActionStartedBetweenFramesAdvancesInTheNextFrame) {
    Node* n = addNode();
    n->runAction(MoveBy::create(1, Vec2(60, 0)));
    EXPECT_EQ(n->getPositionX(), 0);  // nothing at run time
    expectTable(this, {{1, 1}, {30, 30}, {59, 59}, {60, 60}, {61, 60}}, [&] { return n->getPositionX(); },
                "MoveBy");
    // The table allows an error of 1e-3; the end of a move has to be the target itself, so it is
    // compared again without tolerance.
    EXPECT_EQ(n->getPositionX(), 60.0f);  // exactly
    EXPECT_EQ(n->getNumberOfRunningActions(), 0u);
}

// Actions begun while a frame is being processed must not also be stepped by it, whether a timer
// or another action began them. Both nodes stay at 0 after frame 1 and stand at 1 after frame 2.
TEST_F(CoreActions, ActionStartedDuringAFrameWaitsForTheNext) {
    Node* n = addNode();
    Node* m = addNode();
    // Started from a timer and from an action of frame 1: both take their first step in frame 2.
    scene->scheduleOnce([&](float) { n->runAction(MoveBy::create(1, Vec2(60, 0))); }, 0, "start");
    m->runAction(CallFunc::create([&] { m->runAction(MoveBy::create(1, Vec2(60, 0))); }));
    frames(1);
    EXPECT_EQ(n->getPositionX(), 0);
    EXPECT_EQ(m->getPositionX(), 0);
    frames(1);
    EXPECT_NEAR(n->getPositionX(), 1, 1e-4);
    EXPECT_NEAR(m->getPositionX(), 1, 1e-4);
}

// After two frames 0.0333 s have passed, of which the delay takes 0.025. The remaining 0.0083 s is
// a sixth of the 0.05 s move, hence 10 of 60, and each full frame then adds 20. Dropping the
// leftover would give 0 at frame 2.
TEST_F(CoreActions, SequenceCarriesOvershootIntoTheNextChild) {
    Node* n = addNode();
    // 0.025 s is a frame and a half: the move gets the half frame left over.
    n->runAction(Sequence::create({DelayTime::create(0.025f), MoveBy::create(0.05f, Vec2(60, 0))}));
    expectTable(this, {{1, 0}, {2, 10}, {3, 30}, {4, 50}, {5, 60}, {6, 60}}, [&] { return n->getPositionX(); },
                "Sequence");
}

TEST_F(CoreActions, SequenceStatedTimesHoldOverManyChildren) {
    // Black from 1 s to 2 s, a callback at 1.5 s, gone at 3 s: the in-scene fade's shape.
    Layer* cover = ColorLayer::create(Color4B(0, 0, 0, 0));
    scene->addChild(cover);
    // The frame counter is raised before the frame is run, so the callback records the number of
    // the frame it fires in: 1.5 s is frame 90.
    int calledAt = -1, frame = 0;
    cover->runAction(Sequence::create({FadeIn::create(1), DelayTime::create(1), FadeOut::create(1), RemoveSelf::create()}));
    cover->runAction(Sequence::create({DelayTime::create(1.5f), CallFunc::create([&] { calledAt = frame; })}));
    // The opacities follow from 255 over 60 frames: 20 frames in gives 85, 20 frames into the fade
    // out gives 170, and one frame before its end 4.25 is cut to 4. In frame 180 the fade ends and
    // the removal follows at once.
    struct Row {
        int frame;
        int opacity;
        bool attached;
    } rows[] = {{20, 85, true}, {60, 255, true}, {90, 255, true}, {120, 255, true},
                {140, 170, true}, {179, 4, true}, {180, 0, false}};
    // The removal takes the cover off the scene in frame 180, yet its opacity and parent are read
    // after that, so the test holds its own reference until the end.
    cover->retain();
    for (const Row& r : rows) {
        while (frame < r.frame) {
            ++frame;
            frames(1);
        }
        EXPECT_EQ(cover->getOpacity(), r.opacity) << "frame " << r.frame;
        EXPECT_EQ(cover->getParent() != nullptr, r.attached) << "frame " << r.frame;
    }
    EXPECT_EQ(calledAt, 90);
    cover->release();
}

// A sequence must not spend a frame on a child without length: callbacks, the empty delay and the
// zero-length move all complete in the one frame, in their listed order, and the move still sets
// its target.
TEST_F(CoreActions, InstantsAndZeroLengthChildrenRunInTheFrameTheyAreReached) {
    Node* n = addNode();
    std::vector<std::string> calls;
    n->runAction(Sequence::create({CallFunc::create([&] { calls.push_back("a"); }), DelayTime::create(0),
                                   CallFunc::create([&] { calls.push_back("b"); }), MoveTo::create(0, Vec2(5, 5)),
                                   CallFunc::create([&] { calls.push_back("c"); })}));
    EXPECT_TRUE(calls.empty());  // Delay(0) and instants never run at run time
    frames(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(n->getPosition(), Vec2(5, 5));
}

TEST_F(CoreActions, ZeroDelaySequencesAllDueTogetherInOrder) {
    // Ten steps at t x 0.1 x i with t = 0, then a play: all in the next frame, in start order.
    Node* n = addNode();
    // Each delay here is a sequence of its own, so the order comes from when the actions were
    // started and not from one sequence's list.
    std::vector<int> order;
    for (int i = 0; i < 10; ++i)
        n->runAction(Sequence::create({DelayTime::create(0 * 0.1f * float(i)), CallFunc::create([&, i] { order.push_back(i); })}));
    n->runAction(Sequence::create({DelayTime::create(0), CallFunc::create([&] { order.push_back(100); })}));
    frames(1);
    EXPECT_EQ(order, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 100}));
}

// Each loop wraps a callback without length and so runs once a frame; two frames give the three
// letters twice, in the order the loops were started.
TEST_F(CoreActions, SameNodeActionsRunInStartOrder) {
    Node* n = addNode();
    std::string trace;
    n->runAction(RepeatForever::create(CallFunc::create([&] { trace += "a"; })));
    n->runAction(RepeatForever::create(CallFunc::create([&] { trace += "b"; })));
    n->runAction(RepeatForever::create(CallFunc::create([&] { trace += "c"; })));
    frames(2);
    EXPECT_EQ(trace, "abcabc");
}

// Across nodes too: of two actions due in one frame the one started first steps first, however
// long the other node has been running actions. (A service's timer on the scene, started before a
// view's own step of the same length, must end first, or it ends what that step has just begun.)
TEST_F(CoreActions, ActionsDueInOneFrameRunInStartOrderAcrossNodes) {
    // This node is given an action first, so stepping node by node would put its step ahead of the
    // timer. The expected trace holds only if the start order of the single actions decides.
    Node* early = addNode();
    Node* later = addNode();
    std::string trace;
    early->runAction(RepeatForever::create(DelayTime::create(1)));  // it has had actions all along
    frames(3);
    later->runAction(Sequence::create({DelayTime::create(0.7f), CallFunc::create([&] { trace += "timer "; })}));
    early->runAction(Sequence::create({EaseInOut::create(ScaleTo::create(0.5f, 0), 2), DelayTime::create(0.2f),
                                       CallFunc::create([&] { trace += "step "; })}));
    later->runAction(Sequence::create({DelayTime::create(0.7f), CallFunc::create([&] { trace += "second "; })}));
    // All three are due at 0.7 s, which is frame 42, although one reaches it as 0.5 + 0.2 s
    // through an eased child. After 41 frames nothing may have fired.
    frames(41);
    EXPECT_EQ(trace, "");
    frames(1);
    EXPECT_EQ(trace, "timer step second ");
}

TEST_F(CoreActions, ToActionsReadTheirStartValueWhenTheyStart) {
    Node* n = addNode();
    FadeTo* fade = FadeTo::create(0.5f, 0);  // made while the opacity is 255
    fade->retain();
    n->setOpacity(200);
    n->runAction(Sequence::create({MoveBy::create(0.5f, Vec2(100, 0)), MoveTo::create(0.5f, Vec2(0, 0))}));
    n->runAction(fade);
    fade->release();
    // Fifteen frames are half of the fade: from 200 that leaves 100, while a start value taken at
    // creation would leave about 128. The table below is told of these 15 frames, so its first row
    // reads without stepping.
    frames(15);
    EXPECT_EQ(n->getOpacity(), 100);
    // The MoveTo starts at 100, where the MoveBy left the node.
    expectTable(this, {{15, 50}, {30, 100}, {45, 50}, {60, 0}}, [&] { return n->getPositionX(); }, "MoveTo", 15);
    EXPECT_EQ(n->getOpacity(), 0);

    Node* m = addNode();
    m->setScale(2);
    ScaleTo* scale = ScaleTo::create(0.5f, 1);
    scale->retain();
    // From 4 to 1 the halfway scale is 2.5; had the action kept the 2 it was made under, it would
    // be 1.5.
    m->setScale(4);  // after making, before running
    m->runAction(scale);
    scale->release();
    expectTable(this, {{15, 2.5f}, {30, 1}}, [&] { return m->getScale(); }, "ScaleTo");
}

// A spawn lasts as long as its longest child, here 0.04 s. The 0.01 s left in frame 3 is a fifth
// of the 0.05 s that follows, so x is already 12.
TEST_F(CoreActions, SpawnRunsTogetherAndCarriesItsOvershoot) {
    Node* n = addNode();
    n->runAction(Sequence::create({Spawn::create({DelayTime::create(0.025f), MoveBy::create(0.04f, Vec2(0, 40))}),
                                   MoveBy::create(0.05f, Vec2(60, 0))}));
    // The spawn ends at 0.04 s (in frame 3, 0.05 s): 0.01 s goes to the second move.
    expectTable(this, {{1, 0}, {2, 0}, {3, 12}, {4, 32}, {5, 52}, {6, 60}}, [&] { return n->getPositionX(); },
                "after spawn");
    EXPECT_EQ(n->getPositionY(), 40.0f);
}

// Targets such as 0.833333 and 0.1 are compared exactly, so the last step must set the target and
// not rely on start plus change adding up to it. The durations are checked at 18 frames (0.3 s)
// and 42 frames (0.7 s).
TEST_F(CoreActions, IntervalsEndExactlyOnTheirTargets) {
    Node* n = addNode();
    n->setOpacity(255);
    n->runAction(FadeOut::create(0.3f));
    n->runAction(TintTo::create(0.7f, 128, 128, 128));
    n->runAction(ScaleTo::create(0.35f, 0.833333f));
    // The four turns last 0.7 s together and pass through 60, 0 and 20 degrees before the last one
    // goes to -10 as an absolute angle.
    n->runAction(Sequence::create({RotateBy::create(0.1f, 60), RotateBy::create(0.1f, -60), RotateBy::create(0.2f, 20),
                                   RotateTo::create(0.3f, -10)}));
    n->runAction(MoveTo::create(0.45f, Vec2(0.1f, 0.3f)));
    frames(18);
    EXPECT_EQ(n->getOpacity(), 0);
    frames(24);
    EXPECT_EQ(n->getColor(), Color3B(128, 128, 128));
    EXPECT_EQ(n->getScale(), 0.833333f);
    EXPECT_EQ(n->getRotation(), -10.0f);
    EXPECT_EQ(n->getPosition(), Vec2(0.1f, 0.3f));

    Node* m = addNode();
    m->setOpacity(0);
    m->runAction(Sequence::create({FadeIn::create(0.7f), FadeTo::create(0.2f, 178)}));
    frames(42);
    EXPECT_EQ(m->getOpacity(), 255);
    frames(12);
    EXPECT_EQ(m->getOpacity(), 178);

    // Scaling by a factor multiplies the scale the node has when the action starts, per axis,
    // negative scales included.
    Node* s = addNode();
    ScaleBy* by = ScaleBy::create(0.5f, 1.5f, 2);
    by->retain();
    // The factors 1.5 and 2 turn (2, -1) into (3, -2). Halfway, the scale lies midway between
    // start and end: 2.5 and -1.5.
    s->setScale(2, -1);  // after making, before running
    s->runAction(by);
    by->release();
    frames(15);
    EXPECT_FLOAT_EQ(s->getScaleX(), 2.5f);
    EXPECT_FLOAT_EQ(s->getScaleY(), -1.5f);
    frames(15);
    EXPECT_EQ(s->getScaleX(), 3.0f);
    EXPECT_EQ(s->getScaleY(), -2.0f);
}

// Twelve frames end the first turn at 35 + 60 = 95. The other three take 24 frames and sum to -60,
// so the node must return to exactly 35 with no rounding drift.
TEST_F(CoreActions, RelativeRotationsCancel) {
    Node* n = addNode();
    n->setRotation(35);
    n->runAction(Sequence::create({RotateBy::create(0.2f, 60), RotateBy::create(0.2f, -60), RotateBy::create(0.1f, 20),
                                   RotateBy::create(0.1f, -20)}));
    frames(12);
    EXPECT_EQ(n->getRotation(), 95.0f);
    frames(24);
    EXPECT_EQ(n->getRotation(), 35.0f);
}

// One point on an easing curve: the x expected at a frame of a one-second move from 0 to 100,
// which makes it the eased progress in percent. The frame may not exceed 60, as the test runs the
// rest of the second afterwards.
struct EaseCase {
    const char* kind;
    float rate;
    int frame;  // of 60 (one second)
    float expected;
};

// Joins the engine fixture with the table rows, so a parameterised test has the same scene and
// frame helpers as the others.
class CoreEasing : public EngineTest, public ::testing::WithParamInterface<EaseCase> {};

TEST_P(CoreEasing, ReshapesProgress) {
    const EaseCase& k = GetParam();
    Node* n = addNode();
    ActionInterval* move = MoveTo::create(1, Vec2(100, 0));
    ActionInterval* eased = nullptr;
    // An unknown kind matches none of the branches and leaves the pointer null, which stops the
    // test before it is used.
    std::string kind = k.kind;
    if (kind == "in") eased = EaseIn::create(move, k.rate);
    if (kind == "out") eased = EaseOut::create(move, k.rate);
    if (kind == "inout") eased = EaseInOut::create(move, k.rate);
    ASSERT_NE(eased, nullptr);
    EXPECT_EQ(eased->getDuration(), 1.0f);
    n->runAction(eased);
    frames(k.frame);
    EXPECT_NEAR(n->getPositionX(), k.expected, 0.05) << k.kind << " rate " << k.rate << " frame " << k.frame;
    // Whatever the curve, the remaining frames must bring the node to exactly 100 at the unchanged
    // duration of 1 s.
    frames(60 - k.frame);
    EXPECT_EQ(n->getPositionX(), 100.0f);
}

// Ease in raises progress to the rate: half way at rate 2 is 0.25. Ease out takes the root: 0.1 at
// rate 3 is 0.464. In-out does each half separately: 0.25 at rate 2 is half of 0.5 squared, 0.125,
// and 0.75 mirrors it to 0.875.
INSTANTIATE_TEST_SUITE_P(Table, CoreEasing,
                         ::testing::Values(EaseCase{"in", 2, 30, 25}, EaseCase{"in", 3, 30, 12.5f},
                                           EaseCase{"in", 6, 45, 17.7979f}, EaseCase{"out", 2, 15, 50},
                                           EaseCase{"out", 3, 6, 46.4159f}, EaseCase{"inout", 2, 15, 12.5f},
                                           EaseCase{"inout", 2, 30, 50}, EaseCase{"inout", 2, 45, 87.5f},
                                           EaseCase{"inout", 3, 15, 6.25f}, EaseCase{"inout", 3, 54, 99.6f}),
                         testnames::by([](const EaseCase& k) {
                             // The name is built from all three inputs because the test framework
                             // needs distinct names; a new row must differ from the others in
                             // kind, rate or frame.
                             return testnames::words(k.kind, "rate", k.rate, "frame", k.frame);
                         }));

// The easing bends the time of the whole sequence and not of each move. Half way, 0.5 squared is
// 0.25 s of sequence time, the middle of the first move, hence 25.
TEST_F(CoreActions, EasedSequenceFollowsEasedTime) {
    Node* n = addNode();
    n->runAction(EaseIn::create(Sequence::create({MoveBy::create(0.5f, Vec2(50, 0)), MoveBy::create(0.5f, Vec2(50, 0))}), 2));
    frames(30);  // eased time 0.25
    EXPECT_NEAR(n->getPositionX(), 25, 0.05);
    frames(30);
    EXPECT_NEAR(n->getPositionX(), 100, 1e-4);
}

// The time left when a round ends counts towards the next. Without that, each 0.025 s round would
// take two whole frames and the fourth call would come in frame 8 instead of 6.
TEST_F(CoreActions, RepeatRunsFreshRunsAndCarriesTime) {
    Node* n = addNode();
    int count = 0;
    n->runAction(Repeat::create(Sequence::create({DelayTime::create(0.025f), CallFunc::create([&] { ++count; })}), 4));
    // Calls at 0.025, 0.05, 0.075 and 0.1 s.
    expectTable(this, {{1, 0}, {2, 1}, {3, 2}, {4, 2}, {5, 3}, {6, 4}, {9, 4}}, [&] { return float(count); }, "Repeat");
    EXPECT_EQ(n->getNumberOfRunningActions(), 0u);

    Node* m = addNode();
    // Each round moves on from where the one before ended, so three rounds of 10 reach 30, and the
    // node then stays there.
    m->runAction(Repeat::create(MoveBy::create(0.05f, Vec2(10, 0)), 3));
    expectTable(this, {{3, 10}, {6, 20}, {9, 30}, {12, 30}}, [&] { return m->getPositionX(); }, "Repeat move");
}

TEST_F(CoreActions, RepeatForeverBuildsAtRunTimeUntilStopped) {
    Node* n = addNode();
    int blinks = 0;
    n->runAction(RepeatForever::create(Sequence::create({DelayTime::create(0.05f), CallFunc::create([&] {
                                                             ++blinks;
                                                             // A new action made inside the loop each time.
                                                             n->runAction(FadeTo::create(0.01f, uint8_t(blinks)));
                                                         })})));
    expectTable(this, {{3, 1}, {5, 1}, {6, 2}, {30, 10}}, [&] { return float(blinks); }, "RepeatForever");
    // The ninth blink comes in frame 27 and its 0.01 s fade, shorter than a frame, is over in
    // frame 28. The tenth comes in frame 30, so its fade has not stepped yet.
    EXPECT_EQ(n->getOpacity(), 9);  // the tenth fade starts next frame
    // Stopping ends the endless loop and the waiting tenth fade alike; the half second that
    // follows must add no blink.
    n->stopAllActions();
    frames(30);
    EXPECT_EQ(blinks, 10);

    Node* m = addNode();
    int ticks = 0;
    m->runAction(RepeatForever::create(CallFunc::create([&] { ++ticks; })));
    frames(4);
    EXPECT_EQ(ticks, 4);  // a zero-length loop runs once a frame
}

TEST_F(CoreActions, ShowHideRemoveSelf) {
    Node* n = addNode();
    // The node is read after it has removed itself, so the test needs its own reference. The
    // delays are three frames each: hidden in frame 1, shown in frame 3, removed in frame 6.
    n->retain();
    n->runAction(Sequence::create({Hide::create(), DelayTime::create(0.05f), Show::create(), DelayTime::create(0.05f),
                                   RemoveSelf::create()}));
    frames(1);
    EXPECT_FALSE(n->isVisible());
    frames(2);
    EXPECT_TRUE(n->isVisible());
    EXPECT_EQ(n->getParent(), scene);
    frames(3);
    EXPECT_EQ(n->getParent(), nullptr);
    n->release();
}

TEST_F(CoreActions, BezierEndsOnItsEndPoint) {
    Node* n = addNode();
    n->setPosition(10, 10);
    // The first point is the end and the other two are the control points, all relative to the
    // start at (10, 10).
    n->runAction(BezierBy::create(0.5f, {{100, 0}, {0, 50}, {100, 50}}));
    frames(15);
    EXPECT_NEAR(n->getPositionX(), 60, 1e-3);   // 0.375*0 + 0.375*100 + 0.125*100 + start
    EXPECT_NEAR(n->getPositionY(), 47.5f, 1e-3);  // 0.375*50 + 0.375*50 + 0 + start
    frames(15);
    EXPECT_EQ(n->getPosition(), Vec2(110, 10));

    Node* m = addNode();
    m->setPosition(40, 40);
    // Here the end point is absolute: the start at (40, 40) is not added to it.
    m->runAction(BezierTo::create(0.5f, {{200.3f, 100.7f}, {40, 100}, {200, 40}}));
    frames(30);
    EXPECT_EQ(m->getPosition(), Vec2(200.3f, 100.7f));
}

// Each relative action must add its own change to what the others did, not write start plus
// progress, or the last one stepped would win. At frame 15 x is 5 + 30 and the rotation 45 - 30;
// by frame 30 x is 5 + 60 - 20.
TEST_F(CoreActions, ByActionsRunningTogetherAddUp) {
    Node* n = addNode();
    n->setPosition(5, 5);
    n->runAction(MoveBy::create(0.5f, Vec2(60, 0)));
    n->runAction(MoveBy::create(0.5f, Vec2(0, 30)));
    n->runAction(Sequence::create({DelayTime::create(0.25f), MoveBy::create(0.25f, Vec2(-20, 0))}));
    n->runAction(RotateBy::create(0.5f, 90));
    n->runAction(RotateBy::create(0.25f, -30));
    frames(15);
    EXPECT_NEAR(n->getPositionX(), 35, 1e-3);
    EXPECT_NEAR(n->getPositionY(), 20, 1e-3);
    EXPECT_NEAR(n->getRotation(), 15, 1e-3);
    frames(15);
    EXPECT_NEAR(n->getPositionX(), 45, 1e-3);
    EXPECT_NEAR(n->getPositionY(), 35, 1e-3);
    EXPECT_NEAR(n->getRotation(), 60, 1e-3);
}

// Time does not pass for an action whose node is off the tree. The ten frames count for nothing,
// so the first frame after joining the scene gives 1 and not 11.
TEST_F(CoreActions, PausedOffTheTreeStartsWhenItRuns) {
    Node* n = Node::create();
    n->retain();  // off the tree nothing else holds it
    n->runAction(MoveBy::create(1, Vec2(60, 0)));
    frames(10);
    EXPECT_EQ(n->getPositionX(), 0);
    EXPECT_EQ(n->getNumberOfRunningActions(), 1u);  // kept, not dropped
    scene->addChild(n);
    n->release();
    frames(1);
    EXPECT_NEAR(n->getPositionX(), 1, 1e-4);
}

TEST_F(CoreActions, StopByTagAndLookup) {
    Node* n = addNode();
    Action* a = MoveBy::create(1, Vec2(60, 0));
    a->setTag(0);
    Action* b = RotateBy::create(1, 60);
    b->setTag(7);
    n->runAction(a);
    n->runAction(b);
    EXPECT_EQ(n->getActionByTag(0), a);
    EXPECT_EQ(n->getActionByTag(7), b);
    EXPECT_EQ(n->getActionByTag(8), nullptr);
    // Only the move goes; the rotation keeps running and turns 60 degrees a second, 1 degree in
    // the next frame. Zero works as a tag like any other number.
    n->stopActionByTag(0);
    EXPECT_EQ(n->getNumberOfRunningActions(), 1u);
    frames(1);
    EXPECT_EQ(n->getPositionX(), 0);
    EXPECT_NEAR(n->getRotation(), 1, 1e-4);
    n->stopAction(b);
    EXPECT_EQ(n->getNumberOfRunningActions(), 0u);
}

TEST_F(CoreActions, RemovalDuringTheUpdateIsSafe) {
    Node* a = addNode();
    Node* b = addNode();
    Node* c = addNode();
    // a's callback stops b's move before it steps this frame, and starts one on c for the next.
    a->runAction(CallFunc::create([&] {
        // The callback was started before the move on b, so it is stepped first, and the stop must
        // take effect within the frame being processed.
        b->stopAllActions();
        c->runAction(MoveBy::create(1, Vec2(0, 60)));
    }));
    b->runAction(MoveBy::create(1, Vec2(60, 0)));
    frames(1);
    EXPECT_EQ(b->getPositionX(), 0);
    EXPECT_EQ(c->getPositionY(), 0);
    frames(1);
    EXPECT_NEAR(c->getPositionY(), 1, 1e-4);

    // An action that stops every action of its own node, itself included.
    int after = 0;
    // Once the node's actions are stopped, neither the next child of the sequence doing the
    // stopping nor the later action due in the same frame may run, so the count stays 0.
    a->runAction(Sequence::create({CallFunc::create([&] { a->stopAllActions(); }), CallFunc::create([&] { ++after; })}));
    a->runAction(CallFunc::create([&] { ++after; }));
    frames(2);
    EXPECT_EQ(after, 0);
}

TEST_F(CoreActions, ReusedActionIsRefused) {
    Node* n = addNode();
    Action* move = MoveBy::create(1, Vec2(60, 0));
    n->runAction(move);
    n->runAction(move);
    EXPECT_EQ(n->getNumberOfRunningActions(), 1u);
    // The refused second start logs exactly one assertion and leaves the first run in place. The
    // entry is expected here, so it is cleared before the test ends.
    EXPECT_EQ(log.assertions().size(), 1u);
    log.clear();
}

}  // namespace
}  // namespace coretest
