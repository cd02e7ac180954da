/*
 * Checks the scene graph: child lookup and removal, sibling and draw order, inherited opacity and
 * colour, transforms and boxes, and how long nodes and their work live. Tests hang nodes under the
 * fixture's running scene and step frames where time or lifetime matters, since a removed node is
 * freed when the pool is drained at the end of mainLoop. Probe reports its destruction through a
 * local bool. A node that has to outlive a drain without a parent is retained by hand. The fixture
 * fails a test that leaves an assertion in the log.
 */
#include <gtest/gtest.h>
#include <cmath>
#include "core_fixture.h"
#include "engine/Sprite.h"
#include "../CaseName.h"

namespace coretest {
namespace {

using CoreNode = EngineTest;

// Lookup does not descend: "deep" and tag 5 belong to a grandchild and give null. Tag -1 finds a,
// the first child without a tag, so INVALID_TAG can itself be searched for. Names are compared
// with case.
TEST_F(CoreNode, LookupByNameAndTagSearchesDirectChildrenFirstMatch) {
    Node* root = addNode();
    Node* a = Node::create();
    Node* b = Node::create();
    Node* c = Node::create();
    Node* grandchild = Node::create();
    root->addChild(a, 0, "item");
    root->addChild(b, 0, "item");  // same name, later
    root->addChild(c, 0, 0);      // tag 0 is a real tag
    a->addChild(grandchild, 0, "deep");
    grandchild->setTag(5);

    struct Case {
        const char* name;
        Node* expected;
    } byName[] = {{"item", a}, {"deep", nullptr}, {"Item", nullptr}, {"", c}};
    // c has no name: the empty name matches the first unnamed child.
    for (const auto& k : byName) EXPECT_EQ(root->getChildByName(k.name), k.expected) << k.name;

    EXPECT_EQ(Node::create()->getTag(), Node::INVALID_TAG);
    EXPECT_EQ(Node::INVALID_TAG, -1);
    struct TagCase {
        int tag;
        Node* expected;
    } byTag[] = {{0, c}, {-1, a}, {5, nullptr}, {7, nullptr}};
    for (const auto& k : byTag) EXPECT_EQ(root->getChildByTag(k.tag), k.expected) << k.tag;

    EXPECT_EQ(root->getChildByName<Sprite>("item"), nullptr);  // wrong type
    EXPECT_EQ(root->getChildByName<Node>("item"), a);
}

TEST_F(CoreNode, RemoveByNameAndTagTakesOnePerCall) {
    Node* root = addNode();
    for (int i = 0; i < 3; ++i) root->addChild(Node::create(), 0, 9);
    root->addChild(Node::create(), 0, "x");
    root->removeChildByTag(9);
    EXPECT_EQ(root->getChildrenCount(), 3u);
    root->removeChildByTag(9);
    root->removeChildByTag(9);
    root->removeChildByTag(9);  // none left: nothing happens
    EXPECT_EQ(root->getChildrenCount(), 1u);
    root->removeChildByName("x");
    EXPECT_EQ(root->getChildrenCount(), 0u);
}

// Siblings sort by local z, ties by insertion. Before the last step the order is b, d, c, a, so a
// stable sort of that list would keep c ahead of a; the insertion order has to be remembered apart
// from the current one.
TEST_F(CoreNode, ZOrderSortsSiblingsTiesByInsertion) {
    Node* root = addNode();
    Node* a = Node::create();
    Node* b = Node::create();
    Node* c = Node::create();
    Node* d = Node::create();
    root->addChild(a, 5);
    root->addChild(b, -1);
    root->addChild(c, 5);
    root->addChild(d, 0);
    EXPECT_EQ(root->getSortedChildren(), (std::vector<Node*>{b, d, a, c}));
    a->setLocalZOrder(6);
    EXPECT_EQ(root->getSortedChildren(), (std::vector<Node*>{b, d, c, a}));
    c->setLocalZOrder(6);  // tie again: a was added first
    EXPECT_EQ(root->getSortedChildren(), (std::vector<Node*>{b, d, a, c}));
}

// Negative-z children come before their parent and the others after it; global z then overrides
// the walk. By its local z of 0, top would come before front, but global z 1000 puts it last. A
// hidden node takes its whole subtree out unless true is passed.
TEST_F(CoreNode, CollectDrawOrderNegativeChildrenFirstThenGlobalZ) {
    Node* root = addNode();
    Node* back = Node::create();
    Node* front = Node::create();
    Node* frontChild = Node::create();
    Node* top = Node::create();
    Node* hidden = Node::create();
    Node* hiddenChild = Node::create();
    root->addChild(front, 1);
    root->addChild(back, -1);
    front->addChild(frontChild);
    root->addChild(top, 0);
    top->setGlobalZOrder(1000);
    root->addChild(hidden, 2);
    hidden->addChild(hiddenChild);
    hidden->setVisible(false);

    EXPECT_EQ(root->collectDrawOrder(false), (std::vector<Node*>{back, root, front, frontChild, top}));
    EXPECT_EQ(root->collectDrawOrder(true),
              (std::vector<Node*>{back, root, front, frontChild, hidden, hiddenChild, top}));
}

// When the parent cascades, displayed opacity is the node's own times the parent's displayed one,
// over 255: 128 * 128 / 255 = 64.25, so 64. The parent's flag decides, not the node's, and the
// node's own value stays as set.
TEST_F(CoreNode, CascadeOpacityAndColour) {
    Node* a = addNode();
    Node* b = addNode(a);
    Node* c = addNode(b);
    a->setOpacity(128);
    b->setOpacity(128);
    c->setOpacity(255);
    a->setColor(Color3B(128, 255, 0));
    c->setColor(Color3B(255, 128, 255));

    struct Case {
        bool cascadeA, cascadeB;
        uint8_t b, c;
    } cases[] = {
        {false, false, 128, 255},
        {true, false, 64, 255},   // b takes a's; c stops at b
        {false, true, 128, 128},  // c takes b's own, a does not pass through
        {true, true, 64, 64},
    };
    for (const auto& k : cases) {
        a->setCascadeOpacityEnabled(k.cascadeA);
        b->setCascadeOpacityEnabled(k.cascadeB);
        EXPECT_EQ(b->getDisplayedOpacity(), k.b) << k.cascadeA << k.cascadeB;
        EXPECT_EQ(c->getDisplayedOpacity(), k.c) << k.cascadeA << k.cascadeB;
        EXPECT_EQ(c->getOpacity(), 255);
    }

    EXPECT_EQ(c->getDisplayedColor(), Color3B(255, 128, 255));
    a->setCascadeColorEnabled(true);
    b->setCascadeColorEnabled(true);
    // Colour multiplies per channel. b was never coloured and shows a's (128, 255, 0); c's (255,
    // 128, 255) then becomes (128, 128, 0).
    EXPECT_EQ(b->getDisplayedColor(), Color3B(128, 255, 0));
    EXPECT_EQ(c->getDisplayedColor(), Color3B(128, 128, 0));
}

// A node's placement and the axis-aligned box it must give in its parent's space.
struct BoxCase {
    const char* what;
    Vec2 position, anchor;
    Size size;
    float scaleX, scaleY, rotation;
    Rect expected;
};

class CoreBoundingBox : public EngineTest, public ::testing::WithParamInterface<BoxCase> {};

TEST_P(CoreBoundingBox, TransformedContentRectInParentSpace) {
    const BoxCase& k = GetParam();
    Node* n = addNode();
    n->setPosition(k.position);
    n->setAnchorPoint(k.anchor);
    n->setContentSize(k.size);
    n->setScale(k.scaleX, k.scaleY);
    n->setRotation(k.rotation);
    Rect box = n->getBoundingBox();
    EXPECT_NEAR(box.origin.x, k.expected.origin.x, 1e-3) << k.what;
    EXPECT_NEAR(box.origin.y, k.expected.origin.y, 1e-3) << k.what;
    EXPECT_NEAR(box.size.width, k.expected.size.width, 1e-3) << k.what;
    EXPECT_NEAR(box.size.height, k.expected.size.height, 1e-3) << k.what;
}

// Position is where the anchor lands, and scale and rotation act about it. Scaled about the
// anchor: 100 - 0.5 * 100 * 2 = 0 and 100 - 0.5 * 50 * 2 = 50. Rotated about the corner: (100, 0)
// goes to (0, -100) and (0, 50) to (50, 0), hence a 50 x 100 box starting at y = -100. Mirrored
// content still gives a positive width and height.
INSTANTIATE_TEST_SUITE_P(
    Cases, CoreBoundingBox,
    ::testing::Values(BoxCase{"plain", {10, 20}, {0, 0}, {100, 50}, 1, 1, 0, {10, 20, 100, 50}},
                      BoxCase{"centred anchor", {100, 100}, {0.5f, 0.5f}, {100, 50}, 1, 1, 0, {50, 75, 100, 50}},
                      BoxCase{"scaled about anchor", {100, 100}, {0.5f, 0.5f}, {100, 50}, 2, 2, 0, {0, 50, 200, 100}},
                      BoxCase{"negative y scale flips", {100, 100}, {0.5f, 0.5f}, {100, 50}, 1, -1, 0, {50, 75, 100, 50}},
                      BoxCase{"negative x scale, corner anchor", {0, 0}, {0, 0}, {100, 50}, -1, 1, 0, {-100, 0, 100, 50}},
                      BoxCase{"rotated 90", {100, 100}, {0.5f, 0.5f}, {100, 50}, 1, 1, 90, {75, 50, 50, 100}},
                      BoxCase{"rotated 90 about corner", {0, 0}, {0, 0}, {100, 50}, 1, 1, 90, {0, -100, 50, 100}},
                      BoxCase{"zero scale", {30, 40}, {0.5f, 0.5f}, {100, 50}, 0, 0, 0, {30, 40, 0, 0}}),
    testnames::by([](const BoxCase& k) { return k.what; }));

TEST_F(CoreNode, RotationIsClockwise) {
    Node* n = addNode();
    n->setRotation(90);
    Vec2 p = n->convertToWorldSpace(Vec2(10, 0));
    EXPECT_NEAR(p.x, 0, 1e-4);
    EXPECT_NEAR(p.y, -10, 1e-4);  // +x turns to -y: clockwise on screen
}

// The anchor is the child's centre, (5, 5) in its own space, so rotation does not move it: 100 + 2
// * 20 = 140 and 200 + 2 * 30 = 260. The second point goes to node space and back, to check that
// the conversions undo each other.
TEST_F(CoreNode, WorldTransformAndInverse) {
    Node* parent = addNode();
    parent->setPosition(100, 200);
    parent->setScale(2);
    Node* child = addNode(parent);
    child->setContentSize(Size(10, 10));
    child->setAnchorPoint(Vec2(0.5f, 0.5f));
    child->setPosition(20, 30);
    child->setRotation(30);
    Vec2 world = child->convertToWorldSpace(Vec2(5, 5));  // the anchor
    EXPECT_NEAR(world.x, 140, 1e-3);
    EXPECT_NEAR(world.y, 260, 1e-3);
    Vec2 back = child->convertToNodeSpace(Vec2(123, 321));
    Vec2 again = child->convertToWorldSpace(back);
    EXPECT_NEAR(again.x, 123, 1e-3);
    EXPECT_NEAR(again.y, 321, 1e-3);
    Rect wb = child->getWorldBoundingBox();
    EXPECT_NEAR(wb.getMidX(), 140, 1e-3);
    EXPECT_NEAR(wb.getMidY(), 260, 1e-3);

    // Zero scale has no inverse. The point that comes back must lie outside the content rect even
    // for the child's own world position, so that a hit test misses.
    child->setScale(0);  // nothing left to hit
    Vec2 none = child->convertToNodeSpace(Vec2(140, 260));
    EXPECT_FALSE(Rect(0, 0, 10, 10).containsPoint(none));
}

// A layer ignores its anchor when placed, so position is the corner of the unscaled rect. cover
// spans y 10 to 210, and 110 to 210 once halved about its top. When the anchor counts, the top
// edge itself sits at y = 10.
TEST_F(CoreNode, LayersArePlacedByBottomLeftCorner) {
    Layer* layer = Layer::create();
    EXPECT_EQ(layer->getContentSize(), Size(640, 1385));
    ColorLayer* block = ColorLayer::create(Color4B(100, 0, 0, 0), 2000, 2000);
    block->setPosition(-500, -500);
    block->setAnchorPoint(Vec2(0.5f, 0.5f));  // does not move it
    scene->addChild(block);
    Rect box = block->getBoundingBox();
    EXPECT_EQ(box, Rect(-500, -500, 2000, 2000));
    EXPECT_TRUE(box.containsPoint(Vec2(0, 0)) && box.containsPoint(Vec2(640, 1385)));

    // Scaling still turns about the anchor: a cover scaled about its top keeps its top edge.
    ColorLayer* cover = ColorLayer::create(Color4B(0, 0, 0, 255), 100, 200);
    cover->setAnchorPoint(Vec2(0, 1));
    cover->setPosition(10, 10);
    cover->setScaleY(0.5f);
    Rect c = cover->getBoundingBox();
    EXPECT_FLOAT_EQ(c.getMaxY(), 210);
    EXPECT_FLOAT_EQ(c.getMinY(), 110);

    cover->setIgnoreAnchorPointForPosition(false);  // the anchor counts for the position
    c = cover->getBoundingBox();
    EXPECT_FLOAT_EQ(c.getMaxY(), 10);
}

// The colour's fourth component becomes the opacity and getColor keeps the other three; without a
// given size the layer takes the full 640 x 1385.
TEST_F(CoreNode, ColorLayerAlphaIsOpacityAndDefaultSize) {
    struct Case {
        Color4B colour;
        uint8_t opacity;
    } cases[] = {{{0, 0, 0, 255}, 255}, {{100, 0, 0, 0}, 0}, {{182, 52, 54, 255}, 255}, {{0, 0, 100, 20}, 20}};
    for (const auto& k : cases) {
        ColorLayer* layer = ColorLayer::create(k.colour);
        EXPECT_EQ(layer->getOpacity(), k.opacity);
        EXPECT_EQ(layer->getColor(), Color3B(k.colour.r, k.colour.g, k.colour.b));
        EXPECT_EQ(layer->getContentSize(), Size(640, 1385));
        EXPECT_EQ(layer->getAnchorPoint(), Vec2(0, 0));
    }
}

// Three refused calls: a child that already has a parent, null, and a node added to itself. Each
// logs one assertion and leaves the tree unchanged.
TEST_F(CoreNode, AddChildRejectsSecondParentAndNull) {
    Node* a = addNode();
    Node* b = addNode();
    Node* child = addNode(a);
    b->addChild(child);
    b->addChild(nullptr);
    a->addChild(a);
    EXPECT_EQ(child->getParent(), a);
    EXPECT_EQ(b->getChildrenCount(), 0u);
    EXPECT_EQ(log.assertions().size(), 3u);
    // Otherwise TearDown would report the three expected assertions as a failure.
    log.clear();
}

// Entering or leaving the running scene spreads through the subtree. No frame runs here, so the
// pool still holds detached after its removal and inner can be read.
TEST_F(CoreNode, RunningStateFollowsTheTree) {
    Node* detached = Node::create();
    Node* inner = Node::create();
    detached->addChild(inner);
    EXPECT_FALSE(inner->isRunning());
    scene->addChild(detached);
    EXPECT_TRUE(detached->isRunning());
    EXPECT_TRUE(inner->isRunning());
    EXPECT_EQ(inner->getScene(), scene);
    detached->removeFromParentAndCleanup(false);
    EXPECT_FALSE(inner->isRunning());
    EXPECT_EQ(inner->getScene(), nullptr);
}

// Removal must not destroy the node even when the parent held the last reference. The release
// waits for the next drain, so callers can use the pointer until then.
TEST_F(CoreNode, RemovedNodeLivesUntilTheFrameEnds) {
    bool destroyed = false;
    Probe* p = Probe::create(&destroyed);
    scene->addChild(p);
    frames(1);  // the creation reference is gone; only the parent holds it
    EXPECT_EQ(p->getReferenceCount(), 1u);
    p->removeFromParent();
    EXPECT_FALSE(destroyed);
    EXPECT_EQ(p->getParent(), nullptr);
    p->setName("still usable");
    frames(1);
    EXPECT_TRUE(destroyed);
}

// The callback removes the very node whose action is running, then that node's parent. Both must
// outlive the callback, because the lambda and the sequence that called it have yet to finish.
TEST_F(CoreNode, CallbackRemovingItsOwnNodeAndParent) {
    bool parentGone = false, childGone = false;
    Probe* parent = Probe::create(&parentGone);
    Probe* child = Probe::create(&childGone);
    scene->addChild(parent);
    parent->addChild(child);
    int after = 0;
    child->runAction(Sequence::create({CallFunc::create([&] {
                                           child->removeFromParent();
                                           parent->removeFromParent();
                                           // Both still alive for the rest of this frame.
                                           child->setOpacity(10);
                                           parent->setOpacity(10);
                                       }),
                                       CallFunc::create([&] { ++after; })}));
    frames(1);
    EXPECT_TRUE(parentGone);
    EXPECT_TRUE(childGone);
    EXPECT_EQ(after, 0);  // removal stopped the rest of the sequence
    EXPECT_EQ(scene->getChildrenCount(), 0u);
    frames(2);
}

// Touches are sent between frames here, so nodes removed in onTouchEnded must live until the drain
// of the next mainLoop.
TEST_F(CoreNode, TouchCallbackClosingItsOwnDialog) {
    bool dialogGone = false, buttonGone = false;
    Probe* dialog = Probe::create(&dialogGone);
    Probe* button = Probe::create(&buttonGone);
    button->setContentSize(Size(100, 100));
    scene->addChild(dialog);
    dialog->addChild(button);
    int ended = 0;
    TouchListener* listener = TouchListener::create();
    listener->onTouchBegan = [](Touch*) { return true; };
    listener->onTouchEnded = [&](Touch*) {
        ++ended;
        dialog->removeFromParent();  // closes the dialog, its button included
        button->setColor(Color3B(1, 2, 3));
    };
    TouchDispatcher::getInstance().addListenerWithSceneGraphPriority(listener, button);
    // Drains the creation references, so the pool is not already keeping the dialog alive when the
    // callback removes it.
    frames(1);
    TouchDispatcher::getInstance().touchBegan(0, Vec2(50, 50));
    TouchDispatcher::getInstance().touchEnded(0, Vec2(50, 50));
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(buttonGone);
    frames(1);
    EXPECT_TRUE(dialogGone);
    EXPECT_TRUE(buttonGone);
    // The listener went with its node: a second tap reaches nothing.
    TouchDispatcher::getInstance().touchBegan(0, Vec2(50, 50));
    TouchDispatcher::getInstance().touchEnded(0, Vec2(50, 50));
    EXPECT_EQ(ended, 1);
}

// removeFromParent drops the actions and timers of the whole subtree instead of pausing them.
// Adding the parent again brings nothing back: the child stays at x = 2, where two frames of 1
// unit had put it.
TEST_F(CoreNode, CleanupStopsActionsAndTimersOfTheSubtree) {
    Node* parent = addNode();
    Node* child = addNode(parent);
    int ticks = 0;
    child->schedule([&](float) { ++ticks; }, "tick");
    child->runAction(MoveBy::create(1, Vec2(60, 0)));
    parent->runAction(RotateBy::create(1, 60));
    frames(2);
    EXPECT_EQ(ticks, 2);
    parent->retain();
    parent->removeFromParent();
    EXPECT_EQ(child->getNumberOfRunningActions(), 0u);
    EXPECT_EQ(parent->getNumberOfRunningActions(), 0u);
    EXPECT_FALSE(child->isScheduled("tick"));
    scene->addChild(parent);
    frames(3);
    EXPECT_EQ(ticks, 2);
    EXPECT_NEAR(child->getPositionX(), 2, 1e-4);
    parent->release();
}

// With cleanup false the work is kept but paused. One frame runs before the removal, five pass
// without effect, and two after the return bring both ticks and x to 3.
TEST_F(CoreNode, RemovalWithoutCleanupKeepsThemPaused) {
    Node* parent = addNode();
    Node* child = addNode(parent);
    int ticks = 0;
    child->schedule([&](float) { ++ticks; }, "tick");
    child->runAction(MoveBy::create(1, Vec2(60, 0)));
    frames(1);
    // Keeps parent alive through the five drains while it is out of the tree.
    parent->retain();
    parent->removeFromParentAndCleanup(false);
    frames(5);
    EXPECT_EQ(ticks, 1);
    EXPECT_NEAR(child->getPositionX(), 1, 1e-4);
    scene->addChild(parent);
    frames(2);
    EXPECT_EQ(ticks, 3);
    EXPECT_NEAR(child->getPositionX(), 3, 1e-4);
    parent->release();
}

// The callbacks are due after 0.1 s (6 frames) and 0.05 s (3 frames), so 20 frames would show them
// if destruction left them registered. The node dies in the first frame, when the pool drops its
// creation reference.
TEST_F(CoreNode, DestroyedNodeNeverRunsItsActions) {
    bool destroyed = false;
    Probe* p = Probe::create(&destroyed);
    scene->addChild(p);
    int calls = 0;
    p->runAction(Sequence::create({DelayTime::create(0.1f), CallFunc::create([&] { ++calls; })}));
    p->schedule([&](float) { ++calls; }, "t", 0.05f);
    p->removeFromParentAndCleanup(false);  // no cleanup: only destruction can stop them
    frames(1);
    EXPECT_TRUE(destroyed);
    frames(20);
    EXPECT_EQ(calls, 0);
}

// A failed load still gives a sprite that can join the tree: no texture, zero size, and the
// requested file name kept.
TEST_F(CoreNode, SpriteWithAMissingPictureStays) {
    Sprite* s = Sprite::create("no_such_picture_anywhere.png");
    ASSERT_NE(s, nullptr);
    EXPECT_FALSE(s->hasTexture());
    EXPECT_EQ(s->getTextureFile(), "no_such_picture_anywhere.png");
    EXPECT_EQ(s->getAnchorPoint(), Vec2(0.5f, 0.5f));
    EXPECT_EQ(s->getContentSize(), Size(0, 0));
    s->setContentSize(Size(30, 40));
    s->setTexture("no_such_picture_anywhere.png");  // a second try keeps the size it was given
    EXPECT_EQ(s->getContentSize(), Size(30, 40));
    scene->addChild(s);
    EXPECT_EQ(Sprite::create()->getTextureFile(), "");
}

// The holder's own reference carries the object through the drain. Clearing it destroys the object
// at once, with no frame needed, unlike the removal of a child.
TEST_F(CoreNode, UserObjectIsRetained) {
    bool destroyed = false;
    Node* holder = addNode();
    holder->setUserObject(Probe::create(&destroyed));
    frames(1);
    EXPECT_FALSE(destroyed);
    holder->setUserObject(nullptr);
    EXPECT_TRUE(destroyed);
}

}  // namespace
}  // namespace coretest
