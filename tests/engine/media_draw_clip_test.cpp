// Draw nodes keep their shapes; clipping nodes clip by their (animated) stencil.
#include <gtest/gtest.h>

#include <vector>
#include "Driver.h"
#include "driver_fixture.h"
#include "engine/Action.h"
#include "engine/ClippingNode.h"
#include "engine/DrawNode.h"
#include "engine/Layer.h"
#include "engine/Scene.h"

using namespace engine;
using engine::testing::Driver;

namespace {

// Checks what DrawNode records and how it answers point queries, then how ClippingNode uses such a
// node as its stencil. The first two tests need only a Driver, since shapes and hit tests work
// without a scene. The others share ClipFixture, which builds a square stencil reaching 100 units
// each way from (320, 692). Each of them adds the clip to the scene itself, which lets one of them
// compare the time before and after entering. Results are read as point probes, not as rendered
// pixels.
std::vector<Vec2> square(float half) {
    return {{-half, -half}, {half, -half}, {half, half}, {-half, half}};
}

TEST(DrawNode, KeepsShapesInDrawOrderUntilCleared) {
    Driver driver;
    DrawNode* draw = DrawNode::create();
    EXPECT_EQ(draw->getLineWidth(), 2.0f);
    draw->drawSegment({0, 0}, {10, 0}, 1, Color4F(1, 0, 0, 1));
    draw->drawDot({5, 5}, 3, Color4F::WHITE);
    draw->drawPolygon(square(4), Color4F(0, 0, 1, 0.5f), 2, Color4F::BLACK);
    draw->drawPolygon({{0, 0}, {1, 1}}, Color4F::WHITE, 0, Color4F::WHITE);  // too few points

    const auto& shapes = draw->getShapes();
    // Four draw calls leave three shapes: the two-point polygon is dropped and leaves only the log
    // line checked below.
    ASSERT_EQ(shapes.size(), 3u);
    EXPECT_EQ(shapes[0].kind, DrawNode::ShapeKind::SEGMENT);
    EXPECT_EQ(shapes[1].kind, DrawNode::ShapeKind::DOT);
    EXPECT_EQ(shapes[2].kind, DrawNode::ShapeKind::POLYGON);
    EXPECT_EQ(shapes[2].points.size(), 4u);
    EXPECT_EQ(shapes[2].borderWidth, 2.0f);
    EXPECT_FLOAT_EQ(shapes[2].fillColor.a, 0.5f);
    EXPECT_TRUE(driver.log().contains("a polygon needs 3 points"));

    draw->clear();
    EXPECT_TRUE(draw->getShapes().empty());
    // Before the clear this point lay on the segment and inside the square, so a hit here would
    // mean that old shapes are still consulted.
    EXPECT_FALSE(draw->containsPoint({0, 0}));
}

TEST(DrawNode, ContainsPointOnEachKindOfShape) {
    Driver driver;
    DrawNode* draw = DrawNode::create(1);
    draw->drawSegment({100, 0}, {200, 0}, 2, Color4F::WHITE);
    draw->drawDot({0, 100}, 5, Color4F::WHITE);
    draw->drawPolygon({{0, 0}, {40, 0}, {20, 30}}, Color4F(1, 1, 1, 0.25f), 0, Color4F::WHITE);

    struct Case { Vec2 p; bool inside; float minAlpha; };
    // Several misses sit close to a hit on purpose. (4, 104) is within 5 of the dot's centre on
    // each axis, yet its distance is about 5.66. (35, 25) is inside the triangle's bounding box,
    // but at y 25 the right edge is already at x 23.3. (205, 0) is 5 past the segment's end, more
    // than its radius of 2.
    const Case cases[] = {
        {{150, 1.5f}, true, 0},   // within the segment's radius
        {{150, 3}, false, 0},     // beside it
        {{205, 0}, false, 0},     // past its end
        {{0, 104}, true, 0},      // in the dot
        {{4, 104}, false, 0},     // outside the dot
        {{20, 10}, true, 0},      // in the triangle
        {{40, 0}, true, 0},       // a corner counts
        {{35, 25}, false, 0},     // outside the triangle
        {{20, 10}, false, 0.5f},  // the triangle is too transparent for this test
        {{150, 0}, true, 0.5f},   // the opaque segment passes it
    };
    for (const Case& c : cases)
        EXPECT_EQ(draw->containsPoint(c.p, c.minAlpha), c.inside) << c.p.x << "," << c.p.y;
}

// Only the clip is retained here. The stencil has no reference of its own from the fixture and
// stays valid because the clip holds it, until a test replaces it.
struct ClipFixture : DriverSceneTest {
    DrawNode* stencil = nullptr;
    ClippingNode* clip = nullptr;

    void SetUp() override {
        DriverSceneTest::SetUp();
        stencil = DrawNode::create();
        stencil->setPosition(320, 692);
        stencil->drawPolygon(square(100), Color4F::WHITE, 0, Color4F::WHITE);
        clip = ClippingNode::create(stencil);
        clip->addChild(ColorLayer::create(Color4B(182, 52, 54, 255)));
        clip->retain();  // some cases add it to the scene only later
    }
    void TearDown() override { clip->release(); }
};

TEST_F(ClipFixture, ShowsContentInsideOrOutsideTheStencil) {
    scene->addChild(clip);
    EXPECT_EQ(clip->getStencil(), stencil);
    EXPECT_FALSE(clip->isInverted());
    EXPECT_TRUE(clip->showsContentAt({320, 692}));
    EXPECT_FALSE(clip->showsContentAt({0, 0}));

    clip->setInverted(true);
    EXPECT_FALSE(clip->showsContentAt({320, 692}));
    EXPECT_TRUE(clip->showsContentAt({0, 0}));
    EXPECT_TRUE(clip->showsContentAt({320, 800}));  // just past the square's edge

    // The clip follows its own transform too.
    clip->setPosition(200, 0);
    // The clip is still inverted. Moving it by 200 carries the stencil's centre to (520, 692), so
    // the old centre becomes visible and the new one hidden.
    EXPECT_TRUE(clip->showsContentAt({320, 692}));
    EXPECT_FALSE(clip->showsContentAt({520, 692}));
}

TEST_F(ClipFixture, AlphaThresholdDecidesWhichStencilPixelsCount) {
    stencil->clear();
    stencil->drawPolygon(square(100), Color4F(1, 1, 1, 0.5f), 0, Color4F::WHITE);
    scene->addChild(clip);
    struct Case { float threshold; bool covers; };
    // The stencil's fill has alpha 0.5 and must be strictly above the threshold, so 0.5 itself
    // fails and 0.4 passes. A threshold of 1 covers even though no alpha can exceed it: at that
    // value alpha is not tested at all.
    for (Case c : {Case{1.0f, true}, Case{0.6f, false}, Case{0.5f, false}, Case{0.4f, true},
                   Case{0.0f, true}}) {
        clip->setAlphaThreshold(c.threshold);
        EXPECT_EQ(clip->stencilCovers({320, 692}), c.covers) << c.threshold;
    }
    // Values above the range are clamped to 1.
    clip->setAlphaThreshold(3);
    EXPECT_EQ(clip->getAlphaThreshold(), 1.0f);
}

TEST_F(ClipFixture, AnimatedStencilRunsOnlyWhileTheClipRuns) {
    clip->setInverted(true);
    stencil->runAction(ScaleTo::create(1.0f, 0.0f));
    driver.advanceSeconds(0.5);
    EXPECT_EQ(stencil->getScale(), 1.0f) << "not in the running scene yet: paused";

    scene->addChild(clip);
    EXPECT_TRUE(stencil->isRunning());
    driver.advanceSeconds(0.5);
    // Only the half second since entering counts. Had the earlier half second counted too, the
    // scale would already be 0.
    EXPECT_NEAR(stencil->getScale(), 0.5f, 0.02f);
    // (320, 692 + 60) is inside the square at scale 1, outside at scale 0.5.
    EXPECT_TRUE(clip->showsContentAt({320, 752}));
    EXPECT_FALSE(clip->showsContentAt({320, 692}));
    // This makes 1.1 seconds in the scene, past the action's one second, so the scale can be
    // compared with exactly 0.
    driver.advanceSeconds(0.6);
    EXPECT_EQ(stencil->getScale(), 0.0f);
    EXPECT_TRUE(clip->showsContentAt({320, 692})) << "a stencil of scale 0 hides nothing";

    clip->removeFromParent();
    EXPECT_FALSE(stencil->isRunning());
    EXPECT_EQ(stencil->getNumberOfRunningActions(), 0u);
}

TEST_F(ClipFixture, ReplacingTheStencilKeepsRunningStateAndOwnership) {
    scene->addChild(clip);
    DrawNode* other = DrawNode::create();
    clip->setStencil(other);
    EXPECT_TRUE(other->isRunning());
    // Read this before any frame runs: the clip has let go of the old stencil and nothing in this
    // test holds it, so the pool may free it.
    EXPECT_FALSE(stencil->isRunning());
    driver.advanceFrames(2);  // the pool drains: the clip's reference keeps `other` alive
    EXPECT_EQ(clip->getStencil(), other);
    // The new stencil has no shapes, so it covers nothing even at the old centre.
    EXPECT_FALSE(clip->stencilCovers({320, 692}));
    // A null stencil acts like an empty one: a normal clip then shows nothing and an inverted one
    // shows everything.
    clip->setStencil(nullptr);
    EXPECT_FALSE(clip->showsContentAt({320, 692}));
    clip->setInverted(true);
    EXPECT_TRUE(clip->showsContentAt({320, 692}));
}

}  // namespace
