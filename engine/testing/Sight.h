#pragma once
// What a player sees of a node: judged from the scene graph alone, by the same rules as the
// window's drawing order, so that a headless run and a run in the window give the same answer.
//
// A node is seen when all of these hold:
// - it is under the scene on screen (Director::getShownScene: the running one, or the one a fade
//   brings in once its cover is full), and it and every ancestor are visible;
// - its drawn opacity (cascaded, Node::getDisplayedOpacity) is at least SEEN_MIN_OPACITY and its
//   transform does not scale it to nothing;
// - its painted box lies inside the design canvas (Director::getWinSize, 1 point of slack) and its
//   centre is not clipped away by a clipping panel or a clipping node above it;
// - no node drawn after it (Node::collectDrawOrder of that scene, then a fade's cover),
//   other than its own descendants, is visible, drawn at COVER_MIN_OPACITY or more, and paints
//   over its centre. What paints its box: a colour layer, a sprite, image view or progress bar
//   with a picture (the window draws a placeholder box for a missing one), a button with a
//   picture for its state, a panel with a background colour (its own opacity times the
//   background's), a text field with a background picture, and a draw node's shapes. A text, a
//   particle system and a plain node paint no box and hide nothing.
// A picture with no content size is painted as the window's 64-point placeholder square about
// its position.
#include <cstdint>
#include <string>
#include "engine/Node.h"

namespace engine::testing {

/// Drawn opacity under which a node counts as transparent (about 5 %).
constexpr uint8_t SEEN_MIN_OPACITY = 13;
/// Drawn opacity from which a node drawn later hides what lies under it (75 %).
constexpr uint8_t COVER_MIN_OPACITY = 192;

struct Sight {
    bool seen = false;
    /// Why not, in a player's terms ("it is hidden", "covered by ImageView \"cone\" ..."); "" when
    /// seen.
    std::string why;
    /// The node drawn over the centre, when that is why; null otherwise.
    const Node* cover = nullptr;
};

/// The sight of the node now. A null node is not seen.
Sight sightOf(const Node* node);

/// The node's painted box in world space (axis-aligned bounds), as sightOf measures it.
Rect paintedWorldBox(const Node* node);

}  // namespace engine::testing
