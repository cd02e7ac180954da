// Contact-begin: once per start of overlap, the bitmask rule, report order and listeners.
#include "physics_fixture.h"

namespace physicstest {
namespace {

// Checks when the physics world reports a contact-begin, in what order and to which listeners.
// Tests place boxes, step frames and compare the recorded contacts, which hold two names and a
// step number. A pair is reported when it becomes a matching overlap and again only after it has
// stopped being one. Body creation order decides which side is A and how the contacts of one step
// are sorted. Later tests put their own listeners on the world and follow how long it keeps them.
TEST_F(PhysicsTest, BeginsOncePerStartOfOverlap) {
    box("a", Vec2(0, 0));
    Node* b = box("b", Vec2(100, 0));
    // The boxes are 20 wide: they overlap while |x| < 20; at exactly 20 they only touch.
    struct Step { float x; size_t begun; const char* what; };
    // Going from 15 through 10 to -5 never separates the boxes, so the count stays at 1. At 30
    // they part; at 20 they touch without overlapping; at 19 the second contact begins.
    const Step steps[] = {
        {100, 0, "apart"},        {15, 1, "overlap begins"},     {10, 1, "still overlapping"},
        {-5, 1, "passing through"}, {30, 1, "separated"},        {20, 1, "edges touch"},
        {19, 2, "overlaps again"}, {19, 2, "stays"},             {40, 2, "apart"},
        {0, 3, "and again"},
    };
    for (const Step& s : steps) {
        b->setPositionX(s.x);
        frames(1);
        EXPECT_EQ(contacts.size(), s.begun) << s.what << " at x " << s.x;
    }
    // A stays the older body even while b is on its left.
    for (const Contact& c : contacts) {
        EXPECT_EQ(c.a, "a");
        EXPECT_EQ(c.b, "b");
    }
}

TEST_F(PhysicsTest, BeginsAlreadyOverlappingAtTheFirstStep) {
    box("a", Vec2(0, 0));
    box("b", Vec2(5, 5));
    frames(1);
    EXPECT_EQ(contacts, (std::vector<Contact>{{"a", "b", 1}}));
    frames(5);
    EXPECT_EQ(contacts.size(), 1u);
}

TEST_F(PhysicsTest, BothBodiesMustTestTheOtherOnesCategory) {
    struct Case { uint32_t catA, testA, catB, testB; bool reported; const char* what; };
    // Each body's test mask must share a bit with the other's category. For {3, 1, 1, 2}, 1 & 1 is
    // 1 and 2 & 3 is 2, so it reports. For {1, 2, 4, 1}, 2 & 4 is 0, so one side fails and nothing
    // is reported.
    const Case cases[] = {
        {1, 2, 2, 1, true, "girl and flower"},
        {1, 6, 4, 1, true, "girl and goal"},
        {1, 6, 2, 1, true, "girl and wolf"},
        {2, 1, 4, 1, false, "wolf and goal: neither tests the other"},
        {1, 2, 2, 0, false, "B tests nothing"},
        {1, 0, 2, 1, false, "A tests nothing"},
        {1, 2, 4, 1, false, "A does not test B's category"},
        {1, 2, 2, 4, false, "B does not test A's category"},
        {3, 1, 1, 2, true, "one shared bit each way is enough"},
        {0xffffffffu, 0, 0xffffffffu, 0, false, "defaults of a body report nothing"},
    };
    for (const Case& c : cases) {
        for (bool older : {true, false}) {  // the rule holds whichever body is older
            contacts.clear();
            Node* first = older ? box("A", Vec2(0, 0), Size(20, 20), c.catA, c.testA)
                                : box("B", Vec2(5, 0), Size(20, 20), c.catB, c.testB);
            Node* second = older ? box("B", Vec2(5, 0), Size(20, 20), c.catB, c.testB)
                                 : box("A", Vec2(0, 0), Size(20, 20), c.catA, c.testA);
            frames(1);
            EXPECT_EQ(contacts.size(), c.reported ? 1u : 0u) << c.what << (older ? "" : " (B older)");
            first->removeFromParent();
            second->removeFromParent();
            // This step runs without the two boxes, so the next round starts with no pair left
            // over.
            frames(1);
        }
    }
}

TEST_F(PhysicsTest, DefaultMasksAndBodySettings) {
    PhysicsBody* body = PhysicsBody::createBox(Size(-20, 25), PhysicsMaterial(10, 1.2f, 5), Vec2(0, -30));
    EXPECT_EQ(body->getCategoryBitmask(), 0xffffffffu);
    EXPECT_EQ(body->getCollisionBitmask(), 0xffffffffu);
    EXPECT_EQ(body->getContactTestBitmask(), 0u);
    EXPECT_EQ(body->getShape()->getBody(), body);
    EXPECT_EQ(body->getShape()->getSize(), Size(20, 25)) << "a negative size counts as its magnitude";
    EXPECT_EQ(body->getShape()->getOffset(), Vec2(0, -30));
    // The restitution is kept as given, even above 1.
    EXPECT_FLOAT_EQ(body->getShape()->getMaterial().restitution, 1.2f);
    // A body has no node until one takes it through setPhysicsBody.
    EXPECT_EQ(body->getNode(), nullptr);
    body->setDynamic(true);
    body->setMass(50);
    body->setRotationEnable(false);
    body->setVelocityLimit(300);
    EXPECT_TRUE(body->isDynamic());
    EXPECT_EQ(body->getMass(), 50);
    EXPECT_FALSE(body->isRotationEnabled());
    EXPECT_EQ(body->getVelocityLimit(), 300);
}

TEST_F(PhysicsTest, MasksThatStartToMatchWhileOverlappingBegin) {
    Node* a = box("a", Vec2(0, 0), Size(20, 20), 1, 0);
    box("b", Vec2(5, 0), Size(20, 20), 2, 1);
    frames(3);
    EXPECT_TRUE(contacts.empty());
    // The new mask matches b's category of 2. Neither box moves, so the begin comes from the mask
    // alone, and the 4 below is the step after three silent ones.
    a->getPhysicsBody()->setContactTestBitmask(2);
    frames(1);
    EXPECT_EQ(contacts, (std::vector<Contact>{{"a", "b", 4}}));
    a->getPhysicsBody()->setContactTestBitmask(0);  // no longer reportable: the pair resets
    // The world has to take a step with the mask at 0. Without it the mask would be back at 2
    // before anything looked, and no second contact would begin.
    frames(1);
    a->getPhysicsBody()->setContactTestBitmask(2);
    frames(1);
    EXPECT_EQ(contacts.size(), 2u);
}

TEST_F(PhysicsTest, ContactsOfOneStepComeInOrderOfBodyCreation) {
    // Bodies made in the order 1, 2, 3 but attached and added in reverse: creation order decides.
    std::vector<PhysicsBody*> bodies;
    for (int i = 0; i < 3; ++i) {
        bodies.push_back(PhysicsBody::createBox(Size(20, 20)));
        bodies.back()->setCategoryBitmask(1);
        bodies.back()->setContactTestBitmask(1);
    }
    for (int i = 2; i >= 0; --i) {
        Node* n = Node::create();
        n->setName("n" + std::to_string(i + 1));
        // At x 0, 1 and 2 the 20-wide boxes all overlap, so one step yields all three pairs,
        // sorted by the older body and then by the younger.
        n->setPosition(float(i), 0);
        n->setPhysicsBody(bodies[size_t(i)]);
        scene->addChild(n);
    }
    frames(1);
    EXPECT_EQ(contacts, (std::vector<Contact>{{"n1", "n2", 1}, {"n1", "n3", 1}, {"n2", "n3", 1}}));
}

TEST_F(PhysicsTest, EveryListenerInOrderAndRemovalDuringAStep) {
    std::vector<std::string> trace;
    PhysicsWorld* world = scene->getPhysicsWorld();
    // The fixture's own listener would otherwise record these contacts too.
    world->removeContactListener(listener);
    PhysicsContactListener* second = PhysicsContactListener::create();
    PhysicsContactListener* first = PhysicsContactListener::create();
    // Both listeners are taken off the world and added again below, so the test holds its own
    // references across the frames.
    first->retain();
    second->retain();
    int postSolves = 0;
    first->onContactBegin = [&](PhysicsContact& c) {
        trace.push_back("first " + nameOf(c.getShapeA()) + nameOf(c.getShapeB()));
        world->removeContactListener(second);  // takes effect at once
        return false;                          // the pair still counts as overlapping
    };
    first->onContactPostSolve = [&](PhysicsContact&) { ++postSolves; };
    second->onContactBegin = [&](PhysicsContact& c) {
        trace.push_back("second " + nameOf(c.getShapeA()) + nameOf(c.getShapeB()));
        return true;
    };
    world->addContactListener(first);
    world->addContactListener(second);
    world->addContactListener(first);  // once only
    box("a", Vec2(0, 0));
    box("b", Vec2(5, 0));
    box("c", Vec2(10, 0));
    frames(3);
    // Three lines show three things: second was removed before its turn even for the first pair,
    // adding first twice did not double its calls, and returning false did not make the pairs
    // begin again in later frames.
    EXPECT_EQ(trace, (std::vector<std::string>{"first ab", "first ac", "first bc"}));
    EXPECT_EQ(postSolves, 0) << "overlap detection has no solver step";

    trace.clear();
    // first leaves and comes back behind second, so the trace below shows that calls follow the
    // order of adding. second is heard this time because it runs before first removes it.
    world->removeContactListener(first);
    world->addContactListener(second);
    world->addContactListener(first);
    // Clears the old boxes, which would also overlap d and e and add more contacts.
    scene->removeAllChildren();
    box("d", Vec2(0, 0));
    box("e", Vec2(1, 0));
    frames(1);
    EXPECT_EQ(trace, (std::vector<std::string>{"second de", "first de"}));
    first->release();
    second->release();
}

TEST_F(PhysicsTest, ListenersGoWithTheirScene) {
    PhysicsContactListener* held = PhysicsContactListener::create();
    // Our own reference lets the count still be read after the world has let go.
    held->retain();
    Scene* next = Scene::createWithPhysics();
    next->getPhysicsWorld()->addContactListener(held);
    EXPECT_EQ(held->getReferenceCount(), 3u);  // ours, the pool's, the world's
    Director::getInstance().replaceScene(next);
    frames(1);
    EXPECT_EQ(held->getReferenceCount(), 2u) << "the pool let go; the world of the running scene holds it";
    Director::getInstance().replaceScene(Scene::create());
    // Once the replaced scene is gone, its world must have dropped the listener, leaving only our
    // reference.
    frames(2);
    EXPECT_EQ(held->getReferenceCount(), 1u) << "the world ended with its scene";
    held->release();
}

TEST_F(PhysicsTest, WorldSettingsAreStored) {
    PhysicsWorld* world = scene->getPhysicsWorld();
    EXPECT_EQ(world->getScene(), scene);
    world->setGravity(Vec2(0, 0));
    world->setSpeed(1);
    EXPECT_EQ(world->getGravity(), Vec2(0, 0));
    EXPECT_EQ(world->getSpeed(), 1);
    EXPECT_EQ(Scene::create()->getPhysicsWorld(), nullptr) << "a plain scene has no world";
    world->setSpeed(0);  // detection does not depend on the speed
    box("a", Vec2(0, 0));
    box("b", Vec2(5, 0));
    frames(1);
    EXPECT_EQ(contacts.size(), 1u);
}

}  // namespace
}  // namespace physicstest
