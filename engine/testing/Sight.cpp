/*
 * Tells whether a player could see a node now, and if not, gives the reason in words a test can
 * print. sightOf puts its questions in order and returns at the first one that fails, from whether
 * the node is in the shown scene to whether something drawn later covers it. Clipping and covering
 * are judged at one point, the centre of the painted box, so a node with only its edges covered
 * still counts as seen. Nothing is stored, so an answer holds only until the scene changes.
 */
#include "Sight.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>
#include "engine/Button.h"
#include "engine/ClippingNode.h"
#include "engine/Director.h"
#include "engine/DrawNode.h"
#include "engine/Layer.h"
#include "engine/PictureWidget.h"
#include "engine/ProgressBar.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/TextField.h"
#include "engine/Widget.h"

namespace engine::testing {

namespace {

constexpr float kPlaceholderSide = 64;
// Lets rounding in the transforms pass: on a canvas 480 wide, a box from -0.5 to 480.5 is still on
// it.
constexpr float kCanvasSlack = 1;

// The picture a node is drawn from, "" when it paints none.
std::string pictureOf(const Node* node) {
    if (auto* button = dynamic_cast<const Button*>(node)) {
        // Being disabled wins over being highlighted. A state without a picture of its own falls
        // back to the normal one.
        bool disabled = !button->isEnabled() || !button->isBright();
        if (disabled && !button->getDisabledFile().empty()) return button->getDisabledFile();
        if (!disabled && button->isHighlighted() && !button->getPressedFile().empty())
            return button->getPressedFile();
        return button->getNormalFile();
    }
    if (auto* picture = dynamic_cast<const PictureWidget*>(node)) return picture->getTextureFile();
    if (auto* sprite = dynamic_cast<const Sprite*>(node)) return sprite->getTextureFile();
    if (auto* field = dynamic_cast<const TextField*>(node)) return field->getBackgroundFile();
    // Such a node covers nothing in paintsOver unless it is a shape, a panel or a colour layer.
    return "";
}

// The painted rect in the node's own space: its content rect, or the placeholder square about its
// middle for a picture without a size.
Rect paintedRect(const Node* node) {
    const Size& s = node->getContentSize();
    // A picture node of size 0 by 0 gets the square from (-32, -32) to (32, 32).
    if ((s.width <= 0 || s.height <= 0) && !pictureOf(node).empty())
        return Rect(s.width / 2 - kPlaceholderSide / 2, s.height / 2 - kPlaceholderSide / 2, kPlaceholderSide,
                    kPlaceholderSide);
    Rect r(0, 0, s.width, s.height);
    // Only the filled part counts: a bar 200 wide at 25 percent paints 50, and one at 0 percent
    // has no width and so covers nothing.
    if (auto* bar = dynamic_cast<const ProgressBar*>(node))
        r.size.width = s.width * std::clamp(bar->getPercent(), 0.0f, 100.0f) / 100;
    return r;
}

// The determinant is the factor by which the transform scales areas. A scale of 0 on either axis
// makes it 0, and such a matrix has no inverse, so callers test this before they call inverse(). A
// scale of 0.001 on both axes gives about 1e-6 and still passes.
bool degenerate(const Affine& m) {
    float det = m.a * m.d - m.b * m.c;
    return !std::isfinite(det) || std::fabs(det) < 1e-12f;
}

// A node is not its own ancestor, and a null node has none.
bool isAncestor(const Node* ancestor, const Node* node) {
    for (const Node* p = node ? node->getParent() : nullptr; p; p = p->getParent())
        if (p == ancestor) return true;
    return false;
}

// The names from the scene down to the node, the unnamed levels left out.
std::string pathOf(const Node* node) {
    // Collected from the node upwards and then joined in reverse: a scene "Main", an unnamed layer
    // and a node "ok" give "Main/ok".
    std::vector<std::string> names;
    for (const Node* n = node; n; n = n->getParent())
        if (!n->getName().empty()) names.push_back(n->getName());
    std::string out;
    for (auto it = names.rbegin(); it != names.rend(); ++it) out += (out.empty() ? "" : "/") + *it;
    return out.empty() ? "(unnamed)" : out;
}

// A Button named "ok" with tag 3 reads: Button "ok" #3 (Main/ok).
std::string describe(const Node* node) {
    std::string out = node->getTypeName();
    if (!node->getName().empty()) out += " \"" + node->getName() + "\"";
    if (node->getTag() != Node::INVALID_TAG) out += " #" + std::to_string(node->getTag());
    return out + " (" + pathOf(node) + ")";
}

// The clipping ancestor that hides what is drawn at the world point, or null.
const Node* clippedBy(const Node* node, const Vec2& world) {
    // Starts at the parent, because a panel's clipping applies to what is inside it and not to the
    // panel itself.
    for (const Node* p = node->getParent(); p; p = p->getParent()) {
        if (auto* panel = dynamic_cast<const Panel*>(p); panel && panel->isClippingEnabled()) {
            Affine m = panel->getNodeToWorldTransform();
            // A panel squeezed to nothing leaves no area to show its content in, so it hides all
            // of it.
            if (degenerate(m)) return panel;
            // Tested in the panel's own space, so a turned or scaled panel is judged by its real
            // edges. A point exactly on an edge is still shown.
            Vec2 local = m.inverse().apply(world);
            const Size& s = panel->getContentSize();
            if (local.x < 0 || local.y < 0 || local.x > s.width || local.y > s.height) return panel;
        }
        if (auto* clip = dynamic_cast<const ClippingNode*>(p); clip && !clip->showsContentAt(world)) return clip;
    }
    return nullptr;
}

// Does the node paint over the world point, at COVER_MIN_OPACITY or more?
bool paintsOver(const Node* node, const Vec2& world) {
    unsigned opacity = node->getDisplayedOpacity();
    // With a limit above 0, this also keeps the division by opacity below from meeting a zero.
    if (opacity < COVER_MIN_OPACITY) return false;
    Affine m = node->getNodeToWorldTransform();
    if (degenerate(m)) return false;
    Vec2 local = m.inverse().apply(world);
    if (auto* shapes = dynamic_cast<const DrawNode*>(node)) {
        // A shape's own alpha times the node's opacity must reach the cover's.
        float minAlpha = float(COVER_MIN_OPACITY) / float(opacity);
        // With a limit of 100 and a node opacity of 200, a shape needs an alpha of 0.5 to count.
        return shapes->containsPoint(local, minAlpha) && !clippedBy(node, world);
    }
    if (auto* panel = dynamic_cast<const Panel*>(node)) {
        // The two opacities multiply: a node at 200 with a background at 128 paints at about 100
        // of 255.
        if (!panel->hasBackGroundColor() || opacity * panel->getBackGroundColorOpacity() / 255 < COVER_MIN_OPACITY)
            return false;
    } else if (!dynamic_cast<const ColorLayer*>(node) && pictureOf(node).empty()) {
        return false;
    }
    Rect r = paintedRect(node);
    if (r.size.width <= 0 || r.size.height <= 0) return false;
    if (local.x < r.getMinX() || local.y < r.getMinY() || local.x > r.getMaxX() || local.y > r.getMaxY())
        return false;
    // A cover that is itself clipped away at this point hides nothing there, such as a row
    // scrolled out of its list.
    return !clippedBy(node, world);
}

// Rounds to a tenth, and %g drops needless zeros: 12.34 gives "12.3" and 480 gives "480".
std::string number(float v) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", std::round(v * 10) / 10);
    return text;
}

Sight notSeen(std::string why, const Node* cover = nullptr) { return Sight{false, std::move(why), cover}; }

}  // namespace

// The box is upright in world space, so for a turned node it is larger than what is painted: a
// square of side 100 turned by 45 degrees gives about 141. Its centre stays that of the painted
// rect.
Rect paintedWorldBox(const Node* node) {
    if (!node) return Rect();
    return node->getNodeToWorldTransform().applyToRect(paintedRect(node));
}

Sight sightOf(const Node* node) {
    if (!node) return notSeen("there is no such node");
    // During a fade the scene on screen is the old one, then the one it brings in.
    Scene* running = Director::getInstance().getShownScene();
    if (!running || (node != running && !isAncestor(running, node))) return notSeen("it is not on the screen shown");
    // Goes up from the node itself, so when several levels are hidden the nearest one is named.
    for (const Node* n = node; n; n = n->getParent()) {
        if (n->isVisible()) continue;
        return notSeen(n == node ? "it is hidden" : "its ancestor " + describe(n) + " is hidden");
    }
    if (node->getDisplayedOpacity() < SEEN_MIN_OPACITY)
        return notSeen("it is transparent (drawn opacity " + std::to_string(node->getDisplayedOpacity()) + ")");
    Affine m = node->getNodeToWorldTransform();
    if (degenerate(m)) return notSeen("it is scaled to nothing");

    Rect box = paintedWorldBox(node);
    Size canvas = Director::getInstance().getWinSize();
    // A node must lie on the canvas as a whole. On a canvas 480 wide, a box from 470 to 500 is
    // reported as partly off and one from 490 to 520 as off.
    if (box.getMinX() < -kCanvasSlack || box.getMinY() < -kCanvasSlack ||
        box.getMaxX() > canvas.width + kCanvasSlack || box.getMaxY() > canvas.height + kCanvasSlack)
        return notSeen("it lies " +
                       std::string(box.getMaxX() < 0 || box.getMinX() > canvas.width || box.getMaxY() < 0 ||
                                           box.getMinY() > canvas.height
                                       ? "off"
                                       : "partly off") +
                       " the canvas (its box x " + number(box.getMinX()) + " to " + number(box.getMaxX()) + ", y " +
                       number(box.getMinY()) + " to " + number(box.getMaxY()) + ")");

    Vec2 centre(box.getMidX(), box.getMidY());
    if (const Node* clip = clippedBy(node, centre)) return notSeen("its centre is clipped away by " + describe(clip));

    std::vector<Node*> order = running->collectDrawOrder(false);
    auto self = std::find(order.begin(), order.end(), node);
    // What comes later in the list is drawn on top, so only the nodes after this one can cover it.
    // A node that is not in the list skips this test.
    if (self != order.end()) {
        for (auto it = self + 1; it != order.end(); ++it) {
            const Node* other = *it;
            // Descendants are passed over, since a node's own content, such as the caption on a
            // button, is part of what the player sees of it.
            if (isAncestor(node, other) || !paintsOver(other, centre)) continue;
            // Names the first cover in draw order, which need not be the topmost one.
            return notSeen("covered by " + describe(other), other);
        }
    }
    // The fade comes from the Director and not from the scene's draw order, so it is tested on its
    // own.
    if (ColorLayer* fade = Director::getInstance().getTransitionCover();
        fade && fade->isVisible() && paintsOver(fade, centre))
        return notSeen("covered by the fade between scenes", fade);
    return Sight{true, "", nullptr};
}

}  // namespace engine::testing
