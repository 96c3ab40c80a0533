/*
 * Defines the shared constants and the longer geometry, colour and parsing routines. The transform
 * functions share one convention: a point is a column multiplied from the left, so in a concat the
 * right-hand operand acts first.
 */
#include "base/Types.h"

#include <algorithm>
#include <cstdlib>

namespace fennel2d {

// Constant arguments to constexpr constructors let these be set before any dynamic initialisation,
// so other static initialisers can read them.
const Vec2 Vec2::ZERO(0, 0);
const Vec2 Vec2::ANCHOR_MIDDLE(0.5f, 0.5f);
const Vec2 Vec2::ANCHOR_BOTTOM_LEFT(0, 0);
const Vec2 Vec2::ANCHOR_TOP_LEFT(0, 1);
const Vec2 Vec2::ANCHOR_BOTTOM_RIGHT(1, 0);
const Vec2 Vec2::ANCHOR_TOP_RIGHT(1, 1);
const Vec2 Vec2::ANCHOR_MIDDLE_LEFT(0, 0.5f);
const Vec2 Vec2::ANCHOR_MIDDLE_RIGHT(1, 0.5f);
const Vec2 Vec2::ANCHOR_MIDDLE_TOP(0.5f, 1);
const Vec2 Vec2::ANCHOR_MIDDLE_BOTTOM(0.5f, 0);
const Size Size::ZERO(0, 0);
const Rect Rect::ZERO(0, 0, 0, 0);

const Color3B Color3B::WHITE(255, 255, 255), Color3B::BLACK(0, 0, 0), Color3B::RED(255, 0, 0),
    Color3B::GREEN(0, 255, 0), Color3B::BLUE(0, 0, 255), Color3B::YELLOW(255, 255, 0),
    Color3B::ORANGE(255, 127, 0), Color3B::GRAY(166, 166, 166), Color3B::MAGENTA(255, 0, 255);
const Color4B Color4B::WHITE(255, 255, 255, 255), Color4B::BLACK(0, 0, 0, 255),
    Color4B::RED(255, 0, 0, 255), Color4B::GREEN(0, 255, 0, 255), Color4B::BLUE(0, 0, 255, 255),
    Color4B::YELLOW(255, 255, 0, 255), Color4B::ORANGE(255, 127, 0, 255),
    Color4B::GRAY(166, 166, 166, 255), Color4B::MAGENTA(255, 0, 255, 255);
const Color4F Color4F::WHITE(1, 1, 1, 1), Color4F::BLACK(0, 0, 0, 1), Color4F::RED(1, 0, 0, 1),
    Color4F::GREEN(0, 1, 0, 1), Color4F::BLUE(0, 0, 1, 1), Color4F::YELLOW(1, 1, 0, 1),
    Color4F::ORANGE(1, 0.5f, 0, 1), Color4F::GRAY(0.65f, 0.65f, 0.65f, 1),
    Color4F::MAGENTA(1, 0, 1, 1);
const AffineTransform AffineTransform::IDENTITY{};

namespace {
// NaN reads as 0: whatever made it, a colour part that is no number draws nothing.
uint8_t toByte(float f) {
    if (!(f > 0.f)) return 0;
    if (f >= 1.f) return 255;
    // Adding a half rounds to nearest: 0.5 becomes 127.5, then 128. The checks above keep the cast
    // within 0 to 255.
    return static_cast<uint8_t>(f * 255.f + 0.5f);
}
} // namespace

float floatFromText(const char* text, float fallback) {
    if (!text) return fallback;
    char* end = nullptr;
    const double v = std::strtod(text, &end);
    // An unmoved end pointer means no number was read. "12px" gives 12, while "px" and "1e999"
    // give the fallback.
    return end == text ? fallback : floatOr(v, fallback);
}

Color4B::Color4B(const Color4F& c) : r(toByte(c.r)), g(toByte(c.g)), b(toByte(c.b)), a(toByte(c.a)) {}

Vec2 Vec2::rotateByAngle(const Vec2& pivot, float radians) const {
    // Rotates the offset from the pivot, then moves it back: (2, 1) about (1, 1) by a quarter turn
    // gives (1, 2).
    Vec2 d = *this - pivot;
    float c = std::cos(radians), s = std::sin(radians);
    return Vec2(d.x * c - d.y * s, d.x * s + d.y * c) + pivot;
}

// The box also covers any gap between the two, and an empty rectangle still stretches it to its
// origin.
Rect Rect::unionWithRect(const Rect& r) const {
    float minX = std::min(getMinX(), r.getMinX()), minY = std::min(getMinY(), r.getMinY());
    float maxX = std::max(getMaxX(), r.getMaxX()), maxY = std::max(getMaxY(), r.getMaxY());
    return Rect(minX, minY, maxX - minX, maxY - minY);
}

Rect AffineTransform::apply(const Rect& r) const {
    // All four corners are needed, since rotation or skew can make any of them the extreme one.
    Vec2 p[4] = {apply(Vec2(r.getMinX(), r.getMinY())), apply(Vec2(r.getMaxX(), r.getMinY())),
                 apply(Vec2(r.getMinX(), r.getMaxY())), apply(Vec2(r.getMaxX(), r.getMaxY()))};
    float minX = p[0].x, maxX = p[0].x, minY = p[0].y, maxY = p[0].y;
    for (auto& q : p) {
        minX = std::min(minX, q.x); maxX = std::max(maxX, q.x);
        minY = std::min(minY, q.y); maxY = std::max(maxY, q.y);
    }
    return Rect(minX, minY, maxX - minX, maxY - minY);
}

AffineTransform AffineTransform::concat(const AffineTransform& o) const {
    // Result maps p -> this(o(p)).
    AffineTransform r;
    // Order matters: translation(10, 0).concat(scale(2, 2)) takes x 1 to 12, the reverse order
    // takes it to 22.
    r.a = a * o.a + c * o.b;
    r.b = b * o.a + d * o.b;
    r.c = a * o.c + c * o.d;
    r.d = b * o.c + d * o.d;
    r.tx = a * o.tx + c * o.ty + tx;
    r.ty = b * o.tx + d * o.ty + ty;
    return r;
}

AffineTransform AffineTransform::invert() const {
    float det = a * d - b * c;
    // A transform that flattens the plane has no inverse; the caller gets the identity with no
    // other signal.
    if (det == 0) return IDENTITY;
    float inv = 1.f / det;
    AffineTransform r;
    r.a = d * inv;
    r.b = -b * inv;
    r.c = -c * inv;
    r.d = a * inv;
    // Undoes the translation in the inverted axes: for scale 2 with tx 10, a becomes 0.5 and tx
    // becomes -5.
    r.tx = (c * ty - d * tx) * inv;
    r.ty = (b * tx - a * ty) * inv;
    return r;
}

AffineTransform AffineTransform::rotationDegreesCW(float degrees) {
    // The matrix turns counter-clockwise with y up, hence the minus sign: 90 degrees takes (0, 1)
    // to (1, 0).
    float rad = -degreesToRadians(degrees);
    float cs = std::cos(rad), sn = std::sin(rad);
    return {cs, sn, -sn, cs, 0, 0};
}

} // namespace fennel2d
