#pragma once
// Shapes built once into triangles (node-local) and drawn every frame as
// they are. Lines have real thickness: a segment is a quad with round caps,
// so consecutive segments of a curve join without gaps.
#include <vector>

#include "nodes/Node.h"
#include "render/Renderer.h"

namespace fennel2d {

class DrawNode : public Node {
public:
    static constexpr float DEFAULT_LINE_WIDTH = 2;

    static DrawNode* create(float defaultLineWidth = DEFAULT_LINE_WIDTH);
    bool init() override;
    DrawNode() = default;

    // Width used by drawLine and drawQuadBezier without a thickness of their own.
    void setLineWidth(float width) { _lineWidth = width > 0 ? width : 0; }
    float getLineWidth() const { return _lineWidth; }

    // A line `radius` thick on each side of from-to, with round ends.
    void drawSegment(const Vec2& from, const Vec2& to, float radius, const Color4F& color);
    // A line of the current line width.
    void drawLine(const Vec2& from, const Vec2& to, const Color4F& color);
    // origin -> destination bent towards control, as `segments` straight pieces.
    void drawQuadBezier(const Vec2& origin, const Vec2& control, const Vec2& destination,
                        unsigned int segments, const Color4F& color);
    void drawQuadBezier(const Vec2& origin, const Vec2& control, const Vec2& destination,
                        unsigned int segments, const Color4F& color, float thickness);
    // Consecutive points joined by lines of the given thickness.
    void drawPolyline(const Vec2* points, size_t count, bool closed, float thickness, const Color4F& color);
    // Convex polygon filled, then its border (borderWidth thick, centred on the edges).
    void drawPolygon(const Vec2* points, size_t count, const Color4F& fillColor, float borderWidth,
                     const Color4F& borderColor);
    void drawSolidRect(const Vec2& origin, const Vec2& destination, const Color4F& color);
    void drawRect(const Vec2& origin, const Vec2& destination, const Color4F& color);
    void drawTriangle(const Vec2& a, const Vec2& b, const Vec2& c, const Color4F& color);
    void drawDot(const Vec2& position, float radius, const Color4F& color);
    void drawSolidCircle(const Vec2& center, float radius, unsigned int segments, const Color4F& color);
    void clear();

    void setBlendFunc(const BlendFunc& b) { _blend = b; }
    const BlendFunc& getBlendFunc() const { return _blend; }

    // Local-space geometry, in batches of at most 65535 vertices.
    struct Batch {
        std::vector<Vertex> vertices;
        std::vector<uint16_t> indices;
    };
    const std::vector<Batch>& getBatches() const { return _batches; }
    size_t getVertexCount() const;
    // Box of every vertex (local); Rect::ZERO when empty.
    Rect getGeometryBounds() const;

    void draw(const DrawContext& ctx) override;

private:
    Batch& batchFor(size_t vertices);
    void addFan(const Vec2& center, const std::vector<Vec2>& rim, const Color4B& c);
    float _lineWidth = DEFAULT_LINE_WIDTH;
    BlendFunc _blend{BlendFunc::ALPHA_NON_PREMULTIPLIED};
    std::vector<Batch> _batches;
};

} // namespace fennel2d
