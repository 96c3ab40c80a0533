#pragma once
// Children that hold still, drawn once into a layer of the output (see
// Renderer::beginLayer) and shown on later frames as that one picture. The
// layer is drawn again when the group's world transform, opacity or colour
// changes, when the output maps differently, when a child below it is added,
// removed, shown, hidden, moved, reordered or recoloured, and after
// invalidate(). What a child draws of itself (new DrawNode geometry, another
// sprite frame) is not watched: call invalidate() after changing it. While
// its state keeps changing from frame to frame the group draws its children
// directly, and keeps a layer again once the state holds for a frame.
// With a backend that keeps no layers it draws them directly every frame.
#include <cstdint>
#include <vector>

#include "nodes/Node.h"
#include "render/Renderer.h"

namespace fennel2d {

class CachedGroup : public Node {
public:
    static CachedGroup* create();
    void invalidate() { ++_version; }
    void visit(const DrawContext& parent) override;

private:
    // Everything the layer's pixels depend on that can be seen from here.
    void snapshot(const DrawContext& own, std::vector<uint64_t>& out) const;
    RenderLayer _layer;
    std::vector<uint64_t> _drawn;  // the state the layer shows; empty: none
    std::vector<uint64_t> _last;   // the state of the last frame
    std::vector<uint64_t> _now;
    bool _reused = false;          // the last frame showed the layer as it was
    uint64_t _version = 0;
};

} // namespace fennel2d
