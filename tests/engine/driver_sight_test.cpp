// What a player sees of a node: hidden, transparent, off the canvas, clipped or covered by what is
// drawn after it, on small trees built for each case.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>
#include "Sight.h"
#include "Driver.h"
#include "engine/Button.h"
#include "engine/ClippingNode.h"
#include "engine/Director.h"
#include "engine/DrawNode.h"
#include "engine/ImageView.h"
#include "engine/Layer.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/Text.h"
#include "engine/Widget.h"

using namespace engine;
using engine::testing::Sight;

namespace {

// scene
//   layer "field"                 (a plain node, cascade opacity on)
//     box "holder" at (100, 100)  (a plain node, 200 x 200)
//       sprite "coin" 60 x 60, centred at (200, 200) in the world
struct SightTest {
    // The driver is declared before the node pointers and is set up before the constructor body
    // builds a tree. The pointers are borrowed from the tree, and nothing here deletes them.
    engine::testing::Driver driver;
    Scene* scene = nullptr;
    Node* field = nullptr;
    Node* holder = nullptr;
    Sprite* coin = nullptr;
    SightTest() {
        scene = Scene::create();
        driver.runScene(scene);
        field = Node::create();
        field->setName("field");
        // Cascading is on for the field but not for the holder, so a fade of the holder reaches
        // the coin just in the case that turns it on there.
        field->setCascadeOpacityEnabled(true);
        scene->addChild(field);
        holder = Node::create();
        holder->setName("holder");
        holder->setContentSize(Size(200, 200));
        holder->setPosition(100, 100);
        field->addChild(holder);
        // The position is in the holder's space: 100 plus the holder's own 100 gives the centre
        // (200, 200) in the world, with a box from 170 to 230 on both axes.
        coin = SightTest::picture("coin", Vec2(100, 100), Size(60, 60));
        holder->addChild(coin);
        driver.advanceFrames(1);
    }
    // This struct is not a gtest fixture, so that one test can build a new tree per case. The
    // destructor takes the place of TearDown and fails the running test for each assertion logged.
    ~SightTest() {
        for (const std::string& a : driver.log().assertions()) ADD_FAILURE() << "unexpected assertion: " << a;
    }
    // A sprite with a picture (missing, so the window draws its placeholder box), centred at p.
    static Sprite* picture(const std::string& name, const Vec2& p, const Size& size) {
        Sprite* s = Sprite::create("sight_" + name + ".png");
        s->setName(name);
        // Set after creation so that it replaces the size the missing picture would get, which is
        // 64 points.
        s->setContentSize(size);
        s->setPosition(p);
        return s;
    }
};

// One row: setUp changes a newly built tree, then the coin is judged. For a seen coin, why is not
// used, as the loop then expects an empty reason.
struct Case {
    const char* what;
    std::function<void(SightTest&)> setUp;
    bool seen;
    const char* why;  // a part of the reason, when not seen
};

TEST(DriverSight, ATableOfWhatHidesANode) {
    // Edges are judged by the coin's whole box, covers and clipping by its centre. With the holder
    // at x 520 the centre is 620 and the box runs from 590 to 650, past the right edge. With the
    // holder at x -70.5 the box starts at -0.5, and half a point over the edge is still let
    // through.
    const std::vector<Case> cases = {
        {"a plain picture", [](SightTest&) {}, true, ""},
        {"hidden itself", [](SightTest& t) { t.coin->setVisible(false); }, false, "it is hidden"},
        {"a hidden ancestor", [](SightTest& t) { t.field->setVisible(false); }, false,
         "its ancestor Node \"field\" (field) is hidden"},
        {"opacity 0", [](SightTest& t) { t.coin->setOpacity(0); }, false, "transparent (drawn opacity 0)"},
        {"faint but there (opacity 20)", [](SightTest& t) { t.coin->setOpacity(20); }, true, ""},
        {"an ancestor faded, cascading",
         [](SightTest& t) {
             // The holder's opacity 10 now multiplies into the coin's full 255 and leaves 10, too
             // faint to count. A coin at 20 does count, so the limit lies between them.
             t.holder->setCascadeOpacityEnabled(true);
             t.holder->setOpacity(10);
         },
         false, "transparent (drawn opacity 10)"},
        {"an ancestor faded without cascading", [](SightTest& t) { t.holder->setOpacity(0); }, true, ""},
        {"scaled to nothing", [](SightTest& t) { t.coin->setScale(0); }, false, "scaled to nothing"},
        {"right of the canvas", [](SightTest& t) { t.holder->setPosition(700, 100); }, false, "lies off the canvas"},
        {"over the right edge", [](SightTest& t) { t.holder->setPosition(520, 100); }, false,
         "lies partly off the canvas (its box x 590 to 650, y 170 to 230)"},
        {"over the top edge", [](SightTest& t) { t.holder->setPosition(100, 1300); }, false, "partly off"},
        {"a point within the slack at the edge", [](SightTest& t) { t.holder->setPosition(-70.5f, 100); }, true, ""},
        {"a later opaque sibling over its centre",
         [](SightTest& t) { t.holder->addChild(SightTest::picture("cone", Vec2(110, 110), Size(80, 120))); }, false,
         "covered by Sprite \"cone\" (field/holder/cone)"},
        {"a later sibling at opacity 100 (see-through)",
         [](SightTest& t) {
             // The glass lies right over the centre, but at opacity 100 what is behind it still
             // shows, so it is no cover.
             Sprite* glass = SightTest::picture("glass", Vec2(100, 100), Size(80, 80));
             glass->setOpacity(100);
             t.holder->addChild(glass);
         },
         true, ""},
        {"a later sibling faded with its cascading parent",
         [](SightTest& t) {
             Node* group = Node::create();
             // The cone itself is at full opacity. What counts is the opacity it is drawn with,
             // here 120 through the parent, so judging the cone by its own value would give the
             // wrong answer.
             group->setCascadeOpacityEnabled(true);
             group->setOpacity(120);
             group->addChild(SightTest::picture("cone", Vec2(100, 100), Size(80, 80)));
             t.holder->addChild(group);
         },
         true, ""},
        {"a later sibling beside its centre",
         [](SightTest& t) { t.holder->addChild(SightTest::picture("cone", Vec2(150, 150), Size(80, 80))); }, true, ""},
        {"an earlier sibling over it",
         [](SightTest& t) {
             Sprite* cone = SightTest::picture("cone", Vec2(100, 100), Size(80, 80));
             // Local z -1 draws the cone before the coin although it was added later, so it lies
             // underneath.
             t.holder->addChild(cone, -1);
         },
         true, ""},
        {"a sibling added earlier with a higher local z",
         [](SightTest& t) {
             t.coin->setLocalZOrder(1);
             t.holder->addChild(SightTest::picture("cone", Vec2(100, 100), Size(80, 80)), 2);
         },
         false, "covered by Sprite \"cone\""},
        {"a node elsewhere with a higher global z",
         [](SightTest& t) {
             Sprite* cone = SightTest::picture("cone", Vec2(200, 200), Size(80, 80));
             cone->setGlobalZOrder(5);
             t.scene->addChild(cone);
             t.coin->removeFromParent();
             t.field->addChild(t.coin);
             // The field sits at the origin, so these local numbers put the coin at the same world
             // point as before.
             t.coin->setPosition(200, 200);
         },
         false, "covered by Sprite \"cone\" (cone)"},
        {"its own child over its centre",
         [](SightTest& t) { t.coin->addChild(SightTest::picture("shine", Vec2(30, 30), Size(60, 60))); }, true, ""},
        {"a later hidden sibling",
         [](SightTest& t) {
             Sprite* cone = SightTest::picture("cone", Vec2(100, 100), Size(80, 80));
             // A hidden node draws nothing, so it cannot cover, whatever its box.
             cone->setVisible(false);
             t.holder->addChild(cone);
         },
         true, ""},
        {"a later transparent touch area",
         [](SightTest& t) {
             ImageView* area = ImageView::create("sight_area.png");
             area->setName("area");
             area->setContentSize(Size(200, 200));
             area->setPosition(Vec2(100, 100));
             // Large invisible widgets that just take touches must not count as covers, even when
             // their box contains the centre.
             area->setOpacity(0);
             t.holder->addChild(area);
         },
         true, ""},
        {"a later picture without a size (the 64-point placeholder)",
         [](SightTest& t) {
             Sprite* dot = Sprite::create("sight_dot.png");
             dot->setName("dot");
             // In the world this is (220, 220). A 64-point box around it runs from 188 to 252,
             // which takes in the coin's centre at 200.
             dot->setPosition(Vec2(120, 120));
             t.holder->addChild(dot);
         },
         false, "covered by Sprite \"dot\""},
        {"a later text over it",
         [](SightTest& t) {
             Text* label = Text::create("a long label over the coin", "", 40);
             // The label is centred on the coin and drawn after it, yet text does not count as a
             // cover.
             label->setPosition(Vec2(100, 100));
             t.holder->addChild(label);
         },
         true, ""},
        {"a later plain node with a size",
         [](SightTest& t) {
             Node* group = Node::create();
             // The size takes in the coin's centre, but a plain node paints nothing; a size alone
             // must not make a cover.
             group->setContentSize(Size(640, 1385));
             t.scene->addChild(group);
         },
         true, ""},
        {"a later dark cover over the canvas",
         [](SightTest& t) {
             // Alpha 200 hides what is behind it, while the next case at 150 does not, so the
             // limit for a cover lies between the two.
             ColorLayer* cover = ColorLayer::create(Color4B(0, 0, 0, 200));
             cover->setName("cover");
             t.scene->addChild(cover);
         },
         false, "covered by ColorLayer \"cover\""},
        {"a later dim cover (opacity 150)",
         [](SightTest& t) { t.scene->addChild(ColorLayer::create(Color4B(0, 0, 0, 150))); }, true, ""},
        {"a later panel with an opaque background",
         [](SightTest& t) {
             Panel* panel = Panel::create();
             panel->setName("panel");
             panel->setBackGroundColor(Color3B(200, 200, 200));
             panel->setBackGroundColorOpacity(255);
             panel->setContentSize(Size(640, 400));
             // Anchored at its corner, the panel reaches from (0, 0) to (640, 400) and so contains
             // the coin's centre.
             panel->setAnchorPoint(Vec2(0, 0));
             t.scene->addChild(panel);
         },
         false, "covered by Panel \"panel\""},
        {"a later panel with a faint background",
         [](SightTest& t) {
             Panel* panel = Panel::create();
             panel->setBackGroundColor(Color3B(200, 200, 200));
             // Same box as the case before; only the background's opacity differs, and 100 lets
             // the coin show through.
             panel->setBackGroundColorOpacity(100);
             panel->setContentSize(Size(640, 400));
             panel->setAnchorPoint(Vec2(0, 0));
             t.scene->addChild(panel);
         },
         true, ""},
        {"a later panel without a background",
         [](SightTest& t) {
             Panel* panel = Panel::create();
             // With no background colour set the panel is an invisible container, however large it
             // is.
             panel->setContentSize(Size(640, 400));
             panel->setAnchorPoint(Vec2(0, 0));
             t.scene->addChild(panel);
         },
         true, ""},
        {"a later button with a picture",
         [](SightTest& t) {
             Button* button = Button::create("sight_button.png");
             button->setName("ok");
             button->setContentSize(Size(100, 60));
             // Centred on the coin, 100 x 60 takes in x 150 to 250 and y 170 to 230.
             button->setPosition(Vec2(200, 200));
             t.scene->addChild(button);
         },
         false, "covered by Button \"ok\""},
        {"a later button without a picture",
         [](SightTest& t) {
             // No picture means nothing is painted, so the same box as in the case before hides
             // nothing.
             Button* button = Button::create();
             button->setContentSize(Size(100, 60));
             button->setPosition(Vec2(200, 200));
             t.scene->addChild(button);
         },
         true, ""},
        {"a later drawn disc over its centre",
         [](SightTest& t) {
             DrawNode* disc = DrawNode::create();
             disc->setName("disc");
             // No content size is set on this node, so the cover has to be found from the shape it
             // draws.
             disc->drawDot(Vec2(200, 200), 20, Color4F(1, 0, 0, 1));
             t.scene->addChild(disc);
         },
         false, "covered by DrawNode \"disc\""},
        {"a later drawn disc beside its centre",
         [](SightTest& t) {
             DrawNode* disc = DrawNode::create();
             // The disc's centre is about 85 points from the coin's, far more than its radius of
             // 20.
             disc->drawDot(Vec2(260, 260), 20, Color4F(1, 0, 0, 1));
             t.scene->addChild(disc);
         },
         true, ""},
        {"its centre outside a clipping panel",
         [](SightTest& t) {
             Panel* window = Panel::create();
             window->setName("window");
             window->setClippingEnabled(true);
             window->setAnchorPoint(Vec2(0, 0));
             window->setContentSize(Size(100, 100));
             t.scene->addChild(window);
             t.coin->removeFromParent();
             window->addChild(t.coin);
             // The window shows x and y from 0 to 100. The centre is within it in y but not in x,
             // where it is at 150.
             t.coin->setPosition(150, 50);
         },
         false, "clipped away by Panel \"window\""},
        {"a cover clipped away where its centre is",
         [](SightTest& t) {
             Panel* window = Panel::create();
             window->setClippingEnabled(true);
             window->setAnchorPoint(Vec2(0, 0));
             window->setContentSize(Size(150, 150));
             // The cone would span 150 to 250, but the window ends at 150, so none of it is drawn
             // at (200, 200). A cover has to be tested against its own clipping ancestors too.
             window->addChild(SightTest::picture("cone", Vec2(200, 200), Size(100, 100)));
             t.scene->addChild(window);
         },
         true, ""},
        {"a cover inside an inverted clipping node's hole",
         [](SightTest& t) {
             DrawNode* hole = DrawNode::create();
             hole->drawDot(Vec2(200, 200), 50, Color4F(1, 1, 1, 1));
             ClippingNode* clip = ClippingNode::create(hole);
             // Inverted, the clipping node draws its children outside the stencil's shape, so the
             // black layer has a round gap of radius 50 over the coin.
             clip->setInverted(true);
             clip->addChild(ColorLayer::create(Color4B(0, 0, 0, 255)));
             t.scene->addChild(clip);
         },
         true, ""},
        {"a cover outside an inverted clipping node's hole",
         [](SightTest& t) {
             DrawNode* hole = DrawNode::create();
             // The gap is now far from the coin, so the layer is drawn over the centre and covers
             // it.
             hole->drawDot(Vec2(500, 500), 50, Color4F(1, 1, 1, 1));
             ClippingNode* clip = ClippingNode::create(hole);
             clip->setInverted(true);
             ColorLayer* dark = ColorLayer::create(Color4B(0, 0, 0, 255));
             dark->setName("dark");
             clip->addChild(dark);
             t.scene->addChild(clip);
         },
         false, "covered by ColorLayer \"dark\""},
        {"not on the screen",
         [](SightTest& t) {
             // The extra reference keeps the coin alive once its parent lets go, since sightOf
             // still has to read it. The autorelease then gives that reference up.
             t.coin->retain();
             t.coin->removeFromParent();
             t.coin->autorelease();
         },
         false, "not on the screen shown"},
    };
    for (const Case& c : cases) {
        // Declared before the tree, so it is destroyed after it: failures reported by the tree's
        // destructor still carry the case's name.
        SCOPED_TRACE(c.what);
        // Each case starts from its own tree and driver, so no change leaks into the next.
        SightTest t;
        c.setUp(t);
        Sight sight = engine::testing::sightOf(t.coin);
        EXPECT_EQ(sight.seen, c.seen) << sight.why;
        if (c.seen) {
            // A seen node has neither a reason nor a cover, so callers can rely on both being
            // empty.
            EXPECT_EQ(sight.why, "");
            EXPECT_EQ(sight.cover, nullptr);
        } else {
            EXPECT_NE(sight.why.find(c.why), std::string::npos) << sight.why;
        }
    }
}

TEST(DriverSight, APathThatMatchesNothingIsNotSeen) {
    SightTest t;
    auto& driver = t.driver;
    Sight sight = driver.sight("field/nothing");
    EXPECT_FALSE(sight.seen);
    EXPECT_EQ(sight.why, "the path field/nothing matches nothing");
    EXPECT_TRUE(driver.sight("field/holder/coin").seen);
    // A null node gives an ordinary "not seen" answer, so the result of a failed lookup can be
    // passed straight in.
    EXPECT_FALSE(engine::testing::sightOf(nullptr).seen);
}

// The cover names the node drawn over the centre, and taking it away lets the node be seen.
TEST(DriverSight, TheCoverIsNamedAndLiftingItShowsTheNode) {
    SightTest t;
    auto& driver = t.driver;
    Sprite* cone = SightTest::picture("cone", Vec2(100, 100), Size(80, 120));
    t.holder->addChild(cone);
    Sight covered = driver.sight("coin");
    EXPECT_FALSE(covered.seen);
    // The result points to the covering node itself, not just to its name in the text.
    EXPECT_EQ(covered.cover, cone);
    cone->setVisible(false);
    EXPECT_TRUE(driver.sight("coin").seen);
    cone->setVisible(true);
    // In the world the cone's centre is now y 300 and its box runs from 240 to 360, while the
    // coin's centre is at 200 and its top at 230.
    cone->setPositionY(200);  // lifted clear of the coin's centre
    EXPECT_TRUE(driver.sight("coin").seen);
}

// A fade between scenes covers the old scene, then shows the new one as its cover clears.
TEST(DriverSight, AFadeCoversTheOldSceneAndThenShowsTheNewOne) {
    SightTest t;
    auto& driver = t.driver;
    Sprite* coin = t.coin;
    Scene* next = Scene::create();
    Sprite* star = SightTest::picture("star", Vec2(320, 700), Size(60, 60));
    next->addChild(star);
    // Two seconds are 120 frames, and the checks below fall at frames 1, 56 and 116.
    Director::getInstance().replaceSceneWithFade(next, 2, Color3B(255, 255, 255));
    driver.advanceFrames(1);
    EXPECT_TRUE(engine::testing::sightOf(coin).seen);  // the cover is still faint
    // The star's scene has been handed over but is not yet the one shown.
    EXPECT_FALSE(engine::testing::sightOf(star).seen);
    driver.advanceFrames(55);
    Sight late = engine::testing::sightOf(coin);
    EXPECT_FALSE(late.seen);
    // The fade is not a node of the scene, so the reason names the fade itself and no path.
    EXPECT_EQ(late.why, "covered by the fade between scenes");
    // This makes 116 of the 120 frames: the new scene is already up and the cover almost gone, so
    // the star counts as seen before the fade has ended.
    driver.advanceFrames(60);
    EXPECT_TRUE(engine::testing::sightOf(star).seen);
    EXPECT_EQ(engine::testing::sightOf(coin).why, "it is not on the screen shown");
}

}  // namespace
