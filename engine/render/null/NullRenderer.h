#pragma once
#include <vector>

#include "render/Renderer.h"

namespace fennel2d {

// Draws nothing; remembers what it was asked to draw in the last frame. It
// holds layers as a picture-keeping backend would: what is drawn into one is
// recorded in the frame that draws it, and showing it again is counted.
class NullRenderer : public Renderer {
public:
    NullRenderer() = default;
    NullRenderer(const NullRenderer&) = delete;
    NullRenderer& operator=(const NullRenderer&) = delete;
    ~NullRenderer() override;
    void beginFrame(const Color4B& clearColor) override;
    void drawQuad(const QuadCommand& cmd) override;
    void drawTriangles(const TrianglesCommand& cmd) override;
    void pushClip(const Rect& worldRect) override;
    void popClip() override;
    void endFrame() override;
    bool beginLayer(RenderLayer& layer) override;
    bool drawLayer(const RenderLayer& layer) override;

    size_t frames() const { return _frames; }
    size_t quadCount() const { return _quads.size(); }
    size_t triangleCommandCount() const { return _triangles.size(); }
    const std::vector<QuadCommand>& quads() const { return _quads; }
    const std::vector<TrianglesCommand>& triangles() const { return _triangles; }
    // Layers shown and layers drawn into in the last frame.
    size_t layerCount() const { return _layersShown; }
    size_t layersDrawnCount() const { return _layersDrawn; }

private:
    size_t _frames = 0;
    std::vector<QuadCommand> _quads;
    std::vector<TrianglesCommand> _triangles;
    int _clipDepth = 0;
    size_t _layersShown = 0, _layersDrawn = 0;
    std::vector<RenderLayer*> _layers;
    static void forgetLayer(void* layer);
};

} // namespace fennel2d
