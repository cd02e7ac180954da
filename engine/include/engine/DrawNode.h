#pragma once
// A node that draws simple shapes in its own space: segments, dots and filled polygons.
//
// Contracts:
// - Shapes are kept in the order they were drawn and are drawn in that order; clear() drops them.
// - Points are in the node's local space (design points, y up) and follow the node's transform
//   (position, scale, rotation) like any child would.
// - A polygon is filled with its fill colour and outlined with its border colour when the border
//   width is above 0. Headless runs draw nothing but keep every shape, so tests can read them.
// - containsPoint answers whether a local point lies on a drawn shape (polygon interior by the
//   even-odd rule, edges included; a dot within its radius; a segment within its radius).
#include <vector>
#include "engine/Node.h"

namespace engine {

class DrawNode : public Node {
public:
    enum class ShapeKind { SEGMENT, DOT, POLYGON };
    struct Shape {
        ShapeKind kind = ShapeKind::POLYGON;
        std::vector<Vec2> points;  // segment: 2, dot: 1 (the centre), polygon: its corners
        float radius = 0;          // segment half-width or dot radius
        Color4F fillColor;         // segment and dot: their colour
        float borderWidth = 0;
        Color4F borderColor;
    };

    /// lineWidth: the default width of lines (points), 2 unless given.
    static DrawNode* create(float lineWidth = 2);
    bool init() override;
    virtual bool initWithLineWidth(float lineWidth);
    std::string getTypeName() const override { return "DrawNode"; }

    float getLineWidth() const { return _lineWidth; }
    void setLineWidth(float width) { _lineWidth = width; }

    /// A line from..to, radius points on each side.
    void drawSegment(const Vec2& from, const Vec2& to, float radius, const Color4F& color);
    void drawDot(const Vec2& centre, float radius, const Color4F& color);
    /// A filled polygon of the given corners (at least 3; fewer are ignored and logged).
    void drawPolygon(const std::vector<Vec2>& points, const Color4F& fillColor, float borderWidth,
                     const Color4F& borderColor);
    void drawSolidPolygon(const std::vector<Vec2>& points, const Color4F& color) {
        drawPolygon(points, color, 0, color);
    }
    void clear() { _shapes.clear(); }

    const std::vector<Shape>& getShapes() const { return _shapes; }
    /// Local point on any shape whose alpha is at least minAlpha (0: any shape).
    bool containsPoint(const Vec2& localPoint, float minAlpha = 0) const;

private:
    float _lineWidth = 2;
    std::vector<Shape> _shapes;
};

}  // namespace engine
