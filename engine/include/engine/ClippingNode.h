#pragma once
// A node whose children are drawn only where its stencil is (or, inverted, only where it is not).
//
// Contracts:
// - The stencil is a node held (retained) by the clipping node but not one of its children; it is
//   placed in the clipping node's space. While the clipping node runs, so does the stencil: its
//   actions advance (an animated stencil reshapes the clip every frame) and they stop with it.
// - Alpha threshold in [0, 1]: a stencil pixel counts when its alpha is above the threshold; the
//   default 1 means no alpha test (every drawn stencil pixel counts).
// - Not inverted: content shows inside the stencil. Inverted: content shows outside it.
// - Without a stencil nothing is clipped away when inverted, and nothing shows otherwise.
// - showsContentAt answers for a world point whether content drawn there would be visible; the
//   headless build never draws, so this is how tests and the window backend read the clip.
#include "engine/Node.h"

namespace engine {

class ClippingNode : public Node {
public:
    static ClippingNode* create();
    static ClippingNode* create(Node* stencil);
    bool init() override;
    virtual bool init(Node* stencil);
    ~ClippingNode() override;
    std::string getTypeName() const override { return "ClippingNode"; }

    Node* getStencil() const { return _stencil; }
    void setStencil(Node* stencil);
    bool isInverted() const { return _inverted; }
    void setInverted(bool inverted) { _inverted = inverted; }
    float getAlphaThreshold() const { return _alphaThreshold; }
    void setAlphaThreshold(float threshold);

    /// World point: would a child drawn there be seen through the clip?
    bool showsContentAt(const Vec2& worldPoint) const;
    /// World point: does the stencil cover it (after the alpha test)?
    bool stencilCovers(const Vec2& worldPoint) const;

    void onEnter() override;
    void onExit() override;
    void cleanup() override;

private:
    Node* _stencil = nullptr;
    bool _inverted = false;
    float _alphaThreshold = 1;
};

}  // namespace engine
