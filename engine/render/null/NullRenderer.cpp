#include "render/null/NullRenderer.h"

#include "base/Log.h"

namespace fennel2d {

void NullRenderer::beginFrame(const Color4B&) {
    ++_frames;
    _quads.clear();
    _triangles.clear();
    _clipDepth = 0;
}

void NullRenderer::drawQuad(const QuadCommand& cmd) { _quads.push_back(cmd); }

void NullRenderer::drawTriangles(const TrianglesCommand& cmd) { _triangles.push_back(cmd); }

void NullRenderer::pushClip(const Rect&) { ++_clipDepth; }

void NullRenderer::popClip() {
    if (_clipDepth == 0) {
        log("[fennel2d] NullRenderer: popClip without a matching pushClip");
        return;
    }
    --_clipDepth;
}

void NullRenderer::endFrame() {
    if (_clipDepth != 0) log("[fennel2d] NullRenderer: %d clip(s) left open at the end of the frame", _clipDepth);
}

} // namespace fennel2d
