// Bodies and the frame: contacts come in the frame that made the overlap, only for running nodes,
// and a callback may remove nodes and bodies without anything touching them afterwards.
#include "physics_fixture.h"

namespace physicstest {
namespace {

// Each test sets up overlapping boxes, advances the director with frames(), and compares the
// recorded contacts, frame numbers included, with the exact list expected. Inside a callback the
// running frame is not yet counted, hence the + 1 there, while after frames() returns, frameNow()
// is the number of the frame just finished. Some tests swap the recording callback for one that
// also changes the scene in the middle of the step. Others move nodes between parents, scenes and
// bodies from outside, between frames. Nodes or bodies that must outlive their owner are retained
// first and released once something else holds them or the checks are done.
TEST_F(PhysicsTest, RemovingANodeInsideTheCallbackDropsItsLaterContacts) {
    Node* girl = box("girl", Vec2(0, 0), Size(20, 20), 1, 2);
    box("flower1", Vec2(5, 0), Size(20, 20), 2, 1);
    box("flower2", Vec2(-5, 0), Size(20, 20), 2, 1);
    PhysicsBody* girlBody = girl->getPhysicsBody();
    // Keeps the body alive after its node dies, so the checks below can read it. The count of 1
    // later shows that this is the only reference left.
    girlBody->retain();
    listener->onContactBegin = [&](PhysicsContact& c) {
        // The names are read through shape, body and node, so the entry is made before the removal
        // below.
        contacts.push_back({nameOf(c.getShapeA()), nameOf(c.getShapeB()), frameNow() + 1});
        // Shape A belongs to the older body, and the girl was created first.
        c.getShapeA()->getBody()->getNode()->removeFromParent();  // the girl
        return true;
    };
    frames(1);
    EXPECT_EQ(contacts, (std::vector<Contact>{{"girl", "flower1", 1}})) << "flower2's contact is dropped";
    EXPECT_EQ(girlBody->getNode(), nullptr) << "the girl died at the end of the frame; her body has no node";
    EXPECT_EQ(girlBody->getReferenceCount(), 1u);
    // The flowers still overlap each other, but with category 2 and contact test 1 their masks do
    // not match, so nothing more is reported.
    frames(3);
    EXPECT_EQ(contacts.size(), 1u);
    girlBody->release();
}

// All three flowers overlap the girl in the same step. The first contact disposes of each flower
// in a different way, and the contacts still waiting for flower2 and flower3 must not be
// delivered.
TEST_F(PhysicsTest, RemovingTheOtherNodeOrClearingABodyInsideTheCallback) {
    box("girl", Vec2(0, 0), Size(20, 20), 1, 2);
    Node* flower1 = box("flower1", Vec2(5, 0), Size(20, 20), 2, 1);
    Node* flower2 = box("flower2", Vec2(-5, 0), Size(20, 20), 2, 1);
    Node* flower3 = box("flower3", Vec2(0, 5), Size(20, 20), 2, 1);
    listener->onContactBegin = [&](PhysicsContact& c) {
        contacts.push_back({nameOf(c.getShapeA()), nameOf(c.getShapeB()), frameNow() + 1});
        if (c.getShapeB()->getBody()->getNode() == flower1) {
            flower1->removeFromParent();
            flower2->setPhysicsBody(nullptr);                          // freed once the step lets go
            flower3->getParent()->removeChild(flower3, false);        // removed without cleanup
        }
        return true;
    };
    frames(1);
    EXPECT_EQ(contacts, (std::vector<Contact>{{"girl", "flower1", 1}}));
    EXPECT_EQ(flower2->getPhysicsBody(), nullptr);
    frames(3);
    EXPECT_EQ(contacts.size(), 1u);
    // The girl and flower2 remain: flower2 lost its body but stayed in the scene.
    EXPECT_EQ(scene->getChildrenCount(), 2u);
}

TEST_F(PhysicsTest, ANodeThatLeavesAndComesBackBeginsAgain) {
    box("a", Vec2(0, 0));
    Node* b = box("b", Vec2(5, 0));
    frames(1);
    // Removal gives up the parent's reference, so this one carries the node through the two frames
    // it spends outside the scene.
    b->retain();
    b->removeFromParent();
    frames(2);
    scene->addChild(b);
    // Released only after addChild, when the parent owns the node again.
    b->release();
    frames(1);
    // Frame 1 has the first overlap, frames 2 and 3 pass without b, and the return counts as a new
    // beginning in frame 4.
    EXPECT_EQ(contacts, (std::vector<Contact>{{"a", "b", 1}, {"a", "b", 4}}));
}

TEST_F(PhysicsTest, ABodyBelongsToOneNode) {
    Node* a = box("a", Vec2(0, 0));
    Node* b = Node::create();
    b->setName("b");
    b->setPosition(500, 500);
    scene->addChild(b);
    Node* c = box("c", Vec2(505, 500));
    PhysicsBody* body = a->getPhysicsBody();
    // Handing over a body that already has an owner takes it away from that owner, so a is left
    // without one.
    b->setPhysicsBody(body);
    EXPECT_EQ(a->getPhysicsBody(), nullptr);
    EXPECT_EQ(b->getPhysicsBody(), body);
    EXPECT_EQ(body->getNode(), b);
    frames(1);
    // At a's place (0, 0) the body would touch nothing; at b's (500, 500) it overlaps c. It is
    // listed first because it was created before c's body.
    EXPECT_EQ(contacts, (std::vector<Contact>{{"b", "c", 1}})) << "the body follows its new node";
    c->setPhysicsBody(c->getPhysicsBody());  // the same body again changes nothing
    EXPECT_NE(c->getPhysicsBody(), nullptr);
}

TEST_F(PhysicsTest, AContactComesInTheFrameThatMadeTheOverlap) {
    enum class Mover { Action, Timer, Update };
    for (Mover mover : {Mover::Action, Mover::Timer, Mover::Update}) {
        contacts.clear();
        scene->removeAllChildren();
        // Lets a frame pass without the previous mover's boxes before new ones are added.
        frames(1);
        box("still", Vec2(0, 0));
        Node* moving = box("moving", Vec2(100, 0));
        const unsigned long start = frameNow();
        if (mover == Mover::Action) moving->runAction(MoveTo::create(0.5f, Vec2(0, 0)));
        if (mover == Mover::Timer)
            moving->schedule([moving](float) { moving->setPositionX(moving->getPositionX() - 7); }, "walk", 0.05f);
        if (mover == Mover::Update)
            moving->schedule([moving](float) { moving->setPositionX(moving->getPositionX() - 2); }, "walk");
        unsigned long overlapFrame = 0;
        for (int i = 0; i < 60 && !overlapFrame; ++i) {
            frames(1);
            // Two boxes 20 wide overlap once their centres are less than 20 apart. The Update
            // mover lands exactly on 20 after 40 steps of 2 and on 18 after 41, so the test also
            // requires that boxes merely sharing an edge begin no contact.
            if (moving->getPositionX() < 20) overlapFrame = frameNow();
        }
        ASSERT_NE(overlapFrame, 0u) << "mover " << int(mover);
        ASSERT_GT(overlapFrame, start + 1) << "the boxes start apart";
        // Fatal, because the next line reads the first entry.
        ASSERT_EQ(contacts.size(), 1u) << "mover " << int(mover);
        EXPECT_EQ(contacts[0].frame, overlapFrame) << "mover " << int(mover);
    }
}

TEST_F(PhysicsTest, ContactsAfterActionsAndBeforeDrawing) {
    std::vector<std::string> trace;
    Director::getInstance().setDrawHook([&](Scene*) { trace.push_back("draw"); });
    listener->onContactBegin = [&](PhysicsContact&) {
        trace.push_back("contact");
        return true;
    };
    box("a", Vec2(0, 0));
    Node* b = box("b", Vec2(100, 0));
    b->schedule([&](float) { trace.push_back("timer"); }, "t");
    // At 60 frames a second the delay of one and a half frames outlasts frame 1 and ends within
    // frame 2, where the call moves b onto a.
    b->runAction(Sequence::create({DelayTime::create(1.5f / 60), CallFunc::create([&] {
                                       trace.push_back("action");
                                       b->setPositionX(5);
                                   })}));
    frames(2);
    // The first frame has only the timer and the drawing. The second shows the whole order:
    // timers, actions, contacts, drawing.
    EXPECT_EQ(trace, (std::vector<std::string>{"timer", "draw", "timer", "action", "contact", "draw"}));
}

TEST_F(PhysicsTest, NodesThatAreNotRunningReportNothing) {
    // A scene with a world that is built but not shown.
    std::vector<Contact> unshown;
    Scene* other = Scene::createWithPhysics();
    // The director never shows this scene, so the test's own reference keeps it alive over the
    // frames; the same goes for the loose node below.
    other->retain();
    record(other, unshown);
    boxNode(other, "x", Vec2(0, 0), Size(20, 20), 1, 1);
    boxNode(other, "y", Vec2(5, 0), Size(20, 20), 1, 1);
    // Bodies on a subtree that is not in the running scene.
    Node* loose = Node::create();
    loose->retain();
    boxNode(loose, "p", Vec2(0, 0), Size(20, 20), 1, 1);
    boxNode(loose, "q", Vec2(5, 0), Size(20, 20), 1, 1);
    frames(3);
    EXPECT_TRUE(unshown.empty());
    EXPECT_TRUE(contacts.empty());
    // Once the loose subtree joins the running scene, its bodies take part.
    scene->addChild(loose);
    frames(1);
    // Three frames passed while the nodes were loose, so the first one with them in the scene is
    // frame 4.
    EXPECT_EQ(contacts, (std::vector<Contact>{{"p", "q", 4}}));
    loose->release();
    other->release();
}

TEST_F(PhysicsTest, BothScenesOfAFadeStepAndTheOldOneStopsAtTheEnd) {
    box("old1", Vec2(0, 0));
    Node* mover = box("old2", Vec2(100, 0));
    Scene* next = Scene::createWithPhysics();
    std::vector<Contact> incoming;
    record(next, incoming);
    boxNode(next, "new1", Vec2(0, 0), Size(20, 20), 1, 1);
    boxNode(next, "new2", Vec2(5, 0), Size(20, 20), 1, 1);
    Director::getInstance().replaceSceneWithFade(next, 0.5f, Color3B::WHITE);
    frames(1);
    EXPECT_EQ(incoming, (std::vector<Contact>{{"new1", "new2", 1}})) << "the incoming scene runs from the start";
    // The old scene's pair is brought together only after the fade has begun, so its contact
    // proves that the outgoing world is still stepping.
    mover->setPositionX(5);
    frames(1);
    EXPECT_EQ(contacts, (std::vector<Contact>{{"old1", "old2", 2}})) << "the old scene runs until the end";
    // Together with the two frames before, this is 32 frames, just over the half second of the
    // fade at 60 a second.
    frames(30);
    ASSERT_EQ(Director::getInstance().getRunningScene(), next);
    frames(2);
    // Both counts stay at one: contacts that last are not reported again, and the end of the fade
    // does not make the incoming scene begin its contacts anew.
    EXPECT_EQ(contacts.size(), 1u);
    EXPECT_EQ(incoming.size(), 1u);
}

// The scene and its world are made before the reset and shown after it, so the world must not
// depend on director state that the reset threw away. The extra reference carries the scene
// across.
TEST_F(PhysicsTest, AWorldSceneStepsAfterTheDirectorWasReset) {
    Scene* kept = Scene::createWithPhysics();
    kept->retain();
    coretest::resetEngine();
    std::vector<Contact> seen;
    record(kept, seen);
    boxNode(kept, "a", Vec2(0, 0), Size(20, 20), 1, 1);
    boxNode(kept, "b", Vec2(5, 0), Size(20, 20), 1, 1);
    Director::getInstance().runWithScene(kept);
    // The director holds the running scene by now, so the test can let go.
    kept->release();
    frames(1);
    EXPECT_EQ(seen, (std::vector<Contact>{{"a", "b", 1}}));
}

}  // namespace
}  // namespace physicstest
