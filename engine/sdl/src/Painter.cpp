/*
 * Draws a node tree through SDL once a frame, turning node coordinates, where y grows upward, into
 * window pixels, where y grows downward. A frame drops the matrices and clip rects cached for the
 * last one, then walks the nodes in draw order; each gets its clip, its pixel matrix and a branch
 * chosen by its type, and these branches end in a few fill, texture and text helpers. Clipping
 * nodes leave this path: content and stencil are rendered offscreen, combined pixel by pixel and
 * copied back. A picture that cannot be loaded becomes a coloured, labelled box. The recorded clip
 * state must match the renderer's, because SDL is called only when the two differ.
 */
#include "engine/sdl/Painter.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>
#include "engine/Button.h"
#include "engine/ClippingNode.h"
#include "engine/Director.h"
#include "engine/DrawNode.h"
#include "engine/ImageView.h"
#include "engine/Layer.h"
#include "engine/ListView.h"
#include "engine/Log.h"
#include "engine/ParticleSystem.h"
#include "engine/ProgressBar.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/Text.h"
#include "engine/TextField.h"
#include "engine/Widget.h"
#include "engine/sdl/Fonts.h"

namespace engine::sdl {

namespace {

// Two uses: a smaller shear term counts as zero, and a smaller scale counts as too flat to carry
// text.
constexpr float kEpsilon = 1e-5f;
// In the node's own units, so the box grows and shrinks with the node. pixelBounds assumes the
// same side.
constexpr float kPlaceholderSide = 64;
// Glyphs are laid down one texture pixel to one window pixel, so text asked for above this size
// comes out smaller than asked.
constexpr int kMaxTextPixels = 400;
// Placeholder labels in window pixels: the title between these sizes, the picture's name smaller.
constexpr float kTitlePixels = 14, kTitlePixelsMax = 30;
// Limits for the small lines that name the node and the picture file, in window pixels.
constexpr float kPicturePixels = 10, kPicturePixelsMax = 13;
const Rgba kScrollBarColor{80, 80, 80, 160};
// A pressed button without a pressed picture: its colours at this share of 255.
constexpr int kPressed = 153;
// The shade laid over a pressed frame's box (alpha, 0-255).
constexpr int kPressedShade = 110;
// Label ink on placeholders: an object's, the fainter ink of a background, bar or frame, a
// state chip's.
const Rgba kInk{35, 35, 35, 255}, kQuietInk{35, 35, 35, 170}, kStateInk{50, 50, 50, 220};

// Multiplies two channels where 255 stands for 1, rounded to the nearest. 255 leaves the other
// value as it is: (200 * 255 + 127) / 255 = 200. Arguments within 0-255 give a result within
// 0-255.
uint8_t mul8(int a, int b) { return static_cast<uint8_t>((a * b + 127) / 255); }

Rgba tintOf(const Node* node) {
    Color3B c = node->getDisplayedColor();
    return {c.r, c.g, c.b, node->getDisplayedOpacity()};
}

// Opaque white changes nothing, and the order of the arguments does not matter, so tints can be
// chained freely.
Rgba modulate(Rgba a, Rgba b) {
    return {mul8(a.r, b.r), mul8(a.g, b.g), mul8(a.b, b.b), mul8(a.a, b.a)};
}

Rgba fromColor4F(const Color4F& f) {
    auto ch = [](float v) { return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); };
    return {ch(f.r), ch(f.g), ch(f.b), ch(f.a)};
}

SDL_Color sdlColor(Rgba c) { return SDL_Color{c.r, c.g, c.b, c.a}; }

// True for plain scaling and moving, mirrored or not. A quarter turn is not aligned in this sense,
// as its b and c are far from zero, so it takes the triangle path.
bool axisAligned(const Affine& m) { return std::fabs(m.b) < kEpsilon && std::fabs(m.c) < kEpsilon; }

// Lengths of the transformed unit vectors: with a pixel matrix, how many pixels one node unit
// covers. The sign is lost, so a mirrored node has a positive scale too.
float xScale(const Affine& m) { return std::hypot(m.a, m.b); }
float yScale(const Affine& m) { return std::hypot(m.c, m.d); }

// The corners of a local rect in pixels: bottom-left, bottom-right, top-right, top-left.
struct Quad {
    Vec2 p[4];
    const Vec2& operator[](int i) const { return p[i]; }
};

// The order of the corners is relied on elsewhere: boundsOf reads 0 and 2 as opposite corners, the
// index lists split the quad along that diagonal, and drawTexture assigns texture coordinates by
// position.
Quad corners(const Affine& m, const Rect& r) {
    float x0 = r.getMinX(), y0 = r.getMinY(), x1 = r.getMaxX(), y1 = r.getMaxY();
    return {{m.apply({x0, y0}), m.apply({x1, y0}), m.apply({x1, y1}), m.apply({x0, y1})}};
}

// The pixel rect of a quad under an axis-aligned transform (either diagonal gives it).
SDL_FRect boundsOf(const Quad& q) {
    // Corner 0 need not be the top left in pixels, since y is turned over and scales can be
    // negative; hence the minimum and the absolute difference.
    return SDL_FRect{std::min(q[0].x, q[2].x), std::min(q[0].y, q[2].y), std::fabs(q[2].x - q[0].x),
                     std::fabs(q[2].y - q[0].y)};
}

// Gives at least one line: an empty text yields one empty line, and "a\n" yields "a" and an empty
// line, so blank lines keep their height in drawLines.
std::vector<std::string> splitLines(const std::string& text) {
    std::vector<std::string> lines;
    size_t start = 0;
    while (true) {
        size_t end = text.find('\n', start);
        lines.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return lines;
}

// Twice the signed area of the triangle o, a, b: positive when the turn is counter-clockwise with
// y upward, zero when the points lie on one line.
float cross(const Vec2& o, const Vec2& a, const Vec2& b) {
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

// Ear clipping; a polygon that has no ear left (self-crossing) is finished as a fan.
std::vector<Vec2> triangulate(const std::vector<Vec2>& points) {
    // The result is a flat list of corners, three to a triangle, as fillTriangles expects. A
    // simple polygon of n points gives n - 2 triangles; a square is cut into (3, 0, 1) and (1, 2,
    // 3).
    std::vector<Vec2> out;
    size_t n = points.size();
    if (n < 3) return out;
    // The shoelace sum, twice the signed area. Only its sign is used, to learn which way the
    // points run.
    float area = 0;
    for (size_t i = 0; i < n; ++i) {
        const Vec2& p = points[i];
        const Vec2& q = points[(i + 1) % n];
        area += p.x * q.y - q.x * p.y;
    }
    std::vector<size_t> v(n);
    // Clockwise input is walked backwards, so the corner test below can take a positive cross
    // product to mean a convex corner.
    for (size_t i = 0; i < n; ++i) v[i] = area >= 0 ? i : n - 1 - i;
    auto inside = [](const Vec2& p, const Vec2& a, const Vec2& b, const Vec2& c) {
        // A point on the border counts as inside, so a vertex that touches a candidate ear blocks
        // it.
        return cross(a, b, p) >= 0 && cross(b, c, p) >= 0 && cross(c, a, p) >= 0;
    };
    while (v.size() > 3) {
        bool clipped = false;
        for (size_t i = 0; i < v.size(); ++i) {
            const Vec2& a = points[v[(i + v.size() - 1) % v.size()]];
            const Vec2& b = points[v[i]];
            const Vec2& c = points[v[(i + 1) % v.size()]];
            // A reflex corner cannot be an ear, and one on a straight line would give a triangle
            // without area.
            if (cross(a, b, c) <= 0) continue;
            bool ear = true;
            for (size_t k : v) {
                const Vec2& p = points[k];
                // Compares addresses, not coordinates: just the three corners of the candidate
                // itself are left out of the test.
                if (&p == &a || &p == &b || &p == &c) continue;
                if (inside(p, a, b, c)) { ear = false; break; }
            }
            if (!ear) continue;
            out.insert(out.end(), {a, b, c});
            // Cutting the tip changes the neighbours on both sides, so the scan starts again from
            // the first vertex.
            v.erase(v.begin() + static_cast<std::ptrdiff_t>(i));
            clipped = true;
            break;
        }
        if (!clipped) break;
    }
    // Normally three vertices are left and this adds the last triangle. When the loop stopped
    // without an ear, the same line covers the remainder as a fan from its first vertex.
    for (size_t i = 1; i + 1 < v.size(); ++i) out.insert(out.end(), {points[v[0]], points[v[i]], points[v[i + 1]]});
    return out;
}

// Adds a line as a rectangle of two triangles with flat ends; callers add discs where the ends or
// joints should be round.
void appendSegment(std::vector<Vec2>& tris, const Vec2& p, const Vec2& q, float halfWidth) {
    Vec2 d = q - p;
    float len = d.length();
    // A segment of no length has no direction, and the next step would divide by zero.
    if (len <= 0 || halfWidth <= 0) return;
    // The unit normal times the half width. From (0,0) to (10,0) with a half width of 2 it is
    // (0,2), so the rectangle runs from y = -2 to y = 2.
    Vec2 nrm(-d.y / len * halfWidth, d.x / len * halfWidth);
    tris.insert(tris.end(), {p + nrm, q + nrm, q - nrm, p + nrm, q - nrm, p - nrm});
}

// A fan of 24 slices, 15 degrees each, around the centre.
void appendDisc(std::vector<Vec2>& tris, const Vec2& c, float radius) {
    if (radius <= 0) return;
    constexpr int kSides = 24;
    for (int i = 0; i < kSides; ++i) {
        float a0 = static_cast<float>(i) * 2 * static_cast<float>(M_PI) / kSides;
        float a1 = static_cast<float>(i + 1) * 2 * static_cast<float>(M_PI) / kSides;
        tris.insert(tris.end(), {c, c + Vec2(std::cos(a0), std::sin(a0)) * radius,
                                 c + Vec2(std::cos(a1), std::sin(a1)) * radius});
    }
}

// Looks at direct children only; a hidden or empty text does not count, since it would not overlap
// a label.
bool hasOwnText(const Node* node) {
    for (Node* child : node->getChildren()) {
        auto* text = dynamic_cast<const Text*>(child);
        if (text && text->isVisible() && !text->getString().empty()) return true;
    }
    return false;
}

// A node is not its own ancestor, and a null node has none. drawList uses the null case to close
// whatever lists are still open.
bool isAncestor(const Node* ancestor, const Node* node) {
    for (const Node* p = node ? node->getParent() : nullptr; p; p = p->getParent()) {
        if (p == ancestor) return true;
    }
    return false;
}

std::string baseName(const std::string& path) {
    auto slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// What a placeholder is called: the node's name, else its picture's name without the extension.
std::string placeholderTitle(const Node* node, const std::string& picture) {
    if (!node->getName().empty()) return node->getName();
    std::string name = baseName(picture);
    auto dot = name.rfind('.');
    // Only the last extension goes: "ui/coin.big.png" becomes "coin.big". A name that starts with
    // its only dot is kept whole.
    return dot == std::string::npos || dot == 0 ? name : name.substr(0, dot);
}

}  // namespace

Painter::Painter(SDL_Renderer* renderer, FontLibrary& fonts)
    : _renderer(renderer), _fonts(fonts), _images(renderer) {
    SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);
}

// Textures belong to the renderer that made them, so the painter has to be destroyed while that
// renderer still exists. The renderer itself is left alone.
Painter::~Painter() {
    for (auto& [key, t] : _text) SDL_DestroyTexture(t.texture);
    for (SDL_Texture* t : _targets) {
        if (t) SDL_DestroyTexture(t);
    }
    if (_composite) SDL_DestroyTexture(_composite);
}

// To be called between frames: the clip rects cached during a frame are in pixels of the mapping
// then in force, and the next drawFrame drops them.
void Painter::setMapping(float scaleX, float scaleY, const Vec2& origin, float outputHeight) {
    _sx = scaleX;
    _sy = scaleY;
    _origin = origin;
    _outputHeight = outputHeight;
}

// A node's matrix up to the root, without the window mapping. Each ancestor is worked out once a
// frame, and the cache is keyed by address, so it must not outlive the frame.
Affine Painter::world(const Node* node) {
    auto it = _world.find(node);
    if (it != _world.end()) return it->second;
    const Node* parent = node->getParent();
    // A stencil takes its place from the clipping node it masks, as recorded by drawClipping, and
    // not from its own parent pointer.
    if (auto sp = _stencilParent.find(node); sp != _stencilParent.end()) parent = sp->second;
    Affine local = node->getNodeToParentTransform();
    // The left matrix applies first: node to parent, then parent to root.
    Affine w = parent ? local.concat(world(parent)) : local;
    _world.emplace(node, w);
    return w;
}

// The origin is the world point shown at the window's bottom left. With both scales 2, origin
// (0,5) and a height of 600, the point (10,20) lands at x = 20 and y = 600 + 10 - 40 = 570.
Affine Painter::toPixels(const Node* node) {
    Affine screen;
    screen.a = _sx;
    // Negative because y grows downward in the window. An upright node therefore has a negative d
    // in its pixel matrix, which drawTexture and drawPlaceholder use to recognise mirroring.
    screen.d = -_sy;
    screen.tx = -_origin.x * _sx;
    screen.ty = _outputHeight + _origin.y * _sy;
    return world(node).concat(screen);
}

Scene* Painter::visibleScene(Scene* hookScene) {
    // The Director hands over the scene under the cover (the old one, then the new one).
    return hookScene ? hookScene : Director::getInstance().getRunningScene();
}

void Painter::drawFrame(Scene* scene) {
    // The counter is also the clock for the blinking caret and for the age of cached text.
    ++_frame;
    _drawCalls = 0;
    // Nodes may have moved or been destroyed since the last frame, and a new node may reuse an old
    // address, so nothing keyed by node survives.
    _world.clear();
    _clips.clear();
    _stencilParent.clear();
    // The record is reset together with the renderer's own clip below. If only one changed,
    // applyClip could take a stale clip for the right one and skip the call.
    _clipEnabled = false;
    _clipDirty = false;
    _passClip = nullptr;
    SDL_RenderSetClipRect(_renderer, nullptr);
    SDL_SetRenderDrawColor(_renderer, 0, 0, 0, 255);
    SDL_RenderClear(_renderer);

    if (Scene* visible = visibleScene(scene)) drawList(visible->collectDrawOrder(false), visible);
    // After the scene, so that the cover lies on top of it.
    if (ColorLayer* cover = Director::getInstance().getTransitionCover()) {
        drawList(cover->collectDrawOrder(false), cover);
    }
    SDL_RenderSetClipRect(_renderer, nullptr);
    _clipEnabled = false;
    // Runs after all drawing, when nobody holds a pointer into the text cache any more.
    if (_frame % 60 == 0) evictText();
    _lastDrawCalls = _drawCalls;
}

// The root is not counted. That lets a clipping node's own pass, which has the node as its root,
// draw its children, while deeper clipping nodes still keep theirs to themselves.
bool Painter::insideClippingNode(const Node* node, const Node* root) const {
    for (const Node* p = node->getParent(); p && p != root; p = p->getParent()) {
        if (dynamic_cast<const ClippingNode*>(p)) return true;
    }
    return false;
}

// Draws a list already in draw order. The root marks whose pass this is, which decides what nested
// clipping nodes hold back.
void Painter::drawList(const std::vector<Node*>& nodes, const Node* root) {
    // Lists whose rows are being drawn: a list's scroll bar goes over its rows, once they are done.
    std::vector<ListView*> lists;
    // Closes every list the next node does not lie in, innermost first. With list B inside list A
    // and a next node outside both, B's bar is drawn, then A's.
    auto closeLists = [&](const Node* next) {
        while (!lists.empty() && !isAncestor(lists.back(), next)) {
            drawScrollBar(lists.back());
            lists.pop_back();
        }
    };
    for (Node* node : nodes) {
        closeLists(node);
        if (insideClippingNode(node, root)) continue;  // drawn by that clipping node's own pass
        if (auto* clip = dynamic_cast<ClippingNode*>(node)) {
            // In its own pass the clipping node is the root and appears in its own list; drawing
            // it again would recurse without end.
            if (clip != root) drawClipping(clip);
            continue;
        }
        drawNode(node);
        // Opened only after its own background is drawn, so the bar waits for the rows that
        // follow.
        if (auto* list = dynamic_cast<ListView*>(node)) lists.push_back(list);
    }
    // No node follows, so the bars of the remaining lists are drawn now.
    closeLists(nullptr);
}

void Painter::drawScrollBar(ListView* list) {
    Rect bar = list->getScrollBarRect();
    // The clip is set last, once there is a bar to draw. It is the clip around the list, which
    // does not include clipping by the list itself.
    if (bar.size.width <= 0 || bar.size.height <= 0 || !applyClip(list)) return;
    fillRect(toPixels(list), bar, modulate(kScrollBarColor, tintOf(list)));
}

// Narrows the clip to one part of a node while draw runs. The recorded clip is not touched, so
// draw must not call applyClip, and the renderer's clip is put back from the record afterwards.
void Painter::drawCropped(const Affine& m, const Rect& part, const std::function<void()>& draw) {
    if (part.size.width <= 0 || part.size.height <= 0) return;
    Quad q = corners(m, part);
    float x0 = q[0].x, x1 = x0, y0 = q[0].y, y1 = y0;
    // SDL clips to upright rectangles only, so a rotated part is cropped to its bounding box.
    for (const Vec2& c : q.p) {
        x0 = std::min(x0, c.x); x1 = std::max(x1, c.x);
        y0 = std::min(y0, c.y); y1 = std::max(y1, c.y);
    }
    // Rounded outward to whole pixels: 10.3 to 20.6 becomes x = 10 with a width of 11.
    SDL_Rect crop{static_cast<int>(std::floor(x0)), static_cast<int>(std::floor(y0)), 0, 0};
    crop.w = static_cast<int>(std::ceil(x1)) - crop.x;
    crop.h = static_cast<int>(std::ceil(y1)) - crop.y;
    // An empty intersection means nothing of the part can show, so draw is not called.
    if (_clipEnabled && !SDL_IntersectRect(&_clipRect, &crop, &crop)) return;
    SDL_RenderSetClipRect(_renderer, &crop);
    draw();
    SDL_RenderSetClipRect(_renderer, _clipEnabled ? &_clipRect : nullptr);
}

// The clip in pixels that a node's ancestors put on it; a panel clips its children, not itself.
// Null means unclipped, while an empty rect means wholly hidden. Both answers are cached for the
// frame.
const SDL_Rect* Painter::clipFor(const Node* node) {
    auto it = _clips.find(node);
    if (it != _clips.end()) return it->second.get();
    const Node* parent = node->getParent();
    if (auto sp = _stencilParent.find(node); sp != _stencilParent.end()) parent = sp->second;
    std::unique_ptr<SDL_Rect> rect;
    if (parent) {
        const SDL_Rect* inherited = clipFor(parent);
        auto* panel = dynamic_cast<const Panel*>(parent);
        // A rotated panel clips to its bounding box, rounded outward to whole pixels.
        if (panel && panel->isClippingEnabled()) {
            Size s = panel->getContentSize();
            Quad q = corners(toPixels(panel), Rect(0, 0, s.width, s.height));
            float x0 = q[0].x, x1 = x0, y0 = q[0].y, y1 = y0;
            for (const Vec2& c : q.p) {
                x0 = std::min(x0, c.x); x1 = std::max(x1, c.x);
                y0 = std::min(y0, c.y); y1 = std::max(y1, c.y);
            }
            SDL_Rect own{static_cast<int>(std::floor(x0)), static_cast<int>(std::floor(y0)), 0, 0};
            own.w = static_cast<int>(std::ceil(x1)) - own.x;
            own.h = static_cast<int>(std::ceil(y1)) - own.y;
            rect = std::make_unique<SDL_Rect>(own);
            // Disjoint rects must leave an empty rect behind, because null would lift the clip
            // instead.
            if (inherited && !SDL_IntersectRect(inherited, &own, rect.get())) *rect = SDL_Rect{0, 0, 0, 0};
        } else if (inherited) {
            rect = std::make_unique<SDL_Rect>(*inherited);
        }
    }
    // The rect lives on the heap, so this pointer stays good after the entry moves into the cache,
    // until the entry is erased or the cache cleared.
    const SDL_Rect* result = rect.get();
    _clips.emplace(node, std::move(rect));
    return result;
}

// Combines the ancestors' clip with the limits of the current pass and hands it to SDL. False
// means nothing of the node can show, and the caller should draw nothing.
bool Painter::applyClip(const Node* node) {
    const SDL_Rect* own = clipFor(node);
    SDL_Rect r{0, 0, 0, 0};
    bool enabled = false;
    if (own) {
        r = *own;
        enabled = true;
    }
    // Set while drawing into an offscreen buffer or one band around a mask; nothing may then land
    // outside it, even for a node without a clip of its own.
    if (_passClip) {
        if (!enabled) r = *_passClip;
        else if (!SDL_IntersectRect(&r, _passClip, &r)) r = SDL_Rect{0, 0, 0, 0};
        enabled = true;
    }
    // SDL is called only for a change. The dirty flag forces the call after a switch of render
    // target, when the record no longer describes the renderer.
    if (_clipDirty || enabled != _clipEnabled || (enabled && !SDL_RectEquals(&r, &_clipRect))) {
        SDL_RenderSetClipRect(_renderer, enabled ? &r : nullptr);
        _clipEnabled = enabled;
        _clipRect = r;
        _clipDirty = false;
    }
    return !(enabled && (r.w <= 0 || r.h <= 0));
}

void Painter::drawNode(Node* node) {
    // Comes before the custom drawers, so they draw under the right clip as well.
    if (!applyClip(node)) return;
    Affine m = toPixels(node);
    // The first drawer that returns true replaces the built-in drawing. They are asked before the
    // opacity check, so they see fully transparent nodes too.
    for (auto& drawer : _drawers) {
        if (drawer(*this, node, m)) return;
    }
    Rgba tint = tintOf(node);
    if (tint.a == 0) return;
    Size size = node->getContentSize();
    Rect box(0, 0, size.width, size.height);

    // named: the placeholder's main label is the node's name (a button's title or a text of the
    // node's own takes its place, and they would overlap).
    // Returns the kind of the placeholder drawn, or nothing for a picture drawn (or none).
    auto picture = [&](const std::string& file, Rgba color, bool flipX,
                       bool named = true) -> std::optional<PictureLabels::Kind> {
        // A node without a picture name draws nothing; a placeholder is only for a named picture
        // that could not be had.
        if (file.empty()) return std::nullopt;
        if (const Image* image = _images.get(file)) {
            // A node without a size shows the picture at its natural size, one picture pixel to
            // one node unit.
            Rect r = (box.size.width > 0 && box.size.height > 0)
                         ? box
                         : Rect(0, 0, static_cast<float>(image->width), static_cast<float>(image->height));
            drawTexture(m, r, image->texture, color, flipX);
            return std::nullopt;
        }
        PictureLabels::Label look = placeholderLabel(node, file);
        // The main word is left out if a visible text child would lie over it.
        drawPlaceholder(m, box, file, named && !hasOwnText(node) ? look.word : "", color, look.kind, node->getName());
        return look.kind;
    };

    // The first matching type wins, so in this chain a class has to be tested before any class it
    // derives from.
    if (auto* button = dynamic_cast<Button*>(node)) {
        // Either flag alone is enough for the disabled look, and that look takes precedence over
        // the pressed one.
        bool disabled = !button->isEnabled() || !button->isBright();
        std::string file = button->getNormalFile();
        Rgba color = tint;
        if (disabled) {
            // Without a picture for the disabled state the normal one is shown at about half its
            // colours: a channel of 200 becomes 100. Opacity is kept.
            if (!button->getDisabledFile().empty()) file = button->getDisabledFile();
            else color = {mul8(color.r, 128), mul8(color.g, 128), mul8(color.b, 128), color.a};
        }
        const bool darkened = !disabled && button->isHighlighted() && button->getPressedFile().empty();
        if (!disabled && button->isHighlighted() && !button->getPressedFile().empty()) file = button->getPressedFile();
        // At 153 of 255 a channel of 200 becomes 120.
        if (darkened) color = {mul8(color.r, kPressed), mul8(color.g, kPressed), mul8(color.b, kPressed), color.a};
        // A title says more than the missing picture's name, and the two would overlap.
        std::optional<PictureLabels::Kind> drawn = picture(file, color, false, button->getTitleText().empty());
        // A frame is mostly see-through, so darker colours hardly show on it: a pressed one is
        // shaded over its box instead.
        if (darkened && drawn == PictureLabels::Kind::FRAME && box.size.width > 0 && box.size.height > 0)
            fillRect(m, box, {0, 0, 0, mul8(kPressedShade, tint.a)});
        if (!button->getTitleText().empty()) {
            Color3B tc = button->getTitleColor();
            // The title is multiplied by the same colour as the picture, so it darkens along with
            // a pressed or disabled button.
            drawLines(m, box, splitLines(button->getTitleText()), button->getTitleFontName(),
                      button->getTitleFontSize(), modulate({tc.r, tc.g, tc.b, 255}, color), 0.5f, 0.5f);
        }
    } else if (auto* text = dynamic_cast<Text*>(node)) {
        // Alignments become fractions of the free space. Vertically 1 is the top and 0 the bottom,
        // since y grows upward in the box.
        Color4B tc = text->getTextColor();
        float ax = text->getTextHorizontalAlignment() == TextHAlignment::LEFT     ? 0.0f
                   : text->getTextHorizontalAlignment() == TextHAlignment::CENTER ? 0.5f
                                                                                 : 1.0f;
        float ay = text->getTextVerticalAlignment() == TextVAlignment::TOP      ? 1.0f
                   : text->getTextVerticalAlignment() == TextVAlignment::CENTER ? 0.5f
                                                                               : 0.0f;
        drawLines(m, box, text->getRenderLines(), text->getFontName(), text->getFontSize(),
                  modulate({tc.r, tc.g, tc.b, tc.a}, tint), ax, ay);
    } else if (auto* image = dynamic_cast<ImageView*>(node)) {
        picture(image->getTextureFile(), tint, false);
    } else if (auto* bar = dynamic_cast<ProgressBar*>(node)) {
        Rect filled(0, 0, size.width * bar->getPercent() / 100, size.height);
        // The picture is laid out over the whole box and only the filled part let through, so
        // progress uncovers it and does not squeeze it. At 25 percent a bar 200 wide shows its
        // left 50 units.
        drawCropped(m, filled, [&] { picture(bar->getTextureFile(), tint, false); });
    } else if (auto* field = dynamic_cast<TextField*>(node)) {
        drawTextField(field, m, box, tint);
    } else if (auto* panel = dynamic_cast<Panel*>(node)) {
        if (panel->hasBackGroundColor()) {
            Color3B c = panel->getBackGroundColor();
            fillRect(m, box, modulate({c.r, c.g, c.b, panel->getBackGroundColorOpacity()}, tint));
        }
    } else if (auto* drawNode = dynamic_cast<DrawNode*>(node)) {
        drawDrawNode(drawNode, m, tint);
    } else if (auto* particles = dynamic_cast<ParticleSystem*>(node)) {
        drawParticles(particles, m, tint);
    } else if (dynamic_cast<ColorLayer*>(node)) {
        // A colour layer has no fill of its own: its displayed colour and opacity are the fill.
        fillRect(m, box, tint);
    } else if (auto* sprite = dynamic_cast<Sprite*>(node)) {
        picture(sprite->getTextureFile(), tint, sprite->isFlippedX());
    }
}

void Painter::drawTextField(TextField* field, const Affine& m, const Rect& box, Rgba tint) {
    if (const std::string& file = field->getBackgroundFile(); !file.empty()) {
        if (const Image* image = _images.get(file)) {
            // Stretched over the field's box, whatever the picture's natural size.
            drawTexture(m, box, image->texture, tint);
        } else {
            PictureLabels::Label look = placeholderLabel(field, file);
            // The title stays empty because the field's text or hint is drawn over the box; the
            // small names may still appear.
            drawPlaceholder(m, box, file, "", tint, look.kind, field->getName());
        }
    }
    // The field's own opacity fades its box only; the text keeps the opacity of what holds it.
    Rgba textTint = field->getParent() ? tintOf(field->getParent()) : Rgba{};
    bool empty = field->getText().empty();
    Color3B c = empty ? field->getPlaceholderFontColor() : field->getFontColor();
    std::vector<std::string> lines = field->getRenderLines();
    if (field->isEditing()) {
        // A caret that blinks twice a second at the end of the text.
        bool on = (_frame / 30) % 2 == 0;
        // In an empty field being edited the caret replaces the hint, in the hint's colour. In the
        // dark half of the blink no line is left and nothing is drawn.
        if (empty) lines = on ? std::vector<std::string>{"|"} : std::vector<std::string>{};
        else if (on) lines.back() += "|";
    }
    if (lines.empty()) return;
    drawLines(m, box, lines, field->getFontName(), field->getFontSize(), modulate({c.r, c.g, c.b, 255}, textTint),
              0.0f, 1.0f);
}

// Shapes are drawn in stored order, so later ones lie over earlier ones. Each is turned into
// triangles in node units and transformed only in fillTriangles.
void Painter::drawDrawNode(DrawNode* node, const Affine& m, Rgba tint) {
    std::vector<Vec2> tris;
    for (const DrawNode::Shape& shape : node->getShapes()) {
        tris.clear();
        Rgba fill = modulate(fromColor4F(shape.fillColor), tint);
        switch (shape.kind) {
            case DrawNode::ShapeKind::POLYGON:
                // The fill goes first, so the inner half of the border lies over it.
                fillTriangles(m, triangulate(shape.points), fill);
                if (shape.borderWidth > 0 && shape.points.size() >= 2) {
                    for (size_t i = 0; i < shape.points.size(); ++i) {
                        const Vec2& p = shape.points[i];
                        // The modulo joins the last point to the first: three points give the
                        // sides 0-1, 1-2 and 2-0.
                        const Vec2& q = shape.points[(i + 1) % shape.points.size()];
                        appendSegment(tris, p, q, shape.borderWidth / 2);
                        // Segments end flat and would leave a notch at each corner; a disc of the
                        // same half width rounds the joint.
                        appendDisc(tris, p, shape.borderWidth / 2);
                    }
                    fillTriangles(m, tris, modulate(fromColor4F(shape.borderColor), tint));
                }
                break;
            case DrawNode::ShapeKind::SEGMENT:
                if (shape.points.size() == 2) {
                    // The radius is half the thickness, and the discs give the line round ends.
                    appendSegment(tris, shape.points[0], shape.points[1], shape.radius);
                    appendDisc(tris, shape.points[0], shape.radius);
                    appendDisc(tris, shape.points[1], shape.radius);
                    fillTriangles(m, tris, fill);
                }
                break;
            case DrawNode::ShapeKind::DOT:
                if (!shape.points.empty()) {
                    appendDisc(tris, shape.points[0], shape.radius);
                    fillTriangles(m, tris, fill);
                }
                break;
        }
    }
}

void Painter::drawParticles(ParticleSystem* system, const Affine& m, Rgba tint) {
    // One batch for all live particles, oldest first, so the newest lie on top.
    const std::vector<ParticleSystem::Particle>& particles = system->getParticles();
    if (particles.empty()) return;
    // Scratch buffers shared with fillTriangles, kept as members so their memory is reused. Their
    // contents hold only until the next user clears them.
    std::vector<SDL_Vertex>& vertices = _vertices;
    std::vector<int>& indices = _indices;
    vertices.clear();
    indices.clear();
    bool opaque = true;
    for (const ParticleSystem::Particle& p : particles) {
        if (p.size <= 0) continue;
        Rgba color = modulate({p.color.r, p.color.g, p.color.b, p.color.a}, tint);
        if (color.a == 0) continue;
        // The whole batch has a single blend mode, so one translucent particle makes all of them
        // blend.
        opaque = opaque && color.a == 255;
        float half = p.size / 2;
        Quad q = corners(m, Rect(p.position.x - half, p.position.y - half, p.size, p.size));
        SDL_Color c = sdlColor(color);
        // Indices count from the batch's start: the second particle's corners are 4 to 7, giving
        // the triangles 4, 5, 6 and 4, 6, 7.
        int base = static_cast<int>(vertices.size());
        for (int i = 0; i < 4; ++i) vertices.push_back(SDL_Vertex{{q[i].x, q[i].y}, c, {0, 0}});
        indices.insert(indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    }
    if (vertices.empty()) return;
    SDL_SetRenderDrawBlendMode(_renderer, opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    ++_drawCalls;
    SDL_RenderGeometry(_renderer, nullptr, vertices.data(), static_cast<int>(vertices.size()), indices.data(),
                       static_cast<int>(indices.size()));
}

// An offscreen texture as large as the output, made on first use. Each clip depth takes two: an
// even index for the content, the next odd one for the mask.
SDL_Texture* Painter::target(size_t index) {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(_renderer, &w, &h);
    // Offscreen drawing uses the same pixel coordinates as the output, so every texture must match
    // its size. After a resize all of them go, the composite included, which drawClipping then
    // makes anew.
    if (w != _targetW || h != _targetH) {
        for (SDL_Texture* t : _targets) {
            if (t) SDL_DestroyTexture(t);
        }
        _targets.clear();
        if (_composite) SDL_DestroyTexture(_composite);
        _composite = nullptr;
        _targetW = w;
        _targetH = h;
    }
    // A texture that could not be made leaves its slot null, so the next call tries again.
    if (_targets.size() <= index) _targets.resize(index + 1, nullptr);
    if (!_targets[index]) {
        _targets[index] = SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_RGBA8888, SDL_TEXTUREACCESS_TARGET, w, h);
        if (!_targets[index]) log("sdl: cannot make a render target: %s", SDL_GetError());
    }
    return _targets[index];
}

// Finds a pixel rect around what the subtree draws, with some margin, so that masking can be
// limited to it. False means the subtree has nothing to measure.
bool Painter::pixelBounds(Node* root, SDL_Rect& out) {
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    bool any = false;
    auto add = [&](const Vec2& p) {
        // The first point sets all four limits; starting from zero would pull the window's corner
        // into the box.
        if (!any) { x0 = x1 = p.x; y0 = y1 = p.y; any = true; return; }
        x0 = std::min(x0, p.x); x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y); y1 = std::max(y1, p.y);
    };
    auto addRect = [&](const Affine& m, float l, float b, float r, float t) {
        add(m.apply({l, b})); add(m.apply({r, b})); add(m.apply({r, t})); add(m.apply({l, t}));
    };
    for (Node* node : root->collectDrawOrder(false)) {
        Affine m = toPixels(node);
        if (auto* shapes = dynamic_cast<DrawNode*>(node)) {
            for (const DrawNode::Shape& shape : shapes->getShapes()) {
                // In node units, and generous: a border reaches out by only half its width.
                float pad = std::max(shape.radius, shape.borderWidth) + 1;
                for (const Vec2& p : shape.points) addRect(m, p.x - pad, p.y - pad, p.x + pad, p.y + pad);
            }
            continue;
        }
        if (auto* system = dynamic_cast<ParticleSystem*>(node)) {
            for (const ParticleSystem::Particle& p : system->getParticles()) {
                float half = p.size / 2 + 1;
                addRect(m, p.position.x - half, p.position.y - half, p.position.x + half, p.position.y + half);
            }
            continue;
        }
        Size size = node->getContentSize();
        // A 0 by 0 node still counts, as the 64-unit square that drawPlaceholder centres on it.
        if (size.width > 0 && size.height > 0) addRect(m, 0, 0, size.width, size.height);
        else addRect(m, -kPlaceholderSide / 2, -kPlaceholderSide / 2, kPlaceholderSide / 2, kPlaceholderSide / 2);
    }
    if (!any) return false;
    // Two spare pixels on each side after rounding outward: 10.4 to 20.2 becomes x = 8 with a
    // width of 15.
    out.x = static_cast<int>(std::floor(x0)) - 2;
    out.y = static_cast<int>(std::floor(y0)) - 2;
    out.w = static_cast<int>(std::ceil(x1)) + 2 - out.x;
    out.h = static_cast<int>(std::ceil(y1)) + 2 - out.y;
    return true;
}

// Draws a list limited to a region and to whatever limit an outer pass has set. The pass clip
// points at a local here, so it has to be put back before returning.
void Painter::drawListWithin(const std::vector<Node*>& nodes, const Node* root, const SDL_Rect& region) {
    const SDL_Rect* outer = _passClip;
    SDL_Rect clip = region;
    if (outer && !SDL_IntersectRect(outer, &region, &clip)) return;
    if (clip.w <= 0 || clip.h <= 0) return;
    _passClip = &clip;
    drawList(nodes, root);
    _passClip = outer;
}

// Renders content and stencil into separate textures, reads both back, keeps the content where the
// mask allows and copies the result to the current target. At the depth limit the node and its
// content are not drawn.
void Painter::drawClipping(ClippingNode* clip) {
    if (_clipDepth >= kMaxClipDepth) return;
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(_renderer, &w, &h);
    // Within another pass only that pass's area matters, not the whole output.
    const SDL_Rect screen = _passClip ? *_passClip : SDL_Rect{0, 0, w, h};
    const bool inverted = clip->isInverted();
    const std::vector<Node*> content = clip->collectDrawOrder(false);
    Node* stencil = clip->getStencil();
    // Must come before the stencil is measured or drawn. Its matrix and clip may have been cached
    // before this parent was recorded, so both are dropped.
    if (stencil) {
        _stencilParent[stencil] = clip;
        _world.erase(stencil);
        _clips.erase(stencil);
    }
    // Only the stencil's box needs a per-pixel mask; elsewhere the content is either drawn as it
    // is (inverted) or not at all.
    SDL_Rect box{0, 0, 0, 0};
    // The order matters: there must be a stencil, it must have bounds, and these must reach the
    // screen. After that, box holds only the visible part.
    bool masked = stencil && pixelBounds(stencil, box) && SDL_IntersectRect(&box, &screen, &box);
    if (inverted) {
        // No part of the stencil is on the screen, so nothing is cut out and the content is drawn
        // directly.
        if (!masked) {
            drawListWithin(content, clip, screen);
            return;
        }
        // Four bands around the box that never overlap, so translucent content is not blended
        // twice. With a 100 by 80 screen and a box at (20,10) of 30 by 40, the top band is 100 by
        // 10, the bottom 100 by 30, the left 20 by 40 and the right 50 by 40.
        const SDL_Rect bands[4] = {
            {screen.x, screen.y, screen.w, box.y - screen.y},
            {screen.x, box.y + box.h, screen.w, screen.y + screen.h - (box.y + box.h)},
            {screen.x, box.y, box.x - screen.x, box.h},
            {box.x + box.w, box.y, screen.x + screen.w - (box.x + box.w), box.h},
        };
        for (const SDL_Rect& band : bands) drawListWithin(content, clip, band);
    }
    // A normal mask hides everything outside the stencil, so without a visible stencil nothing is
    // left to draw.
    if (!masked) return;

    // Not always the window: a nested clipping node draws into the texture of the pass around it
    // and must return there.
    SDL_Texture* previous = SDL_GetRenderTarget(_renderer);
    SDL_Texture* contentTarget = target(static_cast<size_t>(2 * _clipDepth));
    SDL_Texture* maskTarget = target(static_cast<size_t>(2 * _clipDepth + 1));
    if (!contentTarget || !maskTarget) return;
    const size_t count = static_cast<size_t>(box.w) * static_cast<size_t>(box.h);
    // A nested clipping node draws inside renderInto, at the next depth, into buffers of its own.
    std::vector<uint8_t>& pixels = _clipPixels[static_cast<size_t>(2 * _clipDepth)];
    std::vector<uint8_t>& coverage = _clipPixels[static_cast<size_t>(2 * _clipDepth + 1)];
    // Zeroed as well as sized: if reading back fails, the buffer stays transparent and nothing
    // stale is shown.
    pixels.assign(count * 4, 0);
    coverage.assign(count * 4, 0);

    const SDL_Rect* outer = _passClip;
    // Raised only while the two lists are drawn, so a clipping node among them takes the next pair
    // of textures and buffers.
    ++_clipDepth;
    auto renderInto = [&](SDL_Texture* texture, const std::vector<Node*>& nodes, const Node* root,
                          std::vector<uint8_t>& out) {
        SDL_SetRenderTarget(_renderer, texture);
        // The switch of target has made the recorded clip meaningless.
        _clipDirty = true;
        _passClip = &box;
        SDL_RenderSetClipRect(_renderer, &box);
        // Without blending the fill writes transparent black over the old pixels; blended, a fill
        // of zero alpha would change nothing. Only the box is wiped, as only the box is read back.
        SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(_renderer, 0, 0, 0, 0);
        SDL_RenderFillRect(_renderer, &box);
        SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);
        drawList(nodes, root);
        // Has to happen while the texture is still the target. In this format alpha is the fourth
        // byte of each pixel, which the loop below relies on.
        SDL_RenderReadPixels(_renderer, &box, SDL_PIXELFORMAT_RGBA32, out.data(), box.w * 4);
    };
    renderInto(contentTarget, content, clip, pixels);
    renderInto(maskTarget, stencil->collectDrawOrder(false), stencil, coverage);
    --_clipDepth;
    // Pass clip, target and dirty flag are restored together, so the copy at the end and all later
    // nodes see the outer state again.
    _passClip = outer;
    SDL_SetRenderTarget(_renderer, previous);
    _clipDirty = true;

    float threshold = clip->getAlphaThreshold();
    // The mask's alpha must be greater than the limit to count. A threshold of 0.5 gives 128, so
    // 129 covers and 128 does not; a threshold of 1 or more gives 0, so any visible stencil pixel
    // covers.
    int limit = threshold >= 1 ? 0 : static_cast<int>(std::lround(std::max(0.0f, threshold) * 255));
    for (size_t i = 0; i < count; ++i) {
        uint8_t* px = &pixels[i * 4];
        bool covered = coverage[i * 4 + 3] > limit;
        // Drops uncovered pixels for a normal mask and covered ones for an inverted mask. Dropping
        // zero alpha here also keeps the division below from dividing by zero.
        if (covered == inverted || px[3] == 0) {
            px[0] = px[1] = px[2] = px[3] = 0;
            continue;
        }
        // The target holds colour times alpha; the composite blends straight colour.
        if (px[3] < 255) {
            // A stored 100 at alpha 128 becomes 100 * 255 / 128 = 199. The minimum catches
            // rounding that would pass 255.
            for (int k = 0; k < 3; ++k) px[k] = static_cast<uint8_t>(std::min(255, px[k] * 255 / px[3]));
        }
    }
    // One texture serves every depth, because each use uploads its pixels and copies them at once.
    // Its size was set by the calls to target above.
    if (!_composite) {
        _composite = SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STREAMING, _targetW, _targetH);
        if (!_composite) {
            log("sdl: cannot make a composite texture: %s", SDL_GetError());
            return;
        }
        SDL_SetTextureBlendMode(_composite, SDL_BLENDMODE_BLEND);
    }
    // The box sits at the same place in the composite as on the target, so one rect serves as both
    // source and destination.
    SDL_UpdateTexture(_composite, &box, pixels.data(), box.w * 4);
    // Only now, with target and pass clip restored, does this give the clip the node has among its
    // surroundings.
    if (!applyClip(clip)) return;
    SDL_RenderCopy(_renderer, _composite, &box, &box);
    ++_drawCalls;
}

void Painter::fillRect(const Affine& m, const Rect& local, Rgba color) {
    if (color.a == 0) return;
    Quad p = corners(m, local);
    ++_drawCalls;
    // Upright boxes take SDL's plain rectangle fill; anything turned or sheared goes out as two
    // triangles.
    if (axisAligned(m)) {
        SDL_FRect r = boundsOf(p);
        setFillColor(color);
        SDL_RenderFillRectF(_renderer, &r);
        return;
    }
    // Geometry without a texture takes its blend mode from the renderer's draw state, so this is
    // needed although the colour itself is in the vertices.
    setFillColor(color);
    SDL_Color c = sdlColor(color);
    SDL_Vertex v[4];
    for (int i = 0; i < 4; ++i) v[i] = SDL_Vertex{{p[i].x, p[i].y}, c, {0, 0}};
    const int indices[6] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(_renderer, nullptr, v, 4, indices, 6);
}

void Painter::setFillColor(Rgba color) {
    // An opaque fill replaces the pixels: the software renderer does that far faster than a blend.
    SDL_SetRenderDrawBlendMode(_renderer, color.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(_renderer, color.r, color.g, color.b, color.a);
}

void Painter::drawTexture(const Affine& m, const Rect& local, SDL_Texture* texture, Rgba color, bool flipX) {
    if (!texture || color.a == 0) return;
    Quad p = corners(m, local);
    ++_drawCalls;
    if (axisAligned(m)) {
        SDL_FRect r = boundsOf(p);
        int flip = SDL_FLIP_NONE;
        // A mirrored node and a flipped picture cancel each other out, so the flip is needed only
        // when exactly one of them holds.
        if ((m.a < 0) != flipX) flip |= SDL_FLIP_HORIZONTAL;
        // An upright node has a negative d here, so a positive one means it stands on its head.
        if (m.d > 0) flip |= SDL_FLIP_VERTICAL;
        // The modulation stays on the texture after the call, and textures are shared between
        // nodes, so it is set before each copy.
        SDL_SetTextureColorMod(texture, color.r, color.g, color.b);
        SDL_SetTextureAlphaMod(texture, color.a);
        if (flip == SDL_FLIP_NONE) {
            SDL_RenderCopyF(_renderer, texture, nullptr, &r);
        } else {
            SDL_RenderCopyExF(_renderer, texture, nullptr, &r, 0, nullptr, static_cast<SDL_RendererFlip>(flip));
        }
        return;
    }
    // Geometry ignores the texture's colour and alpha modulation, so the tint travels in the
    // vertices.
    SDL_Color c = sdlColor(color);
    float uL = flipX ? 1.0f : 0.0f, uR = flipX ? 0.0f : 1.0f;
    // Texture rows run downward, so the bottom corners take v = 1 and the top ones v = 0.
    SDL_Vertex v[4] = {{{p[0].x, p[0].y}, c, {uL, 1}},
                       {{p[1].x, p[1].y}, c, {uR, 1}},
                       {{p[2].x, p[2].y}, c, {uR, 0}},
                       {{p[3].x, p[3].y}, c, {uL, 0}}};
    const int indices[6] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(_renderer, texture, v, 4, indices, 6);
}

// Takes a flat list, three points to a triangle, in node units. Leftover points that make no full
// triangle are dropped from the count.
void Painter::fillTriangles(const Affine& m, const std::vector<Vec2>& points, Rgba color) {
    if (color.a == 0 || points.size() < 3) return;
    setFillColor(color);
    SDL_Color c = sdlColor(color);
    std::vector<SDL_Vertex>& v = _vertices;
    v.clear();
    for (const Vec2& p : points) {
        Vec2 q = m.apply(p);
        v.push_back(SDL_Vertex{{q.x, q.y}, c, {0, 0}});
    }
    ++_drawCalls;
    SDL_RenderGeometry(_renderer, nullptr, v.data(), static_cast<int>(v.size() - v.size() % 3), nullptr, 0);
}

// Returns the cached texture of one line in one face, or null. Callers hold these pointers while
// asking for more text, so the cache must be a container whose elements stay put on insertion.
const Painter::TextTexture* Painter::textTexture(TTF_Font* font, const std::string& text) {
    // The face is known by its address, so it must stay loaded while its texts are cached. The
    // separator keeps the address's digits apart from a text that begins with digits.
    std::string key = std::to_string(reinterpret_cast<uintptr_t>(font));
    key += '\x1f';
    key += text;
    auto it = _text.find(key);
    if (it == _text.end()) {
        TextTexture entry;
        // Rendered in white so that a single texture serves every ink through colour modulation.
        SDL_Surface* surface = TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{255, 255, 255, 255});
        if (surface) {
            entry.texture = SDL_CreateTextureFromSurface(_renderer, surface);
            entry.width = surface->w;
            entry.height = surface->h;
            SDL_FreeSurface(surface);
            if (entry.texture) SDL_SetTextureBlendMode(entry.texture, SDL_BLENDMODE_BLEND);
        }
        // A failed rendering is stored too, with a null texture, so it is not attempted again each
        // frame while the text is still asked for.
        it = _text.emplace(std::move(key), entry).first;
    }
    it->second.lastUsed = _frame;
    return it->second.texture ? &it->second : nullptr;
}

void Painter::evictText() {
    for (auto it = _text.begin(); it != _text.end();) {
        // Text last drawn in frame 100 is kept through frame 220; as the check runs every 60
        // frames, it goes in frame 240.
        if (it->second.lastUsed + 120 < _frame) {
            if (it->second.texture) SDL_DestroyTexture(it->second.texture);
            it = _text.erase(it);
        } else {
            ++it;
        }
    }
}

// Lays a block of lines into a box. Glyphs are rendered at their final pixel size and measured
// back into node units, so they stay sharp and are not stretched by an uneven scale. Size 20 at a
// vertical scale of 1.5 is rendered at 30 pixels.
void Painter::drawLines(const Affine& m, const Rect& local, const std::vector<std::string>& lines,
                        const std::string& font, float size, Rgba color, float alignX, float alignY) {
    float kx = xScale(m), ky = yScale(m);
    if (color.a == 0 || lines.empty() || kx <= kEpsilon || ky <= kEpsilon) return;
    int px = std::min(kMaxTextPixels, static_cast<int>(std::lround(size * ky)));
    if (px < 2) return;
    // The face is chosen for all lines together, so the block has one font and one line height.
    std::string all;
    for (const auto& line : lines) all += line;
    TTF_Font* face = _fonts.face(font, all, px);
    if (!face) return;
    float lineHeight = static_cast<float>(TTF_FontLineSkip(face)) / ky;
    float blockHeight = lineHeight * static_cast<float>(lines.size());
    // The upper edge of the block. For a box from 0 to 100 and a block of 40, an alignment of 1
    // gives 100, 0.5 gives 70 and 0 gives 40.
    float top = local.getMinY() + (local.size.height - blockHeight) * alignY + blockHeight;
    for (size_t i = 0; i < lines.size(); ++i) {
        float lineTop = top - lineHeight * static_cast<float>(i);
        // An empty line draws nothing but still takes its height, as the position comes from the
        // index.
        if (lines[i].empty()) continue;
        const TextTexture* t = textTexture(face, lines[i]);
        if (!t) continue;
        float w = static_cast<float>(t->width) / kx, h = static_cast<float>(t->height) / ky;
        // A line wider than the box makes the free space negative: centred text then spills
        // equally on both sides.
        float x = local.getMinX() + (local.size.width - w) * alignX;
        drawTexture(m, Rect(x, lineTop - h, w, h), t->texture, color);
    }
}

void Painter::setPictureLabels(PictureLabels labels) {
    _labels = std::move(labels);
    // Forgets which pictures were reported, so a new table gets its own messages.
    _unlabelled.clear();
}

PictureLabels::Label Painter::placeholderLabel(const Node* node, const std::string& picture) {
    if (const PictureLabels::Label* row = _labels.find(picture, node->getName())) return *row;
    // The insertion succeeds only the first time, so a picture is logged once and not every frame.
    // Without a table nothing is logged.
    if (!_labels.empty() && _unlabelled.insert(baseName(picture)).second) {
        log("sdl: %s has no row for the picture %s (node \"%s\"); its placeholder shows the node's name",
            _labels.source().c_str(), baseName(picture).c_str(), node->getName().c_str());
    }
    return {placeholderTitle(node, picture), PictureLabels::Kind::OBJECT};
}

void Painter::drawPlaceholder(const Affine& m, const Rect& local, const std::string& picture,
                              const std::string& title, Rgba tint, PictureLabels::Kind kind,
                              const std::string& node) {
    using Kind = PictureLabels::Kind;
    if (kind == Kind::BLANK) return;
    Rect r = local;
    if (r.size.width <= 0 || r.size.height <= 0) {
        r = Rect(local.getMidX() - kPlaceholderSide / 2, local.getMidY() - kPlaceholderSide / 2,
                 kPlaceholderSide, kPlaceholderSide);
    }
    Color3B base = placeholderColor(picture);
    Rgba fill = modulate({base.r, base.g, base.b, 255}, tint);
    Rgba body = fill;
    // The body fades while the edge and the ink keep their strength: at full alpha a frame's body
    // has 63 and a state's 127.
    if (kind == Kind::FRAME) body.a = static_cast<uint8_t>(fill.a / 4);
    if (kind == Kind::STATE) body.a = static_cast<uint8_t>(fill.a / 2);
    fillRect(m, r, body);
    float kx = xScale(m), ky = yScale(m);
    // The sizes below are divided by these scales.
    if (kx <= kEpsilon || ky <= kEpsilon) return;
    float x = r.origin.x, y = r.origin.y, w = r.size.width, h = r.size.height;
    if (kind != Kind::STATE) {
        // A two-pixel darker edge, so neighbouring placeholders stay apart.
        float ex = std::min(2 / kx, w / 4), ey = std::min(2 / ky, h / 4);
        Rgba edge{static_cast<uint8_t>(fill.r / 2), static_cast<uint8_t>(fill.g / 2),
                  static_cast<uint8_t>(fill.b / 2), fill.a};
        // The side strips stop short of the top and bottom ones, so a translucent edge is not
        // painted twice at the corners. At a scale of 0.5 two pixels are 4 units, but the edge
        // never takes more than a quarter of the box.
        const Rect edges[4] = {Rect(x, y, w, ey), Rect(x, y + h - ey, w, ey), Rect(x, y + ey, ex, h - 2 * ey),
                               Rect(x + w - ex, y + ey, ex, h - 2 * ey)};
        // An upright box sends its four strips in a single call.
        if (axisAligned(m)) {
            SDL_FRect rects[4];
            for (int i = 0; i < 4; ++i) rects[i] = boundsOf(corners(m, edges[i]));
            setFillColor(edge);
            SDL_RenderFillRectsF(_renderer, rects, 4);
            ++_drawCalls;
        } else {
            for (const Rect& e : edges) fillRect(m, e, edge);
        }
    }

    // The labels are sized in pixels of the window, whatever the node's own scale: an object's
    // word large enough to read, the names small beneath it (or along the bottom edge when there
    // is no word), each left out when the box has no room for it.
    const float boxW = w * kx, boxH = h * ky;
    // For a box 80 pixels high the word gets 24 pixels, and the names, at 9.6, are raised to their
    // minimum of 10.
    const int titlePx = static_cast<int>(std::clamp(boxH * 0.3f, kTitlePixels, kTitlePixelsMax));
    const int picturePx = static_cast<int>(std::clamp(boxH * 0.12f, kPicturePixels, kPicturePixelsMax));
    const std::string file = baseName(picture);
    auto join = [](std::initializer_list<std::string> parts) {
        std::string out;
        for (const std::string& p : parts) {
            if (p.empty()) continue;
            if (!out.empty()) out += " \xC2\xB7 ";
            out += p;
        }
        return out;
    };
    // The word goes into main, one or two lines; details holds candidates for the single small
    // line, from the fullest to the shortest.
    std::vector<const TextTexture*> main;
    std::vector<std::string> details;
    if (kind == Kind::STATE) {
        details = {title};
    } else if (kind == Kind::OBJECT) {
        if (!title.empty()) main = wordLines(title, titlePx, boxW * 0.92f);
        // A node name that already serves as the word is not repeated beneath it.
        details = {join({node == title ? "" : node, file}), file};
    } else if (kind != Kind::FRAME || !title.empty()) {
        // A frame without a word is a decoration around something else: it is not named.
        details = {join({title, node, file}), join({title, file}), title, file};
    }
    float mainPixels = 0, mainWidth = 0;
    for (const TextTexture* t : main) {
        mainPixels += static_cast<float>(t->height);
        mainWidth = std::max(mainWidth, static_cast<float>(t->width));
    }
    // A word that would spill far over the box's sides (a thin picture) is left out rather than
    // written over its neighbours.
    if (mainPixels > boxH * 0.96f || mainWidth > boxW * 1.3f) {
        // With the word gone the small line may use the whole height.
        main.clear();
        mainPixels = 0;
    }
    // The first that fits: the longer lines only nearly at their size, so that a narrow box
    // rather shows its word alone, readably, than every name in the smallest letters.
    const TextTexture* small = nullptr;
    for (size_t i = 0; i < details.size(); ++i) {
        const std::string& d = details[i];
        if (d.empty()) continue;
        // With a regular size of 13, the longer candidates may shrink to 12 and only the last one
        // to 10.
        const float least = i + 1 < details.size() ? std::max(kPicturePixels, static_cast<float>(picturePx) - 1)
                                                   : kPicturePixels;
        // The texture can still be wider than the room when the smallest size was not small
        // enough, hence the check of its width.
        const TextTexture* t = labelTexture(d, picturePx, least, boxW * 0.92f);
        if (t && static_cast<float>(t->width) <= boxW * 0.96f &&
            static_cast<float>(t->height) + mainPixels <= boxH * 0.96f) {
            small = t;
            break;
        }
    }
    if (main.empty() && !small) return;
    // A mirrored node (a negative scale) keeps its labels readable: they are turned back about the
    // box's middle.
    Affine labelM = m;
    // The determinant is negative for an upright node because y is turned over, so a positive one
    // means mirrored.
    if (m.a * m.d - m.b * m.c > 0) {
        Affine mirror;
        mirror.a = -1;
        // Maps the box onto itself, left and right exchanged: with x = 10 and w = 40, 10 goes to
        // 50 and 50 to 10.
        mirror.tx = 2 * x + w;
        labelM = mirror.concat(m);
    }
    // A faint node keeps a readable word: the ink's alpha follows the square root of the node's.
    Rgba shade = tint;
    // An alpha of 64 becomes 128.
    shade.a = static_cast<uint8_t>(std::lround(std::sqrt(tint.a / 255.0f) * 255));
    // A frame's word says what lies there, so it keeps the dark ink; only its size is quiet.
    const Rgba ink = modulate(kind == Kind::OBJECT || kind == Kind::FRAME ? kInk
                              : kind == Kind::STATE                       ? kStateInk
                                                                          : kQuietInk,
                              shade);
    // Draws one texture centred across the box with its upper edge at top. It reads x and w at the
    // time of the call, so changing them below moves the label.
    auto put = [&](const TextTexture* t, float top) {
        float lw = static_cast<float>(t->width) / kx, lh = static_cast<float>(t->height) / ky;
        drawTexture(labelM, Rect(x + (w - lw) / 2, top - lh, lw, lh), t->texture, ink);
    };
    const float mainH = mainPixels / ky;
    const float smallH = small ? static_cast<float>(small->height) / ky : 0;
    if (!main.empty() || kind == Kind::STATE) {
        // Centres word and small line as one block: in a box 100 high a block of 40 starts 70
        // above the bottom edge.
        float top = y + (h + mainH + smallH) / 2;
        for (const TextTexture* t : main) {
            put(t, top);
            top -= static_cast<float>(t->height) / ky;
        }
        if (small) put(small, top);
    } else {
        // Along the bottom of the part of the box that is on the screen, so that a backdrop
        // larger than the screen still shows its names.
        float bottom = y;
        // Only for upright boxes whose labels were not turned back, where each window edge is a
        // single coordinate in the node. The scale check above ensures that neither divisor is
        // zero.
        if (axisAligned(m) && labelM.a == m.a) {
            int outW = 0, outH = 0;
            outputSize(outW, outH);
            // The window's edges in node units: with m.a = 2 and m.tx = -100, a window 800 wide
            // spans 50 to 450.
            float lx0 = (0 - m.tx) / m.a, lx1 = (static_cast<float>(outW) - m.tx) / m.a;
            float ly0 = (0 - m.ty) / m.d, ly1 = (static_cast<float>(outH) - m.ty) / m.d;
            if (lx0 > lx1) std::swap(lx0, lx1);
            // Usually needed, since the window's top row is the larger y in the node.
            if (ly0 > ly1) std::swap(ly0, ly1);
            const float vx0 = std::max(x, lx0), vx1 = std::min(x + w, lx1), vy0 = std::max(y, ly0);
            // With nothing of the box in view the label keeps its place at the box's own bottom.
            if (vx1 > vx0 && vy0 < std::min(y + h, ly1)) {
                x = vx0;
                w = vx1 - vx0;
                bottom = vy0;
            }
        }
        // A small line exists here, or the method would have returned above. The gap is four
        // pixels, or an eighth of the height in a low box.
        put(small, bottom + smallH + std::min(4 / ky, h / 8));
    }
}

// While drawing offscreen the size is that of the target texture, otherwise that of the window's
// output.
void Painter::outputSize(int& w, int& h) const {
    w = h = 0;
    if (SDL_Texture* target = SDL_GetRenderTarget(_renderer)) SDL_QueryTexture(target, nullptr, nullptr, &w, &h);
    else SDL_GetRendererOutputSize(_renderer, &w, &h);
}

// Gives no texture if the word cannot be rendered, else one or two lines from top to bottom. A
// single line may still be wider than asked; the caller decides whether that is too much.
std::vector<const Painter::TextTexture*> Painter::wordLines(const std::string& word, int px, float maxWidth) {
    const TextTexture* one = labelTexture(word, px, kTitlePixels, maxWidth);
    if (!one) return {};
    if (static_cast<float>(one->width) <= maxWidth) return {one};
    // Too wide even at the smallest size: two lines, broken at the blank nearest the middle.
    size_t best = std::string::npos;
    // "golden treasure chest" has 21 characters, so its middle is 10; the blanks at 6 and 15 are 4
    // and 5 away, and it breaks into "golden" and "treasure chest". On a tie the earlier blank
    // wins.
    for (size_t i = word.find(' '); i != std::string::npos; i = word.find(' ', i + 1)) {
        if (best == std::string::npos ||
            std::abs(static_cast<long>(i) - static_cast<long>(word.size() / 2)) <
                std::abs(static_cast<long>(best) - static_cast<long>(word.size() / 2)))
            best = i;
    }
    // A single long word cannot be broken and stays on one line.
    if (best == std::string::npos) return {one};
    // Each half is fitted by itself, so the two lines can differ in size.
    const TextTexture* first = labelTexture(word.substr(0, best), px, kTitlePixels, maxWidth);
    const TextTexture* second = labelTexture(word.substr(best + 1), px, kTitlePixels, maxWidth);
    if (!first || !second) return {one};
    return {first, second};
}

// Renders text at the largest size up to px that fits the width, but not below minPx, so the
// result can still be too wide. Null for an empty text or when no face or texture is to be had.
const Painter::TextTexture* Painter::labelTexture(const std::string& text, int px, float minPx, float maxWidth) {
    if (text.empty() || px < 1) return nullptr;
    // The size that fits is worked out once for each text, size and room.
    std::string key = std::to_string(px) + '\x1f' + std::to_string(static_cast<int>(minPx)) + '\x1f' +
                      std::to_string(static_cast<int>(maxWidth)) + '\x1f' + text;
    // Smallest size and room enter the key as whole pixels, so rooms that differ by less than a
    // pixel can share an entry.
    auto fitted = _labelSizes.find(key);
    if (fitted == _labelSizes.end()) {
        int size = px;
        if (TTF_Font* face = _fonts.face("", text, px)) {
            int tw = 0, th = 0;
            // Text width grows about in step with its size, so one measurement is enough: 200
            // pixels wide at size 20 with room for 120 gives size 12.
            TTF_SizeUTF8(face, text.c_str(), &tw, &th);
            // Narrower to fit the box, but never below the smallest size that still reads.
            if (tw > maxWidth && tw > 0)
                size = std::max(static_cast<int>(minPx),
                                static_cast<int>(static_cast<float>(px) * maxWidth / static_cast<float>(tw)));
        }
        fitted = _labelSizes.emplace(std::move(key), size).first;
    }
    // The minimum keeps a smallest size above px from enlarging the text beyond what was asked.
    TTF_Font* face = _fonts.face("", text, std::min(px, fitted->second));
    return face ? textTexture(face, text) : nullptr;
}

}  // namespace engine::sdl
