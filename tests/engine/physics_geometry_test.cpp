// Where a body's box lies: the node's anchor point plus the offset, in the node's local units,
// through the node's world transform (scale, negative scale, rotation as the box around it).
#include "physics_fixture.h"

namespace physicstest {
namespace {

// Overlap is observed rather than computed here: a 2 x 2 probe is placed next to the body under
// test, one frame is run, and the contacts recorded by the fixture's listener are counted. Both
// tests walk a table, build fresh nodes for each row, and expect one contact where the row says
// the boxes overlap and none otherwise. Each row ends by emptying the scene and running another
// frame, so the next row starts without the previous bodies.
struct Placement {
    const char* what;
    float parentScaleX, parentScaleY, parentRotation;
    float scaleX, scaleY, rotation;
    Size size;
    Vec2 offset;
    // Relative to the body's node. The probe reaches 1 to each side, so against a half width of 10
    // it overlaps at 9 (8 to 10) and misses at 12 (11 to 13).
    Vec2 probe;  // where a 2 x 2 probe box sits
    bool overlaps;
};

// The body under test sits at (0, 0) in a parent at (300, 300); the probe is placed relative to it.
TEST_F(PhysicsTest, TheBoxFollowsTheNodesWorldTransform) {
    // Turned by 45 degrees, this box has a surrounding box of half width 10 * (cos 45 + sin 45),
    // about 14.14. A probe at 13 (12 to 14) therefore overlaps and one at 16 (15 to 17) does not.
    const Size s20(20, 20);
    const Placement cases[] = {
        {"plain, inside", 1, 1, 0, 1, 1, 0, s20, {}, {9, 0}, true},
        {"plain, outside", 1, 1, 0, 1, 1, 0, s20, {}, {12, 0}, false},
        {"node scale 2 reaches further", 1, 1, 0, 2, 2, 0, s20, {}, {19, 0}, true},
        {"node scale 2, beyond", 1, 1, 0, 2, 2, 0, s20, {}, {22, 0}, false},
        {"node scale 0.5 shrinks", 1, 1, 0, 0.5f, 0.5f, 0, s20, {}, {7, 0}, false},
        {"negative scale keeps the size", 1, 1, 0, -2, -2, 0, s20, {}, {19, 0}, true},
        {"negative scale on the far side", 1, 1, 0, -2, 1, 0, s20, {}, {-19, 0}, true},
        {"parent scale counts", 2, 2, 0, 1, 1, 0, s20, {}, {19, 0}, true},
        {"parent and node scales multiply", 0.5f, 0.5f, 0, 2, 2, 0, s20, {}, {12, 0}, false},
        {"scale 0 covers nothing", 1, 1, 0, 0, 0, 0, s20, {}, {0, 0}, false},
        {"offset below", 1, 1, 0, 1, 1, 0, s20, {0, -25}, {0, -25}, true},
        {"offset leaves the anchor", 1, 1, 0, 1, 1, 0, s20, {0, -25}, {0, 0}, false},
        {"offset scales with the node", 1, 1, 0, 2, 2, 0, s20, {0, -25}, {0, -50}, true},
        {"scaled offset no longer at -25", 1, 1, 0, 2, 2, 0, s20, {0, -25}, {0, -12}, false},
        {"negative y scale turns the offset up", 1, 1, 0, 1, -1, 0, s20, {0, -25}, {0, 25}, true},
        {"... and not down", 1, 1, 0, 1, -1, 0, s20, {0, -25}, {0, -25}, false},
        {"a rotated box tests as the box around it", 1, 1, 0, 1, 1, 45, s20, {}, {13, 0}, true},
        {"unrotated it does not reach", 1, 1, 0, 1, 1, 0, s20, {}, {13, 0}, false},
        {"beyond the box around it", 1, 1, 0, 1, 1, 45, s20, {}, {16, 0}, false},
        {"a quarter turn stands a flat box up", 1, 1, 0, 1, 1, 90, Size(40, 10), {}, {0, 15}, true},
        {"flat box unturned", 1, 1, 0, 1, 1, 0, Size(40, 10), {}, {0, 15}, false},
        {"a quarter turn swings the offset (clockwise)", 1, 1, 0, 1, 1, 90, s20, {30, 0}, {0, -30}, true},
        {"parent rotation counts", 1, 1, 90, 1, 1, 0, s20, {30, 0}, {0, -30}, true},
        {"scaled parent, rotated node", 2, 2, 0, 1, 1, 45, s20, {}, {27, 0}, true},
    };
    const Vec2 origin(300, 300);
    for (const Placement& c : cases) {
        // The listener holds a reference to this vector, so it is emptied in place between rows.
        contacts.clear();
        Node* parent = Node::create();
        parent->setPosition(origin);
        parent->setScale(c.parentScaleX, c.parentScaleY);
        parent->setRotation(c.parentRotation);
        scene->addChild(parent);
        Node* body = boxNode(parent, "body", Vec2(0, 0), c.size, 1, 1, c.offset);
        // Scale and rotation are set after the body is attached, so the box must follow the
        // transform the node has when the frame runs, not the one it had at attachment.
        body->setScale(c.scaleX, c.scaleY);
        body->setRotation(c.rotation);
        // Added to the scene and not to the parent, so the row's scales and rotations leave the
        // probe's own size alone.
        box("probe", origin + c.probe, Size(2, 2));
        frames(1);
        // A non-fatal check: a failing row is named by its text and the remaining rows still run.
        EXPECT_EQ(contacts.size(), c.overlaps ? 1u : 0u) << c.what;
        scene->removeAllChildren();
        frames(1);
    }
}

// With the anchor ignored for positioning, (200, 200) is the node's corner, and the anchor lies at
// 200 + 0.5 * 100 = 250 and 200 + 0.5 * 60 = 230. Otherwise the anchor itself sits at (200, 200),
// whatever its value.
TEST_F(PhysicsTest, TheBoxCentresOnTheAnchorPoint) {
    struct Case { const char* what; Vec2 anchor; bool ignoreAnchor; Vec2 probe; bool overlaps; };
    // A 100 x 60 node at (200, 200) with a 10 x 10 body.
    const Case cases[] = {
        {"centred anchor", {0.5f, 0.5f}, false, {200, 200}, true},
        {"bottom-left anchor", {0, 0}, false, {200, 200}, true},
        {"the content centre is not the anchor", {0, 0}, false, {250, 230}, false},
        {"layer-style placement: position is the corner, the box is at the anchor", {0.5f, 0.5f}, true,
         {250, 230}, true},
    };
    for (const Case& c : cases) {
        contacts.clear();
        Node* n = Node::create();
        n->setContentSize(Size(100, 60));
        n->setAnchorPoint(c.anchor);
        n->setIgnoreAnchorPointForPosition(c.ignoreAnchor);
        n->setPosition(200, 200);
        PhysicsBody* body = PhysicsBody::createBox(Size(10, 10));
        body->setCategoryBitmask(1);
        // Matches the category and contact test masks that box() gives the probe by default, so
        // the pair can be reported.
        body->setContactTestBitmask(1);
        n->setName("node");
        n->setPhysicsBody(body);
        scene->addChild(n);
        box("probe", c.probe, Size(2, 2));
        frames(1);
        EXPECT_EQ(contacts.size(), c.overlaps ? 1u : 0u) << c.what;
        scene->removeAllChildren();
        frames(1);
    }
}

}  // namespace
}  // namespace physicstest
