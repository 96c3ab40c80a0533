#pragma once
#include <vector>

#include "render/Renderer.h"

namespace fennel2d {

// Draws nothing; remembers what it was asked to draw in the last frame.
class NullRenderer : public Renderer {
public:
    void beginFrame(const Color4B& clearColor) override;
    void drawQuad(const QuadCommand& cmd) override;
    void drawTriangles(const TrianglesCommand& cmd) override;
    void pushClip(const Rect& worldRect) override;
    void popClip() override;
    void endFrame() override;

    size_t frames() const { return _frames; }
    size_t quadCount() const { return _quads.size(); }
    size_t triangleCommandCount() const { return _triangles.size(); }
    const std::vector<QuadCommand>& quads() const { return _quads; }
    const std::vector<TrianglesCommand>& triangles() const { return _triangles; }

private:
    size_t _frames = 0;
    std::vector<QuadCommand> _quads;
    std::vector<TrianglesCommand> _triangles;
    int _clipDepth = 0;
};

} // namespace fennel2d
