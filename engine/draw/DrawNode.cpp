/*
 * Turns shapes into triangle fans when they are added and replays them when drawn. Lines, curves
 * and borders come down to drawSegment, which builds a closed ring; fills, circles and rings all
 * end in addFan, which appends to the batch that batchFor picks. The batches stay in node-local
 * coordinates, and draw() applies the transform, colour and opacity of the frame to copies, so the
 * same geometry serves any number of frames until clear().
 */
#include "draw/DrawNode.h"

#include <algorithm>
#include <cmath>

namespace fennel2d {

namespace {
constexpr float PI = 3.14159265358979f;
// Pieces of a round cap (half circle) and of a full dot.
constexpr int CAP_SEGMENTS = 8;
constexpr int DOT_SEGMENTS = 24;
} // namespace

DrawNode* DrawNode::create(float defaultLineWidth) {
    DrawNode* n = createWithInit<DrawNode>();
    if (n) n->setLineWidth(defaultLineWidth);
    return n;
}

bool DrawNode::init() { return Node::init(); }

// Indices are 16 bits wide, so a shape that would take the last batch past 65535 vertices starts a
// new one. A segment needs 20 vertices: with 65520 already stored the sum is 65540, and it goes
// into a fresh batch. The reference holds only until another batch is added.
DrawNode::Batch& DrawNode::batchFor(size_t vertices) {
    if (_batches.empty() || _batches.back().vertices.size() + vertices > 65535) _batches.emplace_back();
    return _batches.back();
}

// The fan does not close itself: a rim of 4 points gives 5 vertices and 3 triangles. A caller that
// wants a full ring repeats the first point at the end.
void DrawNode::addFan(const Vec2& center, const std::vector<Vec2>& rim, const Color4B& c) {
    if (rim.size() < 2) return;
    Batch& b = batchFor(rim.size() + 1);
    uint16_t base = uint16_t(b.vertices.size());
    b.vertices.push_back({center, c, Vec2()});
    for (auto& p : rim) b.vertices.push_back({p, c, Vec2()});
    for (size_t i = 1; i < rim.size(); ++i) {
        b.indices.push_back(base);
        b.indices.push_back(uint16_t(base + i));
        b.indices.push_back(uint16_t(base + i + 1));
    }
}

void DrawNode::drawSegment(const Vec2& from, const Vec2& to, float radius, const Color4F& color) {
    if (radius <= 0) return;
    Color4B c(color);
    Vec2 d = to - from;
    float len = d.length();
    // A segment of no length has no direction, so one is chosen; the two caps then form a round
    // dot.
    Vec2 dir = len > 0 ? d / len : Vec2(1, 0);
    Vec2 n(-dir.y * radius, dir.x * radius);
    // The body and both caps as one ring: cap around `to`, then around `from`.
    std::vector<Vec2> ring;
    ring.reserve(2 * (CAP_SEGMENTS + 1) + 1);
    // The sweep starts at the left-hand normal and turns clockwise by half a circle. From (0,0) to
    // (10,0) with radius 1, the first cap runs (10,1), (11,0), (10,-1) and the second (0,-1),
    // (-1,0), (0,1). The long sides appear where one cap's end meets the other's start.
    float a0 = std::atan2(n.y, n.x);
    for (int i = 0; i <= CAP_SEGMENTS; ++i) {
        float a = a0 - PI * float(i) / CAP_SEGMENTS;
        ring.push_back(to + Vec2(std::cos(a), std::sin(a)) * radius);
    }
    for (int i = 0; i <= CAP_SEGMENTS; ++i) {
        float a = a0 + PI - PI * float(i) / CAP_SEGMENTS;
        ring.push_back(from + Vec2(std::cos(a), std::sin(a)) * radius);
    }
    ring.push_back(ring.front());
    addFan((from + to) * 0.5f, ring, c);
}

void DrawNode::drawLine(const Vec2& from, const Vec2& to, const Color4F& color) {
    drawSegment(from, to, _lineWidth / 2, color);
}

void DrawNode::drawQuadBezier(const Vec2& origin, const Vec2& control, const Vec2& destination,
                              unsigned int segments, const Color4F& color) {
    drawQuadBezier(origin, control, destination, segments, color, _lineWidth);
}

void DrawNode::drawQuadBezier(const Vec2& origin, const Vec2& control, const Vec2& destination,
                              unsigned int segments, const Color4F& color, float thickness) {
    // Zero pieces would divide by zero below, so the curve becomes one straight line.
    if (segments == 0) segments = 1;
    std::vector<Vec2> pts;
    pts.reserve(segments + 1);
    for (unsigned i = 0; i <= segments; ++i) {
        float t = float(i) / float(segments), u = 1 - t;
        // The three weights add up to 1. At t = 0.5 they are 0.25, 0.5 and 0.25, so (0,0), (5,10),
        // (10,0) gives the point (5,5).
        pts.push_back(origin * (u * u) + control * (2 * u * t) + destination * (t * t));
    }
    drawPolyline(pts.data(), pts.size(), false, thickness, color);
}

void DrawNode::drawPolyline(const Vec2* points, size_t count, bool closed, float thickness, const Color4F& color) {
    if (!points || count < 2) return;
    for (size_t i = 0; i + 1 < count; ++i) drawSegment(points[i], points[i + 1], thickness / 2, color);
    // With two points the closing line would only repeat the one already drawn.
    if (closed && count > 2) drawSegment(points[count - 1], points[0], thickness / 2, color);
}

void DrawNode::drawPolygon(const Vec2* points, size_t count, const Color4F& fillColor, float borderWidth,
                           const Color4F& borderColor) {
    if (!points || count < 3) return;
    if (fillColor.a > 0) {
        // The first point is the fan's centre and the rest its rim, so a square gives 2 triangles.
        // This fills correctly only while the first point sees the whole outline, as in a convex
        // polygon.
        std::vector<Vec2> rim(points + 1, points + count);
        addFan(points[0], rim, Color4B(fillColor));
    }
    if (borderWidth > 0 && borderColor.a > 0) drawPolyline(points, count, true, borderWidth, borderColor);
}

void DrawNode::drawSolidRect(const Vec2& o, const Vec2& d, const Color4F& color) {
    Vec2 pts[4] = {o, Vec2(d.x, o.y), d, Vec2(o.x, d.y)};
    // With a border width of 0 the second colour is not used.
    drawPolygon(pts, 4, color, 0, color);
}

void DrawNode::drawRect(const Vec2& o, const Vec2& d, const Color4F& color) {
    Vec2 pts[4] = {o, Vec2(d.x, o.y), d, Vec2(o.x, d.y)};
    drawPolyline(pts, 4, true, _lineWidth, color);
}

void DrawNode::drawTriangle(const Vec2& a, const Vec2& b, const Vec2& c, const Color4F& color) {
    Vec2 pts[3] = {a, b, c};
    drawPolygon(pts, 3, color, 0, color);
}

void DrawNode::drawSolidCircle(const Vec2& center, float radius, unsigned int segments, const Color4F& color) {
    if (radius <= 0) return;
    if (segments < 3) segments = 3;
    std::vector<Vec2> rim;
    // The loop includes i == segments, which returns to the starting angle and closes the rim. A
    // dot of 24 segments has 25 rim points and 24 triangles.
    for (unsigned i = 0; i <= segments; ++i) rim.push_back(center + Vec2::forAngle(2 * PI * float(i) / float(segments)) * radius);
    addFan(center, rim, Color4B(color));
}

void DrawNode::drawDot(const Vec2& position, float radius, const Color4F& color) {
    drawSolidCircle(position, radius, DOT_SEGMENTS, color);
}

void DrawNode::clear() { _batches.clear(); }

size_t DrawNode::getVertexCount() const {
    size_t n = 0;
    for (auto& b : _batches) n += b.vertices.size();
    return n;
}

Rect DrawNode::getGeometryBounds() const {
    bool any = false;
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    for (auto& b : _batches)
        for (auto& v : b.vertices) {
            // The first vertex seeds the box; starting from zero would stretch it to the node's
            // origin. Since vertices are measured, line thickness and caps count too.
            if (!any) { x0 = x1 = v.position.x; y0 = y1 = v.position.y; any = true; }
            x0 = std::min(x0, v.position.x); x1 = std::max(x1, v.position.x);
            y0 = std::min(y0, v.position.y); y1 = std::max(y1, v.position.y);
        }
    return any ? Rect(x0, y0, x1 - x0, y1 - y0) : Rect::ZERO;
}

void DrawNode::draw(const DrawContext& ctx) {
    if (!ctx.renderer || _batches.empty()) return;
    float opacity = clampf(ctx.opacity, 0, 1);
    for (auto& b : _batches) {
        if (b.indices.empty()) continue;
        TrianglesCommand cmd;
        cmd.blend = _blend;
        cmd.indices = b.indices;
        cmd.vertices.reserve(b.vertices.size());
        // Each vertex is taken by value, so the stored geometry stays local and untinted for the
        // next frame.
        for (auto v : b.vertices) {
            v.position = ctx.transform.apply(v.position);
            v.color.r = uint8_t(v.color.r * ctx.color.r / 255);
            v.color.g = uint8_t(v.color.g * ctx.color.g / 255);
            v.color.b = uint8_t(v.color.b * ctx.color.b / 255);
            // Alpha is rounded while the colour channels are cut down: 255 at opacity 0.5 gives
            // 128, but a red of 200 tinted by 128 gives 100.
            v.color.a = uint8_t(float(v.color.a) * opacity + 0.5f);
            cmd.vertices.push_back(v);
        }
        ctx.renderer->drawTriangles(cmd);
    }
}

} // namespace fennel2d
