/*
 * Supplies small value types for points, sizes, rectangles, colours and affine transforms, plus
 * scalar helpers for angles, clamping and checked number reading. The types own no resources and
 * copy freely; operations return new values, apart from the compound assignments and normalize,
 * which change the object in place. Rectangles build on the point and size types, and transforms
 * act on points and rectangles. Equality is exact, with no tolerance for rounding.
 */
#pragma once
// Geometry and colour value types, in design units (origin bottom-left, y up).
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <string>

namespace fennel2d {

struct Vec2 {
    float x = 0, y = 0;
    constexpr Vec2() = default;
    constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}
    Vec2 operator+(const Vec2& o) const { return {x + o.x, y + o.y}; }
    Vec2 operator-(const Vec2& o) const { return {x - o.x, y - o.y}; }
    Vec2 operator-() const { return {-x, -y}; }
    Vec2 operator*(float s) const { return {x * s, y * s}; }
    Vec2 operator/(float s) const { return {x / s, y / s}; }
    Vec2& operator+=(const Vec2& o) { x += o.x; y += o.y; return *this; }
    Vec2& operator-=(const Vec2& o) { x -= o.x; y -= o.y; return *this; }
    Vec2& operator*=(float s) { x *= s; y *= s; return *this; }
    // Computed coordinates that differ in the last bit are unequal, and a vector holding NaN is
    // not equal even to itself.
    bool operator==(const Vec2& o) const { return x == o.x && y == o.y; }
    bool operator!=(const Vec2& o) const { return !(*this == o); }
    float length() const { return std::sqrt(x * x + y * y); }
    // Skips the square root, which is enough for comparing lengths; compare against a squared
    // limit, such as 25 for a length of 5.
    float lengthSquared() const { return x * x + y * y; }
    float distance(const Vec2& o) const { return (*this - o).length(); }
    float distanceSquared(const Vec2& o) const { return (*this - o).lengthSquared(); }
    float dot(const Vec2& o) const { return x * o.x + y * o.y; }
    // Positive when o lies counter-clockwise from this vector, negative when clockwise, zero when
    // parallel: (1, 0) with (0, 1) gives 1.
    float cross(const Vec2& o) const { return x * o.y - y * o.x; }
    // Unit vector; the zero vector stays zero.
    Vec2 getNormalized() const { float l = length(); return l > 0 ? Vec2(x / l, y / l) : Vec2(); }
    void normalize() { *this = getNormalized(); }
    // Angle against the x axis in radians, counter-clockwise positive.
    float getAngle() const { return std::atan2(y, x); }
    // Rotated counter-clockwise by `radians` about `pivot`.
    Vec2 rotateByAngle(const Vec2& pivot, float radians) const;
    // Unit vector for an angle, the counterpart of getAngle: 0 gives (1, 0), and a positive angle
    // turns it counter-clockwise.
    static Vec2 forAngle(float radians) { return {std::cos(radians), std::sin(radians)}; }
    static const Vec2 ZERO;
    static const Vec2 ANCHOR_MIDDLE;
    static const Vec2 ANCHOR_BOTTOM_LEFT;
    static const Vec2 ANCHOR_TOP_LEFT;
    static const Vec2 ANCHOR_BOTTOM_RIGHT;
    static const Vec2 ANCHOR_TOP_RIGHT;
    static const Vec2 ANCHOR_MIDDLE_LEFT;
    static const Vec2 ANCHOR_MIDDLE_RIGHT;
    static const Vec2 ANCHOR_MIDDLE_TOP;
    static const Vec2 ANCHOR_MIDDLE_BOTTOM;
};
using Point = Vec2;

struct Size {
    float width = 0, height = 0;
    constexpr Size() = default;
    constexpr Size(float w, float h) : width(w), height(h) {}
    bool operator==(const Size& o) const { return width == o.width && height == o.height; }
    bool operator!=(const Size& o) const { return !(*this == o); }
    Size operator*(float s) const { return {width * s, height * s}; }
    static const Size ZERO;
};

// Stored as the lower-left corner plus a size, so the maximum edges are derived. Nothing
// normalises a negative size; it puts the maximum edge below the minimum, and containsPoint then
// finds no point inside.
struct Rect {
    Vec2 origin;
    Size size;
    constexpr Rect() = default;
    constexpr Rect(float x, float y, float w, float h) : origin(x, y), size(w, h) {}
    constexpr Rect(const Vec2& o, const Size& s) : origin(o), size(s) {}
    float getMinX() const { return origin.x; }
    float getMidX() const { return origin.x + size.width / 2; }
    float getMaxX() const { return origin.x + size.width; }
    float getMinY() const { return origin.y; }
    float getMidY() const { return origin.y + size.height / 2; }
    float getMaxY() const { return origin.y + size.height; }
    // Edges included.
    bool containsPoint(const Vec2& p) const {
        return p.x >= getMinX() && p.x <= getMaxX() && p.y >= getMinY() && p.y <= getMaxY();
    }
    bool intersectsRect(const Rect& r) const {
        // Tests for separation and negates it. Touching counts as intersecting: x ranges 0 to 10
        // and 10 to 20 meet when their y ranges do too.
        return !(getMaxX() < r.getMinX() || r.getMaxX() < getMinX() || getMaxY() < r.getMinY() ||
                 r.getMaxY() < getMinY());
    }
    Rect unionWithRect(const Rect& r) const;
    bool equals(const Rect& r) const { return origin == r.origin && size == r.size; }
    bool operator==(const Rect& r) const { return equals(r); }
    static const Rect ZERO;
};

// Opaque colour in bytes; a default-constructed one is white, not black.
struct Color3B {
    uint8_t r = 255, g = 255, b = 255;
    constexpr Color3B() = default;
    constexpr Color3B(uint8_t r_, uint8_t g_, uint8_t b_) : r(r_), g(g_), b(b_) {}
    bool operator==(const Color3B& o) const { return r == o.r && g == o.g && b == o.b; }
    bool operator!=(const Color3B& o) const { return !(*this == o); }
    static const Color3B WHITE, BLACK, RED, GREEN, BLUE, YELLOW, ORANGE, GRAY, MAGENTA;
};

// The two four-part colours convert into each other, so one has to be declared ahead; the
// constructor below needs only a reference to it.
struct Color4F;
struct Color4B {
    uint8_t r = 255, g = 255, b = 255, a = 255;
    constexpr Color4B() = default;
    constexpr Color4B(uint8_t r_, uint8_t g_, uint8_t b_, uint8_t a_) : r(r_), g(g_), b(b_), a(a_) {}
    constexpr Color4B(const Color3B& c, uint8_t a_) : r(c.r), g(c.g), b(c.b), a(a_) {}
    // Explicit because it loses precision: parts are clamped to 0 to 1 and rounded to 256 steps.
    explicit Color4B(const Color4F& c);
    bool operator==(const Color4B& o) const { return r == o.r && g == o.g && b == o.b && a == o.a; }
    bool operator!=(const Color4B& o) const { return !(*this == o); }
    static const Color4B WHITE, BLACK, RED, GREEN, BLUE, YELLOW, ORANGE, GRAY, MAGENTA;
};

struct Color4F {
    float r = 1, g = 1, b = 1, a = 1;
    constexpr Color4F() = default;
    constexpr Color4F(float r_, float g_, float b_, float a_) : r(r_), g(g_), b(b_), a(a_) {}
    // Dividing by a float matters, as integer division would turn every part below 255 into 0. A
    // byte of 51 becomes 0.2.
    explicit Color4F(const Color4B& c) : r(c.r / 255.f), g(c.g / 255.f), b(c.b / 255.f), a(c.a / 255.f) {}
    explicit Color4F(const Color3B& c, float a_ = 1.f) : r(c.r / 255.f), g(c.g / 255.f), b(c.b / 255.f), a(a_) {}
    bool operator==(const Color4F& o) const { return r == o.r && g == o.g && b == o.b && a == o.a; }
    // Parts are plain floats and may lie outside 0 to 1; they are clamped only on conversion to
    // bytes.
    static const Color4F WHITE, BLACK, RED, GREEN, BLUE, YELLOW, ORANGE, GRAY, MAGENTA;
};

// 2D affine transform: x' = a*x + c*y + tx, y' = b*x + d*y + ty.
struct AffineTransform {
    // The defaults form the identity. The factories below fill these fields by position, so
    // reordering them would silently change every matrix built that way.
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;
    static const AffineTransform IDENTITY;
    // Treats p as a position, so the translation is included. For a direction, subtract the
    // transformed origin from the result.
    Vec2 apply(const Vec2& p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    // Axis-aligned box of the transformed rectangle.
    Rect apply(const Rect& r) const;
    // this applied after `other` (first other, then this).
    AffineTransform concat(const AffineTransform& other) const;
    // Yields the identity when the determinant is exactly 0, as with a scale of 0 on one axis.
    AffineTransform invert() const;
    static AffineTransform translation(float x, float y) { return {1, 0, 0, 1, x, y}; }
    // Scales about the origin, so points away from it move too: a factor of 2 takes (3, 1) to (6,
    // 2). A negative factor mirrors.
    static AffineTransform scale(float sx, float sy) { return {sx, 0, 0, sy, 0, 0}; }
    // Clockwise positive degrees, as node rotation.
    static AffineTransform rotationDegreesCW(float degrees);
};

// Names a blend mode without any graphics API constants; the default expects colours already
// multiplied by their alpha.
struct BlendFunc {
    enum Mode : uint8_t { ALPHA_PREMULTIPLIED, ALPHA_NON_PREMULTIPLIED, ADDITIVE, DISABLE };
    Mode mode = ALPHA_PREMULTIPLIED;
    bool operator==(const BlendFunc& o) const { return mode == o.mode; }
};

// The factor is pi / 180, so 180 gives about 3.14159; the next function uses the reciprocal.
inline float degreesToRadians(float d) { return d * 0.01745329252f; }
inline float radiansToDegrees(float r) { return r * 57.29577951f; }
// Expects lo <= hi. NaN fails both comparisons and is returned unchanged, so filter it beforehand
// where it matters.
inline float clampf(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }

// Numbers read from files. NaN, the infinities and anything past a float's
// range (as "nan", "inf" or "1e999" spell them) are damaged input: a reader
// takes its field's default instead and never converts them.
inline bool isFloatNumber(double v) { return std::fabs(v) <= double(FLT_MAX); }  // false for NaN
// The range check comes before the cast because converting a double beyond float's range is
// undefined. 1e39 yields the fallback, as the largest float is about 3.4e38.
inline float floatOr(double v, float fallback) { return isFloatNumber(v) ? static_cast<float>(v) : fallback; }
// The leading number of `text` as strtod reads it; `fallback` when there is
// none or it is no float number.
float floatFromText(const char* text, float fallback);

} // namespace fennel2d
