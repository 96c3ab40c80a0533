/*
 * Measures where text really shows in a node tree and turns clashes into gtest results. collect
 * walks the tree and records the world-space ink box of each label that shows, and the filters and
 * checks then work on that list. Boxes and texts are those of the moment of collecting, so a
 * layout that changes afterwards needs a new collect. The label pointers are raw and under and
 * notUnder climb the parents through them, so the nodes must still be alive then.
 */
#include "LabelLayout.h"

#include <algorithm>
#include <cstdio>

#include "base/Director.h"
#include "labels/Label.h"
#include "nodes/Node.h"
#include "render/Texture2D.h"

using fennel2d::Label;
using fennel2d::Node;
using fennel2d::Rect;
using fennel2d::Vec2;

namespace label_layout {
namespace {

bool hasBox(const Rect& r) { return r.size.width > 0 && r.size.height > 0; }

// Boxes that lie apart or only touch give the default Rect rather than one of negative size. Spans
// 0 to 10 and 8 to 20 share 8 to 10, a width of 2.
Rect intersection(const Rect& a, const Rect& b) {
    const float x0 = std::max(a.getMinX(), b.getMinX()), x1 = std::min(a.getMaxX(), b.getMaxX());
    const float y0 = std::max(a.getMinY(), b.getMinY()), y1 = std::min(a.getMaxY(), b.getMaxY());
    if (x1 <= x0 || y1 <= y0) return Rect();
    return Rect(x0, y0, x1 - x0, y1 - y0);
}

// An empty box is left out, as its origin would otherwise stretch the union. bmInk relies on this
// when it starts from an empty Rect.
Rect unite(const Rect& a, const Rect& b) {
    if (!hasBox(a)) return b;
    if (!hasBox(b)) return a;
    return a.unionWithRect(b);
}

// The painted pixels of a TrueType label's picture, in the label's space
// (the picture's top row lies at the top of the content box).
Rect ttfInk(const Label& label) {
    const fennel2d::Texture2D* tex = label.getTextTexture();
    if (!tex) return Rect();
    const std::vector<uint8_t>& px = tex->getPixels();
    const int w = tex->getPixelsWide(), h = tex->getPixelsHigh();
    // With too few bytes for four per pixel the alpha can't be read, so the whole picture counts
    // as ink.
    if (px.size() < size_t(w) * size_t(h) * 4) return Rect(0, 0, float(w), float(h));
    // The limits start inside out, so the first painted pixel sets all four, and x1 still at -1
    // means that none was found.
    int x0 = w, x1 = -1, y0 = h, y1 = -1;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            if (px[(size_t(y) * size_t(w) + size_t(x)) * 4 + 3] < 64) continue;
            x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y), y1 = std::max(y1, y);
        }
    }
    if (x1 < 0) return Rect();
    // Picture rows count down while label space counts up, so the lowest painted row gives the
    // bottom edge. With h 20 and painted rows 4 to 13, the box starts at 6 and is 10 high.
    return Rect(float(x0), float(h - 1 - y1), float(x1 + 1 - x0), float(y1 + 1 - y0));
}

Rect bmInk(const Label& label) {
    Rect ink;
    for (const Label::GlyphQuad& q : label.getGlyphQuads()) ink = unite(ink, q.local);
    return ink;
}

bool drawn(const Node& node) {
    for (const Node* n = &node; n; n = n->getParent())
        if (!n->isVisible()) return false;
    return node.getDisplayedOpacity() > 0;
}

// The ink box in world units, cut by every clipping ancestor; empty when
// nothing of it shows.
Rect worldInk(const Label& label) {
    if (label.getString().empty() || !drawn(label)) return Rect();
    if (label.getTextColor().a == 0) return Rect();
    const Rect local = label.isBMFont() ? bmInk(label) : ttfInk(label);
    if (!hasBox(local)) return Rect();
    Rect box = label.getNodeToWorldTransform().apply(local);
    Rect clip;
    // Starts at the parent, because the clip rectangle asked for is the one a node puts on its
    // children. Nested clips add up, and the climb stops once nothing is left.
    for (const Node* n = label.getParent(); n && hasBox(box); n = n->getParent())
        if (n->getChildClipRect(&clip)) box = intersection(box, clip);
    return box;
}

void walk(Node* node, std::vector<Placed>& out) {
    // A hidden node ends its whole branch, whereas a label without ink is only left out and its
    // children are still walked.
    if (!node->isVisible()) return;
    if (auto* label = dynamic_cast<Label*>(node)) {
        const Rect box = worldInk(*label);
        if (hasBox(box)) out.push_back(Placed{label, label->getString(), box});
    }
    for (Node* child : node->getChildren()) walk(child, out);
}

bool isUnder(const Node* node, const Node* ancestor) {
    for (const Node* n = node; n; n = n->getParent())
        if (n == ancestor) return true;
    return false;
}

std::string quoted(const std::string& text) {
    std::string out = "\"";
    // A line break is written as \n so that each label stays on one line of the failure message.
    for (char c : text) out += c == '\n' ? std::string("\\n") : std::string(1, c);
    return out + "\"";
}

} // namespace

std::vector<Placed> collect(Node* root) {
    std::vector<Placed> out;
    if (root) walk(root, out);
    return out;
}

std::vector<Placed> under(const std::vector<Placed>& labels, const Node* ancestor) {
    std::vector<Placed> out;
    for (const Placed& p : labels)
        if (isUnder(p.label, ancestor)) out.push_back(p);
    return out;
}

std::vector<Placed> notUnder(const std::vector<Placed>& labels, const std::vector<const Node*>& ancestors) {
    std::vector<Placed> out;
    for (const Placed& p : labels) {
        bool inAny = false;
        // One matching ancestor is enough to drop a label; an empty list keeps them all.
        for (const Node* a : ancestors) inAny = inAny || isUnder(p.label, a);
        if (!inAny) out.push_back(p);
    }
    return out;
}

Rect worldBox(const Node* node) {
    const fennel2d::Size s = node->getContentSize();
    return node->getNodeToWorldTransform().apply(Rect(0, 0, s.width, s.height));
}

Rect visibleArea() {
    auto* director = fennel2d::Director::getInstance();
    return Rect(director->getVisibleOrigin(), director->getVisibleSize());
}

std::vector<std::pair<Placed, Placed>> overlaps(const std::vector<Placed>& labels, float slack) {
    std::vector<std::pair<Placed, Placed>> out;
    for (size_t i = 0; i < labels.size(); ++i) {
        // Starting after i compares each pair once and no label with itself.
        for (size_t j = i + 1; j < labels.size(); ++j) {
            const Rect shared = intersection(labels[i].box, labels[j].box);
            // Both sides must exceed the slack: at 0.5, a shared strip of 10 x 0.4 passes and one
            // of 10 x 3 is reported.
            if (shared.size.width > slack && shared.size.height > slack) out.emplace_back(labels[i], labels[j]);
        }
    }
    return out;
}

std::vector<Placed> outside(const std::vector<Placed>& labels, const Rect& area, float slack) {
    std::vector<Placed> out;
    for (const Placed& p : labels) {
        const Rect& b = p.box;
        // Each edge has its own slack: with an area ending at 640 and slack 0.5, a right edge at
        // 640.5 passes and 641 does not.
        if (b.getMinX() < area.getMinX() - slack || b.getMaxX() > area.getMaxX() + slack ||
            b.getMinY() < area.getMinY() - slack || b.getMaxY() > area.getMaxY() + slack)
            out.push_back(p);
    }
    return out;
}

std::string describe(const Rect& r) {
    char buf[96];
    std::snprintf(buf, sizeof buf, "(%.1f, %.1f) %.1f x %.1f", double(r.getMinX()), double(r.getMinY()),
                  double(r.size.width), double(r.size.height));
    return buf;
}

std::string describe(const Placed& p) { return quoted(p.text) + " at " + describe(p.box); }

::testing::AssertionResult noOverlaps(const std::vector<Placed>& labels, float slack) {
    const auto pairs = overlaps(labels, slack);
    if (pairs.empty()) return ::testing::AssertionSuccess();
    auto failure = ::testing::AssertionFailure();
    failure << pairs.size() << " pair(s) of labels overlap:";
    for (const auto& pr : pairs) failure << "\n  " << describe(pr.first) << "\n    over " << describe(pr.second);
    return failure;
}

::testing::AssertionResult allInside(const std::vector<Placed>& labels, const Rect& area,
                                     const std::string& areaName, float slack) {
    const auto out = outside(labels, area, slack);
    if (out.empty()) return ::testing::AssertionSuccess();
    auto failure = ::testing::AssertionFailure();
    failure << out.size() << " label(s) reach out of " << areaName << " " << describe(area) << ":";
    for (const Placed& p : out) failure << "\n  " << describe(p);
    return failure;
}

::testing::AssertionResult tidyOnScreen(const std::vector<Placed>& labels, float slack) {
    // Both checks run before either is judged, so one failure can tell of overlaps and of labels
    // off the screen.
    auto apart = noOverlaps(labels, slack);
    auto inside = allInside(labels, visibleArea(), "the screen", slack);
    if (apart && inside) return ::testing::AssertionSuccess();
    auto failure = ::testing::AssertionFailure();
    if (!apart) failure << apart.message();
    if (!apart && !inside) failure << "\n";
    if (!inside) failure << inside.message();
    return failure;
}

} // namespace label_layout
