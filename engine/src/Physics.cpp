/*
 * Finds pairs of physics bodies whose world-space bounding boxes overlap and tells the contact
 * listeners about each newly touching pair. A step gathers the bodies of the running nodes in the
 * scene, tests them pair by pair in serial order, and compares the result with the pairs kept from
 * the step before. Bodies are only observed here: nothing moves them or pushes them apart.
 */
#include "engine/Physics.h"

#include <algorithm>
#include <cmath>
#include "engine/Node.h"
#include "engine/Scene.h"

namespace engine {

namespace {
// The last serial handed out; it is raised before use, so the first body gets 1. The increment
// takes no lock, so bodies must be created on one thread at a time.
uint64_t g_serial = 0;

struct Box {
    float minX, minY, maxX, maxY;
};

// The shape is centred on the node's anchor point plus the offset, and the box spans its four
// transformed corners. It is therefore larger than a rotated shape: a 10 by 10 square turned by 45
// degrees gets a box about 14.1 wide.
Box worldBox(const Node* node, const PhysicsShape& shape) {
    const Affine t = node->getNodeToWorldTransform();
    const Size& content = node->getContentSize();
    const Vec2& anchor = node->getAnchorPoint();
    const Vec2 centre(anchor.x * content.width + shape.getOffset().x, anchor.y * content.height + shape.getOffset().y);
    const float hw = shape.getSize().width / 2, hh = shape.getSize().height / 2;
    const Vec2 corners[4] = {t.apply({centre.x - hw, centre.y - hh}), t.apply({centre.x + hw, centre.y - hh}),
                             t.apply({centre.x - hw, centre.y + hh}), t.apply({centre.x + hw, centre.y + hh})};
    Box box{corners[0].x, corners[0].y, corners[0].x, corners[0].y};
    for (const Vec2& c : corners) {
        box.minX = std::min(box.minX, c.x);
        box.minY = std::min(box.minY, c.y);
        box.maxX = std::max(box.maxX, c.x);
        box.maxY = std::max(box.maxY, c.y);
    }
    return box;
}

// A positive area in common; empty boxes and NaN boxes (every comparison fails) never overlap.
bool overlaps(const Box& a, const Box& b) {
    return a.minX < a.maxX && a.minY < a.maxY && b.minX < b.maxX && b.minY < b.maxY && a.minX < b.maxX &&
           b.minX < a.maxX && a.minY < b.maxY && b.minY < a.maxY;
}

// Interest must be mutual. With categories 1 and 2, the first body needs bit 2 in its contact test
// mask and the second needs bit 1; one match alone reports nothing.
bool reportable(const PhysicsBody* a, const PhysicsBody* b) {
    return (a->getCategoryBitmask() & b->getContactTestBitmask()) != 0 &&
           (b->getCategoryBitmask() & a->getContactTestBitmask()) != 0;
}

struct Entry {
    PhysicsBody* body;
    Box box;
};

void collect(Node* node, std::vector<Entry>& out) {
    // This ends the descent as well, so bodies below a node that is not running take no part.
    if (!node->isRunning()) return;
    if (PhysicsBody* body = node->getPhysicsBody()) out.push_back({body, worldBox(node, *body->getShape())});
    for (Node* child : node->getChildren()) collect(child, out);
}
}  // namespace

// ---- PhysicsBody ----

PhysicsBody* PhysicsBody::createBox(const Size& size, const PhysicsMaterial& material, const Vec2& offset) {
    auto* body = new PhysicsBody();
    body->init(size, material, offset);
    body->autorelease();
    return body;
}

void PhysicsBody::init(const Size& size, const PhysicsMaterial& material, const Vec2& offset) {
    _serial = ++g_serial;
    _shape._body = this;
    _shape._size = Size(std::fabs(size.width), std::fabs(size.height));
    _shape._offset = offset;
    _shape._material = material;
}

PhysicsBody::~PhysicsBody() = default;

// ---- PhysicsContactListener ----

PhysicsContactListener* PhysicsContactListener::create() {
    auto* listener = new PhysicsContactListener();
    listener->autorelease();
    return listener;
}

// ---- PhysicsWorld ----

PhysicsWorld::~PhysicsWorld() { removeAllContactListeners(); }

void PhysicsWorld::addContactListener(PhysicsContactListener* listener) {
    if (!listener || std::find(_listeners.begin(), _listeners.end(), listener) != _listeners.end()) return;
    listener->retain();
    // Clears the mark of an earlier removal; a step would skip the listener otherwise.
    listener->_removed = false;
    _listeners.push_back(listener);
}

void PhysicsWorld::removeContactListener(PhysicsContactListener* listener) {
    auto it = std::find(_listeners.begin(), _listeners.end(), listener);
    if (it == _listeners.end()) return;
    _listeners.erase(it);
    // Marked before the release, which may delete the listener. A step under way walks its own
    // copy of the list and learns of the removal from this flag.
    listener->_removed = true;
    listener->release();
}

void PhysicsWorld::removeAllContactListeners() {
    std::vector<PhysicsContactListener*> listeners;
    // The member is empty before the first release, so a listener's destructor can touch
    // _listeners without upsetting the loop.
    listeners.swap(_listeners);
    for (PhysicsContactListener* listener : listeners) {
        listener->_removed = true;
        listener->release();
    }
}

void PhysicsWorld::step(float dt) {
    (void)dt;
    if (!_scene) return;
    std::vector<Entry> entries;
    collect(_scene, entries);
    // Serial order makes a pair's key independent of the scene's order: bodies 3 and 7 give (3, 7)
    // however their nodes are arranged.
    std::sort(entries.begin(), entries.end(),
              [](const Entry& l, const Entry& r) { return l.body->getSerial() < r.body->getSerial(); });

    std::vector<std::pair<uint64_t, uint64_t>> touching;
    std::vector<std::pair<size_t, size_t>> begins;
    for (size_t i = 0; i < entries.size(); ++i) {
        for (size_t j = i + 1; j < entries.size(); ++j) {
            PhysicsBody* a = entries[i].body;
            PhysicsBody* b = entries[j].body;
            // A pair that fails either test drops out of the touching list, so it counts as new
            // when it passes both again.
            if (!reportable(a, b) || !overlaps(entries[i].box, entries[j].box)) continue;
            std::pair<uint64_t, uint64_t> key(a->getSerial(), b->getSerial());
            touching.push_back(key);
            if (!std::binary_search(_touching.begin(), _touching.end(), key)) begins.emplace_back(i, j);
        }
    }
    _touching.swap(touching);  // built in (A, B) order, so it stays sorted
    // The touching list is already updated here, so a listener added later does not hear of pairs
    // that were touching before.
    if (begins.empty() || _listeners.empty()) return;

    // Callbacks may drop bodies and listeners: hold them until the step ends.
    for (Entry& e : entries) e.body->retain();
    std::vector<PhysicsContactListener*> listeners = _listeners;
    for (PhysicsContactListener* l : listeners) l->retain();

    // An earlier callback may have detached a body, given its node another one, or taken the node
    // out of the scene; such a body is no longer reported.
    auto live = [this](const PhysicsBody* body) {
        const Node* node = body->getNode();
        return node && node->isRunning() && node->getPhysicsBody() == body && node->getScene() == _scene;
    };
    for (const auto& [i, j] : begins) {
        PhysicsBody* a = entries[i].body;
        PhysicsBody* b = entries[j].body;
        for (PhysicsContactListener* listener : listeners) {
            if (listener->_removed || !listener->onContactBegin) continue;
            // Leaves only this pair; the next one is checked afresh.
            if (!live(a) || !live(b)) break;
            PhysicsContact contact(a->getShape(), b->getShape());
            auto handler = listener->onContactBegin;  // the callback may replace it
            handler(contact);
        }
    }

    for (PhysicsContactListener* l : listeners) l->release();
    for (Entry& e : entries) e.body->release();
}

}  // namespace engine
