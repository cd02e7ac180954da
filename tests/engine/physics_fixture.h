#pragma once
// Shared set-up for the physics tests: a running scene with a world, a recording contact
// listener, and box bodies on plain nodes (content size 0, so the box centres on the position).
#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <vector>
#include "core_fixture.h"
#include "engine/Physics.h"

namespace physicstest {

using namespace engine;

struct Contact {
    std::string a, b;      // node names, A the older body
    unsigned long frame;   // 1-based number of the frame that reported it
    bool operator==(const Contact& o) const { return a == o.a && b == o.b && frame == o.frame; }
};

inline std::ostream& operator<<(std::ostream& os, const Contact& c) {
    return os << "{" << c.a << ", " << c.b << ", frame " << c.frame << "}";
}

inline std::string nameOf(const PhysicsShape* shape) {
    Node* node = shape && shape->getBody() ? shape->getBody()->getNode() : nullptr;
    return node ? node->getName() : "?";
}

class PhysicsTest : public ::testing::Test {
protected:
    void SetUp() override {
        coretest::resetEngine();
        scene = Scene::createWithPhysics();
        ASSERT_NE(scene, nullptr);
        ASSERT_NE(scene->getPhysicsWorld(), nullptr);
        Director::getInstance().runWithScene(scene);
        listener = record(scene, contacts);
    }
    void TearDown() override {
        coretest::resetEngine();
        EXPECT_TRUE(log.assertions().empty()) << "unexpected assertion: " << log.assertions().front();
    }

    /// A listener on the scene's world that appends every contact that begins.
    static PhysicsContactListener* record(Scene* s, std::vector<Contact>& out) {
        PhysicsContactListener* l = PhysicsContactListener::create();
        l->onContactBegin = [&out](PhysicsContact& c) {
            out.push_back({nameOf(c.getShapeA()), nameOf(c.getShapeB()),
                           Director::getInstance().getTotalFrames() + 1});
            return true;
        };
        s->getPhysicsWorld()->addContactListener(l);
        return l;
    }

    /// A node with a box body under the parent (the scene by default).
    static Node* boxNode(Node* parent, const std::string& name, Vec2 position, Size size, uint32_t category,
                         uint32_t contactTest, Vec2 offset = Vec2::ZERO) {
        Node* n = Node::create();
        n->setName(name);
        n->setPosition(position);
        PhysicsBody* body = PhysicsBody::createBox(size, PhysicsMaterial(10, 1.2f, 5), offset);
        body->setCategoryBitmask(category);
        body->setCollisionBitmask(0);
        body->setContactTestBitmask(contactTest);
        n->setPhysicsBody(body);
        parent->addChild(n);
        return n;
    }
    Node* box(const std::string& name, Vec2 position, Size size = Size(20, 20), uint32_t category = 1,
              uint32_t contactTest = 1, Vec2 offset = Vec2::ZERO) {
        return boxNode(scene, name, position, size, category, contactTest, offset);
    }

    void frames(int n) {
        for (int i = 0; i < n; ++i) Director::getInstance().mainLoop();
    }
    unsigned long frameNow() const { return Director::getInstance().getTotalFrames(); }

    LogCapture log;
    Scene* scene = nullptr;
    PhysicsContactListener* listener = nullptr;
    std::vector<Contact> contacts;
};

}  // namespace physicstest
