// Touch dispatch: offer order, claim and swallow, one finger, listeners that come and go.
#include <gtest/gtest.h>

#include <string>
#include <vector>
#include "Driver.h"
#include "driver_fixture.h"
#include "engine/Button.h"
#include "engine/Director.h"
#include "engine/Layer.h"
#include "engine/Scene.h"
#include "engine/Touch.h"

using namespace engine;
using engine::testing::Driver;

namespace {

using Events = std::vector<std::string>;

// A listener that writes "<name>:<phase>" for every call and claims as told.
TouchListener* makeListener(Events& events, const std::string& name, bool claim, bool swallow) {
    // The lambdas copy name and claim but hold events by reference, so the vector must outlive the
    // listener. Tests pass the fixture's member, which lasts for the whole test body. The value
    // returned from began is what decides whether the later phases are delivered.
    TouchListener* l = TouchListener::create();
    l->setSwallowTouches(swallow);
    l->onTouchBegan = [&events, name, claim](Touch*) {
        events.push_back(name + ":began");
        return claim;
    };
    l->onTouchMoved = [&events, name](Touch*) { events.push_back(name + ":moved"); };
    l->onTouchEnded = [&events, name](Touch*) { events.push_back(name + ":ended"); };
    l->onTouchCancelled = [&events, name](Touch*) { events.push_back(name + ":cancelled"); };
    return l;
}

// With the defaults the listener only looks on: it logs began and nothing after, because it makes
// no claim. The returned pointer lets a test swap a callback or flip the swallow flag after
// registration.
TouchListener* listenOn(Node* node, Events& events, const std::string& name, bool claim = false,
                        bool swallow = false) {
    TouchListener* l = makeListener(events, name, claim, swallow);
    TouchDispatcher::getInstance().addListenerWithSceneGraphPriority(l, node);
    return l;
}

// Siblings with equal localZ are drawn in the order they were added, so of two such children the
// one made later is offered a touch first. Many expected lists below depend on this.
Node* child(Node* parent, const std::string& name, int localZ = 0) {
    Node* n = Node::create();
    n->setName(name);
    parent->addChild(n, localZ);
    return n;
}

struct TouchFixture : DriverSceneTest {
    Events events;
    void SetUp() override {
        DriverSceneTest::SetUp();
        // A frame is run before the test body starts, since listeners on nodes outside the running
        // scene are passed over.
        driver.advanceFrames(1);
    }
    // Sends one touch through three phases without running a frame, so the events must be logged
    // inside the driver calls themselves. A claimer that is left alone logs began, moved and
    // ended; a listener that refuses logs only began.
    void fullTouch(const Vec2& p = Vec2(100, 100)) {
        driver.touchDown(p);
        driver.touchMove(p + Vec2(1, 1));
        driver.touchUp(p + Vec2(1, 1));
    }
};

}  // namespace

// No listener here claims, so each logs a single began and the log is the bare offer order:
// negative fixed priorities ascending, then the scene graph, then positive fixed priorities
// ascending.
TEST_F(TouchFixture, OfferOrderFollowsGlobalZThenReverseDrawOrder) {
    Node* a = child(scene, "a");
    Node* behindA = child(a, "behindA", -1);  // drawn before its parent
    Node* aKid = child(a, "aKid");
    Node* front = child(scene, "front", 5);   // added early, drawn after the later siblings
    Node* c = child(scene, "c");
    Node* high = child(scene, "high");
    high->setGlobalZOrder(10);
    Node* higher = child(aKid, "higher");  // deep in the tree but with the highest global z
    higher->setGlobalZOrder(20);

    // The scene is given the label "scene" here instead of its own node name. The cast gives the
    // braced list one element type, without which the range would not compile.
    for (Node* n : {a, behindA, aKid, front, c, high, higher, static_cast<Node*>(scene)})
        listenOn(n, events, n == scene ? std::string("scene") : n->getName());
    // The fixed priorities are registered out of order (1, -1, -5, 3), so a dispatcher that kept
    // registration order would fail the comparison.
    TouchDispatcher::getInstance().addListenerWithFixedPriority(makeListener(events, "fixed+1", false, false), 1);
    TouchDispatcher::getInstance().addListenerWithFixedPriority(makeListener(events, "fixed-1", false, false), -1);
    TouchDispatcher::getInstance().addListenerWithFixedPriority(makeListener(events, "fixed-5", false, false), -5);
    TouchDispatcher::getInstance().addListenerWithFixedPriority(makeListener(events, "fixed+3", false, false), 3);

    driver.touchDown(Vec2(10, 10));
    driver.touchUp(Vec2(10, 10));
    Events expected = {"fixed-5:began", "fixed-1:began", "higher:began", "high:began", "front:began",
                       "c:began",       "aKid:began",    "a:began",      "behindA:began",
                       "scene:began",   "fixed+1:began", "fixed+3:began"};
    EXPECT_EQ(events, expected);

    // Moving a node in z changes the order at once.
    events.clear();
    // Both nodes now rise above front, which has z 5. With a at 10 its subtree is drawn last and
    // so offered first: aKid, a, then behindA, followed by c at 9 and front at 5. The nodes higher
    // and high keep their places because global z is compared before tree order.
    c->setLocalZOrder(9);
    a->setLocalZOrder(10);
    driver.touchDown(Vec2(10, 10));
    driver.touchUp(Vec2(10, 10));
    expected = {"fixed-5:began", "fixed-1:began", "higher:began", "high:began", "aKid:began",
                "a:began",       "behindA:began", "c:began",      "front:began", "scene:began",
                "fixed+1:began", "fixed+3:began"};
    EXPECT_EQ(events, expected);
}

// The bottom listener is willing to claim in each case, so its absence from the first log shows
// that the touch was hidden from it, not refused. In the third case top asks to swallow but
// declines the touch, and bottom gets all three phases.
TEST_F(TouchFixture, SwallowingHidesTheTouchInEveryPhase) {
    struct Case {
        bool topClaims, topSwallows;
        Events expected;
    };
    const Case cases[] = {
        {true, true, {"top:began", "top:moved", "top:ended"}},
        {true, false,
         {"top:began", "bottom:began", "top:moved", "bottom:moved", "top:ended", "bottom:ended"}},
        // Swallow means nothing without a claim.
        {false, true, {"top:began", "bottom:began", "bottom:moved", "bottom:ended"}},
        {false, false, {"top:began", "bottom:began", "bottom:moved", "bottom:ended"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "claims " << c.topClaims << " swallows " << c.topSwallows);
        // The cases share one scene. Without the reset, listeners of the previous case could still
        // be registered and add their entries to this log.
        TouchDispatcher::getInstance().reset();
        events.clear();
        Node* bottom = child(scene, "bottom");
        Node* top = child(scene, "top");
        listenOn(bottom, events, "bottom", true, false);
        listenOn(top, events, "top", c.topClaims, c.topSwallows);
        fullTouch();
        EXPECT_EQ(events, c.expected);
        bottom->removeFromParent();
        top->removeFromParent();
    }
}

// The swallow flag is read again in each phase, not frozen when the claim is made. Bottom has
// claimed and logged began, yet once top starts to swallow it hears neither moved nor ended, and
// it gets no cancel in their place.
TEST_F(TouchFixture, SwallowTurnedOnAfterTheClaimHidesLaterPhases) {
    Node* bottom = child(scene, "bottom");
    Node* top = child(scene, "top");
    listenOn(bottom, events, "bottom", true);
    TouchListener* l = listenOn(top, events, "top", true, false);
    driver.touchDown(Vec2(5, 5));
    l->setSwallowTouches(true);
    driver.touchMove(Vec2(6, 6));
    driver.touchUp(Vec2(6, 6));
    EXPECT_EQ(events, (Events{"top:began", "bottom:began", "top:moved", "top:ended"}));
}

TEST_F(TouchFixture, InvisibleLayerBoxStillClaimsTheTouch) {
    // A widget under an invisible full-screen layer whose listener claims inside its box.
    Button* button = Button::create();
    button->setContentSize(Size(200, 100));
    button->setPosition(320, 600);
    scene->addChild(button);
    int buttonEvents = 0;
    // Counts events of every type, so one complete tap on the button adds 2, not 1.
    button->addTouchEventListener([&](Ref*, Widget::TouchEventType) { ++buttonEvents; });

    // The layer is given no size before the first tap, so its default box has to cover (320, 600)
    // for the claim to succeed. It is added after the button at the same z and is therefore asked
    // first.
    Layer* block = Layer::create();
    block->setVisible(false);
    scene->addChild(block);
    TouchListener* l = TouchListener::create();
    l->setSwallowTouches(true);
    // The event is logged before the box is tested, so "block:began" appears even when the touch
    // is refused. Only the returned value differs between the two taps.
    l->onTouchBegan = [&, block](Touch* t) {
        events.push_back("block:began");
        return block->getBoundingBox().containsPoint(t->getLocation());
    };
    l->onTouchEnded = [&](Touch*) { events.push_back("block:ended"); };
    TouchDispatcher::getInstance().addListenerWithSceneGraphPriority(l, block);

    driver.tapAt(Vec2(320, 600));
    EXPECT_EQ(events, (Events{"block:began", "block:ended"}));
    EXPECT_EQ(buttonEvents, 0);

    // A 0 x 0 box claims nothing, so the widget beneath gets the tap.
    events.clear();
    // An empty box does not contain (320, 600), so began returns false. The swallow flag then has
    // no effect, no ended follows, and the button receives the tap.
    block->setContentSize(Size(0, 0));
    driver.tapAt(Vec2(320, 600));
    EXPECT_EQ(events, (Events{"block:began"}));
    EXPECT_EQ(buttonEvents, 2);  // began and ended
}

// The second argument of the driver calls is the finger id. Finger 0 holds the touch, so the down,
// move, up and cancel of finger 1 leave no entry in the log.
TEST_F(TouchFixture, SecondFingerIsIgnoredInEveryPhase) {
    listenOn(child(scene, "n"), events, "n", true);
    driver.touchDown(Vec2(1, 1), 0);
    driver.touchDown(Vec2(2, 2), 1);
    driver.touchMove(Vec2(3, 3), 1);
    driver.touchUp(Vec2(3, 3), 1);
    driver.touchCancel(Vec2(3, 3), 1);
    // The up and cancel of finger 1 must not end the touch that finger 0 still holds. Only the up
    // of finger 0 clears the active state.
    EXPECT_TRUE(TouchDispatcher::getInstance().isTouchActive());
    driver.touchMove(Vec2(4, 4), 0);
    driver.touchUp(Vec2(4, 4), 0);
    EXPECT_FALSE(TouchDispatcher::getInstance().isTouchActive());
    EXPECT_EQ(events, (Events{"n:began", "n:moved", "n:ended"}));

    // Once the first finger is up, another one may start.
    events.clear();
    // Finger id 1 is accepted now, so the rule is about which finger came first and not about id
    // 0.
    driver.touchDown(Vec2(5, 5), 1);
    driver.touchCancel(Vec2(5, 5), 1);
    EXPECT_EQ(events, (Events{"n:began", "n:cancelled"}));
}

TEST_F(TouchFixture, TouchLocationsAreTracked) {
    std::vector<Vec2> seen;
    TouchListener* l = TouchListener::create();
    l->onTouchBegan = [&](Touch* t) {
        seen = {t->getLocation(), t->getPreviousLocation(), t->getStartLocation()};
        return true;
    };
    // Each move overwrites seen, so only the values of the last move are compared. The delta is
    // stored here as a fourth entry, which began does not record.
    l->onTouchMoved = [&](Touch* t) {
        seen = {t->getLocation(), t->getPreviousLocation(), t->getStartLocation(), t->getDelta()};
    };
    TouchDispatcher::getInstance().addListenerWithSceneGraphPriority(l, child(scene, "n"));
    driver.touchDown(Vec2(10, 20));
    // At began no movement has happened yet, so the current, previous and start locations are all
    // (10, 20).
    EXPECT_EQ(seen, (std::vector<Vec2>{{10, 20}, {10, 20}, {10, 20}}));
    driver.touchMove(Vec2(15, 22));
    driver.touchMove(Vec2(18, 30));
    // The previous location is that of the move before, (15, 22), while the start stays at (10,
    // 20). The delta is measured from the previous location: (18 - 15, 30 - 22) = (3, 8).
    EXPECT_EQ(seen, (std::vector<Vec2>{{18, 30}, {15, 22}, {10, 20}, {3, 8}}));
    driver.touchUp(Vec2(18, 30));
}

TEST_F(TouchFixture, ListenersOfNodesNotRunningAreSkipped) {
    Node* detached = Node::create();
    // A created node without a parent is freed when the release pool drains, so the test holds a
    // reference of its own until the scene takes the node over.
    detached->retain();
    listenOn(detached, events, "detached", true, true);
    Node* paused = child(scene, "paused");
    listenOn(paused, events, "paused", true, true);
    // The pause covers the listeners registered under the scene at this moment. The one for "live"
    // is added afterwards and so stays active.
    TouchDispatcher::getInstance().pauseListenersForNode(scene, true);
    listenOn(child(scene, "live"), events, "live");
    fullTouch();
    EXPECT_EQ(events, (Events{"live:began"}));

    // Resumed, and once the detached node joins the running scene, both are offered touches.
    events.clear();
    TouchDispatcher::getInstance().resumeListenersForNode(scene, true);
    scene->addChild(detached);
    detached->release();
    fullTouch();
    // The detached node was added last, so it is offered the touch first. It claims and swallows,
    // which is why neither live nor paused appears in the log.
    EXPECT_EQ(events, (Events{"detached:began", "detached:moved", "detached:ended"}));

    // A node taken off the stage without cleanup keeps its listener but is not offered touches.
    events.clear();
    // The scene held the only reference after the earlier release. Without this retain the removal
    // would destroy the node, and its listener could not be shown to survive.
    detached->retain();
    detached->removeFromParentAndCleanup(false);
    fullTouch();
    // The later sibling live is offered first and declines, so the touch reaches paused, which
    // claims it. This also shows that the resume took effect.
    EXPECT_EQ(events, (Events{"live:began", "paused:began", "paused:moved", "paused:ended"}));
    detached->release();
}

TEST_F(TouchFixture, ListenerRemovedDuringDispatchGetsNothingMore) {
    Node* bottom = child(scene, "bottom");
    Node* top = child(scene, "top");
    TouchListener* bottomListener = listenOn(bottom, events, "bottom", true);
    TouchListener* topListener = makeListener(events, "top", true, false);
    // This replaces the recording callback from makeListener, so it has to log the event itself.
    // Bottom is removed before its turn in the same began pass and must not be offered even this
    // touch.
    topListener->onTouchBegan = [&](Touch*) {
        events.push_back("top:began");
        TouchDispatcher::getInstance().removeListener(bottomListener);
        return true;
    };
    topListener->onTouchMoved = [&](Touch*) {
        events.push_back("top:moved");
        // The listener removes itself from inside its own callback. It had claimed the touch, but
        // the removal ends delivery, so neither ended nor cancelled follows.
        TouchDispatcher::getInstance().removeListener(topListener);
    };
    TouchDispatcher::getInstance().addListenerWithSceneGraphPriority(topListener, top);
    fullTouch();
    EXPECT_EQ(events, (Events{"top:began", "top:moved"}));
}

TEST_F(TouchFixture, ListenerAddedDuringDispatchWaitsForTheNextTouch) {
    // Late lies beneath adder, so its turn would come right after adder's. If the running pass
    // picked up new listeners, "late:began" would already show in the first log.
    Node* late = child(scene, "late");
    Node* adder = child(scene, "adder");
    bool added = false;
    TouchListener* l = makeListener(events, "adder", false, false);
    l->onTouchBegan = [&](Touch*) {
        events.push_back("adder:began");
        // The flag keeps the second touch from registering another listener on late, which would
        // log each of its phases twice.
        if (!added) listenOn(late, events, "late", true);
        added = true;
        return false;
    };
    TouchDispatcher::getInstance().addListenerWithSceneGraphPriority(l, adder);
    fullTouch();
    EXPECT_EQ(events, (Events{"adder:began"}));
    events.clear();
    fullTouch();
    EXPECT_EQ(events, (Events{"adder:began", "late:began", "late:moved", "late:ended"}));
}

TEST_F(TouchFixture, RemovingTheNodeDropsItsListenersAtOnce) {
    Node* parent = child(scene, "parent");
    Node* kid = child(parent, "kid");
    Node* below = child(scene, "below", -1);
    // Below has z -1 and is offered after the parent's subtree, so it shows whether the touch
    // carries on once the nodes above it are gone.
    listenOn(below, events, "below", true);
    TouchListener* l = makeListener(events, "kid", true, true);
    // Kid is drawn over its parent and is asked first. Its answer removes both nodes, so the
    // parent's listener loses its turn too, although it would have claimed. The swallow flag of
    // kid does not stop the touch either.
    l->onTouchBegan = [&, parent](Touch*) {
        events.push_back("kid:began");
        parent->removeFromParent();  // cleanup drops the listeners of the whole subtree
        return true;
    };
    TouchDispatcher::getInstance().addListenerWithSceneGraphPriority(l, kid);
    listenOn(parent, events, "parent", true);
    fullTouch();
    // The claim of a listener removed while answering does not count: the touch goes on down.
    EXPECT_EQ(events, (Events{"kid:began", "below:began", "below:moved", "below:ended"}));
    driver.advanceFrames(2);  // the removed nodes die at the end of the frame
    events.clear();
    fullTouch();
    EXPECT_EQ(events, (Events{"below:began", "below:moved", "below:ended"}));
}

TEST_F(TouchFixture, DestroyedNodeLeavesNoEntryBehind) {
    Node* doomed = Node::create();  // never added, so the release pool frees it
    listenOn(doomed, events, "doomed", true);
    TouchListener* kept = TouchListener::create();
    // The listener is held so that it outlives the node and can be asked for its node after the
    // frame.
    kept->retain();
    TouchDispatcher::getInstance().addListenerWithSceneGraphPriority(kept, doomed);
    driver.advanceFrames(1);
    EXPECT_EQ(kept->getNode(), nullptr);
    scene->addChild(Node::create());
    fullTouch();  // under the address sanitizer this would trip on a dangling node
    // The listener on doomed would claim and log began, so an empty log shows that its entry went
    // away with the node.
    EXPECT_TRUE(events.empty());
    kept->release();
}

TEST_F(TouchFixture, NoTouchIsDeliveredDuringAFadeTransition) {
    Scene* next = Scene::create();
    listenOn(child(next, "n"), events, "next", true);
    listenOn(child(scene, "o"), events, "old", true);

    driver.touchDown(Vec2(1, 1));  // a touch that starts before the transition is taken away
    EXPECT_EQ(events, (Events{"old:began"}));
    // The cancel is delivered inside this call, before any frame runs, as the next two checks
    // show. The old listener is told while its scene is still there.
    Director::getInstance().replaceSceneWithFade(next, 1.0f, Color3B::BLACK);
    EXPECT_EQ(events, (Events{"old:began", "old:cancelled"}));
    EXPECT_FALSE(TouchDispatcher::getInstance().isTouchActive());
    driver.advanceFrames(1);
    ASSERT_TRUE(Director::getInstance().isInTransition());
    // The finger is still down from before the fade. Its move and up must not reach the old
    // claimer again or start a touch in the new scene.
    driver.touchMove(Vec2(2, 2));
    driver.touchUp(Vec2(2, 2));
    EXPECT_FALSE(TouchDispatcher::getInstance().isTouchActive());
    driver.tapAt(Vec2(3, 3));
    EXPECT_EQ(events, (Events{"old:began", "old:cancelled"}));

    // 1.1 seconds runs past the 1.0 second fade, so the next scene is the running one and its
    // listener can be offered touches.
    driver.advanceSeconds(1.1);
    ASSERT_FALSE(Director::getInstance().isInTransition());
    ASSERT_EQ(Director::getInstance().getRunningScene(), next);
    driver.tapAt(Vec2(3, 3));
    EXPECT_EQ(events, (Events{"old:began", "old:cancelled", "next:began", "next:ended"}));
}

// A fade started from a touch callback: in began or moved the touch is taken away from every
// claimer (the starter included); in ended it ends as it would have.
TEST_F(TouchFixture, AFadeStartedFromATouchCallback) {
    struct Case {
        const char* phase;
        Events expected;
    } cases[] = {
        {"began", {"top:began", "starter:began", "top:cancelled", "starter:cancelled"}},
        {"moved", {"top:began", "starter:began", "top:moved", "starter:moved", "top:cancelled",
                   "starter:cancelled"}},
        {"ended", {"top:began", "starter:began", "top:moved", "starter:moved", "top:ended",
                   "starter:ended"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.phase);
        Director& d = Director::getInstance();
        // Each case fades to another scene, so the next one needs a fresh scene of its own, with a
        // frame run to bring it on stage before touches are sent.
        Scene* old = Scene::create();
        d.replaceScene(old);
        driver.advanceFrames(1);
        events.clear();
        listenOn(child(old, "top", 2), events, "top", true);  // claims, lets it through
        TouchListener* starter = listenOn(child(old, "starter", 1), events, "starter", true, true);
        listenOn(child(old, "low", 0), events, "low", true);  // below the swallowing starter
        const std::string phase = c.phase;
        auto fade = [&] { d.replaceSceneWithFade(Scene::create(), 0.5f, Color3B::BLACK); };
        // Only began, moved and ended are replaced. The cancelled callback from makeListener stays
        // in place and logs "starter:cancelled". In the began case the starter hears it although
        // the fade started before its claim was returned.
        starter->onTouchBegan = [&](Touch*) {
            events.push_back("starter:began");
            if (phase == "began") fade();
            return true;
        };
        starter->onTouchMoved = [&](Touch*) {
            events.push_back("starter:moved");
            if (phase == "moved") fade();
        };
        // When the fade starts here the touch is already ending. Top has had its ended first, the
        // starter logs its own, and no cancel is added for either.
        starter->onTouchEnded = [&](Touch*) {
            events.push_back("starter:ended");
            if (phase == "ended") fade();
        };
        fullTouch();
        EXPECT_EQ(events, c.expected);  // "low" hears nothing: the starter swallows
        EXPECT_FALSE(TouchDispatcher::getInstance().isTouchActive());
        driver.advanceSeconds(0.6);
        ASSERT_FALSE(d.isInTransition());
        // The next touch starts afresh.
        events.clear();
        fullTouch();
        // The scene now on stage has no children or listeners. An entry here would mean that a
        // listener or claim of the old scene had survived the fade.
        EXPECT_EQ(events, Events{});
    }
}
