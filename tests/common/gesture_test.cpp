// The swipe gesture listener, driven by scripted touches through the engine's dispatcher.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <thread>
#include <string>
#include <vector>
#include "Common/EventListenerGesture.h"
#include "Driver.h"
#include "engine/Scheduler.h"
#include "engine/Touch.h"

using engine::Vec2;
using Direction = EventListenerGesture::SwipeDirection;

namespace {

// Everything the callbacks reported, in order.
struct Recorder {
    std::vector<std::string> events;
    // Filled by taps and long taps but not by swipes, so an index here matches one in events only
    // while no swipe has been recorded.
    std::vector<Vec2> points;
    std::vector<Direction> swipes;
};

// Sends scripted touches and simulated time through the driver to a gesture listener, whose
// callbacks note what they were told in a Recorder. The gesture follows one touch at a time and
// ends it as a tap, a swipe or a long tap, with a scheduled check deciding when the long tap
// begins. The fixture owns a single reference to its gesture, so tests can release it mid-touch
// and see that neither timer nor callbacks outlive it.
class GestureTest : public ::testing::Test {
protected:
    void SetUp() override {
        driver = std::make_unique<engine::testing::Driver>();
        gesture = makeGesture(recorder);
    }
    void TearDown() override {
        // Skipped when a test has already given up the reference and set the pointer to null. The
        // gesture goes before the driver that runs the engine.
        if (gesture) gesture->release();
        gesture = nullptr;
        driver.reset();
    }

    // Returns a gesture with one reference, which the caller must release. The callbacks keep a
    // reference to rec, so rec has to live as long as the gesture can still be touched.
    static EventListenerGesture* makeGesture(Recorder& rec) {
        EventListenerGesture* g = EventListenerGesture::create();
        // Without this reference the drain below would destroy the new object.
        g->retain();
        g->onTap = [&rec](Vec2 v) { rec.events.push_back("tap"); rec.points.push_back(v); };
        g->onLongTapBegan = [&rec](Vec2 v) { rec.events.push_back("longBegan"); rec.points.push_back(v); };
        g->onLongTapEnded = [&rec](Vec2 v) { rec.events.push_back("longEnded"); rec.points.push_back(v); };
        g->onSwipe = [&rec](Direction d) { rec.events.push_back("swipe"); rec.swipes.push_back(d); };
        engine::TouchDispatcher::getInstance().addListenerWithFixedPriority(g->getTouchListener(), -1);
        engine::ReleasePool::getInstance().drain();  // the test's reference is the only one
        return g;
    }

    bool updateScheduled() const {
        // The check is looked up by its name together with the gesture it belongs to, so other
        // gestures' timers do not count.
        return engine::Scheduler::getInstance().isScheduled("_updateInTouch", gesture);
    }

    std::unique_ptr<engine::testing::Driver> driver;
    EventListenerGesture* gesture = nullptr;
    Recorder recorder;
};

const Vec2 kStart(300, 600);

}  // namespace

TEST_F(GestureTest, DistanceThresholdsAndDiagonals) {
    struct Case { float dx, dy; std::vector<std::string> events; Direction direction; };
    // A swipe needs more than 10 whole points along one axis: 10.9 is cut to 10 and stays a tap,
    // 11 swipes. Each axis is measured by itself, so (10, 10) is a tap although the straight
    // distance is about 14. The longer axis gives the direction.
    const std::vector<Case> cases = {
        {10, 0, {"tap"}, Direction::NONE},      {11, 0, {"swipe"}, Direction::RIGHT},
        {-10, 0, {"tap"}, Direction::NONE},     {-11, 0, {"swipe"}, Direction::LEFT},
        {0, 10, {"tap"}, Direction::NONE},      {0, 11, {"swipe"}, Direction::UP},
        {0, -10, {"tap"}, Direction::NONE},     {0, -11, {"swipe"}, Direction::DOWN},
        {10.9f, 0, {"tap"}, Direction::NONE},   // distances are truncated to whole points
        {12, -12, {"swipe"}, Direction::RIGHT},  // a tie goes to the horizontal axis
        {-12, 12, {"swipe"}, Direction::LEFT},
        {11, -11.5f, {"swipe"}, Direction::RIGHT},  // 11 and 11 after truncation: a tie
        {5, -12, {"swipe"}, Direction::DOWN},   {-5, 12, {"swipe"}, Direction::UP},
        {10, 10, {"tap"}, Direction::NONE},
    };
    for (const Case& c : cases) {
        Recorder rec;
        EventListenerGesture* g = makeGesture(rec);
        // The fixture's gesture listens with the same priority, so it is switched off to leave the
        // touch to this case's own gesture.
        gesture->getTouchListener()->setEnabled(false);
        driver->touchDown(kStart);
        driver->touchMove(kStart + Vec2(c.dx, c.dy));
        driver->touchUp(kStart + Vec2(c.dx, c.dy));
        EXPECT_EQ(rec.events, c.events) << c.dx << "," << c.dy;
        if (c.direction != Direction::NONE) {
            EXPECT_EQ(rec.swipes, std::vector<Direction>{c.direction}) << c.dx << "," << c.dy;
        }
        // Released while rec, which its callbacks refer to, still exists.
        g->release();
    }
}

TEST_F(GestureTest, SwipesOnceAndItsEndCallsNothing) {
    driver->touchDown(kStart);
    driver->touchMove(kStart + Vec2(11, 0));
    driver->advanceFrames(1);
    driver->touchMove(kStart + Vec2(80, 3));
    // Far enough for a swipe down, but this touch has already had its one swipe.
    driver->touchMove(kStart + Vec2(0, -200));
    driver->advanceSeconds(0.3);  // held long enough for a long tap, but it already swiped
    driver->touchUp(kStart + Vec2(0, -200));
    EXPECT_EQ(recorder.events, std::vector<std::string>{"swipe"});
    EXPECT_EQ(recorder.swipes, std::vector<Direction>{Direction::RIGHT});
    EXPECT_FALSE(updateScheduled());
}

TEST_F(GestureTest, TapReportsTheLastMovement) {
    driver->touchDown(kStart);
    driver->touchMove(kStart + Vec2(3, 1));
    driver->touchUp(kStart + Vec2(5, -2));
    ASSERT_EQ(recorder.events, std::vector<std::string>{"tap"});
    // The step between the last two positions, not the place touched: (5, -2) minus (3, 1) is (2,
    // -3).
    EXPECT_EQ(recorder.points[0], Vec2(2, -3));
    EXPECT_FALSE(updateScheduled());
}

TEST_F(GestureTest, LongTapOnSimulatedTime) {
    driver->touchDown(kStart);
    EXPECT_TRUE(updateScheduled());
    driver->advanceSeconds(0.05);
    EXPECT_TRUE(recorder.events.empty());
    // Makes 0.2 s in all, past the default threshold of 0.1 s.
    driver->advanceSeconds(0.15);
    ASSERT_EQ(recorder.events, std::vector<std::string>{"longBegan"});
    // The beginning of a long tap reports a position, whereas its end, like a tap, reports a
    // movement.
    EXPECT_EQ(recorder.points[0], kStart);
    // The check after the long tap began stops the timer.
    driver->advanceSeconds(0.1);
    EXPECT_FALSE(updateScheduled());
    // Moving now does not swipe; the end reports the last movement.
    driver->touchMove(kStart + Vec2(40, 0));
    driver->touchUp(kStart + Vec2(42, 0));
    EXPECT_EQ(recorder.events, (std::vector<std::string>{"longBegan", "longEnded"}));
    // From 40 to 42 across, so the last movement is (2, 0).
    EXPECT_EQ(recorder.points[1], Vec2(2, 0));
}

TEST_F(GestureTest, LongTapBeganWithTheCurrentPosition) {
    driver->touchDown(kStart);
    driver->touchMove(kStart + Vec2(4, 6));  // below the swipe distance
    driver->advanceSeconds(0.25);
    ASSERT_EQ(recorder.events, std::vector<std::string>{"longBegan"});
    // The finger is at (304, 606) by now; the position where it first came down would be wrong
    // here.
    EXPECT_EQ(recorder.points[0], kStart + Vec2(4, 6));
}

TEST_F(GestureTest, LongTapIsNotTheWallClock) {
    // Real time passes while simulated time stands still: the touch stays a tap.
    driver->touchDown(kStart);
    driver->advanceFrames(2);
    // Longer than the 0.1 s threshold, so a gesture that measured real time would begin a long tap
    // at the next check.
    std::this_thread::sleep_for(std::chrono::milliseconds(150));
    driver->advanceFrames(1);  // the first check, at 0.05 s of simulated time
    driver->touchUp(kStart);
    EXPECT_EQ(recorder.events, std::vector<std::string>{"tap"});
}

TEST_F(GestureTest, ThresholdsRefuseZeroAndBelow) {
    gesture->setLongTapThreshouldSeconds(0.0f);
    gesture->setLongTapThreshouldSeconds(-1.0f);
    gesture->setSwipeThreshouldDistance(0.0f);
    EXPECT_EQ(driver->log().count("setLongTapThreshouldSeconds : EventListenerGesture::"
                                  "LongTapThreshouldTime can set over 0.0f!"),
              2u);
    EXPECT_TRUE(driver->log().contains("setSwipeThreshouldDistance : EventListenerGesture::"
                                       "setSwipeThreshouldDistance can set over 0.0f!"));
    // The refused calls left the defaults in place.
    EXPECT_FLOAT_EQ(gesture->getLongTapThreshouldSeconds(), 0.1f);
    EXPECT_FLOAT_EQ(gesture->getSwipeThreshouldDistance(), 10.0f);

    gesture->setLongTapThreshouldSeconds(0.5f);
    gesture->setSwipeThreshouldDistance(30.0f);
    driver->touchDown(kStart);
    // With the default distance of 10 this would be a swipe; with 30 it is not, and 0.4 s is
    // likewise short of the new 0.5 s.
    driver->touchMove(kStart + Vec2(25, 0));
    driver->advanceSeconds(0.4);
    driver->touchUp(kStart + Vec2(25, 0));
    EXPECT_EQ(recorder.events, std::vector<std::string>{"tap"});

    driver->touchDown(kStart);
    driver->advanceSeconds(0.65);
    EXPECT_EQ(recorder.events, (std::vector<std::string>{"tap", "longBegan"}));
    // Beyond the new swipe distance, but the long tap has begun, so no swipe follows.
    driver->touchMove(kStart + Vec2(31, 0));
    driver->touchUp(kStart + Vec2(31, 0));
    EXPECT_EQ(recorder.events, (std::vector<std::string>{"tap", "longBegan", "longEnded"}));
}

TEST_F(GestureTest, SecondFingerIsNotClaimed) {
    driver->touchDown(kStart, 0);
    driver->touchDown(kStart + Vec2(100, 0), 1);
    // A movement of 50 points would be a swipe if the second finger were followed.
    driver->touchMove(kStart + Vec2(150, 0), 1);
    driver->touchUp(kStart + Vec2(150, 0), 1);
    EXPECT_TRUE(recorder.events.empty());
    // The gesture itself refuses a second touch while it follows one.
    engine::Touch* other = engine::Touch::create();
    other->setTouchInfo(1, kStart + Vec2(100, 0));
    EXPECT_FALSE(gesture->getTouchListener()->onTouchBegan(other));
    driver->touchMove(kStart + Vec2(0, 20), 0);
    driver->touchUp(kStart + Vec2(0, 20), 0);
    // The first finger's touch went on undisturbed by the second and still swipes after 20 points.
    EXPECT_EQ(recorder.swipes, std::vector<Direction>{Direction::UP});
}

TEST_F(GestureTest, CancelCallsNothingAndResets) {
    driver->touchDown(kStart);
    driver->touchMove(kStart + Vec2(5, 0));
    // Ending the touch here would have been a tap; cancelling it reports nothing.
    driver->touchCancel(kStart + Vec2(5, 0));
    EXPECT_FALSE(updateScheduled());
    // A cancel after a long tap began does not end it either.
    driver->touchDown(kStart);
    driver->advanceSeconds(0.3);
    ASSERT_EQ(recorder.events, std::vector<std::string>{"longBegan"});
    driver->touchCancel(kStart);
    driver->advanceSeconds(0.3);
    EXPECT_EQ(recorder.events, std::vector<std::string>{"longBegan"});
    // The next touch starts idle.
    driver->touchDown(kStart);
    driver->touchUp(kStart);
    EXPECT_EQ(recorder.events, (std::vector<std::string>{"longBegan", "tap"}));
}

TEST_F(GestureTest, CloneCopiesCallbacksAndThresholdsNotTheTouch) {
    gesture->setSwipeThreshouldDistance(50.0f);
    driver->touchDown(kStart);  // the original follows a touch now
    EventListenerGesture* copy = gesture->clone();
    ASSERT_NE(copy, nullptr);
    // Holds the copy for the direct calls below, and is matched by the release near the end.
    copy->retain();
    EXPECT_TRUE(copy->checkAvailable());
    EXPECT_FLOAT_EQ(copy->getSwipeThreshouldDistance(), 50.0f);
    EXPECT_FLOAT_EQ(copy->getLongTapThreshouldSeconds(), 0.1f);
    engine::Touch* touch = engine::Touch::create();
    touch->setTouchInfo(3, kStart);
    // Accepted although the original is in the middle of a touch, so that state was not copied.
    // The copy is not registered with the dispatcher, hence the direct calls to its listener.
    EXPECT_TRUE(copy->getTouchListener()->onTouchBegan(touch));
    touch->setTouchInfo(3, kStart + Vec2(0, -60));
    copy->getTouchListener()->onTouchMoved(touch);
    // 60 points exceed the copied threshold of 50. The swipe lands in the fixture's recorder
    // because the copied callback refers to the same one.
    EXPECT_EQ(recorder.swipes, std::vector<Direction>{Direction::DOWN});
    copy->getTouchListener()->onTouchEnded(touch);
    copy->release();
    driver->touchUp(kStart);
    // The original's touch was unaffected by the copy's and ends as a tap of its own.
    EXPECT_EQ(recorder.events, (std::vector<std::string>{"swipe", "tap"}));
}

TEST_F(GestureTest, DestroyedMidTouchStopsItsTimer) {
    EXPECT_TRUE(gesture->checkAvailable());
    driver->touchDown(kStart);
    ASSERT_TRUE(updateScheduled());
    // The address is kept for the timer lookup below, since the pointer itself is cleared.
    const void* target = gesture;
    gesture->release();
    gesture = nullptr;
    driver->advanceFrames(1);  // drains the release pool
    EXPECT_FALSE(engine::Scheduler::getInstance().isScheduled("_updateInTouch", target));
    driver->advanceSeconds(0.3);
    // The touch goes on after its listener is gone, and must reach no callback.
    driver->touchMove(kStart + Vec2(40, 0));
    driver->touchUp(kStart + Vec2(40, 0));
    EXPECT_TRUE(recorder.events.empty());
}

TEST_F(GestureTest, CallbackMayDropTheLastReference) {
    // The function that runs here is a member of the gesture it releases, so the gesture has to
    // stay alive until the callback has returned.
    gesture->onSwipe = [this](Direction) {
        recorder.events.push_back("swipe");
        gesture->release();
        // Keeps TearDown() from releasing the gesture a second time.
        gesture = nullptr;
    };
    driver->touchDown(kStart);
    driver->touchMove(kStart + Vec2(-30, 0));
    driver->advanceFrames(1);
    driver->touchUp(kStart + Vec2(-30, 0));
    EXPECT_EQ(recorder.events, std::vector<std::string>{"swipe"});
}
