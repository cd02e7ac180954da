// The list view: rows laid out from the top, the scroll offset and its bounds, a drag that scrolls
// instead of tapping, rows scrolled out of the box, the scroll bar; and the progress bar's range.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>
#include "Driver.h"
#include "driver_fixture.h"
#include "engine/Button.h"
#include "engine/Files.h"
#include "engine/ListView.h"
#include "engine/ProgressBar.h"
#include "engine/SceneFile.h"
#include "engine/Widget.h"

using namespace engine;
using engine::testing::Driver;
using Type = Widget::TouchEventType;

namespace {

using Events = std::vector<std::string>;

/// A 300 x 400 list at (100, 500) on the running scene, with rows of 100 x the given heights.
struct ListFixture : DriverSceneTest {
    ListView* list = nullptr;
    Events events;
    // The list's box spans x 100 to 400 and y 500 to 900 in world space. The world coordinates in
    // the tests are worked out from these edges, so a change of size or position here breaks their
    // numbers.
    void SetUp() override {
        DriverSceneTest::SetUp();
        list = ListView::create();
        list->setContentSize(Size(300, 400));
        list->setPosition(100, 500);
        scene->addChild(list);
        driver.advanceFrames(1);
    }
    // Only a finished tap and a cancel are logged; began and moved pass silently. With the default
    // anchor (0, 0) the row's position is its bottom left corner.
    Widget* row(const std::string& name, float height, Vec2 anchor = Vec2(0, 0)) {
        Panel* r = Panel::create();
        r->setName(name);
        r->setAnchorPoint(anchor);
        r->setContentSize(Size(300, height));
        r->setTouchEnabled(true);
        r->addTouchEventListener([this, name](Ref*, Type t) {
            if (t == Type::ENDED) events.push_back(name + ":tap");
            if (t == Type::CANCELED) events.push_back(name + ":cancelled");
        });
        list->pushBackCustomItem(r);
        return r;
    }
    // Names count from 1 while getItem counts from 0, so getItem(1) is the row named "2". A second
    // call starts again at "1" and repeats names.
    void rows(int count, float height) {
        for (int i = 1; i <= count; ++i) row(std::to_string(i), height);
    }
    /// The world y of a row's top edge.
    static float top(const Widget* r) { return r->convertToWorldSpace(Vec2(0, r->getContentSize().height)).y; }
};

}  // namespace

TEST_F(ListFixture, RowsStackFromTheTopWithTheirMarginsAndAnchors) {
    Widget* a = row("a", 100);
    Widget* b = row("b", 50, Vec2(0.5f, 0.5f));
    Widget* c = row("c", 80, Vec2(0, 1));
    // The scale halves the space the row takes, from 80 points to 40. It is set before the margin,
    // whose change lays the rows out again.
    c->setScaleY(0.5f);
    list->setItemsMargin(10);
    // Top edges in the list's space: 400, then 400 - 110, then 400 - 110 - 60.
    EXPECT_FLOAT_EQ(a->getPositionY(), 300);
    // The position is that of the anchor, so b sits half its height under its top edge: 290 - 25 =
    // 265. Row c is anchored at its top and sits on the edge itself, 230.
    EXPECT_FLOAT_EQ(b->getPositionY(), 290 - 25);
    EXPECT_FLOAT_EQ(c->getPositionY(), 230);
    // The margin counts only between rows, not after the last one, and c counts with its scaled
    // height: 210 points in all.
    EXPECT_FLOAT_EQ(list->getInnerContainerHeight(), 100 + 10 + 50 + 10 + 40);
    EXPECT_FLOAT_EQ(list->getMaxScrollOffset(), 0);  // they fit
    list->setScrollOffset(50);
    EXPECT_FLOAT_EQ(list->getScrollOffset(), 0);
    EXPECT_EQ(list->getItems(), (std::vector<Widget*>{a, b, c}));
    EXPECT_EQ(list->getItem(2), c);
    // An index past the last row gives null, so callers must check the result.
    EXPECT_EQ(list->getItem(3), nullptr);
}

TEST_F(ListFixture, TheOffsetIsClampedToTheRowsThatDoNotFit) {
    rows(6, 100);  // 600 points of rows in a 400-point list
    ASSERT_FLOAT_EQ(list->getMaxScrollOffset(), 200);
    const struct {
        float set, expected;
    } cases[] = {{-30, 0}, {0, 0}, {120, 120}, {200, 200}, {5000, 200}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.set);
        list->setScrollOffset(c.set);
        EXPECT_FLOAT_EQ(list->getScrollOffset(), c.expected);
        // Scrolling moves the rows up by the offset. The first row's top rests at 500 + 400 = 900
        // and the sixth's at 900 - 5 * 100 = 400, so at offset 120 they are at 1020 and 520.
        EXPECT_FLOAT_EQ(top(list->getItem(0)), 900 + c.expected);
        EXPECT_FLOAT_EQ(top(list->getItem(5)), 400 + c.expected);
    }
    list->jumpToTop();
    EXPECT_FLOAT_EQ(list->getScrollOffset(), 0);
    list->jumpToBottom();
    EXPECT_FLOAT_EQ(list->getScrollOffset(), 200);
    // A smaller list keeps its offset inside the new bounds; a taller one that holds them all resets it.
    list->setContentSize(Size(300, 550));
    // 600 points of rows in 550 leave 50 to scroll, so the offset of 200 drops to 50. At 700
    // points all the rows fit and the limit is 0.
    EXPECT_FLOAT_EQ(list->getScrollOffset(), 50);
    list->setContentSize(Size(300, 700));
    EXPECT_FLOAT_EQ(list->getScrollOffset(), 0);
}

TEST_F(ListFixture, ADragBeyondTheThresholdScrollsAndCancelsTheRowsTap) {
    rows(6, 100);
    Widget* second = list->getItem(1);
    const Vec2 on = Driver::worldCentre(second);  // (250, 750)
    const struct {
        const char* what;
        float rise;  // the finger's travel, up positive
        Events expected;
        float offset;
    } cases[] = {
        {"a tap", 0, {"2:tap"}, 0},
        {"a small move stays a tap", ListView::SCROLL_THRESHOLD - 2, {"2:tap"}, 0},
        {"a drag up scrolls by the finger's travel", 60, {"2:cancelled"}, 60},
        {"a drag down from the top stays at the top", -60, {"2:cancelled"}, 0},
        {"a long drag stops at the end", 900, {"2:cancelled"}, 200},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The offset carries over from one case to the next. Without this jump row 2 would no
        // longer lie under the fixed point, and the expected offsets would be wrong.
        list->jumpToTop();
        events.clear();
        driver.dragPoints(on, on + Vec2(0, c.rise), 6);
        // Passing the threshold costs the row its tap even when the list cannot move: the drag
        // down from the top logs a cancel and leaves the offset at 0.
        EXPECT_EQ(events, c.expected);
        EXPECT_FLOAT_EQ(list->getScrollOffset(), c.offset);
        EXPECT_FALSE(list->isScrolling());
    }
    // Once scrolling, the list follows the finger back down too.
    list->jumpToTop();
    events.clear();
    driver.touchDown(on);
    driver.advanceFrames(1);
    driver.touchMove(on + Vec2(0, 80));
    driver.advanceFrames(1);
    EXPECT_TRUE(list->isScrolling());
    driver.touchMove(on + Vec2(0, 30));
    driver.advanceFrames(1);
    // The offset follows the finger's distance from where it went down: 80 points up and then back
    // to 30 gives 30. The row is cancelled once, not once per move.
    EXPECT_FLOAT_EQ(list->getScrollOffset(), 30);
    driver.touchUp(on + Vec2(0, 30));
    driver.advanceFrames(1);
    EXPECT_EQ(events, Events{"2:cancelled"});
}

TEST_F(ListFixture, ADragOnTheListsOwnBoxScrollsIt) {
    rows(2, 100);
    list->setItemsMargin(250);  // a gap of list background between the rows: 450 points in all
    // The list's top is at 900. Below it lie the first row's 100 points and then half of the
    // 250-point gap, which puts the finger at y 675, on no row. The limit is 450 - 400 = 50, so a
    // drag of 40 is not clamped.
    const Vec2 gap(250, 500 + 400 - 100 - 125);
    driver.dragPoints(gap, gap + Vec2(0, 40), 4);
    EXPECT_FLOAT_EQ(list->getScrollOffset(), 40);
    EXPECT_TRUE(events.empty());
}

TEST_F(ListFixture, ARowScrolledOutOfTheBoxCannotBeTouched) {
    Button* below = Button::create();
    below->setContentSize(Size(640, 1385));
    below->setAnchorPoint(Vec2(0, 0));
    int belowTaps = 0;
    below->addClickEventListener([&](Ref*) { ++belowTaps; });
    scene->addChild(below, -1);
    rows(6, 100);
    Widget* fifth = list->getItem(4);  // lies from 500 down to 400 in world y: under the list
    // The row's centre is at y 450, below the list's bottom edge at 500. The tap must fall through
    // to the button, which lies behind the list at z -1.
    driver.tapNode(fifth);
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(belowTaps, 1);
    // The row now spans 550 to 650, so its centre at y 600 is inside the box. The row takes the
    // tap and the button's count stays at 1.
    list->setScrollOffset(150);  // now inside the box
    driver.tapNode(fifth);
    EXPECT_EQ(events, Events{"5:tap"});
    EXPECT_EQ(belowTaps, 1);
}

TEST_F(ListFixture, TheScrollBarShowsTheVisibleShareAlongTheRightEdge) {
    EXPECT_FLOAT_EQ(list->getScrollBarWidth(), ListView::DEFAULT_SCROLL_BAR_WIDTH);
    list->setScrollBarWidth(5);
    rows(4, 100);
    EXPECT_EQ(list->getScrollBarRect().size, Size::ZERO) << "rows that fit show no bar";
    rows(4, 100);  // 800 points: half of it visible
    const struct {
        // The bar is 400 * 400 / 800 = 200 points high, which leaves 200 points of travel. It
        // starts at the top with y 200 and reaches 0 at the full offset of 400; offset 200 is
        // halfway, at y 100.
        float offset, y;
    } cases[] = {{0, 200}, {200, 100}, {400, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.offset);
        list->setScrollOffset(c.offset);
        Rect bar = list->getScrollBarRect();
        EXPECT_FLOAT_EQ(bar.origin.x, 300 - 10);
        EXPECT_FLOAT_EQ(bar.size.width, 5);
        EXPECT_FLOAT_EQ(bar.size.height, 200);
        EXPECT_FLOAT_EQ(bar.origin.y, c.y);
    }
    // A negative width is clamped to 0, and a bar without width reports an empty rect just as a
    // disabled one does.
    list->setScrollBarWidth(-3);
    EXPECT_FLOAT_EQ(list->getScrollBarWidth(), 0);
    EXPECT_EQ(list->getScrollBarRect().size, Size::ZERO);
    list->setScrollBarWidth(5);
    list->setScrollBarEnabled(false);
    EXPECT_EQ(list->getScrollBarRect().size, Size::ZERO);
    list->setScrollBarEnabled(true);
    // With the 8 rows from before this makes 200. The visible share alone would give 400 * 400 /
    // 20000 = 8 points, less than the minimum of 2 * 5 = 10.
    rows(192, 100);  // 20000 points: the bar keeps twice its width
    EXPECT_FLOAT_EQ(list->getScrollBarRect().size.height, 10);
}

TEST_F(ListFixture, AListFromASceneFileLaysItsRowsOutWhenItEnters) {
    Files::getInstance().addSearchPath(VV_FIXTURE_SCENE_DIR);
    Node* root = SceneFile::createNodeWithFile("GoodScene.csb");
    ASSERT_NE(root, nullptr);
    auto* fileList = dynamic_cast<ListView*>(findDescendantByName(root, "list"));
    ASSERT_NE(fileList, nullptr);
    EXPECT_TRUE(fileList->isTouchEnabled());
    EXPECT_TRUE(fileList->isClippingEnabled());
    Panel* first = Panel::create();
    first->setContentSize(Size(500, 300));
    first->setAnchorPoint(Vec2(0, 0));
    // The row goes in through addChild, not pushBackCustomItem, and must still be laid out once
    // the list is on stage. Its top meets the top of an 800-point list, so its bottom is at 500.
    fileList->addChild(first);
    scene->addChild(root);
    driver.advanceFrames(1);
    EXPECT_FLOAT_EQ(first->getPositionY(), 800 - 300);
}

TEST(ProgressBar, ThePercentageStaysBetweenNoneAndFull) {
    // This test does not use the list fixture, so it makes its own driver before creating any
    // node.
    Driver driver;
    ProgressBar* bar = ProgressBar::create();
    EXPECT_FLOAT_EQ(bar->getPercent(), 100);
    const struct {
        float set, expected;
    } cases[] = {{0, 0}, {37.5f, 37.5f}, {100, 100}, {-5, 0}, {150, 100},
                 {std::numeric_limits<float>::quiet_NaN(), 0}, {std::numeric_limits<float>::infinity(), 100}};
    for (const auto& c : cases) {
        bar->setPercent(c.set);
        EXPECT_FLOAT_EQ(bar->getPercent(), c.expected) << c.set;
    }
    // A missing image does not make creation fail. The bar exists without a texture and still
    // keeps the file name and percentage it was given.
    ProgressBar* missing = ProgressBar::create("no_such_gauge.png", 40);
    ASSERT_NE(missing, nullptr);
    EXPECT_FALSE(missing->hasTexture());
    EXPECT_EQ(missing->getTextureFile(), "no_such_gauge.png");
    EXPECT_FLOAT_EQ(missing->getPercent(), 40);
}
