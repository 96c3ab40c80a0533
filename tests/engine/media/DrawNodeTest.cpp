#include <cmath>

#include "MediaTestEnv.h"
#include "draw/DrawNode.h"

using namespace fennel2d;

namespace {

// Whether any triangle of the node covers p (local space).
bool covers(const DrawNode* n, const Vec2& p) {
    for (auto& b : n->getBatches())
        for (size_t i = 0; i + 2 < b.indices.size(); i += 3) {
            Vec2 a = b.vertices[b.indices[i]].position, c = b.vertices[b.indices[i + 1]].position,
                 d = b.vertices[b.indices[i + 2]].position;
            float s1 = (c - a).cross(p - a), s2 = (d - c).cross(p - c), s3 = (a - d).cross(p - d);
            bool neg = s1 < 0 || s2 < 0 || s3 < 0, pos = s1 > 0 || s2 > 0 || s3 > 0;
            if (!(neg && pos)) return true;
        }
    return false;
}

TEST_F(MediaTest, SegmentIsRealThickGeometryWithRoundEnds) {
    DrawNode* n = DrawNode::create();
    ASSERT_NE(n, nullptr);
    n->drawSegment(Vec2(0, 0), Vec2(100, 0), 4, Color4F::RED);
    struct Case {
        Vec2 p;
        bool inside;
    } cases[] = {
        {{50, 3.9f}, true},   {{50, -3.9f}, true}, {{50, 4.3f}, false}, {{50, -4.3f}, false},
        {{-3.5f, 0}, true},   {{103.5f, 0}, true},  // round caps reach past the ends
        {{-3.5f, 3.5f}, false},                      // but are round, not square
        {{104.5f, 0}, false},
    };
    for (auto& c : cases) EXPECT_EQ(covers(n, c.p), c.inside) << c.p.x << "," << c.p.y;
    Rect b = n->getGeometryBounds();
    EXPECT_NEAR(b.size.height, 8, 0.01f);
    EXPECT_NEAR(b.size.width, 108, 0.01f);

    // A diagonal line keeps its thickness across its direction.
    DrawNode* d = DrawNode::create();
    d->drawSegment(Vec2(0, 0), Vec2(60, 60), 5, Color4F::RED);
    Vec2 mid(30, 30), across = Vec2(-1, 1).getNormalized();
    EXPECT_TRUE(covers(d, mid + across * 4.8f));
    EXPECT_FALSE(covers(d, mid + across * 5.3f));
}

TEST_F(MediaTest, QuadBezierUsesTheLineWidthAndPassesItsEnds) {
    DrawNode* n = DrawNode::create();
    n->setLineWidth(8);
    EXPECT_EQ(DrawNode::create()->getLineWidth(), 2);  // the default
    n->drawQuadBezier(Vec2(0, 0), Vec2(50, 100), Vec2(100, 0), 4, Color4F(1, 0.5f, 0, 1));
    // The curve's peak is at t = 0.5: (50, 50); 4 segments put a point exactly there.
    EXPECT_TRUE(covers(n, Vec2(50, 53.8f)));
    EXPECT_FALSE(covers(n, Vec2(50, 54.5f)));
    EXPECT_TRUE(covers(n, Vec2(0, 0)));
    EXPECT_TRUE(covers(n, Vec2(100, 0)));
    EXPECT_FALSE(covers(n, Vec2(50, 20)));  // under the arch: nothing drawn
    // The colour is carried on the vertices.
    EXPECT_EQ(n->getBatches()[0].vertices[0].color, Color4B(255, 128, 0, 255));

    // A thickness of its own overrides the line width.
    DrawNode* t = DrawNode::create();
    t->drawQuadBezier(Vec2(0, 0), Vec2(50, 100), Vec2(100, 0), 4, Color4F::RED, 20);
    EXPECT_TRUE(covers(t, Vec2(50, 59.5f)));
}

TEST_F(MediaTest, PolygonFillsAndBordersAndClearEmpties) {
    DrawNode* n = DrawNode::create();
    Vec2 square[4] = {Vec2(0, 0), Vec2(40, 0), Vec2(40, 40), Vec2(0, 40)};
    n->drawPolygon(square, 4, Color4F(0, 0, 1, 1), 2, Color4F::WHITE);
    EXPECT_TRUE(covers(n, Vec2(20, 20)));
    EXPECT_TRUE(covers(n, Vec2(40.9f, 20)));  // border half outside the edge
    EXPECT_FALSE(covers(n, Vec2(41.5f, 20)));
    n->drawDot(Vec2(100, 100), 6, Color4F::GREEN);
    EXPECT_TRUE(covers(n, Vec2(105.5f, 100)));
    EXPECT_FALSE(covers(n, Vec2(104.5f, 104.5f)));
    n->clear();
    EXPECT_EQ(n->getVertexCount(), 0u);
    EXPECT_FALSE(covers(n, Vec2(20, 20)));
    // Degenerate input draws nothing instead of failing.
    n->drawPolygon(square, 2, Color4F::RED, 1, Color4F::RED);
    n->drawSegment(Vec2(5, 5), Vec2(5, 5), 0, Color4F::RED);
    EXPECT_EQ(n->getVertexCount(), 0u);
}

TEST_F(MediaTest, DrawNodeEmitsWorldTrianglesAndSplitsLargeGeometry) {
    DrawNode* n = DrawNode::create();
    n->drawSolidRect(Vec2(0, 0), Vec2(10, 10), Color4F(1, 1, 1, 1));
    n->setPosition(200, 300);
    n->setOpacity(128);
    drawAlone(n);
    ASSERT_EQ(renderer.triangleCommandCount(), 1u);
    const TrianglesCommand& c = renderer.triangles()[0];
    float minX = 1e9f, minY = 1e9f;
    for (auto& v : c.vertices) {
        minX = std::min(minX, v.position.x);
        minY = std::min(minY, v.position.y);
        EXPECT_NEAR(v.color.a, 128, 1);
    }
    EXPECT_FLOAT_EQ(minX, 200);
    EXPECT_FLOAT_EQ(minY, 300);

    // More vertices than one 16-bit index range: several batches, indices valid.
    DrawNode* big = DrawNode::create();
    for (int i = 0; i < 4000; ++i) big->drawSegment(Vec2(float(i), 0), Vec2(float(i), 10), 1, Color4F::RED);
    EXPECT_GT(big->getBatches().size(), 1u);
    for (auto& b : big->getBatches())
        for (uint16_t idx : b.indices) ASSERT_LT(idx, b.vertices.size());
}

} // namespace
