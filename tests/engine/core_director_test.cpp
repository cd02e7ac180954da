/*
 * Checks the order and timing of the Director's frame, its scene changes, and how a view maps the
 * design area onto a window. Most tests use a fixture that resets the engine and starts a fresh
 * scene. They step time by calling mainLoop, directly or through frames(n), so one second is 60
 * calls at the default interval. Hooks and callbacks record what ran in locals captured by
 * reference. A test that ends in another scene stores it in the fixture's scene member, because
 * the old one has been freed.
 */
#include <gtest/gtest.h>
#include <cmath>
#include <thread>
#include "core_fixture.h"
#include "../CaseName.h"

namespace coretest {
namespace {

using CoreDirector = EngineTest;

// Mirrors its own lifetime into a caller's bool: true from construction, false from destruction.
// The flag must outlive the object, because the destructor writes through the pointer.
class Tracked : public Ref {
public:
    explicit Tracked(bool* alive) : _alive(alive) { *_alive = true; }
    ~Tracked() override { *_alive = false; }

private:
    bool* _alive;
};

TEST_F(CoreDirector, FrameOrder) {
    Director& d = Director::getInstance();
    std::vector<std::string> trace;
    Node* n = addNode();
    bool inputObject = false, drawObject = false;
    d.setInputHook([&] {
        trace.push_back("input");
        (new Tracked(&inputObject))->autorelease();
    });
    d.setPhysicsHook([&](Scene* s, float dt) {
        EXPECT_EQ(s, scene);
        EXPECT_FLOAT_EQ(dt, 1.0f / 60);
        trace.push_back("physics");
    });
    d.setDrawHook([&](Scene* s) {
        EXPECT_EQ(s, scene);
        EXPECT_TRUE(inputObject);  // autoreleased this frame: still alive while drawing
        trace.push_back("draw");
        (new Tracked(&drawObject))->autorelease();
    });
    // Registration order here is input, physics, draw, timer, action, queued; the trace must
    // follow the stages of the frame instead.
    n->schedule([&](float) { trace.push_back("timer"); }, "t");
    n->runAction(RepeatForever::create(CallFunc::create([&] { trace.push_back("action"); })));
    d.runOnMainThread([&] { trace.push_back("queued"); });
    d.mainLoop();
    EXPECT_EQ(trace, (std::vector<std::string>{"input", "queued", "timer", "action", "physics", "draw"}));
    EXPECT_FALSE(inputObject);  // the pool is drained last
    EXPECT_FALSE(drawObject);
    trace.clear();
    d.mainLoop();
    EXPECT_EQ(trace, (std::vector<std::string>{"input", "timer", "action", "physics", "draw"}));  // queued work ran once
    EXPECT_EQ(d.getTotalFrames(), 2u);
    // Two steps of 1/60 s: the very first frame already counts in full, unlike the first one after
    // startAnimation.
    EXPECT_NEAR(d.getTotalTime(), 2.0 / 60, 1e-6);
}

// The worker only queues the callback, so ran is still 0 after the join. Joining before the frame
// makes the result certain: the work is in the queue by then.
TEST_F(CoreDirector, WorkQueuedFromAnotherThreadRunsAtTheNextFrame) {
    Director& d = Director::getInstance();
    int ran = 0;
    std::thread worker([&] { d.runOnMainThread([&] { ++ran; }); });
    worker.join();
    EXPECT_EQ(ran, 0);
    d.mainLoop();
    EXPECT_EQ(ran, 1);
}

// Stopping freezes the frame count, timers and actions, and the first frame after a restart has a
// step of 0. The timer therefore sees 1/60, 1/60, 0, 1/60. The move covers 1 unit per full frame,
// so x is 2 at the stop and 3 after the zero frame and one more.
TEST_F(CoreDirector, StopAndStartAnimationRestartsWithDeltaZero) {
    Director& d = Director::getInstance();
    std::vector<float> deltas;
    scene->schedule([&](float dt) { deltas.push_back(dt); }, "dt");
    Node* n = addNode();
    n->runAction(MoveBy::create(1, Vec2(60, 0)));
    frames(2);
    d.stopAnimation();
    EXPECT_FALSE(d.isAnimating());
    frames(5);  // nothing advances
    EXPECT_EQ(d.getTotalFrames(), 2u);
    EXPECT_NEAR(n->getPositionX(), 2, 1e-4);
    d.startAnimation();
    frames(1);
    EXPECT_EQ(d.getDeltaTime(), 0.0f);
    frames(1);
    EXPECT_FLOAT_EQ(d.getDeltaTime(), 1.0f / 60);
    ASSERT_EQ(deltas.size(), 4u);
    EXPECT_FLOAT_EQ(deltas[1], 1.0f / 60);
    EXPECT_EQ(deltas[2], 0.0f);
    EXPECT_FLOAT_EQ(deltas[3], 1.0f / 60);
    EXPECT_NEAR(n->getPositionX(), 3, 1e-4);  // no catch-up for the stopped time
    d.startAnimation();                          // already running: no second zero frame
    frames(1);
    EXPECT_FLOAT_EQ(d.getDeltaTime(), 1.0f / 60);
}

// Time advances by the set interval per mainLoop call: 15 frames of 1/30 s make 0.5 s, which moves
// the node 30 of its 60 units and fires the 0.1 s timer 5 times.
TEST_F(CoreDirector, TheFrameIntervalIsTheSimulatedStep) {
    Director& d = Director::getInstance();
    int fired = 0;
    scene->schedule([&](float) { ++fired; }, "tenth", 0.1f);
    Node* n = addNode();
    n->runAction(MoveBy::create(1, Vec2(60, 0)));
    d.setAnimationInterval(1.0f / 30);
    frames(15);
    EXPECT_NEAR(d.getTotalTime(), 0.5, 1e-5);
    EXPECT_NEAR(n->getPositionX(), 30, 1e-3);
    EXPECT_EQ(fired, 5);

    // Not a positive number: refused and logged, time goes on at the old step.
    for (float bad : {0.0f, -1.0f / 60, std::nanf(""), INFINITY}) {
        log.clear();
        d.setAnimationInterval(bad);
        EXPECT_FLOAT_EQ(d.getAnimationInterval(), 1.0f / 30) << bad;
        EXPECT_TRUE(log.contains("frame interval")) << bad;
    }
    frames(15);
    EXPECT_NEAR(d.getTotalTime(), 1.0, 1e-5);
    // Exact comparison: a finished move has to land on its end value, with no rounding left from
    // the 30 added steps.
    EXPECT_EQ(n->getPositionX(), 60);
    EXPECT_EQ(fired, 10);
}

// One frame before the pause and three during it give 4 draws but 1 tick. After resume the move
// goes on from x = 1 to 2, so paused frames are not made up.
TEST_F(CoreDirector, PauseStopsTimersAndActionsButNotDrawing) {
    Director& d = Director::getInstance();
    int ticks = 0, draws = 0;
    scene->schedule([&](float) { ++ticks; }, "t");
    Node* n = addNode();
    n->runAction(MoveBy::create(1, Vec2(60, 0)));
    d.setDrawHook([&](Scene*) { ++draws; });
    frames(1);
    d.pause();
    EXPECT_TRUE(d.isPaused());
    frames(3);
    EXPECT_EQ(ticks, 1);
    EXPECT_EQ(draws, 4);
    EXPECT_NEAR(n->getPositionX(), 1, 1e-4);
    d.resume();
    frames(1);
    EXPECT_EQ(ticks, 2);
    EXPECT_NEAR(n->getPositionX(), 2, 1e-4);
}

// The switch takes effect inside the call, but the old scene stays alive until the pool is drained
// in the next mainLoop. Its child gets no tick in that frame, so oldTicks stays 1.
TEST_F(CoreDirector, ReplaceSceneAtOnce) {
    Director& d = Director::getInstance();
    bool oldGone = false;
    Probe* child = Probe::create(&oldGone);
    scene->addChild(child);
    int oldTicks = 0;
    child->schedule([&](float) { ++oldTicks; }, "t");
    frames(1);
    Scene* next = Scene::create();
    Scene* old = scene;
    d.replaceScene(next);
    EXPECT_EQ(d.getRunningScene(), next);
    EXPECT_TRUE(next->isRunning());
    EXPECT_FALSE(old->isRunning());
    EXPECT_FALSE(oldGone);  // freed at the end of the frame, not now
    frames(1);
    EXPECT_TRUE(oldGone);
    EXPECT_EQ(oldTicks, 1);
    scene = next;
}

TEST_F(CoreDirector, SceneReplacedFromItsOwnCallbacks) {
    Director& d = Director::getInstance();
    bool oldGone = false;
    Probe* button = Probe::create(&oldGone);
    scene->addChild(button);
    Scene* next = Scene::create();
    Scene* last = Scene::create();
    // The first use of last is in the second frame; without this reference the drain at the end of
    // the first would free it. next needs none, as it is the running scene by then.
    last->retain();
    int after = 0;
    button->runAction(Sequence::create({CallFunc::create([&] {
                                            d.replaceScene(next);
                                            button->setOpacity(0);  // still alive in this frame
                                        }),
                                        CallFunc::create([&] { ++after; })}));
    next->schedule([&](float) {
        // Without this the timer would fire again in later frames and ask for another fade.
        next->unschedule("fade");
        d.replaceSceneWithFade(last, 0.5f, Color3B(255, 255, 255));
    }, "fade");
    frames(1);
    EXPECT_TRUE(oldGone);
    EXPECT_EQ(after, 0);  // the old scene's work ended with it
    EXPECT_EQ(d.getRunningScene(), next);
    frames(1);
    EXPECT_TRUE(d.isInTransition());
    EXPECT_EQ(d.getNextScene(), last);
    frames(30);
    EXPECT_EQ(d.getRunningScene(), last);
    scene = last;
    last->release();
}

// The fixture sets no view and a reset clears an earlier one, so these are the sizes reported
// without a view.
TEST_F(CoreDirector, SceneSizeIsTheVisibleSize) {
    EXPECT_EQ(scene->getContentSize(), Size(640, 1385));
    EXPECT_EQ(Director::getInstance().getVisibleSize(), Size(640, 1385));
    EXPECT_EQ(Director::getInstance().getWinSize(), Size(640, 1385));
}

// A 2 s fade is 120 frames: the cover turns opaque over the first 60 with the old scene shown,
// then clears over the next 60 with the new one shown. Both children move 1 unit per frame, so a
// position equal to the frame number shows that its scene was stepped throughout.
TEST_F(CoreDirector, FadeTransition) {
    Director& d = Director::getInstance();
    Scene* old = scene;
    Node* oldChild = addNode();
    oldChild->retain();  // read after the old scene is gone
    oldChild->runAction(MoveBy::create(2, Vec2(120, 0)));
    std::vector<Scene*> drawn;
    d.setDrawHook([&](Scene* s) { drawn.push_back(s); });
    std::vector<Scene*> stepped;
    d.setPhysicsHook([&](Scene* s, float) { stepped.push_back(s); });

    Scene* next = Scene::create();
    Node* newChild = Node::create();
    next->addChild(newChild);
    newChild->runAction(MoveBy::create(2, Vec2(0, 120)));  // added before the scene runs: kept
    d.replaceSceneWithFade(next, 2, Color3B(255, 255, 255));
    ASSERT_TRUE(d.isInTransition());
    EXPECT_TRUE(next->isRunning());  // entered at once
    frames(1);
    EXPECT_EQ(stepped, (std::vector<Scene*>{old, next}));  // both scenes run during the fade
    int frame = 1;
    EXPECT_EQ(d.getNextScene(), next);
    ASSERT_NE(d.getTransitionCover(), nullptr);
    EXPECT_EQ(d.getTransitionCover()->getColor(), Color3B(255, 255, 255));

    // Expected state after a given frame. The cover is 255 * frame / 60 in the first half and 255
    // * (120 - frame) / 60 in the second, rounded: frame 59 gives 250.75, so 251, and frame 100
    // gives 85. A cover of -1 means none is expected.
    struct Row {
        int frame;
        int cover;
        bool inTransition;
        Scene* shown;
    } rows[] = {{1, 4, true, old},    {20, 85, true, old}, {59, 251, true, old}, {60, 255, true, next},
                {100, 85, true, next}, {119, 4, true, next}, {120, -1, false, next}};
    // Rows must be in ascending frame order, because the loop can only step forward.
    for (const Row& r : rows) {
        while (frame < r.frame) {
            ++frame;
            frames(1);
        }
        EXPECT_EQ(d.isInTransition(), r.inTransition) << "frame " << r.frame;
        EXPECT_EQ(drawn.back(), r.shown) << "frame " << r.frame;
        EXPECT_EQ(d.getShownScene(), r.shown) << "frame " << r.frame;
        if (r.cover >= 0) {
            ASSERT_NE(d.getTransitionCover(), nullptr);
            EXPECT_EQ(d.getTransitionCover()->getOpacity(), r.cover) << "frame " << r.frame;
            // The old scene runs on through the whole fade, the new one from its start.
            EXPECT_TRUE(old->isRunning());
            EXPECT_EQ(d.getRunningScene(), old);
            EXPECT_NEAR(oldChild->getPositionX(), r.frame, 1e-3);
            EXPECT_NEAR(newChild->getPositionY(), r.frame, 1e-3);
        }
    }
    EXPECT_EQ(d.getRunningScene(), next);
    EXPECT_EQ(d.getNextScene(), nullptr);
    EXPECT_EQ(d.getTransitionCover(), nullptr);
    EXPECT_NEAR(oldChild->getPositionX(), 120, 1e-3);  // its last step was in the final frame
    EXPECT_FALSE(oldChild->isRunning());
    oldChild->release();
    frames(5);
    EXPECT_NEAR(newChild->getPositionY(), 120, 1e-3);
    scene = next;
}

// The callback runs once per frame in which the old scene is stepped: 30 times for the 0.5 s fade,
// then not once in the 10 frames after it.
TEST_F(CoreDirector, OldSceneActionsStopWhenTheFadeEnds) {
    Director& d = Director::getInstance();
    int oldTicks = 0;
    scene->runAction(RepeatForever::create(CallFunc::create([&] { ++oldTicks; })));
    Scene* next = Scene::create();
    d.replaceSceneWithFade(next, 0.5f, Color3B(0, 0, 0));
    frames(30);
    EXPECT_FALSE(d.isInTransition());
    EXPECT_EQ(oldTicks, 30);
    frames(10);
    EXPECT_EQ(oldTicks, 30);
    scene = next;
}

// The same tap is sent twice: one frame into the fade it must not reach the incoming scene's
// listener, and after the fade it must.
TEST_F(CoreDirector, NoTouchDuringATransition) {
    Director& d = Director::getInstance();
    Scene* next = Scene::create();
    Layer* layer = Layer::create();
    next->addChild(layer);
    int began = 0;
    TouchListener* listener = TouchListener::create();
    listener->onTouchBegan = [&](Touch*) {
        ++began;
        return true;
    };
    listener->onTouchEnded = [](Touch*) {};
    TouchDispatcher::getInstance().addListenerWithSceneGraphPriority(listener, layer);
    d.replaceSceneWithFade(next, 0.5f, Color3B(0, 0, 0));
    frames(1);
    TouchDispatcher::getInstance().touchBegan(0, Vec2(100, 100));
    TouchDispatcher::getInstance().touchEnded(0, Vec2(100, 100));
    EXPECT_EQ(began, 0);
    frames(30);
    ASSERT_FALSE(d.isInTransition());
    TouchDispatcher::getInstance().touchBegan(0, Vec2(100, 100));
    TouchDispatcher::getInstance().touchEnded(0, Vec2(100, 100));
    EXPECT_EQ(began, 1);
    scene = next;
}

// Resetting in mid-fade has to let go of the scenes at once: gone is read without another frame,
// and the pool must end up empty.
TEST_F(CoreDirector, ResetExitsAndReleasesScenes) {
    Director& d = Director::getInstance();
    bool gone = false;
    scene->addChild(Probe::create(&gone));
    d.setDrawHook([](Scene*) {});
    frames(3);
    Scene* next = Scene::create();
    d.replaceSceneWithFade(next, 1, Color3B(0, 0, 0));
    frames(2);
    d.reset();
    EXPECT_TRUE(gone);
    EXPECT_EQ(d.getRunningScene(), nullptr);
    EXPECT_FALSE(d.isInTransition());
    EXPECT_EQ(d.getTotalFrames(), 0u);
    EXPECT_EQ(d.getTotalTime(), 0.0);
    EXPECT_EQ(ReleasePool::getInstance().size(), 0u);
    scene = nullptr;
}

// A window size in pixels with the view values expected from it: visible and origin in design
// units, scale in pixels per design unit.
struct ViewCase {
    float frameW, frameH;
    Size visible;
    Vec2 origin;
    float scale;
};

class CoreView : public ::testing::TestWithParam<ViewCase> {};

// NO_BORDER scales both axes by the larger of frameW / 640 and frameH / 1385, and crops the
// overhang equally on both sides. For 1080 x 1920 that is max(1.6875, 1.386) = 1.6875, so the
// visible height is 1920 / 1.6875 = 1137.78 and the origin (1385 - 1137.78) / 2 = 123.61.
TEST_P(CoreView, NoBorderCoversTheFrame) {
    const ViewCase& k = GetParam();
    View view("ViradiVizi", k.frameW, k.frameH);
    view.setDesignResolutionSize(640, 1385, ResolutionPolicy::NO_BORDER);
    EXPECT_NEAR(view.getVisibleSize().width, k.visible.width, 0.01);
    EXPECT_NEAR(view.getVisibleSize().height, k.visible.height, 0.01);
    EXPECT_NEAR(view.getVisibleOrigin().x, k.origin.x, 0.01);
    EXPECT_NEAR(view.getVisibleOrigin().y, k.origin.y, 0.01);
    EXPECT_NEAR(view.getScaleX(), k.scale, 1e-4);
    EXPECT_NEAR(view.getScaleY(), k.scale, 1e-4);
    EXPECT_EQ(view.getDesignResolutionSize(), Size(640, 1385));
}

INSTANTIATE_TEST_SUITE_P(
    Frames, CoreView,
    ::testing::Values(ViewCase{640, 1385, {640, 1385}, {0, 0}, 1},           // tests: frame = design
                      ViewCase{1280, 2770, {640, 1385}, {0, 0}, 2},
                      ViewCase{1080, 1920, {640, 1137.78f}, {0, 123.61f}, 1.6875f},  // wider: top and bottom cropped
                      ViewCase{1536, 2048, {640, 853.33f}, {0, 265.83f}, 2.4f},
                      ViewCase{640, 1600, {554.0f, 1385}, {43.0f, 0}, 1.155235f}),  // taller: sides cropped
    testnames::by([](const ViewCase& k) { return testnames::words("frame", k.frameW, "x", k.frameH); }));

// No fixture here, so the test resets the engine itself. Visible size and origin follow the
// cropped view, while getWinSize stays at the full design size.
TEST(CoreViewDirector, DirectorReadsTheView) {
    resetEngine();
    Director& d = Director::getInstance();
    auto* view = new View("ViradiVizi", 1080, 1920);
    view->setDesignResolutionSize(640, 1385, ResolutionPolicy::NO_BORDER);
    d.setView(view);
    EXPECT_EQ(d.getView(), view);
    EXPECT_NEAR(d.getVisibleSize().height, 1137.78f, 0.01);
    EXPECT_NEAR(d.getVisibleOrigin().y, 123.61f, 0.01);
    EXPECT_EQ(d.getWinSize(), Size(640, 1385));
    view->setKeepScreenOn(false);
    EXPECT_FALSE(view->isKeepScreenOn());
    resetEngine();
    EXPECT_EQ(d.getView(), nullptr);
}

}  // namespace
}  // namespace coretest
