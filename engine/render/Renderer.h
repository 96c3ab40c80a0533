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

class Renderer;

// A picture a backend keeps between frames for content that does not change
// (CachedGroup). The backend that holds it fills it in and clears it when it
// goes first; the deleter runs when the holder resets it or goes.
struct RenderLayer {
    RenderLayer() = default;
    RenderLayer(const RenderLayer&) = delete;
    RenderLayer& operator=(const RenderLayer&) = delete;
    ~RenderLayer() { reset(); }
    void reset() {
        if (deleter) deleter(handle);
        owner = nullptr;
        handle = nullptr;
        deleter = nullptr;
    }
    Renderer* owner = nullptr;
    void* handle = nullptr;
    void (*deleter)(void*) = nullptr;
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

    // Layers: what is drawn between beginLayer and endLayer goes into the
    // layer, a transparent picture covering the output pixel for pixel, and
    // drawLayer puts that picture on the frame as drawing it directly would
    // have (translucent colours within rounding). Clips pushed outside apply
    // when the layer is shown, not while it is drawn. A backend without
    // layers answers false from beginLayer, and the caller draws directly;
    // drawLayer answers false for a layer this backend does not hold at the
    // output's current size.
    virtual bool beginLayer(RenderLayer&) { return false; }
    virtual void endLayer(RenderLayer&) {}
    virtual bool drawLayer(const RenderLayer&) { return false; }
    // Changes whenever design units map onto the output differently: a layer
    // drawn under another mapping is stale.
    virtual uint64_t getMappingVersion() const { return 0; }
};

} // namespace fennel2d
