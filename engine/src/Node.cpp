/*
 * Implements the node of a scene tree: parent and child links, transforms, and the running state
 * that decides whether a node's actions, timers and touch listeners are live. Those three are kept
 * by shared managers, and the node passes itself to them as the target. Adding a child to a
 * running node enters it, which resumes its work; removing it exits and pauses it, and cleanup
 * also drops that work. Drawing order is worked out afresh on each request from local z, arrival
 * and global z. Tree walks that call back into nodes use copies of the child list, as callbacks
 * may change it.
 */
#include "engine/Node.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include "engine/Action.h"
#include "engine/Log.h"
#include "engine/Physics.h"
#include "engine/Scene.h"
#include "engine/Scheduler.h"
#include "engine/Touch.h"

namespace engine {

namespace {
// Grows with each child added and settles the order of siblings with equal local z.
unsigned g_arrival = 0;
constexpr float kDegToRad = 3.14159265358979323846f / 180.0f;
}  // namespace

// ---- Affine ----

Affine Affine::concat(const Affine& p) const {
    // The result applies this transform first and p second, so a child's transform is concatenated
    // with its parent's and not the other way round.
    Affine r;
    r.a = p.a * a + p.c * b;
    r.b = p.b * a + p.d * b;
    r.c = p.a * c + p.c * d;
    r.d = p.b * c + p.d * d;
    r.tx = p.a * tx + p.c * ty + p.tx;
    r.ty = p.b * tx + p.d * ty + p.ty;
    return r;
}

Affine Affine::inverse() const {
    float det = a * d - b * c;
    if (det == 0 || !std::isfinite(det)) {
        // A flattened node (scale 0) covers no area: map every point to NaN so no hit test passes.
        Affine r;
        r.a = r.b = r.c = r.d = 0;
        r.tx = r.ty = std::numeric_limits<float>::quiet_NaN();
        return r;
    }
    // For a scale of 2 and an offset of 10 on both axes, det is 4, the inverse scale 0.5 and the
    // inverse offset -5.
    Affine r;
    r.a = d / det;
    r.b = -b / det;
    r.c = -c / det;
    r.d = a / det;
    r.tx = (c * ty - d * tx) / det;
    r.ty = (b * tx - a * ty) / det;
    return r;
}

// ---- Node ----

Node::Node() = default;

// The node is handed to the autorelease pool, so a caller who wants to keep it must retain it or
// add it to a parent. If init() fails, the node is deleted and null returned.
Node* Node::create() {
    Node* node = new Node();
    if (node->init()) {
        node->autorelease();
        return node;
    }
    delete node;
    return nullptr;
}

bool Node::init() { return true; }

Node::~Node() {
    // Nothing may keep running on a node that is gone, whether or not it was cleaned up.
    ActionManager::getInstance().removeAllActionsFromTarget(this);
    Scheduler::getInstance().unscheduleAllForTarget(this);
    TouchDispatcher::getInstance().removeListenersForNode(this, false);
    // A child that is still retained elsewhere outlives this node and must not keep a pointer to
    // it.
    for (Node* child : _children) child->_parent = nullptr;
    _children.clear();
    if (_userObject) {
        Ref* object = _userObject;
        // Cleared before the release, so code run by the object's destruction does not find it
        // here.
        _userObject = nullptr;
        object->release();
    }
    // Also clears the body's pointer back to this node, as the body may live on.
    setPhysicsBody(nullptr);
}

void Node::setPosition(const Vec2& p) { _position = p; }

void Node::setOpacity(uint8_t o) { _opacity = o; }

// Multiplies opacities up the tree for as long as each parent cascades: 128 under a parent shown
// at 128 gives 64. The first parent that does not cascade ends the chain.
uint8_t Node::getDisplayedOpacity() const {
    if (_parent && _parent->_cascadeOpacity)
        return uint8_t(unsigned(_opacity) * _parent->getDisplayedOpacity() / 255u);
    return _opacity;
}

Color3B Node::getDisplayedColor() const {
    if (_parent && _parent->_cascadeColor) {
        Color3B p = _parent->getDisplayedColor();
        return Color3B(uint8_t(unsigned(_color.r) * p.r / 255u), uint8_t(unsigned(_color.g) * p.g / 255u),
                       uint8_t(unsigned(_color.b) * p.b / 255u));
    }
    return _color;
}

// No sorting is needed here, since getSortedChildren() sorts on each call.
void Node::setLocalZOrder(int z) { _localZ = z; }

// ---- Tree ----

void Node::addChild(Node* child) {
    if (!child) {
        ENGINE_ASSERT(false, "addChild: child is null");
        return;
    }
    addChild(child, child->_localZ);
}

// A null child, a child that has a parent, or one that would close a loop is reported and refused,
// leaving the tree as it was. To move a node, remove it from its old parent first.
void Node::addChild(Node* child, int localZ) {
    if (!child) {
        ENGINE_ASSERT(false, "addChild: child is null");
        return;
    }
    if (child->_parent) {
        ENGINE_ASSERT(false, "addChild: child already has a parent");
        return;
    }
    // The walk starts at this node, so adding a node to itself is caught too. A loop would make
    // the upward walks in this class endless.
    for (const Node* n = this; n; n = n->_parent) {
        if (n == child) {
            ENGINE_ASSERT(false, "addChild: a node cannot be added under itself");
            return;
        }
    }
    child->_localZ = localZ;
    child->_orderOfArrival = ++g_arrival;
    _children.pushBack(child);
    child->_parent = this;
    // Under a parent that is not running, the child waits and is entered by the parent's own
    // onEnter().
    if (_running) {
        child->onEnter();
        child->onEnterTransitionDidFinish();
    }
}

void Node::addChild(Node* child, int localZ, int tag) {
    // Null is let through, so that the overload below reports it.
    if (child) child->setTag(tag);
    addChild(child, localZ);
}

void Node::addChild(Node* child, int localZ, const std::string& name) {
    if (child) child->setName(name);
    addChild(child, localZ);
}

// Looks at direct children only and returns the first match in list order, not in drawing order.
Node* Node::getChildByName(const std::string& name) const {
    for (Node* child : _children)
        if (child->_name == name) return child;
    return nullptr;
}

Node* Node::getChildByTag(int tag) const {
    for (Node* child : _children)
        if (child->_tag == tag) return child;
    return nullptr;
}

void Node::removeFromParentAndCleanup(bool cleanup) {
    if (_parent) _parent->removeChild(this, cleanup);
}

void Node::removeChild(Node* child, bool cleanup) {
    // Null and nodes that are not children of this one are ignored without a report.
    if (!child || child->_parent != this || !_children.contains(child)) return;
    detachChild(child, cleanup);
}

void Node::removeChildByName(const std::string& name, bool cleanup) {
    if (Node* child = getChildByName(name)) detachChild(child, cleanup);
}

void Node::removeChildByTag(int tag, bool cleanup) {
    if (Node* child = getChildByTag(tag)) detachChild(child, cleanup);
}

void Node::removeAllChildrenWithCleanup(bool cleanup) {
    // A callback may remove siblings during the loop. They stay in this copy, kept alive by the
    // pool, and the parent test skips them.
    std::vector<Node*> children = _children.data();
    for (Node* child : children)
        if (child->_parent == this) detachChild(child, cleanup);
}

void Node::detachChild(Node* child, bool cleanup) {
    // The pool's reference keeps the child alive to the end of the frame, so a callback may
    // remove its own node (or an ancestor) and go on using it.
    child->retain();
    child->autorelease();
    // The exit callbacks and cleanup run while _parent is still set, so they can reach the parent
    // and the scene.
    if (child->_running) {
        child->onExitTransitionDidStart();
        child->onExit();
    }
    // Without cleanup, actions and timers stay registered but paused, and onEnter() resumes them
    // if the node is added again.
    if (cleanup) child->cleanup();
    child->_parent = nullptr;
    _children.eraseObject(child);
}

std::vector<Node*> Node::getSortedChildren() const {
    std::vector<Node*> sorted = _children.data();
    // Lower z comes first; among equals, the child added earlier does.
    std::stable_sort(sorted.begin(), sorted.end(), [](const Node* l, const Node* r) {
        if (l->_localZ != r->_localZ) return l->_localZ < r->_localZ;
        return l->_orderOfArrival < r->_orderOfArrival;
    });
    return sorted;
}

Scene* Node::getScene() const {
    for (const Node* n = this; n; n = n->_parent)
        if (auto* scene = dynamic_cast<const Scene*>(n)) return const_cast<Scene*>(scene);
    return nullptr;
}

void Node::onEnter() {
    // Set before the children are entered, so that a child added by one of their callbacks is
    // entered by addChild() itself. The loop below then skips it because it is already running.
    _running = true;
    resume();
    std::vector<Node*> children = _children.data();
    for (Node* child : children)
        if (child->_parent == this && !child->_running) child->onEnter();
}

void Node::onExit() {
    pause();
    // Cleared before the children exit, so a child added by one of their callbacks is not entered.
    _running = false;
    std::vector<Node*> children = _children.data();
    for (Node* child : children)
        if (child->_parent == this && child->_running) child->onExit();
}

void Node::cleanup() {
    stopAllActions();
    unscheduleAllCallbacks();
    TouchDispatcher::getInstance().removeListenersForNode(this, false);
    std::vector<Node*> children = _children.data();
    // The children stay attached; only their actions, timers and listeners go.
    for (Node* child : children) child->cleanup();
}

// ---- Transforms ----

Affine Node::getNodeToParentTransform() const {
    float radians = _rotation * kDegToRad;
    float cs = std::cos(radians), sn = std::sin(radians);
    if (_rotation == 0) cs = 1, sn = 0;
    // Clockwise on screen with y up.
    Affine t;
    // At 90 degrees and scale 1, a is 0 and b is -1, so the node's x axis points down in its
    // parent.
    t.a = cs * _scaleX;
    t.b = -sn * _scaleX;
    t.c = sn * _scaleY;
    t.d = cs * _scaleY;
    Vec2 ap(_anchor.x * _contentSize.width, _anchor.y * _contentSize.height);
    // With _ignoreAnchor the position names the lower left corner of the unscaled, unrotated node,
    // but scale and rotation still turn about the anchor.
    Vec2 origin = _ignoreAnchor ? _position + ap : _position;
    // Chosen so that the anchor point lands on origin. A width of 100, anchor 0.5, scale 2 and
    // position 200 give 200 - 2 * 50 = 100, so the node spans 100 to 300.
    t.tx = origin.x - (t.a * ap.x + t.c * ap.y);
    t.ty = origin.y - (t.b * ap.x + t.d * ap.y);
    return t;
}

Affine Node::getNodeToWorldTransform() const {
    Affine t = getNodeToParentTransform();
    // Goes from the nearest parent to the root, each step taking the result one space further out.
    for (const Node* p = _parent; p; p = p->_parent) t = t.concat(p->getNodeToParentTransform());
    return t;
}

Vec2 Node::convertToNodeSpace(const Vec2& worldPoint) const {
    return getNodeToWorldTransform().inverse().apply(worldPoint);
}

Vec2 Node::convertToWorldSpace(const Vec2& nodePoint) const {
    return getNodeToWorldTransform().apply(nodePoint);
}

// Returns the upright rectangle around all four moved corners, so rotation enlarges it: a 10 by 10
// square turned by 45 degrees gives about 14.1 by 14.1.
Rect Affine::applyToRect(const Rect& r) const {
    const Vec2 corners[4] = {apply({r.getMinX(), r.getMinY()}), apply({r.getMaxX(), r.getMinY()}),
                             apply({r.getMaxX(), r.getMaxY()}), apply({r.getMinX(), r.getMaxY()})};
    float minX = corners[0].x, maxX = corners[0].x, minY = corners[0].y, maxY = corners[0].y;
    for (const Vec2& c : corners) {
        minX = std::min(minX, c.x);
        maxX = std::max(maxX, c.x);
        minY = std::min(minY, c.y);
        maxY = std::max(maxY, c.y);
    }
    return Rect(minX, minY, maxX - minX, maxY - minY);
}

// Covers the node's own content size, in its parent's space; children that stick out are not
// counted.
Rect Node::getBoundingBox() const { return getNodeToParentTransform().applyToRect(Rect(0, 0, _contentSize.width, _contentSize.height)); }

Rect Node::getWorldBoundingBox() const { return getNodeToWorldTransform().applyToRect(Rect(0, 0, _contentSize.width, _contentSize.height)); }

// ---- Actions ----

Action* Node::runAction(Action* action) {
    if (!action) {
        ENGINE_ASSERT(false, "runAction: action is null");
        return nullptr;
    }
    // On a node that is not running, the action is added paused and starts with onEnter().
    ActionManager::getInstance().addAction(action, this, !_running);
    return action;
}

void Node::stopAllActions() { ActionManager::getInstance().removeAllActionsFromTarget(this); }

void Node::stopAction(Action* action) {
    // An action that runs on another node is left alone.
    if (action && action->getTarget() == this) ActionManager::getInstance().removeAction(action);
}

void Node::stopActionByTag(int tag) { ActionManager::getInstance().removeActionByTag(tag, this); }

Action* Node::getActionByTag(int tag) const { return ActionManager::getInstance().getActionByTag(tag, this); }

size_t Node::getNumberOfRunningActions() const {
    return ActionManager::getInstance().getNumberOfRunningActionsInTarget(this);
}

// ---- Timers ----

void Node::scheduleUpdate() {
    // The callback holds a plain pointer to this node, which is why the destructor must unschedule
    // it.
    Scheduler::getInstance().scheduleUpdate([this](float dt) { update(dt); }, this, !_running);
}

void Node::unscheduleUpdate() { Scheduler::getInstance().unscheduleUpdate(this); }

void Node::schedule(const std::function<void(float)>& callback, const std::string& key, float interval,
                    unsigned repeat, float delay) {
    Scheduler::getInstance().schedule(callback, this, key, interval, repeat, delay, !_running);
}

void Node::scheduleOnce(const std::function<void(float)>& callback, float delay, const std::string& key) {
    // A one-off timer is an ordinary one with interval 0 and no repeats, so unschedule() and
    // isScheduled() take its key as well.
    Scheduler::getInstance().schedule(callback, this, key, 0, 0, delay, !_running);
}

void Node::unschedule(const std::string& key) { Scheduler::getInstance().unschedule(key, this); }

bool Node::isScheduled(const std::string& key) const { return Scheduler::getInstance().isScheduled(key, this); }

void Node::unscheduleAllCallbacks() { Scheduler::getInstance().unscheduleAllForTarget(this); }

void Node::pause() {
    ActionManager::getInstance().pauseTarget(this);
    Scheduler::getInstance().pauseTarget(this);
    TouchDispatcher::getInstance().pauseListenersForNode(this, false);
}

void Node::resume() {
    ActionManager::getInstance().resumeTarget(this);
    Scheduler::getInstance().resumeTarget(this);
    TouchDispatcher::getInstance().resumeListenersForNode(this, false);
}

void Node::setUserObject(Ref* object) {
    if (object == _userObject) return;
    // The new object is retained and stored before the old one is released, so whatever that
    // release sets off already sees the new state.
    if (object) object->retain();
    Ref* old = _userObject;
    _userObject = object;
    if (old) old->release();
}

void Node::setPhysicsBody(PhysicsBody* body) {
    if (body == _physicsBody) return;
    if (body) {
        body->retain();
        // A body belongs to one node at a time. It is retained first because the former owner's
        // release might otherwise destroy it, and _node is set afterwards because that call clears
        // it.
        if (Node* owner = body->_node) owner->setPhysicsBody(nullptr);
        body->_node = this;
    }
    PhysicsBody* old = _physicsBody;
    _physicsBody = body;
    if (old) {
        old->_node = nullptr;
        old->release();
    }
}

// ---- Draw order ----

namespace {
// Children with negative z come before their parent, the rest after it: z values -1, 0 and 2 give
// -1, the node, 0, 2. A hidden node leaves out its whole subtree unless includeHidden is set.
void appendDrawOrder(const Node* node, bool includeHidden, std::vector<Node*>& out) {
    if (!includeHidden && !node->isVisible()) return;
    std::vector<Node*> children = node->getSortedChildren();
    size_t i = 0;
    for (; i < children.size() && children[i]->getLocalZOrder() < 0; ++i)
        appendDrawOrder(children[i], includeHidden, out);
    out.push_back(const_cast<Node*>(node));
    for (; i < children.size(); ++i) appendDrawOrder(children[i], includeHidden, out);
}
}  // namespace

std::vector<Node*> Node::collectDrawOrder(bool includeHidden) const {
    std::vector<Node*> out;
    appendDrawOrder(this, includeHidden, out);
    // Nodes with equal global z keep their tree order, which needs a stable sort. The key is each
    // node's own, so raising a parent does not bring its children along.
    std::stable_sort(out.begin(), out.end(),
                     [](const Node* l, const Node* r) { return l->getGlobalZOrder() < r->getGlobalZOrder(); });
    return out;
}

}  // namespace engine
