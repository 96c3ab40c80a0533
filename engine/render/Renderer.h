#pragma once
// The scene graph draws through this interface; backends: NullRenderer
// (counts commands) and the SDL renderer. All coordinates are design units,
// origin bottom-left; the backend maps them onto its output (show-all).
#include <cstdint>
#include <vector>

#include "base/Types.h"

namespace fennel2d {

class Texture2D;

// A textured (or plain, when texture is null) rectangle: the quad
// (0,0)-(size) in local space, mapped to the world by `transform`.
struct QuadCommand {
    Texture2D* texture = nullptr;
    // Pixels in the texture, top-left origin. The size is the picture as shown:
    // a rotated picture covers size.height x size.width of the texture.
    Rect textureRect;
    bool textureRotated = false; // the picture is stored rotated 90 degrees clockwise in the sheet
    bool flipX = false, flipY = false;
    Size size;                   // quad size in local units
    AffineTransform transform;   // local -> world
    Color4B color = Color4B::WHITE;  // tint and alpha
    BlendFunc blend;
};

struct Vertex {
    Vec2 position;   // world, design units
    Color4B color;
    Vec2 texCoord;   // 0..1, top-left origin
};

// Arbitrary triangles (DrawNode, particles, progress timers).
struct TrianglesCommand {
    Texture2D* texture = nullptr;
    std::vector<Vertex> vertices;
    std::vector<uint16_t> indices;
    BlendFunc blend;
};

class Renderer {
public:
    virtual ~Renderer() = default;
    virtual void beginFrame(const Color4B& clearColor) = 0;
    virtual void drawQuad(const QuadCommand& cmd) = 0;
    virtual void drawTriangles(const TrianglesCommand& cmd) = 0;
    // Clip to a world-space rectangle (scroll views); nested clips intersect.
    virtual void pushClip(const Rect& worldRect) = 0;
    virtual void popClip() = 0;
    virtual void endFrame() = 0;
};

} // namespace fennel2d
