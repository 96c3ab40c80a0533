/*
 * Records the quads and triangles of the current frame and counts layers and clips without
 * drawing, keeping a list of the layers it holds so that neither side is left pointing at the
 * other.
 */
#include "render/null/NullRenderer.h"

#include <algorithm>

#include "base/Log.h"

namespace fennel2d {

NullRenderer::~NullRenderer() {
    for (RenderLayer* l : _layers) {
        // A layer may outlive this renderer; with the deleter cleared, its own reset will not call
        // back into it.
        l->owner = nullptr;
        l->handle = nullptr;
        l->deleter = nullptr;
    }
}

void NullRenderer::forgetLayer(void* handle) {
    auto* layer = static_cast<RenderLayer*>(handle);
    // reset() runs the deleter before it clears owner, so the renderer can still be reached from
    // here.
    auto& list = static_cast<NullRenderer*>(layer->owner)->_layers;
    list.erase(std::remove(list.begin(), list.end(), layer), list.end());
}

bool NullRenderer::beginLayer(RenderLayer& layer) {
    if (layer.owner != this) {
        // Lets a former holder drop the layer before this one takes it; a layer already held is
        // not listed twice.
        layer.reset();
        layer.owner = this;
        layer.handle = &layer;
        layer.deleter = &NullRenderer::forgetLayer;
        _layers.push_back(&layer);
    }
    ++_layersDrawn;
    return true;
}

bool NullRenderer::drawLayer(const RenderLayer& layer) {
    if (layer.owner != this) return false;
    ++_layersShown;
    return true;
}

void NullRenderer::beginFrame(const Color4B&) {
    ++_frames;
    _quads.clear();
    _triangles.clear();
    _clipDepth = 0;
    _layersShown = _layersDrawn = 0;
}

void NullRenderer::drawQuad(const QuadCommand& cmd) { _quads.push_back(cmd); }

void NullRenderer::drawTriangles(const TrianglesCommand& cmd) { _triangles.push_back(cmd); }

void NullRenderer::pushClip(const Rect&) { ++_clipDepth; }

void NullRenderer::popClip() {
    if (_clipDepth == 0) {
        logWarning("[fennel2d] NullRenderer: popClip without a matching pushClip");
        return;
    }
    --_clipDepth;
}

void NullRenderer::endFrame() {
    if (_clipDepth != 0) logWarning("[fennel2d] NullRenderer: %d clip(s) left open at the end of the frame", _clipDepth);
}

} // namespace fennel2d
