// The widget touch protocol: who reacts, hit testing, ended versus cancelled, callbacks that
// tear down their own widget.
#include <gtest/gtest.h>

#include <string>
#include <vector>
#include "Driver.h"
#include "driver_fixture.h"
#include "engine/Button.h"
#include "engine/Director.h"
#include "engine/ImageView.h"
#include "engine/Layer.h"
#include "engine/Scene.h"
#include "engine/Text.h"
#include "engine/Touch.h"
#include "engine/Widget.h"

using namespace engine;
using engine::testing::Driver;
using Type = Widget::TouchEventType;

namespace {

// The switch has no default, so a compiler can warn when an enumerator is added without a name
// here. The "?" covers a value outside the enumeration.
const char* typeName(Type t) {
    switch (t) {
        case Type::BEGAN: return "began";
        case Type::MOVED: return "moved";
        case Type::ENDED: return "ended";
        case Type::CANCELED: return "cancelled";
    }
    return "?";
}

using Events = std::vector<std::string>;

// Events go into one list shared by all widgets of a test, so the order between two widgets can be
// checked and not only the order within each.
struct WidgetFixture : DriverSceneTest {
    Events events;
    void SetUp() override {
        DriverSceneTest::SetUp();
        driver.advanceFrames(1);
    }
    // A 100 x 50 widget centred at (300, 400), recording its events under its name.
    template <typename W = Button>
    W* make(const std::string& name, Node* parent = nullptr, Vec2 pos = Vec2(300, 400)) {
        // Default position and size cover x 250 to 350 and y 375 to 425, which the points in the
        // tests rely on. Touch is switched on explicitly because a Panel starts without it. The
        // listeners capture the fixture, so the widget must not receive touches after the fixture
        // is gone; the returned pointer is kept alive by the parent.
        W* w = W::create();
        w->setName(name);
        w->setContentSize(Size(100, 50));
        w->setPosition(pos);
        w->setTouchEnabled(true);
        w->addTouchEventListener(
            [this, name](Ref*, Type t) { events.push_back(name + ":" + typeName(t)); });
        // Clicks are recorded apart from touches, which lets the tests see that a click follows
        // "ended" and is left out after "cancelled".
        w->addClickEventListener([this, name](Ref*) { events.push_back(name + ":click"); });
        (parent ? parent : scene)->addChild(w);
        return w;
    }
};

}  // namespace

TEST_F(WidgetFixture, LiftInsideEndsAndLiftOutsideCancels) {
    struct Case {
        const char* what;
        std::vector<Vec2> moves;  // after the finger goes down at the centre
        Vec2 lift;
        Events expected;
    };
    // The widget's top edge is at y 425 and its right edge at x 350, so (300, 500) is well outside
    // and (351, 400) misses by one point.
    const Vec2 centre(300, 400), outside(300, 500);
    const Case cases[] = {
        {"tap", {}, centre, {"b:began", "b:ended", "b:click"}},
        {"lift inside after a small move", {Vec2(320, 410)}, Vec2(320, 410),
         {"b:began", "b:moved", "b:ended", "b:click"}},
        {"moved out and lifted outside", {outside}, outside, {"b:began", "b:moved", "b:cancelled"}},
        {"moved out and back in", {outside, Vec2(260, 390)}, Vec2(260, 390),
         {"b:began", "b:moved", "b:moved", "b:ended", "b:click"}},
        {"lifted just outside the edge", {}, Vec2(351, 400), {"b:began", "b:cancelled"}},
    };
    Button* b = make("b");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        events.clear();
        driver.touchDown(centre);
        EXPECT_TRUE(b->isHighlighted());
        // A move is reported even when the finger is off the widget, because the touch stays with
        // the widget that took it at the start.
        for (const Vec2& m : c.moves) driver.touchMove(m);
        driver.touchUp(c.lift);
        // Where the finger is lifted decides the outcome, not where it has been: leaving and
        // coming back still ends in a click.
        EXPECT_EQ(events, c.expected);
        EXPECT_FALSE(b->isHighlighted());
        EXPECT_EQ(b->getTouchBeganPosition(), centre);
        // The lift position is recorded for a cancelled touch as well.
        EXPECT_EQ(b->getTouchEndPosition(), c.lift);
    }
    // A touch that begins outside never reaches the widget, even when it is lifted inside.
    events.clear();
    // Which widget gets a touch is settled when the finger goes down, so the later move onto the
    // button is not offered to it.
    driver.touchDown(outside);
    driver.touchMove(centre);
    driver.touchUp(centre);
    EXPECT_TRUE(events.empty());
}

TEST_F(WidgetFixture, HighlightFollowsTheFinger) {
    Button* b = make("b");
    driver.touchDown(Vec2(300, 400));
    EXPECT_TRUE(b->isHighlighted());
    // Off the button the highlight goes out, but the touch is kept, so coming back to (340, 420)
    // lights it again.
    driver.touchMove(Vec2(0, 0));
    EXPECT_FALSE(b->isHighlighted());
    driver.touchMove(Vec2(340, 420));
    EXPECT_TRUE(b->isHighlighted());
    // The system cancels the touch with the finger still inside. That has to come out as
    // "cancelled" without a click, unlike a lift at the same point.
    driver.touchCancel(Vec2(340, 420));
    EXPECT_FALSE(b->isHighlighted());
    EXPECT_EQ(events, (Events{"b:began", "b:moved", "b:moved", "b:cancelled"}));
}

TEST_F(WidgetFixture, AFadeThatStartsWhileTheButtonIsPressedCancelsIt) {
    Button* b = make("b");
    driver.touchDown(Vec2(300, 400));
    ASSERT_TRUE(b->isHighlighted());
    // The button hears "cancelled" within this call, before any frame has run, so it cannot stay
    // highlighted under the fade.
    Director::getInstance().replaceSceneWithFade(Scene::create(), 0.5f, Color3B::BLACK);
    EXPECT_FALSE(b->isHighlighted());
    driver.touchUp(Vec2(300, 400));  // the lift of the finger that was taken away
    EXPECT_EQ(events, (Events{"b:began", "b:cancelled"}));
}

// Being visible and being touchable are separate: a fully transparent widget or one that is not
// bright still takes the tap, while a hidden ancestor blocks it. A zero scale or size leaves no
// area to hit.
TEST_F(WidgetFixture, OnlyVisibleEnabledTouchEnabledWidgetsTakeTouches) {
    struct Case {
        const char* what;
        // Plain function pointers are enough because the lambdas capture nothing; the grandparent
        // is reached through the parent.
        void (*setup)(Node* parent, Button* b);
        bool reacts;
    };
    const Case cases[] = {
        {"plain", [](Node*, Button*) {}, true},
        {"hidden", [](Node*, Button* b) { b->setVisible(false); }, false},
        {"hidden parent", [](Node* p, Button*) { p->setVisible(false); }, false},
        {"hidden grandparent", [](Node* p, Button*) { p->getParent()->setVisible(false); }, false},
        {"touch disabled", [](Node*, Button* b) { b->setTouchEnabled(false); }, false},
        {"disabled", [](Node*, Button* b) { b->setEnabled(false); }, false},
        {"opacity 0", [](Node*, Button* b) { b->setOpacity(0); }, true},
        {"parent opacity 0", [](Node* p, Button*) { p->setOpacity(0); }, true},
        {"not bright", [](Node*, Button* b) { b->setBright(false); }, true},
        {"scale 0", [](Node*, Button* b) { b->setScale(0); }, false},
        {"parent scale 0", [](Node* p, Button*) { p->setScale(0); }, false},
        {"x scale 0", [](Node*, Button* b) { b->setScaleX(0); }, false},
        {"size 0", [](Node*, Button* b) { b->setContentSize(Size(0, 0)); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        events.clear();
        // A fresh chain of grandparent, panel and button for each case, so a setting made on one
        // case's ancestor cannot leak into the next.
        Node* grand = Node::create();
        scene->addChild(grand);
        Panel* parent = Panel::create();
        parent->setAnchorPoint(Vec2(0, 0));
        grand->addChild(parent);
        // A listener below everything shows where a touch the widget does not take goes.
        TouchListener* under = TouchListener::create();
        under->onTouchBegan = [this](Touch*) {
            events.push_back("under:began");
            // The listener notes the touch but does not claim it, so a tap leaves one entry and no
            // move or end.
            return false;
        };
        TouchDispatcher::getInstance().addListenerWithFixedPriority(under, 1);
        Button* b = make("b", parent);
        c.setup(parent, b);
        driver.tapAt(Vec2(300, 400));
        // A reacting button swallows the touch, so the listener below must stay silent. Otherwise
        // the listener is the only one to hear of it.
        if (c.reacts) {
            EXPECT_EQ(events, (Events{"b:began", "b:ended", "b:click"}));
        } else {
            EXPECT_EQ(events, (Events{"under:began"}));
        }
        // Left in place, this listener would answer the next case's tap a second time. Removing
        // the grandparent takes the panel and button along.
        TouchDispatcher::getInstance().removeListener(under);
        grand->removeFromParent();
    }
}

TEST_F(WidgetFixture, HidingOrDisablingDuringTheTouchTakesTheTapAway) {
    struct Case {
        const char* what;
        void (*change)(Button* b);
    };
    const Case cases[] = {
        {"hidden", [](Button* b) { b->setVisible(false); }},
        {"touch disabled", [](Button* b) { b->setTouchEnabled(false); }},
        {"disabled", [](Button* b) { b->setEnabled(false); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        events.clear();
        Button* b = make("b");
        driver.touchDown(Vec2(300, 400));
        // The change comes between down and up. The lift is inside the button, so only the changed
        // state can turn the expected "ended" and click into "cancelled".
        c.change(b);
        driver.touchUp(Vec2(300, 400));
        EXPECT_EQ(events, (Events{"b:began", "b:cancelled"}));
        // The next case puts its button at the same place, so this one has to go first.
        b->removeFromParent();
    }
}

TEST_F(WidgetFixture, HitTestUsesTheFullInverseTransform) {
    struct Case {
        const char* what;
        float scaleX, scaleY, rotation;
        Vec2 anchor;
        Vec2 hit, miss;
    };
    // The widget is 100 x 50 with its anchor at (300, 400).
    const Case cases[] = {
        {"plain", 1, 1, 0, {0.5f, 0.5f}, {349, 424}, {351, 400}},
        {"scaled 2", 2, 2, 0, {0.5f, 0.5f}, {395, 445}, {405, 400}},
        {"negative x scale", -1, 1, 0, {0, 0}, {250, 410}, {350, 410}},
        {"negative y scale", 1, -1, 0, {0, 0}, {350, 360}, {350, 410}},
        {"rotated 90 clockwise", 1, 1, 90, {0.5f, 0.5f}, {300, 445}, {345, 400}},
        {"anchor bottom left", 1, 1, 0, {0, 0}, {395, 445}, {295, 400}},
    };
    // Each pair of points tells the right transform from a simpler one. At double scale the widget
    // reaches x 400 and y 450, so (395, 445) is in and (405, 400) out. Turned by 90 degrees it is
    // 50 wide and 100 high, so 45 points above the anchor hits and 45 to the right misses. A
    // negative x scale with the anchor in the corner lays it to the left, from 200 to 300.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        events.clear();
        Button* b = make("b");
        b->setScale(c.scaleX, c.scaleY);
        b->setRotation(c.rotation);
        b->setAnchorPoint(c.anchor);
        EXPECT_TRUE(b->hitTest(c.hit));
        EXPECT_FALSE(b->hitTest(c.miss));
        driver.tapAt(c.hit);
        // The tap on the missing point must add nothing, so the list holds one tap and not two.
        driver.tapAt(c.miss);
        EXPECT_EQ(events, (Events{"b:began", "b:ended", "b:click"}));
        b->removeFromParent();
    }
    // The parent's transform counts as well.
    Node* holder = Node::create();
    // The button's local centre (300, 400) halves to (150, 200) and moves by (100, 100). It covers
    // x 225 to 275 and y 287.5 to 312.5, so (274, 312) is just inside a corner. The point (300,
    // 400) would hit only if the parent's transform were left out.
    holder->setPosition(100, 100);
    holder->setScale(0.5f);
    scene->addChild(holder);
    Button* inner = make("inner", holder);  // centred at world (250, 300), 50 x 25
    EXPECT_TRUE(inner->hitTest(Vec2(274, 312)));
    EXPECT_FALSE(inner->hitTest(Vec2(300, 400)));
}

TEST_F(WidgetFixture, OverlappingWidgetsTheTopOneWins) {
    Button* first = make("first");
    // The second button covers x 270 to 370 and y 385 to 435, so (310, 405) lies in both. With
    // equal z the one added later is on top.
    make("second", nullptr, Vec2(320, 410));
    driver.tapAt(Vec2(310, 405));
    EXPECT_EQ(events, (Events{"second:began", "second:ended", "second:click"}));

    // A higher global z puts the first one on top.
    events.clear();
    first->setGlobalZOrder(1);
    driver.tapAt(Vec2(310, 405));
    EXPECT_EQ(events, (Events{"first:began", "first:ended", "first:click"}));

    // A widget that does not swallow lets the one below see the touch too.
    events.clear();
    first->setSwallowTouches(false);
    EXPECT_FALSE(first->isSwallowTouches());
    driver.tapAt(Vec2(310, 405));
    // Each phase of the touch goes to the top widget first, and the click follows its own "ended"
    // before the lower widget hears of the lift.
    EXPECT_EQ(events, (Events{"first:began", "second:began", "first:ended", "first:click",
                              "second:ended", "second:click"}));

    // Outside the top one, the lower one takes it.
    events.clear();
    first->setSwallowTouches(true);
    // Only the second button contains this point. The first one swallows again and is still on
    // top, but it has no say over touches outside its own area.
    driver.tapAt(Vec2(365, 430));
    EXPECT_EQ(events, (Events{"second:began", "second:ended", "second:click"}));
}

TEST_F(WidgetFixture, ChildWidgetBeforeItsTouchEnabledParent) {
    Panel* front = make<Panel>("front");
    front->setContentSize(Size(400, 400));
    // The panel is 400 x 400 around (300, 400), so its local middle (200, 200) puts the button at
    // the same world centre.
    Button* button = make("button", front, Vec2(200, 200));
    (void)button;
    driver.tapAt(Driver::worldCentre(button));
    // World point (450, 550) is inside the panel but clear of the button, so the panel takes this
    // tap itself. The first tap shows that it hears nothing of a touch its child swallows.
    driver.tapAt(Driver::worldCentre(front) + Vec2(150, 150));
    EXPECT_EQ(events, (Events{"button:began", "button:ended", "button:click", "front:began",
                              "front:ended", "front:click"}));
}

TEST_F(WidgetFixture, CallbackMayRemoveItsWidgetAndItsParent) {
    Layer* dialog = Layer::create();
    dialog->setName("dialog");
    scene->addChild(dialog);
    Panel* frame = Panel::create();
    dialog->addChild(frame);
    Button* ok = make("ok", frame);
    Button* under = make("under");
    // This button was added after the dialog and would cover it at the same place, so it is pushed
    // below.
    under->setLocalZOrder(-1);
    // Setting a touch listener replaces the one from make, so "ok:began" appears once. The click
    // listener from make stays in place.
    ok->addTouchEventListener([&](Ref* sender, Type t) {
        events.push_back(std::string("ok:") + typeName(t));
        if (t != Type::ENDED) return;
        auto* self = static_cast<Button*>(sender);
        // Takes the button and then the whole dialog out of the tree while the touch is still
        // being delivered. The click after "ended" must reach the button all the same.
        self->removeFromParent();
        dialog->removeFromParent();
        // Still usable until the end of the frame.
        self->setTitleText("closing");
        events.push_back(self->getTitleText());
    });
    driver.tapAt(Vec2(300, 400));
    EXPECT_EQ(events, (Events{"ok:began", "ok:ended", "closing", "ok:click"}));
    EXPECT_EQ(scene->getChildByName("dialog"), nullptr);
    // Lets the frame end at which the removed nodes may go, so the next tap runs against a tree
    // without them.
    driver.advanceFrames(2);

    // The next tap reaches the widget that was below the dialog.
    events.clear();
    driver.tapAt(Vec2(300, 400));
    EXPECT_EQ(events, (Events{"under:began", "under:ended", "under:click"}));
}

TEST_F(WidgetFixture, CallbackMayReplaceItsOwnCallback) {
    Button* b = make("b");
    int second = 0;
    b->addTouchEventListener([&, b](Ref*, Type t) {
        events.push_back(std::string("first:") + typeName(t));
        // The callback replaces itself while it is running, so its own closure must last until it
        // returns. It logs before the swap and does nothing after it. "ended" already goes to the
        // new callback, hence a count of one.
        b->addTouchEventListener([&](Ref*, Type) { ++second; });
    });
    driver.tapAt(Vec2(300, 400));
    EXPECT_EQ(events, (Events{"first:began", "b:click"}));
    EXPECT_EQ(second, 1);
}

TEST_F(WidgetFixture, WidgetMovedToAnotherParentKeepsWorking) {
    Node* file = Node::create();
    scene->addChild(file);
    Button* b = make("b", file);
    // Between the two parents no node owns the button, so this reference keeps it alive. It is
    // given back once the scene holds the button.
    b->retain();
    b->removeFromParent();  // with cleanup, as a loaded tree hands a node over
    scene->addChild(b);
    b->release();
    file->removeFromParent();
    driver.advanceFrames(1);
    driver.tapAt(Vec2(300, 400));
    // Both listeners and the touch handling have to survive the removal with cleanup, and the
    // later removal of the old parent must not affect the button.
    EXPECT_EQ(events, (Events{"b:began", "b:ended", "b:click"}));
}

// The widgets are never added to a scene: these are the values straight after create. The button
// is the only kind listed here that takes touches without being told to.
TEST(WidgetDefaults, KindsAndFlags) {
    Driver driver;
    struct Case {
        const char* what;
        Widget* w;
        bool touchEnabled;
    };
    const Case cases[] = {
        {"Widget", Widget::create(), false},      {"Panel", Panel::create(), false},
        {"Button", Button::create(), true},       {"ImageView", ImageView::create(), false},
        {"Text", Text::create(), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.w->getTypeName(), c.what);
        EXPECT_EQ(c.w->isTouchEnabled(), c.touchEnabled);
        EXPECT_TRUE(c.w->isEnabled());
        EXPECT_TRUE(c.w->isSwallowTouches());
        EXPECT_TRUE(c.w->isCascadeOpacityEnabled());
        EXPECT_TRUE(c.w->isCascadeColorEnabled());
        EXPECT_EQ(c.w->getAnchorPoint(), Vec2(0.5f, 0.5f));
    }
    // Cascade on: a child of a faded, tinted widget shows it.
    Panel* panel = Panel::create();
    Node* kid = Node::create();
    panel->addChild(kid);
    panel->setOpacity(128);
    panel->setColor(Color3B(128, 128, 128));
    // The child sets neither opacity nor color, so what it displays comes from the parent alone.
    EXPECT_EQ(kid->getDisplayedOpacity(), 128);
    EXPECT_EQ(kid->getDisplayedColor(), Color3B(128, 128, 128));
}

TEST(ButtonTitle, TitleSizeFollowsTheFixedTextModel) {
    Driver driver;
    Button* b = Button::create();
    b->setTitleText("Restart");
    b->setTitleFontName("font.ttf");
    b->setTitleFontSize(30);
    // Seven narrow characters of 15 at size 30, one line of 36. The Japanese title below has four
    // wide characters of 30, so it is wider with fewer characters.
    EXPECT_EQ(b->getTitleRenderSize(), Size(7 * 15, 36));
    b->setTitleText("もう一度");
    EXPECT_EQ(b->getTitleRenderSize(), Size(4 * 30, 36));
    b->setTitleText("");
    // An empty title takes no space, not even the height of a line.
    EXPECT_EQ(b->getTitleRenderSize(), Size(0, 0));
    // The title does not size the button.
    EXPECT_EQ(b->getContentSize(), Size(0, 0));
}
