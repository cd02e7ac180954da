/*
 * Answers whether content at a world point shows through a stencil node. The stencil is not added
 * as a child, so this class retains it and passes enter, exit and cleanup on to it by hand,
 * checking isRunning so that it is not entered or left twice.
 */
#include "engine/ClippingNode.h"

#include <algorithm>
#include "engine/DrawNode.h"

namespace engine {

ClippingNode* ClippingNode::create() { return createAutoreleased<ClippingNode>(); }

ClippingNode* ClippingNode::create(Node* stencil) {
    return createAutoreleased<ClippingNode>(stencil);
}

bool ClippingNode::init() { return init(nullptr); }

bool ClippingNode::init(Node* stencil) {
    if (!Node::init()) return false;
    setStencil(stencil);
    return true;
}

ClippingNode::~ClippingNode() {
    if (_stencil) {
        if (_stencil->isRunning()) _stencil->onExit();
        _stencil->release();
    }
}

void ClippingNode::setStencil(Node* stencil) {
    if (stencil == _stencil) return;
    // Retained before the old one is released, so the new stencil survives even if the old one
    // held its last reference.
    if (stencil) stencil->retain();
    if (_stencil) {
        if (_stencil->isRunning()) _stencil->onExit();
        _stencil->release();
    }
    _stencil = stencil;
    if (_stencil && isRunning()) _stencil->onEnter();
}

void ClippingNode::setAlphaThreshold(float threshold) {
    _alphaThreshold = std::clamp(threshold, 0.0f, 1.0f);
}

void ClippingNode::onEnter() {
    Node::onEnter();
    if (_stencil && !_stencil->isRunning()) _stencil->onEnter();
}

void ClippingNode::onExit() {
    if (_stencil && _stencil->isRunning()) _stencil->onExit();
    Node::onExit();
}

void ClippingNode::cleanup() {
    if (_stencil) _stencil->cleanup();
    Node::cleanup();
}

bool ClippingNode::stencilCovers(const Vec2& worldPoint) const {
    if (!_stencil || !_stencil->isVisible()) return false;
    // The stencil sits in this node's space.
    Affine toWorld = _stencil->getNodeToParentTransform().concat(getNodeToWorldTransform());
    Vec2 local = toWorld.inverse().apply(worldPoint);
    // containsPoint skips shapes with alpha below the minimum, so the next float above the
    // threshold makes the test strict: at 0, a shape with alpha 0 does not cover. At 1 the minimum
    // becomes 0.
    float minAlpha = _alphaThreshold >= 1 ? 0.0f : std::nextafter(_alphaThreshold, 2.0f);
    if (auto* draw = dynamic_cast<DrawNode*>(_stencil)) return draw->containsPoint(local, minAlpha);
    const Size& s = _stencil->getContentSize();
    return local.x >= 0 && local.y >= 0 && local.x <= s.width && local.y <= s.height;
}

bool ClippingNode::showsContentAt(const Vec2& worldPoint) const {
    bool covered = stencilCovers(worldPoint);
    return _inverted ? !covered : covered;
}

}  // namespace engine
