#pragma once
// Physics: overlap detection only. Bodies are boxes that follow their nodes; the world reports
// when two boxes start to overlap. Nothing is ever pushed, moved or solved.
//
// Contracts:
// - A body belongs to at most one node (Node::setPhysicsBody) and is part of the world of the
//   scene that node is under (Scene::createWithPhysics). Only bodies of running nodes take part;
//   visibility and opacity do not matter.
// - The box: a rectangle of the body's size, centred on the node's anchor point plus the offset,
//   both in the node's local units. It is taken through the node's full world transform (scale of
//   the node and its ancestors, negative scale included, rotation), and the world box is the
//   axis-aligned bounding box of the result. So a rotated body tests as the box around it.
// - Two boxes overlap when the overlap has a positive area: boxes that only touch along an edge,
//   and boxes of zero size, never do.
// - The world steps once a frame, after actions (frame order: input, timers and updates, actions,
//   physics, draw, release pool), so a node moved into overlap by an action, a timer or an update
//   in frame N reports its contact in frame N.
// - A contact begins when two bodies overlap in a step and did not in the previous one, and
//   (categoryA & contactTestB) != 0 and (categoryB & contactTestA) != 0. It is reported once per
//   start of overlap: a pair that stays overlapping is silent, a pair that separates (or stops
//   taking part) and overlaps again begins again.
// - Contacts that begin in one step are reported in order of body creation: A is the older body,
//   pairs in order of A then B. Each contact goes to every listener of the world in the order the
//   listeners were added.
// - A callback may remove nodes, change or clear bodies, run actions: a contact whose body has
//   left its node, or whose node stopped running, earlier in the same step is not reported.
//   A body outlives its node only through references someone else holds; it then has no node.
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>
#include "engine/Ref.h"
#include "engine/Types.h"

namespace engine {

class Node;
class Scene;
class PhysicsBody;

/// Material of a shape. Stored for the game; overlap detection does not use it.
struct PhysicsMaterial {
    float density = 0;
    float restitution = 0;
    float friction = 0;
    constexpr PhysicsMaterial() = default;
    constexpr PhysicsMaterial(float d, float r, float f) : density(d), restitution(r), friction(f) {}
};

/// The box of a body. Owned by its body and valid as long as the body.
class PhysicsShape {
public:
    PhysicsShape(const PhysicsShape&) = delete;
    PhysicsShape& operator=(const PhysicsShape&) = delete;
    PhysicsBody* getBody() const { return _body; }
    /// Width and height in the node's local units.
    const Size& getSize() const { return _size; }
    /// Offset of the box centre from the node's anchor point, in the node's local units.
    const Vec2& getOffset() const { return _offset; }
    const PhysicsMaterial& getMaterial() const { return _material; }

private:
    friend class PhysicsBody;
    PhysicsShape() = default;
    PhysicsBody* _body = nullptr;
    Size _size;
    Vec2 _offset;
    PhysicsMaterial _material;
};

class PhysicsBody : public Ref {
public:
    /// A box body of the size (negative sizes count as their magnitude), with an optional offset.
    static PhysicsBody* createBox(const Size& size, const PhysicsMaterial& material = PhysicsMaterial(),
                                  const Vec2& offset = Vec2::ZERO);
    ~PhysicsBody() override;

    PhysicsShape* getShape() { return &_shape; }
    const PhysicsShape* getShape() const { return &_shape; }
    /// The node the body is attached to, or null.
    Node* getNode() const { return _node; }

    /// Which categories this body is in. Default: all bits.
    void setCategoryBitmask(uint32_t mask) { _category = mask; }
    uint32_t getCategoryBitmask() const { return _category; }
    /// Which categories would push this body. Stored (default all bits); nothing is pushed here.
    void setCollisionBitmask(uint32_t mask) { _collision = mask; }
    uint32_t getCollisionBitmask() const { return _collision; }
    /// Which categories this body reports contacts with. Default 0: no contacts.
    void setContactTestBitmask(uint32_t mask) { _contactTest = mask; }
    uint32_t getContactTestBitmask() const { return _contactTest; }

    /// Stored for the game; bodies take part in overlap detection whatever these say.
    void setDynamic(bool dynamic) { _dynamic = dynamic; }
    bool isDynamic() const { return _dynamic; }
    void setMass(float mass) { _mass = mass; }
    float getMass() const { return _mass; }
    void setRotationEnable(bool enable) { _rotationEnabled = enable; }
    bool isRotationEnabled() const { return _rotationEnabled; }
    void setVelocityLimit(float limit) { _velocityLimit = limit; }
    float getVelocityLimit() const { return _velocityLimit; }

    /// Creation number: orders the bodies of a step (older first).
    uint64_t getSerial() const { return _serial; }

private:
    friend class Node;
    PhysicsBody() = default;
    void init(const Size& size, const PhysicsMaterial& material, const Vec2& offset);

    PhysicsShape _shape;
    Node* _node = nullptr;
    uint64_t _serial = 0;
    uint32_t _category = 0xffffffffu;
    uint32_t _collision = 0xffffffffu;
    uint32_t _contactTest = 0;
    bool _dynamic = true;
    float _mass = 1;
    bool _rotationEnabled = true;
    float _velocityLimit = 0;
};

/// Two shapes that began to overlap. Valid only during the callback.
class PhysicsContact {
public:
    PhysicsContact(PhysicsShape* a, PhysicsShape* b) : _a(a), _b(b) {}
    /// A belongs to the older body.
    PhysicsShape* getShapeA() const { return _a; }
    PhysicsShape* getShapeB() const { return _b; }

private:
    PhysicsShape* _a;
    PhysicsShape* _b;
};

/// Receives the contacts of one world.
class PhysicsContactListener : public Ref {
public:
    static PhysicsContactListener* create();
    /// Called when a contact begins. The result is for the solver, which overlap detection does
    /// not run: the pair counts as overlapping either way.
    std::function<bool(PhysicsContact&)> onContactBegin;
    /// Never called: there is no solver step.
    std::function<void(PhysicsContact&)> onContactPostSolve;

private:
    friend class PhysicsWorld;
    PhysicsContactListener() = default;
    bool _removed = false;
};

/// The physics world of one scene, owned by it and gone with it.
class PhysicsWorld {
public:
    explicit PhysicsWorld(Scene* scene) : _scene(scene) {}
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    Scene* getScene() const { return _scene; }
    /// Stored (default (0, -98)); no body falls in overlap-only mode.
    void setGravity(const Vec2& gravity) { _gravity = gravity; }
    const Vec2& getGravity() const { return _gravity; }
    /// Stored (default 1); overlap detection runs every step whatever the speed.
    void setSpeed(float speed) { _speed = speed; }
    float getSpeed() const { return _speed; }

    /// The listener is retained and receives this world's contacts until removed or the world
    /// ends. Adding a listener twice adds it once. A listener removed during a step receives
    /// nothing more.
    void addContactListener(PhysicsContactListener* listener);
    void removeContactListener(PhysicsContactListener* listener);
    void removeAllContactListeners();

    /// One step: read the boxes of the running nodes and report the contacts that begin. The
    /// Director calls it once a frame for each running scene with a world.
    void step(float dt);

private:
    Scene* _scene;
    Vec2 _gravity{0, -98};
    float _speed = 1;
    std::vector<PhysicsContactListener*> _listeners;
    /// Pairs (older serial, newer serial) that overlapped in the last step.
    std::vector<std::pair<uint64_t, uint64_t>> _touching;
};

}  // namespace engine
