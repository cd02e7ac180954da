// The headless driver: paths, taps and drags through the real dispatch, time, and resets.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>
#include "Driver.h"
#include "engine/Button.h"
#include "engine/Device.h"
#include "engine/Director.h"
#include "engine/Files.h"
#include "engine/Layer.h"
#include "engine/Scene.h"
#include "engine/Touch.h"

using namespace engine;
using engine::testing::Driver;

namespace {

// Builds a plain node under parent and returns it. The parent keeps it, so callers hold a borrowed
// pointer. Without a tag the node has the engine's "no tag" value and is found by name alone.
Node* named(Node* parent, const std::string& name, int tag = Node::INVALID_TAG) {
    Node* n = Node::create();
    n->setName(name);
    n->setTag(tag);
    parent->addChild(n);
    return n;
}

// scene
//   layer ""            (unnamed, as a scene file's root)
//     view "view"
//       front "front"
//         car "car"
//         deep "box" -> "box" (nested, same name)
//     other "other"
//       "item" #7
//   "box"  (shallower than the one under view/front)
//   "item" #3
struct PathFixture : ::testing::Test {
    Driver driver;
    Scene* scene = nullptr;
    Node *layer, *view, *front, *car, *frontBox, *frontBoxBox, *other, *item7, *box, *item3;
    void SetUp() override {
        scene = Scene::create();
        layer = Node::create();
        // The layer has no name, so every path to something below it has to step over it.
        scene->addChild(layer);
        view = named(layer, "view");
        front = named(view, "front");
        car = named(front, "car");
        frontBox = named(front, "box");
        frontBoxBox = named(frontBox, "box");
        other = named(layer, "other");
        item7 = named(other, "item", 7);
        // Added after the layer, so a depth-first search would reach the box under front before
        // this one. That makes it a check on the search order.
        box = named(scene, "box");
        item3 = named(scene, "item", 3);
        driver.runScene(scene);
        driver.advanceFrames(1);
    }
};

}  // namespace

TEST_F(PathFixture, PathsFindTheNearestDescendantPerSegment) {
    struct Case {
        const char* path;
        // A pointer to a fixture member, read through this in the loop, so that a row names the
        // node it expects.
        Node* PathFixture::*expected;
    };
    const Case cases[] = {
        {"view", &PathFixture::view},
        {"view/front/car", &PathFixture::car},
        {"view/car", &PathFixture::car},        // unnamed and named levels in between are skipped
        {"car", &PathFixture::car},
        {"box", &PathFixture::box},             // breadth first: the shallow one wins
        {"front/box", &PathFixture::frontBox},
        {"front/box/box", &PathFixture::frontBoxBox},
        {"item", &PathFixture::item3},
        {"other/item", &PathFixture::item7},
        {"#7", &PathFixture::item7},
        {"#3", &PathFixture::item3},
        {"other/#7", &PathFixture::item7},
        {"view/", &PathFixture::view},
    };
    // Each segment is searched below the node that the segment before it found. For "view/car",
    // view is found first, then the nearest car under it, with front stepped over. A trailing
    // slash adds no segment.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(driver.find(c.path), this->*c.expected);
    }
    // Searches only go down, so "car/front" fails although both exist, and "other/#3" fails
    // because the node tagged 3 is not under other. A "#" without a number and an alias nobody set
    // are misses as well, not errors.
    for (const char* miss : {"nothing", "view/nothing", "car/front", "other/#3", "#8", "#", "view/#x",
                             "@nothing", "@nothing/car"}) {
        SCOPED_TRACE(miss);
        EXPECT_EQ(driver.find(miss), nullptr);
    }
    EXPECT_EQ(driver.findByName("box"), box);
    // With a start node the search stays below it, so the shallower box in the scene is out of
    // reach.
    EXPECT_EQ(driver.findByName("box", front), frontBox);
    EXPECT_EQ(driver.findByName("view", view), nullptr);  // the root itself does not count
}

TEST_F(PathFixture, AliasesStartAPath) {
    driver.setAlias("@view", [this] { return front; });
    // Set without the "@" here and with it above; in a path both are written with it.
    driver.setAlias("items", [this] { return other; });
    EXPECT_EQ(driver.find("@view"), front);
    EXPECT_EQ(driver.find("@view/car"), car);
    EXPECT_EQ(driver.find("@view/box"), frontBox);
    EXPECT_EQ(driver.find("@items/#7"), item7);
    // The alias replaces the scene as the start, so nodes outside front are not found.
    EXPECT_EQ(driver.find("@view/item"), nullptr);
    // An alias may have no node at the moment, and then the whole path is a miss.
    driver.setAlias("@gone", [] { return static_cast<Node*>(nullptr); });
    EXPECT_EQ(driver.find("@gone/car"), nullptr);
}

TEST_F(PathFixture, TapAndDragGoThroughTheRealDispatch) {
    Button* b = Button::create();
    b->setName("ok");
    b->setContentSize(Size(100, 60));
    b->setPosition(200, 300);
    // None of the ancestors is moved from the origin, so the button's position is also its place
    // in the world.
    front->addChild(b);
    std::vector<std::string> events;
    b->addClickEventListener([&](Ref*) { events.push_back("click"); });

    EXPECT_EQ(Driver::worldCentre(b), Vec2(200, 300));
    EXPECT_TRUE(driver.tap("view/ok"));
    EXPECT_EQ(events, (std::vector<std::string>{"click"}));

    // A hidden widget, or one under a swallowing block, takes no tap even though the path exists.
    b->setVisible(false);
    // The result of tap says that the path was found, not that anything took the touch. What the
    // touch did has to be read from events.
    EXPECT_TRUE(driver.tap("view/ok"));
    b->setVisible(true);
    Layer* block = Layer::create();
    // The high global z puts the block in front of the button, so its listener is asked first and
    // swallows the touch.
    block->setGlobalZOrder(1000);
    scene->addChild(block);
    TouchListener* swallow = TouchListener::create();
    swallow->setSwallowTouches(true);
    swallow->onTouchBegan = [](Touch*) { return true; };
    TouchDispatcher::getInstance().addListenerWithSceneGraphPriority(swallow, block);
    EXPECT_TRUE(driver.tap("ok"));
    EXPECT_EQ(events.size(), 1u);
    block->removeFromParent();

    // A miss is reported, not skipped.
    EXPECT_FALSE(driver.tap("view/nope"));
    EXPECT_TRUE(driver.log().contains("Driver: nothing at path \"view/nope\""));
    // Both ends are looked up; a missing end is enough to refuse the drag.
    EXPECT_FALSE(driver.drag("ok", "nope"));

    // A drag begins on one node and ends on the other; moving off the button cancels its tap.
    std::vector<Vec2> seen;
    Node* target = named(scene, "target");
    target->setContentSize(Size(40, 40));
    target->setPosition(500, 900);
    TouchListener* l = TouchListener::create();
    l->onTouchBegan = [&](Touch* t) {
        seen.push_back(t->getLocation());
        // Claiming the touch is what brings the moves and the end to this listener.
        return true;
    };
    l->onTouchMoved = [&](Touch* t) { seen.push_back(t->getLocation()); };
    l->onTouchEnded = [&](Touch* t) { seen.push_back(t->getLocation()); };
    // A negative priority comes before the listeners ordered by the scene graph, so the drag is
    // recorded from its first touch.
    TouchDispatcher::getInstance().addListenerWithFixedPriority(l, -1);
    double before = driver.time();
    EXPECT_TRUE(driver.drag("ok", "target"));
    ASSERT_EQ(seen.size(), 8u);  // began, 6 moves, ended
    EXPECT_EQ(seen.front(), Vec2(200, 300));
    // The target is a plain node placed by its corner, so its centre is (500 + 20, 900 + 20).
    EXPECT_EQ(seen.back(), Vec2(520, 920));
    // Index 3 is the third of six moves, halfway along: 200 + 320 / 2 and 300 + 620 / 2.
    EXPECT_EQ(seen[3], Vec2(360, 610));
    EXPECT_EQ(events.size(), 1u);
    // One frame passes after each of the eight touch calls.
    EXPECT_NEAR(driver.time() - before, 8 * kFrameStep, 1e-6);
}

// A backend (a window playing a script) takes every frame and touch the driver makes, in the
// order the driver makes them; without one they go to the Director and the dispatcher again.
TEST_F(PathFixture, ABackendTakesTheFramesAndTouches) {
    // Notes each call, then passes it on while forward is set, so the engine behaves as it would
    // without a backend. With forward off the calls are noted and nothing else happens.
    struct Recorder : Driver::Backend {
        std::vector<std::string> calls;
        bool forward = true;
        void frame() override {
            calls.push_back("frame");
            if (forward) Director::getInstance().mainLoop();
        }
        void touch(Phase phase, int, const Vec2& p) override {
            // Indexed by the phase's number, so the order must match the enum's.
            const char* names[] = {"began", "moved", "ended", "cancelled"};
            calls.push_back(std::string(names[int(phase)]) + " " + std::to_string(int(p.x)) + "," +
                            std::to_string(int(p.y)));
            if (!forward) return;
            TouchDispatcher& t = TouchDispatcher::getInstance();
            if (phase == Phase::BEGAN) t.touchBegan(0, p);
            else if (phase == Phase::MOVED) t.touchMoved(0, p);
            else if (phase == Phase::ENDED) t.touchEnded(0, p);
            else t.touchCancelled(0, p);
        }
    } recorder;
    Button* b = Button::create();
    b->setName("ok");
    b->setContentSize(Size(100, 60));
    b->setPosition(200, 300);
    front->addChild(b);
    int clicks = 0;
    b->addClickEventListener([&](Ref*) { ++clicks; });

    driver.setBackend(&recorder);
    EXPECT_TRUE(driver.tap("ok"));
    // A tap is two touches with a frame after each, so the engine sees the press and the release
    // in different frames.
    EXPECT_EQ(recorder.calls, (std::vector<std::string>{"began 200,300", "frame", "ended 200,300", "frame"}));
    EXPECT_EQ(clicks, 1);
    recorder.calls.clear();
    driver.dragPoints(Vec2(0, 0), Vec2(40, 80), 2);
    // Two steps from (0, 0) to (40, 80) stop at the half and at the end. The release repeats the
    // last point.
    EXPECT_EQ(recorder.calls, (std::vector<std::string>{"began 0,0", "frame", "moved 20,40", "frame", "moved 40,80",
                                                         "frame", "ended 40,80", "frame"}));
    recorder.calls.clear();
    driver.touchCancel(Vec2(5, 6));
    // A cancel on its own asks for no frame.
    EXPECT_EQ(recorder.calls, (std::vector<std::string>{"cancelled 5,6"}));

    // Time is what the backend makes of the frames: here none pass.
    recorder.forward = false;
    recorder.calls.clear();
    const unsigned long frames = Director::getInstance().getTotalFrames();
    driver.advanceSeconds(0.5);
    // Half a second is still 30 requests, although the Director's count stands still because the
    // backend swallows them.
    EXPECT_EQ(recorder.calls.size(), 30u);
    EXPECT_EQ(Director::getInstance().getTotalFrames(), frames);
    EXPECT_TRUE(driver.tap("ok"));
    // The path was found, so tap succeeded, but the touches went no further than the recorder.
    EXPECT_EQ(clicks, 1);

    // The recorder is a local and the driver belongs to the fixture, so it must be detached before
    // the recorder goes out of scope.
    driver.setBackend(nullptr);
    recorder.calls.clear();
    EXPECT_TRUE(driver.tap("ok"));
    EXPECT_EQ(clicks, 2);
    EXPECT_TRUE(recorder.calls.empty());
    EXPECT_EQ(Director::getInstance().getTotalFrames(), frames + 2);
}

TEST(DriverTime, SecondsRoundUpToWholeFrames) {
    Driver driver;
    driver.runScene(Scene::create());
    struct Case {
        double seconds;
        unsigned long frames;
    };
    // A part of a frame counts as a whole one: 0.501 s is 30.06 frames and gives 31. Exact
    // multiples must not gain a frame through floating point, so 0.3 s stays at 18. Zero and
    // negative times run nothing.
    const Case cases[] = {{0, 0}, {-1, 0}, {1.0 / 60, 1}, {0.5, 30}, {0.501, 31}, {2.0, 120}, {0.3, 18}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.seconds);
        unsigned long before = Director::getInstance().getTotalFrames();
        driver.advanceSeconds(c.seconds);
        EXPECT_EQ(Director::getInstance().getTotalFrames() - before, c.frames);
    }
    // Time adds up the frames that ran, 200 in all or 3.333 s, not the 3.318 s or so that the
    // positive requests sum to.
    EXPECT_NEAR(driver.time(), (1 + 30 + 31 + 120 + 18) / 60.0, 1e-6);
}

TEST(DriverSetup, FreshFolderSeedLanguageAndResets) {
    std::string dir;
    {
        Driver::Options options;
        options.language = "ja";
        options.seed = 42;
        Driver driver(options);
        // Kept outside the block, since the folder is looked for again after the driver is gone.
        dir = driver.dataDir();
        ASSERT_FALSE(dir.empty());
        EXPECT_TRUE(std::filesystem::is_directory(dir));
        EXPECT_EQ(Files::getInstance().getWritablePath(), dir + "/");
        EXPECT_EQ(Device::getCurrentLanguageCode(), "ja");
        // The first number drawn after construction must equal the first after seeding with 42, so
        // the driver may not draw any itself between seeding and handing over.
        uint32_t first = Random::next();
        Random::seed(42);
        EXPECT_EQ(Random::next(), first);

        // Log lines are captured.
        log("a line for the driver");
        EXPECT_TRUE(driver.log().contains("a line for the driver"));

        // A reset drops listeners and the running scene but keeps the data folder.
        Scene* scene = Scene::create();
        driver.runScene(scene);
        int began = 0;
        TouchListener* l = TouchListener::create();
        l->onTouchBegan = [&](Touch*) {
            ++began;
            return false;
        };
        TouchDispatcher::getInstance().addListenerWithFixedPriority(l, 1);
        Driver::resetEngine();
        EXPECT_EQ(Director::getInstance().getRunningScene(), nullptr);
        // With no scene running a tap must still go through quietly, and the count shows that the
        // old listener is gone.
        driver.tapAt(Vec2(1, 1));
        EXPECT_EQ(began, 0);
        EXPECT_EQ(Files::getInstance().getWritablePath(), dir + "/");
    }
    // A folder the driver made for itself goes away with it.
    EXPECT_FALSE(std::filesystem::exists(dir));

    // keepDataDir leaves the folder, and a given folder is used as it is.
    Driver::Options keep;
    keep.keepDataDir = true;
    std::string kept;
    {
        Driver driver(keep);
        kept = driver.dataDir();
        ASSERT_TRUE(Files::getInstance().writeAtomic(kept + "/save.txt", "1"));
    }
    EXPECT_TRUE(std::filesystem::exists(kept + "/save.txt"));
    Driver::Options again;
    // A folder given by the caller is kept without asking for it: keepDataDir is left alone here,
    // and the file is still there afterwards.
    again.dataDir = kept;
    {
        Driver driver(again);
        EXPECT_EQ(driver.dataDir(), kept);
        EXPECT_EQ(Files::getInstance().getContents(kept + "/save.txt").value_or(""), "1");
    }
    EXPECT_TRUE(std::filesystem::exists(kept + "/save.txt"));  // not ours to remove
    // No driver removes this folder, so the test does.
    std::filesystem::remove_all(kept);
}

// The resources come from the option, else from VV_RESOURCES, else from the build, as the window
// program takes them; a reset keeps them. A bare name resolves in the chosen folder.
TEST(DriverSetup, ResourceRootFromTheOptionOrTheEnvironment) {
    namespace fs = std::filesystem;
    const fs::path base = fs::temp_directory_path() / "vv-driver-resources";
    // The name is fixed, so a run that broke off may have left files behind that would spoil the
    // answers.
    fs::remove_all(base);
    for (const char* name : {"env", "option"}) {
        fs::create_directories(base / name);
        // Each folder's file holds the folder's own name, so reading it tells which root is in
        // use. The temporary stream is closed at the end of the statement, before anything reads
        // it.
        std::ofstream(base / name / "which.txt") << name;
    }
    auto which = [] { return Files::getInstance().getContents("which.txt").value_or("(none)"); };

    ::setenv("VV_RESOURCES", (base / "env").c_str(), 1);
    {
        Driver driver;
        EXPECT_EQ(which(), "env");
        Driver::resetEngine();
        EXPECT_EQ(which(), "env");
    }
    {
        Driver::Options o;
        // The variable is still set to the other folder, so this shows that the option wins.
        o.resourceRoot = (base / "option").string();
        Driver driver(o);
        EXPECT_EQ(which(), "option");
        Driver::resetEngine();
        EXPECT_EQ(which(), "option");
    }
    ::unsetenv("VV_RESOURCES");
    {
        // The variable is gone by now and no option is given, which leaves the build's folder.
        // Unsetting it also keeps it from reaching later tests in the same process.
        Driver driver;
        EXPECT_EQ(fs::path(Files::getInstance().getResourceRoot()), fs::path(VV_RESOURCE_DIR).lexically_normal());
        // This relies on the build's resources having no file called which.txt.
        EXPECT_EQ(which(), "(none)");
    }
    fs::remove_all(base);
}
