/*
 * Supplies the geometry and colour values that the engine's other classes pass around by copy.
 * Rect is built from a Vec2 origin and a Size, and derives its edges and centre on demand, so
 * changing either part never leaves a stale edge behind. Comparisons are exact, field by field,
 * with no tolerance for rounding. Nothing is validated or clamped on construction.
 */
#pragma once
// Plain value types of the engine layer: points, sizes, rectangles and colours.
// Coordinates are design points, origin bottom-left, y up.
#include <cstdint>
#include <cmath>

namespace engine {

struct Vec2 {
    float x = 0, y = 0;
    constexpr Vec2() = default;
    constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}
    constexpr Vec2 operator+(const Vec2& o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(const Vec2& o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
    // There is no check for zero: dividing by 0 gives infinite or NaN components, which then
    // spread through later arithmetic.
    constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
    Vec2& operator+=(const Vec2& o) { x += o.x; y += o.y; return *this; }
    Vec2& operator-=(const Vec2& o) { x -= o.x; y -= o.y; return *this; }
    constexpr bool operator==(const Vec2& o) const { return x == o.x && y == o.y; }
    constexpr bool operator!=(const Vec2& o) const { return !(*this == o); }
    float length() const { return std::sqrt(x * x + y * y); }
    float distance(const Vec2& o) const { return (*this - o).length(); }
    // Vec2 is still incomplete here, so the constant can only be declared in the class and gets
    // its value in a definition outside it.
    static const Vec2 ZERO;
};

struct Size {
    float width = 0, height = 0;
    constexpr Size() = default;
    constexpr Size(float w, float h) : width(w), height(h) {}
    constexpr bool operator==(const Size& o) const { return width == o.width && height == o.height; }
    constexpr bool operator!=(const Size& o) const { return !(*this == o); }
    static const Size ZERO;
};

struct Rect {
    Vec2 origin;
    Size size;
    constexpr Rect() = default;
    constexpr Rect(float x, float y, float w, float h) : origin(x, y), size(w, h) {}
    constexpr Rect(Vec2 o, Size s) : origin(o), size(s) {}
    float getMinX() const { return origin.x; }
    float getMaxX() const { return origin.x + size.width; }
    float getMidX() const { return origin.x + size.width / 2; }
    float getMinY() const { return origin.y; }
    float getMaxY() const { return origin.y + size.height; }
    float getMidY() const { return origin.y + size.height / 2; }
    /// Edges count as inside.
    bool containsPoint(const Vec2& p) const {
        // A rectangle with a negative width or height contains no point, because its maximum edge
        // lies below its minimum.
        return p.x >= getMinX() && p.x <= getMaxX() && p.y >= getMinY() && p.y <= getMaxY();
    }
    // Tests for a gap on either axis and negates it. The comparisons are strict, so touching
    // counts: (0,0,10,10) and (10,0,5,5) intersect, since 10 < 10 is false.
    bool intersectsRect(const Rect& r) const {
        return !(getMaxX() < r.getMinX() || r.getMaxX() < getMinX() || getMaxY() < r.getMinY() ||
                 r.getMaxY() < getMinY());
    }
    constexpr bool operator==(const Rect& o) const { return origin == o.origin && size == o.size; }
};

// Default construction gives white, not black. Channels are 8 bits wide, so a larger integer
// converted to one wraps: 256 becomes 0.
struct Color3B {
    uint8_t r = 255, g = 255, b = 255;
    constexpr Color3B() = default;
    constexpr Color3B(uint8_t r_, uint8_t g_, uint8_t b_) : r(r_), g(g_), b(b_) {}
    constexpr bool operator==(const Color3B& o) const { return r == o.r && g == o.g && b == o.b; }
    constexpr bool operator!=(const Color3B& o) const { return !(*this == o); }
    static const Color3B WHITE, BLACK, GRAY, RED;
};

struct Color4B {
    uint8_t r = 255, g = 255, b = 255, a = 255;
    constexpr Color4B() = default;
    constexpr Color4B(uint8_t r_, uint8_t g_, uint8_t b_, uint8_t a_) : r(r_), g(g_), b(b_), a(a_) {}
    constexpr bool operator==(const Color4B& o) const {
        return r == o.r && g == o.g && b == o.b && a == o.a;
    }
    static const Color4B WHITE, BLACK;
};

/// Colour with float channels in [0, 1] (draw nodes).
struct Color4F {
    // Full intensity is 1 here but 255 in Color4B, and no conversion between the two is defined,
    // so channels must be scaled by hand.
    float r = 1, g = 1, b = 1, a = 1;
    constexpr Color4F() = default;
    constexpr Color4F(float r_, float g_, float b_, float a_) : r(r_), g(g_), b(b_), a(a_) {}
    static const Color4F WHITE, BLACK;
};

/// The design canvas every screen is laid out on.
constexpr float kDesignWidth = 640.0f;
constexpr float kDesignHeight = 1385.0f;
/// One frame is a fixed step of this many seconds.
constexpr float kFrameStep = 1.0f / 60.0f;

}  // namespace engine
