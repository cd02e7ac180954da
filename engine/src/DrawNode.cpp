/*
 * Keeps a list of segments, dots and polygons and tells whether a point lies on one of them. The
 * draw methods only append shapes; containsPoint walks the list and picks the test by kind, in the
 * node's own space. ClippingNode uses it to shape a stencil.
 */
#include "engine/DrawNode.h"

#include <algorithm>
#include "engine/Log.h"

namespace engine {

namespace {

float distanceToSegment(const Vec2& p, const Vec2& a, const Vec2& b) {
    Vec2 ab = b - a;
    float len2 = ab.x * ab.x + ab.y * ab.y;
    // Both ends at the same place: the segment is a point, and the division below would be by
    // zero.
    if (len2 == 0) return p.distance(a);
    // Position of the nearest point along the segment, 0 at a and 1 at b. For p (3, 4) and a
    // segment from (0, 0) to (10, 0), t is 0.3 and the distance 4.
    float t = ((p.x - a.x) * ab.x + (p.y - a.y) * ab.y) / len2;
    t = std::clamp(t, 0.0f, 1.0f);
    return p.distance(a + ab * t);
}

// Counts the edges crossed by a ray going right from p; an odd count means inside. j trails i and
// starts at the last point, which closes the outline.
bool insidePolygon(const Vec2& p, const std::vector<Vec2>& pts) {
    bool inside = false;
    for (size_t i = 0, j = pts.size() - 1; i < pts.size(); j = i++) {
        const Vec2& a = pts[i];
        const Vec2& b = pts[j];
        if (distanceToSegment(p, a, b) <= 1e-4f) return true;  // edges count as inside
        // One strict comparison for both ends counts a shared corner once and leaves out
        // horizontal edges, so the division is never by zero.
        if ((a.y > p.y) != (b.y > p.y)) {
            float x = (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x;
            if (p.x < x) inside = !inside;
        }
    }
    return inside;
}

}  // namespace

DrawNode* DrawNode::create(float lineWidth) {
    return createAutoreleasedWith<DrawNode>([&](DrawNode& node) { return node.initWithLineWidth(lineWidth); });
}

bool DrawNode::init() { return initWithLineWidth(2); }

bool DrawNode::initWithLineWidth(float lineWidth) {
    if (!Node::init()) return false;
    _lineWidth = lineWidth;
    return true;
}

void DrawNode::drawSegment(const Vec2& from, const Vec2& to, float radius, const Color4F& color) {
    Shape s;
    s.kind = ShapeKind::SEGMENT;
    s.points = {from, to};
    s.radius = radius;
    s.fillColor = color;
    s.borderColor = color;
    _shapes.push_back(std::move(s));
}

void DrawNode::drawDot(const Vec2& centre, float radius, const Color4F& color) {
    Shape s;
    s.kind = ShapeKind::DOT;
    s.points = {centre};
    s.radius = radius;
    s.fillColor = color;
    s.borderColor = color;
    _shapes.push_back(std::move(s));
}

void DrawNode::drawPolygon(const std::vector<Vec2>& points, const Color4F& fillColor,
                           float borderWidth, const Color4F& borderColor) {
    if (points.size() < 3) {
        log("DrawNode: a polygon needs 3 points, got %zu", points.size());
        return;
    }
    Shape s;
    s.kind = ShapeKind::POLYGON;
    s.points = points;
    s.fillColor = fillColor;
    s.borderWidth = borderWidth;
    s.borderColor = borderColor;
    _shapes.push_back(std::move(s));
}

bool DrawNode::containsPoint(const Vec2& p, float minAlpha) const {
    for (const Shape& s : _shapes) {
        // Only the fill's alpha decides. A polygon's border, its width included, plays no part in
        // the test.
        if (s.fillColor.a < minAlpha) continue;
        switch (s.kind) {
            case ShapeKind::SEGMENT:
                if (distanceToSegment(p, s.points[0], s.points[1]) <= s.radius) return true;
                break;
            case ShapeKind::DOT:
                if (p.distance(s.points[0]) <= s.radius) return true;
                break;
            case ShapeKind::POLYGON:
                if (insidePolygon(p, s.points)) return true;
                break;
        }
    }
    return false;
}

}  // namespace engine
