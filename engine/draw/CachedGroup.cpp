/*
 * Flattens the group's state and the tree below it into 64-bit words on each visible frame that
 * has a renderer, then compares them with the words the layer was drawn from. A match shows the
 * layer again; otherwise visit() either refills the layer or draws the children directly. The
 * renderer and mapping version must stay the first two words, since visit() reads them by
 * position.
 */
#include "draw/CachedGroup.h"

#include <cstring>

namespace fennel2d {

namespace {

void put(std::vector<uint64_t>& out, float v) {
    uint32_t bits;
    std::memcpy(&bits, &v, sizeof bits);
    out.push_back(bits);
}

void put(std::vector<uint64_t>& out, const AffineTransform& m) {
    for (float v : {m.a, m.b, m.c, m.d, m.tx, m.ty}) put(out, v);
}

void put(std::vector<uint64_t>& out, const Color3B& c) {
    out.push_back(uint64_t(c.r) << 16 | uint64_t(c.g) << 8 | c.b);
}

void putTree(std::vector<uint64_t>& out, const Node* n) {
    out.push_back(reinterpret_cast<uintptr_t>(n));
    out.push_back(uint64_t(n->isVisible()) | uint64_t(n->isCascadeOpacityEnabled()) << 1 |
                  uint64_t(n->isCascadeColorEnabled()) << 2 | uint64_t(n->getOpacity()) << 8 |
                  uint64_t(uint32_t(n->getLocalZOrder())) << 32);
    put(out, n->getColor());
    put(out, n->getNodeToParentTransform());
    // The count marks where a node's children end, so different nestings of the same nodes give
    // different lists.
    out.push_back(n->getChildrenCount());
    for (const Node* c : n->getChildren()) putTree(out, c);
}

} // namespace

CachedGroup* CachedGroup::create() { return createWithInit<CachedGroup>(); }

void CachedGroup::snapshot(const DrawContext& own, std::vector<uint64_t>& out) const {
    out.clear();
    out.push_back(reinterpret_cast<uintptr_t>(own.renderer));
    out.push_back(own.renderer->getMappingVersion());
    out.push_back(_version);
    put(out, own.transform);
    put(out, own.opacity);
    put(out, own.color);
    out.push_back(getChildrenCount());
    for (const Node* c : getChildren()) putTree(out, c);
}

void CachedGroup::visit(const DrawContext& parent) {
    if (!_visible) return;
    Renderer* r = parent.renderer;
    if (!r) {
        Node::visit(parent);
        return;
    }
    sortAllChildren();
    snapshot(childContext(parent), _now);
    if (_now == _drawn && r->drawLayer(_layer)) {
        _last.swap(_now);
        _reused = true;
        return;
    }
    // Worth keeping: the first frame, another output, a change after frames
    // shown from the layer, or a state that held since the last frame.
    const bool newOutput = _last.size() < 2 || _last[0] != _now[0] || _last[1] != _now[1];
    // For states A, A, B, C, C the frames fill the layer, reuse it, refill it, draw directly, then
    // fill it again.
    const bool keep = newOutput || _reused || _now == _last;
    _last = _now;
    // Cleared before drawing, so a failed beginLayer or drawLayer leaves nothing to match later; a
    // snapshot is never empty.
    _drawn.clear();
    _reused = false;
    if (keep && r->beginLayer(_layer)) {
        Node::visit(parent);
        r->endLayer(_layer);
        if (r->drawLayer(_layer)) {
            _drawn = _now;
            return;
        }
    }
    Node::visit(parent);
}

} // namespace fennel2d
