#pragma once
// The scene-graph node: geometry, visibility, colour, children, actions and timers.
//
// Contracts:
// - Position is the anchor point's place in the parent's space (design points, y up). The anchor
//   is normalised (0..1 of the content size). Layers use anchor (0,0) and are placed by their
//   bottom-left corner.
// - Children are drawn in order of local z, ties by insertion order; global z (default 0) sorts
//   the whole scene for drawing and touch offering, ties by draw order.
// - Lookup by name or tag searches direct children only; the first match wins; a miss is null.
// - A removed node is released by its parent; since removal autoreleases first, the node lives at
//   least until the end of the current frame. Removal with cleanup (the default) stops the
//   actions, timers and touch listeners of the node and of its whole subtree.
// - Actions and timers of a node that is not running (not under the running scene) are kept
//   paused and resume when it enters.
// - Opacity is 0-255. With cascade opacity on, a node's displayed opacity is its own times its
//   parent's displayed opacity / 255; cascade colour multiplies the same way.
#include <functional>
#include <string>
#include <vector>
#include "engine/Ref.h"
#include "engine/Types.h"
#include "engine/Vector.h"

namespace engine {

class Action;
class PhysicsBody;
class Scene;

/// 2D affine transform: x' = a*x + c*y + tx, y' = b*x + d*y + ty.
struct Affine {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;
    Vec2 apply(const Vec2& p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    Affine concat(const Affine& parent) const;  // this, then parent
    Affine inverse() const;
    /// The smallest axis-aligned rectangle that holds the transformed rectangle.
    Rect applyToRect(const Rect& r) const;
};

class Node : public Ref {
public:
    static constexpr int INVALID_TAG = -1;

    static Node* create();
    virtual bool init();
    ~Node() override;

    // Identity
    const std::string& getName() const { return _name; }
    virtual void setName(const std::string& name) { _name = name; }
    int getTag() const { return _tag; }
    void setTag(int tag) { _tag = tag; }
    /// The class name the headless driver reports for `expect scene` / `expect view`.
    virtual std::string getTypeName() const { return "Node"; }

    // Geometry
    const Vec2& getPosition() const { return _position; }
    virtual void setPosition(const Vec2& p);
    void setPosition(float x, float y) { setPosition(Vec2(x, y)); }
    float getPositionX() const { return _position.x; }
    float getPositionY() const { return _position.y; }
    void setPositionX(float x) { setPosition(Vec2(x, _position.y)); }
    void setPositionY(float y) { setPosition(Vec2(_position.x, y)); }
    const Vec2& getAnchorPoint() const { return _anchor; }
    virtual void setAnchorPoint(const Vec2& a) { _anchor = a; }
    /// True: the position is the bottom-left corner of the content (layers); scale and rotation
    /// still turn about the anchor. False (default): the position is the anchor's place.
    void setIgnoreAnchorPointForPosition(bool ignore) { _ignoreAnchor = ignore; }
    bool isIgnoreAnchorPointForPosition() const { return _ignoreAnchor; }
    const Size& getContentSize() const { return _contentSize; }
    virtual void setContentSize(const Size& s) { _contentSize = s; }
    float getScale() const { return _scaleX; }  // x scale; meaningful when x and y agree
    float getScaleX() const { return _scaleX; }
    float getScaleY() const { return _scaleY; }
    void setScale(float s) { _scaleX = _scaleY = s; }
    void setScale(float sx, float sy) { _scaleX = sx; _scaleY = sy; }
    void setScaleX(float s) { _scaleX = s; }
    void setScaleY(float s) { _scaleY = s; }
    /// Degrees, clockwise positive (as on screen).
    float getRotation() const { return _rotation; }
    void setRotation(float degrees) { _rotation = degrees; }

    // Drawing state
    bool isVisible() const { return _visible; }
    virtual void setVisible(bool v) { _visible = v; }
    uint8_t getOpacity() const { return _opacity; }
    virtual void setOpacity(uint8_t o);
    uint8_t getDisplayedOpacity() const;
    const Color3B& getColor() const { return _color; }
    virtual void setColor(const Color3B& c) { _color = c; }
    Color3B getDisplayedColor() const;
    bool isCascadeOpacityEnabled() const { return _cascadeOpacity; }
    void setCascadeOpacityEnabled(bool on) { _cascadeOpacity = on; }
    bool isCascadeColorEnabled() const { return _cascadeColor; }
    void setCascadeColorEnabled(bool on) { _cascadeColor = on; }
    int getLocalZOrder() const { return _localZ; }
    /// Changes the draw position among siblings (ties keep insertion order).
    void setLocalZOrder(int z);
    float getGlobalZOrder() const { return _globalZ; }
    void setGlobalZOrder(float z) { _globalZ = z; }

    // Tree
    void addChild(Node* child);
    void addChild(Node* child, int localZ);
    void addChild(Node* child, int localZ, int tag);
    void addChild(Node* child, int localZ, const std::string& name);
    Node* getParent() const { return _parent; }
    const Vector<Node*>& getChildren() const { return _children; }
    size_t getChildrenCount() const { return _children.size(); }
    Node* getChildByName(const std::string& name) const;
    Node* getChildByTag(int tag) const;
    /// Typed lookup: null when missing or of another type.
    template <typename T>
    T* getChildByName(const std::string& name) const { return dynamic_cast<T*>(getChildByName(name)); }
    void removeFromParent() { removeFromParentAndCleanup(true); }
    void removeFromParentAndCleanup(bool cleanup);
    void removeChild(Node* child, bool cleanup = true);
    void removeChildByName(const std::string& name, bool cleanup = true);
    void removeChildByTag(int tag, bool cleanup = true);
    void removeAllChildren() { removeAllChildrenWithCleanup(true); }
    void removeAllChildrenWithCleanup(bool cleanup);
    /// Children in draw order (local z, then insertion).
    std::vector<Node*> getSortedChildren() const;
    /// The scene this node is under, or null.
    Scene* getScene() const;
    /// True between onEnter and onExit: the node is under the running scene.
    bool isRunning() const { return _running; }

    virtual void onEnter();
    virtual void onEnterTransitionDidFinish() {}
    virtual void onExitTransitionDidStart() {}
    virtual void onExit();
    /// Stops actions, timers and listeners of this node and its subtree.
    virtual void cleanup();

    // Transforms
    Affine getNodeToParentTransform() const;
    Affine getNodeToWorldTransform() const;
    Vec2 convertToNodeSpace(const Vec2& worldPoint) const;
    Vec2 convertToWorldSpace(const Vec2& nodePoint) const;
    /// The content rect (0,0,w,h) transformed into the parent's space (axis-aligned bounds).
    Rect getBoundingBox() const;
    /// The bounding box in world space.
    Rect getWorldBoundingBox() const;

    // Actions (owned by this node; see Action.h)
    Action* runAction(Action* action);
    void stopAllActions();
    void stopAction(Action* action);
    void stopActionByTag(int tag);
    Action* getActionByTag(int tag) const;
    size_t getNumberOfRunningActions() const;

    // Timers (see Scheduler.h). Keys are per node.
    /// Calls update(dt) once a frame.
    void scheduleUpdate();
    void unscheduleUpdate();
    virtual void update(float dt) { (void)dt; }
    /// interval 0: every frame. repeat: extra firings after the first (REPEAT_FOREVER for ever).
    void schedule(const std::function<void(float)>& callback, const std::string& key,
                  float interval = 0, unsigned repeat = 0xffffffffu, float delay = 0);
    void scheduleOnce(const std::function<void(float)>& callback, float delay, const std::string& key);
    void unschedule(const std::string& key);
    bool isScheduled(const std::string& key) const;
    void unscheduleAllCallbacks();
    /// Pause or resume this node's actions and timers (onEnter/onExit do it).
    void pause();
    void resume();

    /// Opaque per-node data for the game (never read by the engine).
    void setUserObject(Ref* object);
    Ref* getUserObject() const { return _userObject; }

    /// The node's physics body (retained; see Physics.h), or null. Giving a node a body that
    /// another node has takes it from that node; null removes the body.
    void setPhysicsBody(PhysicsBody* body);
    PhysicsBody* getPhysicsBody() const { return _physicsBody; }

    /// The insertion counter that breaks local z ties (draw order).
    unsigned getOrderOfArrival() const { return _orderOfArrival; }

    /// The whole subtree (this node included) in draw order: children with negative local z,
    /// the node, the other children, recursively; then stably sorted by global z. Touch offers
    /// walk this list backwards. Invisible subtrees are included when includeHidden is true.
    std::vector<Node*> collectDrawOrder(bool includeHidden) const;

protected:
    Node();
    void detachChild(Node* child, bool cleanup);

    std::string _name;
    int _tag = INVALID_TAG;
    Vec2 _position;
    Vec2 _anchor;
    bool _ignoreAnchor = false;
    Size _contentSize;
    float _scaleX = 1, _scaleY = 1;
    float _rotation = 0;
    bool _visible = true;
    uint8_t _opacity = 255;
    Color3B _color;
    bool _cascadeOpacity = false;
    bool _cascadeColor = false;
    int _localZ = 0;
    float _globalZ = 0;
    unsigned _orderOfArrival = 0;
    bool _running = false;
    Node* _parent = nullptr;
    Vector<Node*> _children;
    Ref* _userObject = nullptr;
    PhysicsBody* _physicsBody = nullptr;
};

}  // namespace engine
