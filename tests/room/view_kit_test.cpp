// The view kit of the room-view base: building a view from its scene file with checked lookups,
// visibility rules, taps that open views, item-use targets, timed sequences under a block, item
// swaps, the inventory check, wobbles, the zoom refusal, fades and self-closing views.
#include "RoomFixture.h"
#include "Room/BeeSwarm.h"
#include "Screen/FrameLayer.h"
#include "engine/Button.h"
#include "engine/ImageView.h"

using namespace room_test;

namespace {

/// A view built from a real scene file ("Bone.csb": a front panel with a picture and the bars),
/// needing what the test says, with one target widget of its own.
struct KitView : ObjectLayer {
    // create() takes no arguments, so a test describes the view it wants through these statics
    // before calling it. They outlive the test that sets them, which is why the fixture's SetUp
    // puts them back.
    static inline std::string file = "Bone.csb";
    static inline std::string wanted;             // a further path to need ("": none)
    static inline bool wantButton = false;        // need it as a button (it is a picture)
    static KitView* create() { return createView<KitView>(); }
    std::string getTypeName() const override { return "KitView"; }
    // The results of need() are not checked here: after a missed node the rest of init still runs,
    // and create() nevertheless comes back null. Code between initView and finishView must
    // therefore stand a null picture.
    bool init() override {
        if (!initView(file)) return false;
        picture = need<engine::ImageView>("object_bottom");
        if (!wanted.empty()) {
            if (wantButton)
                need<engine::Button>(wanted);
            else
                need<engine::Widget>(wanted);
        }
        target = engine::ImageView::create();
        target->setName("target");
        // With the anchor in the lower left corner, the position is that corner: the target covers
        // x 220 to 420 and y 268 to 468 of the front panel, with its centre at (320, 368). Taps
        // and drops in the tests aim at that centre.
        target->setAnchorPoint(engine::Vec2(0, 0));
        target->setContentSize(engine::Size(200, 200));
        target->setPosition(220, 268);
        target->setTouchEnabled(true);
        directionList.front()->addChild(target);
        return finishView("Bone");
    }
    void loadLayer() override { ++loads; }
    engine::ImageView* picture = nullptr;
    engine::ImageView* target = nullptr;
    int loads = 0;
};

struct ViewKit : RoomFixture {
    void SetUp() override {
        RoomFixture::SetUp();
        KitView::file = "Bone.csb";
        KitView::wanted.clear();
        KitView::wantButton = false;
        play();
    }
    KitView* view = nullptr;
    // Each call overwrites view with the newest one. A test that stacks several and still needs an
    // earlier one must keep the returned pointer.
    KitView* openKit() {
        view = open(KitView::create());
        return view;
    }
};

TEST_F(ViewKit, AViewThatCannotBeBuiltIsLoggedAndNotPushed) {
    struct Case {
        const char* name;
        std::string file;
        std::string wanted;
        bool button;
        const char* logged;
    };
    const Case cases[] = {
        {"missing file", "NoSuchView.csb", "", false, "NoSuchView.csb could not be loaded"},
        {"missing node", "Bone.csb", "no_such_node", false, "Bone.csb has no Widget node no_such_node"},
        {"node of another kind", "Bone.csb", "obj_top", true, "Bone.csb has no Button node obj_top"},
    };
    for (const Case& c : cases) {
        // Emptied for each row, so that a message from an earlier row cannot satisfy this one's
        // check.
        driver.log().clear();
        KitView::file = c.file;
        KitView::wanted = c.wanted;
        KitView::wantButton = c.button;
        KitView* made = KitView::create();
        EXPECT_EQ(made, nullptr) << c.name;
        EXPECT_TRUE(driver.log().contains(c.logged)) << c.name;
        // A failed creation hands null straight to showNextLayer, as a caller that does not check
        // would. The stack must stay at one, the home layer alone.
        ObjectLayer::showNextLayer(made);
        EXPECT_EQ(stackSize(), 1u) << c.name;
        EXPECT_EQ(topName(), "HomeLayer") << c.name;
    }
    EXPECT_TRUE(driver.log().assertions().empty());
    // The same class with the default settings builds, so the nulls above come from the settings
    // of each row and not from KitView itself.
    KitView::file = "Bone.csb";
    KitView::wanted.clear();
    KitView::wantButton = false;
    KitView* whole = KitView::create();
    ASSERT_NE(whole, nullptr);
    EXPECT_TRUE(whole->isComplete());
    EXPECT_EQ(whole->loads, 1);  // loadLayer ran once, in creation
    ObjectLayer::showNextLayer(whole);
    EXPECT_EQ(top(), whole);
}

TEST_F(ViewKit, RulesSetTheirPropertyInTableOrder) {
    openKit();
    engine::Widget* a = engine::Widget::create();
    engine::Widget* b = engine::Widget::create();
    engine::Node* c = engine::Node::create();
    engine::Widget* cover = engine::Widget::create();
    view->addChild(a);
    view->addChild(b);
    view->addChild(c);
    view->addChild(cover);
    // The rules capture this by reference, so one table can be applied again after each change
    // without being rebuilt.
    bool on = true;
    std::vector<ObjectLayer::Rule> rules = {
        {a, ObjectLayer::Show::VISIBLE, [&] { return on; }},
        {b, ObjectLayer::Show::VISIBLE, [&] { return !a->isVisible(); }},  // reads the row above
        {b, ObjectLayer::Show::OPACITY, [&] { return on; }},
        {a, ObjectLayer::Show::TOUCH, [&] { return on; }},
        {c, ObjectLayer::Show::SCALE, [&] { return on; }},
        {c, ObjectLayer::Show::TOUCH, [&] { return on; }},  // not a widget: logged, skipped
        {cover, ObjectLayer::Show::OPACITY, [&] { return !on; }, 204},  // a given opacity
    };
    // Going there and back shows that a rule sets its property in both directions. With on false,
    // the first row hides a, the second then reads that and shows b, and cover gets 204. If all
    // tests were read before any row was applied, b would follow the a of the previous pass.
    for (bool state : {true, false, true}) {
        on = state;
        ObjectLayer::applyRules(rules);
        EXPECT_EQ(a->isVisible(), state);
        EXPECT_EQ(b->isVisible(), !state);
        EXPECT_EQ(b->getOpacity(), state ? 255 : 0);
        EXPECT_EQ(a->isTouchEnabled(), state);
        EXPECT_FLOAT_EQ(c->getScale(), state ? 1.0f : 0.0f);
        EXPECT_EQ(cover->getOpacity(), state ? 0 : 204);
    }
    EXPECT_TRUE(driver.log().contains("is not a widget"));
}

TEST_F(ViewKit, ARouteTapOpensTheFirstViewWhoseTestHolds) {
    openKit();
    int choice = 0;
    view->bindRoutes(view->target, {
        {[&] { return choice == 1; }, [] { return static_cast<ObjectLayer*>(KitView::create()); }},
        {[&] { return choice == 2; }, [] { return static_cast<ObjectLayer*>(nullptr); }},  // fails to build
    });
    struct Case {
        int choice;
        size_t stack;
    };
    // With 0 no test holds and nothing opens. With 2 the test holds but the factory gives null, so
    // the stack stays at two and the failure is logged. The row that succeeds comes last because
    // its new view covers this one, and the check of top() at the start of a further round would
    // fail.
    for (Case c : {Case{0, 2u}, Case{2, 2u}, Case{1, 3u}}) {
        choice = c.choice;
        ASSERT_EQ(top(), view);
        tap("@view/target");
        EXPECT_EQ(stackSize(), c.stack) << c.choice;
    }
    EXPECT_TRUE(driver.log().contains("no view to show"));
}

TEST_F(ViewKit, AnItemTargetUsesOnlyItsItemsAndRefusesTheRest) {
    openKit();
    std::vector<std::string> journal;
    bool allowed = true;
    // The suffix notes whether the item was already used when the callback ran. By default the
    // item is taken before the callback; with BY_VIEW it is still held, and taking it is left to
    // the view.
    view->setItemTarget(view->target,
                        {{{1021}, [&](int item) { journal.push_back("oil " + std::to_string(item) + (used(1021) ? " taken" : " held")); }},
                         {{1017, 1044}, [&](int item) { journal.push_back("can " + std::to_string(item) + (used(item) ? " taken" : " held")); },
                          ObjectLayer::Take::BY_VIEW, [&] { return allowed; }}},
                        [&] { journal.push_back("refused"); });
    // An item that is in the inventory but in neither row of the target, for the refusal of a
    // wrong item.
    hold(1033);
    struct Case {
        int select;  // 0: nothing selected
        bool allow;
        const char* expected;
    };
    // The third row selects an item the target knows while its extra test says no: that counts as
    // a refusal and uses nothing up, so the fourth row can try 1044 again and succeed.
    const Case cases[] = {
        {0, true, "refused"},
        {1033, true, "refused"},
        {1044, false, "refused"},
        {1044, true, "can 1044 held"},
        {1021, true, "oil 1021 taken"},
    };
    for (const Case& c : cases) {
        journal.clear();
        allowed = c.allow;
        // Refused and BY_VIEW items are not used up, so without this reset a selection could carry
        // over into the next row.
        ItemManager::getInstance()->resetCurrentItemType();
        if (c.select) {
            hold(c.select);
            ASSERT_TRUE(select(c.select));
        }
        tap("@view/target");
        // Exactly one entry: a tap ends in a use or in a refusal, not in both and not in neither.
        ASSERT_EQ(journal.size(), 1u) << c.select;
        EXPECT_EQ(journal[0], c.expected) << c.select;
    }
}

TEST_F(ViewKit, ADropRunsTheUseOnlyOverTheTarget) {
    openKit();
    int runs = 0;
    view->setItemTarget(view->target, {{{1021}, [&](int) { ++runs; }}});
    hold(1021);
    ASSERT_TRUE(select(1021));
    ItemListLayer* bar = game->getItemListLayer();
    // The drag is played by hand, without touch events: the flag says a finger is down, the last
    // touch point says where it is, and mix() stands for letting go.
    bar->touchInProgress = true;
    // The finger in scene points; the view lies 200 points up.
    engine::Vec2 centre = engine::testing::Driver::worldCentre(view->target);
    GameManager::getInstance()->setLastTouchPoint(centre);
    EXPECT_TRUE(view->canMix());
    GameManager::getInstance()->setLastTouchPoint(engine::Vec2(20, 1300));
    EXPECT_FALSE(view->canMix());
    // The check above moved the finger off the target, so it goes back before the drop.
    GameManager::getInstance()->setLastTouchPoint(centre);
    ASSERT_TRUE(view->canMix());
    bar->touchInProgress = false;
    view->mix();
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(used(1021));
}

TEST_F(ViewKit, ATimelineCoversExactlyItsLengthAndStopsWithItsView) {
    openKit();
    std::vector<std::string> journal;
    clock();
    // The steps are listed out of order on purpose: they run by their time, and the two at 0.5 s
    // keep the order of the table. The one at 0 runs inside this call, before the clock moves.
    view->runTimeline(2.0f, {{1.5f, [&] { journal.push_back("1.5"); }},
                             {0, [&] { journal.push_back("0"); }},
                             {0.5f, [&] { journal.push_back("0.5a"); }},
                             {0.5f, [&] { journal.push_back("0.5b"); }}});
    EXPECT_EQ(journal, std::vector<std::string>({"0"}));  // at once
    EXPECT_TRUE(blocked());
    EXPECT_TRUE(buttonsHidden());
    at(0.55);
    EXPECT_EQ(journal, std::vector<std::string>({"0", "0.5a", "0.5b"}));
    int routes = 0;
    // The test of this route counts the taps that get through and returns false, so its null
    // factory is not called.
    view->bindRoutes(view->target, {{[&] { ++routes; return false; }, nullptr}});
    at(1.95);
    tap("@view/target");  // swallowed by the block
    EXPECT_EQ(routes, 0);
    EXPECT_TRUE(blocked());
    at(2.05);
    EXPECT_FALSE(blocked());
    EXPECT_FALSE(buttonsHidden());
    tap("@view/target");
    EXPECT_EQ(routes, 1);
    EXPECT_EQ(journal.back(), "1.5");

    // A sequence still running when its view is popped does not run on.
    journal.clear();
    // It starts at about 2.05 s, so its step would be due near 2.85 s. The check at 3.5 s lies
    // well past that and would catch a late run.
    view->runTimeline(1.0f, {{0.8f, [&] { journal.push_back("late"); }}}, ObjectLayer::Cover::NONE);
    back();
    at(3.5);
    EXPECT_EQ(topName(), "HomeLayer");
    EXPECT_TRUE(journal.empty());
}

// A use whose item stays selected through its animation must not start twice: while a covered
// timeline runs, the targets take no tap and no drop, even when the shared block went early.
TEST_F(ViewKit, ACoveredTimelineHoldsTheTargetsUntilItsEnd) {
    openKit();
    int runs = 0;
    int refusals = 0;
    view->setItemTarget(view->target, {{{1021}, [&](int) { ++runs; }, ObjectLayer::Take::BY_VIEW}},
                        [&] { ++refusals; });
    hold(1021);
    ASSERT_TRUE(select(1021));
    clock();
    // Without steps, the timeline is nothing but its 2 s cover.
    view->runTimeline(2.0f, {});
    // Lifts the shared block while the timeline still has its 2 s to go, so what stops the tap and
    // the drop below is the view's own hold.
    GameManager::getInstance()->endIgnoringInteractionEvents();
    ASSERT_FALSE(blocked());
    tap("@view/target");
    EXPECT_EQ(runs, 0);
    EXPECT_EQ(refusals, 0);  // held, not refused
    EXPECT_FALSE(view->canMix());
    at(2.05);
    EXPECT_FALSE(view->areTargetsHeld());
    tap("@view/target");
    EXPECT_EQ(runs, 1);
    // Steps that cover nothing hold nothing.
    view->runSteps({{1.0f, [] {}}});
    EXPECT_FALSE(view->areTargetsHeld());
    // BY_VIEW left the item selected after its use, so it can be dropped again as soon as nothing
    // holds the targets.
    EXPECT_TRUE(view->canMix());
}

TEST_F(ViewKit, AFadeCloseGoesBackTheCountInTheDark) {
    openKit();
    openKit();
    KitView* last = openKit();
    ASSERT_EQ(stackSize(), 4u);
    clock();
    // Four layers less two leave the home layer and the first kit view. The pop comes at about 1.5
    // s, and last is off the stack from then on, so it must not be used afterwards.
    last->fadeClose([] { return 2; });
    at(1.45);
    EXPECT_EQ(stackSize(), 4u);
    at(1.55);
    EXPECT_EQ(stackSize(), 2u);
    // Only the top view closes itself.
    KitView* below = openKit();
    openKit();
    // The stack is back at four, with another view above this one. Had closeNow popped whatever
    // was on top, the wrong view would have gone.
    below->closeNow();
    EXPECT_EQ(stackSize(), 4u);
    EXPECT_TRUE(driver.log().contains("no longer the top view"));
}

TEST_F(ViewKit, ASwapTakesThenGivesAtTheEnd) {
    openKit();
    hold(1032);
    bool thenRan = false;
    clock();
    // The callback stores got(1039) rather than plain true, which also proves that the new item is
    // given before the callback runs.
    view->swapItems(2.0f, 1032, 1039, [&] { thenRan = got(1039); });
    at(1.95);
    EXPECT_FALSE(used(1032));
    EXPECT_FALSE(got(1039));
    EXPECT_TRUE(blocked());
    at(2.05);
    EXPECT_TRUE(used(1032));
    EXPECT_TRUE(got(1039));
    EXPECT_TRUE(thenRan);
}

TEST_F(ViewKit, AFullInventoryHasNoRoomAndSaysSo) {
    openKit();
    // Ids 1001 to 1011 make eleven items, which still leaves room. The twelfth, 1012, fills the
    // inventory, and the check then also puts a FrameLayer on the game.
    for (int id = 1001; id < 1012; ++id) hold(id);
    EXPECT_TRUE(view->checkInventoryRoom());
    EXPECT_TRUE(childrenOfType<FrameLayer>(game).empty());
    hold(1012);
    EXPECT_FALSE(view->checkInventoryRoom());
    EXPECT_EQ(childrenOfType<FrameLayer>(game).size(), 1u);
}

TEST_F(ViewKit, WobblesEndWhereTheySay) {
    openKit();
    engine::Node* bolt = engine::Node::create();
    bolt->setRotation(12.5f);
    engine::Node* ax = engine::Node::create();
    view->addChild(bolt);
    view->addChild(ax);
    int ends = 0;
    // The bolt's angles are turns from where it stands and add up to 0, so it ends at its own
    // 12.5. The ax's are absolute and end at 0. Four steps of 0.2 s take 0.8 s: the look at 0.3 s
    // falls in the second step, the one at 0.85 s after the end.
    view->wobble(bolt, {-20, 20, -20, 20}, true, 0.2f, 0, [&] { ++ends; });
    view->wobble(ax, {-10, 0, -7, 0}, false, 0.2f, 2, [&] { ++ends; });
    driver.advanceSeconds(0.3);
    EXPECT_NE(bolt->getRotation(), 12.5f);
    EXPECT_NE(ax->getRotation(), 0.0f);
    driver.advanceSeconds(0.55);
    EXPECT_EQ(bolt->getRotation(), 12.5f);  // exactly where it began
    EXPECT_EQ(ax->getRotation(), 0.0f);
    EXPECT_EQ(ends, 2);
}

TEST_F(ViewKit, AZoomRefusalAlwaysRestoresTheRestingPanel) {
    openKit();
    engine::Widget* front = view->getDirectionList().front();
    // Read before the first zoom. A refusal that took the panel's state at its own start as the
    // rest would leave it enlarged in the overlapping case below.
    engine::Vec2 rest = front->getPosition();
    float scale = front->getScale();
    int restored = 0;
    ObjectLayer::Zoom zoom;
    zoom.delay = 0.5f;
    zoom.scale = 3;
    zoom.dropY = -150;
    zoom.hold = 1;
    view->zoomRefusal(zoom, [&] { ++restored; });
    driver.advanceSeconds(1.5);
    EXPECT_GT(front->getScale(), scale);
    // A second refusal that starts while the panel is zoomed still comes back to the rest.
    view->zoomRefusal(zoom, [&] { ++restored; });
    driver.advanceSeconds(2.1);
    EXPECT_EQ(restored, 1);  // the second is still zooming
    driver.advanceSeconds(1.5);
    EXPECT_EQ(restored, 2);
    EXPECT_FLOAT_EQ(front->getScale(), scale);
    EXPECT_EQ(front->getPosition(), rest);
}

TEST_F(ViewKit, AFadeCallbackRunsOnlyWhileItsViewIsOnTheStack) {
    openKit();
    int calls = 0;
    clock();
    view->fadeWhileOnStack([&] { ++calls; });
    at(1.45);
    EXPECT_EQ(calls, 0);
    at(1.55);
    EXPECT_EQ(calls, 1);

    // The view leaves before its fade goes dark: the callback is dropped, nothing breaks.
    clock();
    // The captured pointer is a plain copy that keeps nothing alive. Run after the pop, this
    // callback could reach into a destroyed view, so it has to be dropped rather than merely
    // delayed.
    view->fadeWhileOnStack([&, held = view] { ++calls; held->getDirectionList().front()->setVisible(false); });
    game->removeObjectLayer();
    at(3);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(driver.log().contains("after the view has left"));
}

TEST_F(ViewKit, ASelfClosingViewPopsOnlyItself) {
    openKit();
    clock();
    view->closeAfter(1);
    at(0.95);
    EXPECT_EQ(top(), view);
    at(1.05);
    EXPECT_EQ(topName(), "HomeLayer");

    // The clock is not restarted: this view's time is up at about 2.05 s, before the look at 2.5
    // s. By then it is covered, so it stays, and home, below and above make three.
    KitView* below = openKit();
    below->closeAfter(1);
    KitView* above = openKit();
    at(2.5);
    EXPECT_EQ(top(), above);  // the view below has not popped the one above
    EXPECT_EQ(stackSize(), 3u);
}

TEST_F(ViewKit, BeesFlapAndBobInOppositePhase) {
    openKit();
    engine::Widget* panel = view->getDirectionList().front();
    // Six bees named 1 to 6, resting at height 400, each with two wing frames of which the first
    // shows. All of this has to be in the panel before start(), which looks for them there.
    for (int i = 1; i <= 6; ++i) {
        engine::Widget* bee = engine::Widget::create();
        bee->setName(std::to_string(i));
        bee->setPosition(100.0f * i, 400);
        for (const char* wing : {"1", "2"}) {
            engine::Node* frame = engine::Node::create();
            frame->setName(wing);
            frame->setVisible(std::string(wing) == "1");
            bee->addChild(frame);
        }
        panel->addChild(bee);
    }
    std::vector<engine::Widget*> bees = BeeSwarm::start(view, panel, 15);
    ASSERT_EQ(bees.size(), 6u);
    EXPECT_TRUE(view->isComplete());
    driver.advanceFrames(4);  // 0.067 s: one flip
    for (engine::Widget* bee : bees) {
        EXPECT_FALSE(bee->getChildByName("1")->isVisible());
        EXPECT_TRUE(bee->getChildByName("2")->isVisible());
    }
    driver.advanceSeconds(0.2);
    EXPECT_GT(bees[0]->getPositionY(), 400);  // odd bees up first
    EXPECT_LT(bees[1]->getPositionY(), 400);  // even bees down first
    // 600 frames are 10 s at 60 frames a second. The height is checked after each frame, so a
    // short overshoot or a slow drift away from 400 shows as well; the extra 0.01 is for rounding.
    for (int frame = 0; frame < 600; ++frame) {
        driver.advanceFrames(1);
        for (engine::Widget* bee : bees) EXPECT_LE(std::abs(bee->getPositionY() - 400), 15.01f);
    }
    // The three values agree with 0.5 + 0.1 × (n mod 20): 19 gives 0.5 + 1.9 = 2.4, and 20 wraps
    // round to 0.5.
    EXPECT_FLOAT_EQ(BeeSwarm::bobSeconds(0), 0.5f);
    EXPECT_FLOAT_EQ(BeeSwarm::bobSeconds(19), 2.4f);
    EXPECT_FLOAT_EQ(BeeSwarm::bobSeconds(20), 0.5f);
}

}  // namespace
