/*
 * Runs timers, per-frame updates and actions by stepping the Director one frame at a time and
 * counting what fired, so results depend on frame numbers and not on the clock. The table turns
 * interval, repeat and delay into exact firing frames through firingFrames. The other tests pin
 * down order within a frame, changes made from inside callbacks, and pausing. A frame is 1/60 s,
 * so 0.05 s is three frames. Callbacks capture test locals by reference, and those locals have to
 * outlive the frames that are run.
 */
#include <gtest/gtest.h>
#include "core_fixture.h"
#include "../CaseName.h"

namespace coretest {
namespace {

using CoreScheduler = EngineTest;

// The frames (1-based, counted from scheduling) in which the timer fired.
std::vector<int> firingFrames(EngineTest* test, Node* node, float interval, unsigned repeat, float delay, int frames) {
    std::vector<int> fired;
    int frame = 0;
    // The callback reads frame by reference, so it records the value the loop has reached. A
    // callback run by schedule itself would show up as frame 0.
    node->schedule([&](float) { fired.push_back(frame); }, "timer", interval, repeat, delay);
    for (frame = 1; frame <= frames; ++frame) Director::getInstance().mainLoop();
    // The callback refers to fired and frame, which die on return, so the timer must not outlive
    // this function.
    node->unschedule("timer");
    (void)test;
    return fired;
}

// Times are in seconds. A finite repeat counts the firings after the first: repeat 2 with a delay
// of 0.1 s and an interval of 0.05 s fires three times, in frames 6, 9 and 12. The delay replaces
// the first interval and is not added to it.
struct TimerCase {
    const char* what;
    float interval;
    unsigned repeat;
    float delay;
    int frames;
    std::vector<int> expected;
};

class CoreTimerTable : public EngineTest, public ::testing::WithParamInterface<TimerCase> {};

TEST_P(CoreTimerTable, FiresInTheExpectedFrames) {
    const TimerCase& k = GetParam();
    EXPECT_EQ(firingFrames(this, addNode(), k.interval, k.repeat, k.delay, k.frames), k.expected) << k.what;
}

// The carried rest for 0.025 s: two frames make 0.0333 s, which fires and leaves 0.0083 s; frame 3
// brings that to 0.025 s and fires again, so the pattern is 2, 3, 5, 6.
INSTANTIATE_TEST_SUITE_P(
    Cases, CoreTimerTable,
    ::testing::Values(
        TimerCase{"every frame", 0, REPEAT_FOREVER, 0, 4, {1, 2, 3, 4}},
        TimerCase{"0.05 s is three frames", 0.05f, REPEAT_FOREVER, 0, 12, {3, 6, 9, 12}},
        TimerCase{"a frame and a half carries the rest", 0.025f, REPEAT_FOREVER, 0, 9, {2, 3, 5, 6, 8, 9}},
        TimerCase{"shorter than a frame: once a frame", 0.01f, REPEAT_FOREVER, 0, 3, {1, 2, 3}},
        TimerCase{"one second", 1.0f, REPEAT_FOREVER, 0, 125, {60, 120}},
        TimerCase{"delay then interval, two repeats", 0.05f, 2, 0.1f, 30, {6, 9, 12}},
        TimerCase{"once after a delay", 0, 0, 0.5f, 60, {30}},
        TimerCase{"once, no delay: next frame", 0, 0, 0, 5, {1}}),
    testnames::by([](const TimerCase& k) { return k.what; }));

TEST_F(CoreScheduler, UpdateGetsTheFrameDeltaBeforeKeyedTimers) {
    struct Ticker : public Node {
        std::vector<std::string>* trace = nullptr;
        void update(float dt) override {
            EXPECT_FLOAT_EQ(dt, 1.0f / 60);
            trace->push_back("update");
        }
    };
    std::vector<std::string> trace;
    auto* t = new Ticker();
    t->init();
    t->autorelease();
    t->trace = &trace;
    scene->addChild(t);
    t->schedule([&](float) { trace.push_back("keyed"); }, "k");  // scheduled first, runs after updates
    t->scheduleUpdate();
    t->scheduleUpdate();  // a second request changes nothing
    frames(2);
    EXPECT_EQ(trace, (std::vector<std::string>{"update", "keyed", "update", "keyed"}));
    t->unscheduleUpdate();
    frames(1);
    EXPECT_EQ(trace.back(), "keyed");
    // Two entries from each of the first two frames, then the keyed timer alone in the third.
    EXPECT_EQ(trace.size(), 5u);
}

TEST_F(CoreScheduler, UnschedulingInsideTheCallbackTakesEffectAtOnce) {
    Node* n = addNode();
    int a = 0, b = 0, c = 0;
    n->schedule([&](float) {
        ++a;
        n->unschedule("a");
        n->unschedule("b");  // b comes later in this very frame: it must not fire
    }, "a");
    n->schedule([&](float) { ++b; }, "b");
    // This timer follows two that vanish during the first frame, so its count also shows that the
    // removals do not make the scheduler skip a later entry.
    n->schedule([&](float) {
        ++c;
        if (c == 2) n->unscheduleAllCallbacks();
    }, "c");
    frames(5);
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 0);
    EXPECT_EQ(c, 2);
    EXPECT_FALSE(n->isScheduled("a"));
    EXPECT_FALSE(n->isScheduled("c"));
}

TEST_F(CoreScheduler, UpdateUnschedulingItselfFinishesItsStep) {
    struct Game : public Node {
        int steps = 0, afterUnschedule = 0;
        void update(float) override {
            ++steps;
            unscheduleUpdate();
            ++afterUnschedule;  // the rest of this step still runs
        }
    };
    auto* g = new Game();
    g->init();
    g->autorelease();
    scene->addChild(g);
    g->scheduleUpdate();
    // Three frames give one step, since the update removed itself in the first.
    frames(3);
    EXPECT_EQ(g->steps, 1);
    EXPECT_EQ(g->afterUnschedule, 1);
    g->scheduleUpdate();  // rescheduled: one more step, which unschedules again
    frames(2);
    EXPECT_EQ(g->steps, 2);
}

TEST_F(CoreScheduler, TimerScheduledDuringAFrameStartsWithTheNext) {
    Node* n = addNode();
    std::vector<unsigned long> fired;
    n->scheduleOnce([&](float) {
        n->schedule([&](float) { fired.push_back(Director::getInstance().getTotalFrames()); }, "inner");
    }, 0, "outer");
    frames(3);
    // The outer fires in frame 1 (total 0 before it ends); the inner first in frame 2.
    EXPECT_EQ(fired, (std::vector<unsigned long>{1, 2}));
}

TEST_F(CoreScheduler, PausedOffTheTreeAndDroppedOnRemoval) {
    Node* n = Node::create();
    // The test's own reference keeps the node alive while it is off the tree; the release at the
    // end balances it.
    n->retain();
    int ticks = 0;
    n->schedule([&](float) { ++ticks; }, "t", 0.05f);
    frames(6);
    EXPECT_EQ(ticks, 0);
    EXPECT_TRUE(Scheduler::getInstance().isTargetPaused(n));
    scene->addChild(n);
    EXPECT_FALSE(Scheduler::getInstance().isTargetPaused(n));
    frames(3);
    EXPECT_EQ(ticks, 1);
    // Without cleanup the timer is kept but paused, so six frames add nothing and adding the node
    // back lets it go on.
    n->removeFromParentAndCleanup(false);
    frames(6);
    EXPECT_EQ(ticks, 1);
    scene->addChild(n);
    frames(3);
    EXPECT_EQ(ticks, 2);
    // Removal with the default cleanup drops the timer, and adding the node again does not bring
    // it back.
    n->removeFromParent();
    EXPECT_FALSE(n->isScheduled("t"));
    scene->addChild(n);
    frames(6);
    EXPECT_EQ(ticks, 2);
    n->removeFromParent();
    n->release();
}

TEST_F(CoreScheduler, PauseAndResumeByHand) {
    Node* n = addNode();
    int ticks = 0;
    n->schedule([&](float) { ++ticks; }, "t");
    // 60 points in one second is one point a frame, so the x position counts the frames in which
    // the action ran.
    n->runAction(MoveBy::create(1, Vec2(60, 0)));
    frames(1);
    n->pause();
    frames(3);
    EXPECT_EQ(ticks, 1);
    EXPECT_NEAR(n->getPositionX(), 1, 1e-4);
    n->resume();
    frames(1);
    EXPECT_EQ(ticks, 2);
    EXPECT_NEAR(n->getPositionX(), 2, 1e-4);
}

TEST_F(CoreScheduler, AnyObjectCanBeATarget) {
    int owner = 0;  // not a node
    int ticks = 0;
    Scheduler& s = Scheduler::getInstance();
    s.schedule([&](float) { ++ticks; }, &owner, "gesture", 0.05f, false);
    EXPECT_TRUE(s.isScheduled("gesture", &owner));
    frames(6);
    EXPECT_EQ(ticks, 2);
    s.pauseTarget(&owner);
    frames(6);
    EXPECT_EQ(ticks, 2);
    s.resumeTarget(&owner);
    frames(3);
    // The six paused frames are not made up for: three more frames bring one tick, not three.
    EXPECT_EQ(ticks, 3);
    // The target is just an address and the callback refers to a local, so the timer has to go
    // before the test returns.
    s.unscheduleAllForTarget(&owner);
    frames(6);
    EXPECT_EQ(ticks, 3);
    EXPECT_FALSE(s.isScheduled("gesture", &owner));
}

TEST_F(CoreScheduler, KeysArePerTarget) {
    Node* a = addNode();
    Node* b = addNode();
    int ta = 0, tb = 0;
    a->schedule([&](float) { ++ta; }, "same");
    b->schedule([&](float) { ++tb; }, "same");
    a->unschedule("same");
    frames(2);
    EXPECT_EQ(ta, 0);
    EXPECT_EQ(tb, 2);
    EXPECT_TRUE(b->isScheduled("same"));
}

}  // namespace
}  // namespace coretest
