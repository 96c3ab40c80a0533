#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "model/Bezier.h"

using fennel2d::Vec2;

TEST(Bezier, StraightPieceIsCutIntoEvenSteps) {
    const int steps = Bezier::init(Vec2(0, 0), Vec2(50, 0), Vec2(100, 0), 2.0);
    EXPECT_NEAR(Bezier::total_length, 100.0001, 1e-4);
    EXPECT_EQ(steps, 104);
    EXPECT_EQ(Bezier::step, 104);
    const Vec2 first = Bezier::getAnchorPoint(1);
    EXPECT_NEAR(first.x, 0.9615f, 1e-3);
    EXPECT_NEAR(first.y, 0.0f, 1e-4);
    EXPECT_NEAR(Bezier::getAnchorPoint(2).x, 1.9231f, 1e-3);
    const Vec2 last = Bezier::getAnchorPoint(104);
    EXPECT_NEAR(last.x, 100.0f, 1e-3);
    EXPECT_NEAR(last.y, 0.0f, 1e-4);
}

TEST(Bezier, PointCountRoundsLengthOverSpacing) {
    struct Case {
        float length;
        int steps;
    };
    // 10 / 0.96 leaves 0.40 (down), 10.5 / 0.96 leaves 0.90 (up), and a piece
    // shorter than half a spacing gets no points at all.
    const Case cases[] = {{10.0f, 10}, {10.5f, 11}, {0.4f, 0}, {0.96f * 3, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.length);
        EXPECT_EQ(Bezier::init(Vec2(0, 0), Vec2(c.length / 2, 0), Vec2(c.length, 0), 2.0), c.steps);
    }
}

TEST(Bezier, CurvedPieceHasEvenArcSpacingAndEndsOnItsEndPoints) {
    const Vec2 p0(0, 0), p1(100, 0), p2(100, 100);
    const int steps = Bezier::init(p0, p1, p2, 2.0);
    ASSERT_GT(steps, 100);
    // Check the closed-form length against a fine polyline.
    double polyline = 0;
    Vec2 prev = p0;
    for (int i = 1; i <= 20000; ++i) {
        const double t = i / 20000.0;
        const Vec2 p(float(2 * t * (1 - t) * 100 + t * t * 100), float(t * t * 100));
        polyline += prev.distance(p);
        prev = p;
    }
    EXPECT_NEAR(Bezier::total_length, polyline, 1e-3);

    const double spacing = Bezier::total_length / steps;
    Vec2 previous = Bezier::getAnchorPoint(0);
    EXPECT_NEAR(previous.distance(p0), 0.f, 1e-4);
    for (int k = 1; k <= steps; ++k) {
        const Vec2 p = Bezier::getAnchorPoint(k);
        ASSERT_NEAR(previous.distance(p), spacing, 2e-3) << "k=" << k;
        previous = p;
    }
    EXPECT_NEAR(previous.distance(p2), 0.f, 1e-3);
}

// Pieces whose speed vanishes inside them (a control point beyond an end
// of a straight line, or on top of an end): the search must end, and every
// point must stay on the piece.
TEST(Bezier, DegeneratePiecesStillGiveFinitePointsOnThePiece) {
    struct Case {
        Vec2 p0, p1, p2;
    };
    const Case cases[] = {
        {{0, 0}, {100, 0}, {50, 0}},     // turns back at x = 66.7
        {{0, 0}, {-50, 0}, {100, 0}},    // runs back before going forward
        {{0, 0}, {0, 200}, {0, 100}},    // the same, vertical
        {{0, 0}, {0, 0}, {100, 0}},      // control point on the start
        {{10, 10}, {10, 10}, {10, 10}},  // a single point
        {{0, 0}, {300, 300}, {0, 0}},    // out and back to the start
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.p1.x << "," << c.p1.y << " -> " << c.p2.x << "," << c.p2.y);
        const int steps = Bezier::init(c.p0, c.p1, c.p2, 2.0);
        ASSERT_GE(steps, 0);
        const float minX = std::min({c.p0.x, c.p1.x, c.p2.x}) - 1e-3f;
        const float maxX = std::max({c.p0.x, c.p1.x, c.p2.x}) + 1e-3f;
        const float minY = std::min({c.p0.y, c.p1.y, c.p2.y}) - 1e-3f;
        const float maxY = std::max({c.p0.y, c.p1.y, c.p2.y}) + 1e-3f;
        for (int k = 1; k <= steps; ++k) {
            const Vec2 p = Bezier::getAnchorPoint(k);
            ASSERT_TRUE(std::isfinite(p.x) && std::isfinite(p.y)) << "k=" << k;
            ASSERT_TRUE(p.x >= minX && p.x <= maxX && p.y >= minY && p.y <= maxY) << "k=" << k;
        }
        if (steps > 0) {
            const Vec2 end = Bezier::getAnchorPoint(steps);
            EXPECT_NEAR(end.distance(c.p2), 0.f, 0.05f);
        }
    }
}

TEST(Bezier, TurningPieceMeasuresTheWayOutAndBack) {
    // Out to x = 66.67 and back to 50: 66.67 + 16.67 units of track.
    const int steps = Bezier::init(Vec2(0, 0), Vec2(100, 0), Vec2(50, 0), 2.0);
    EXPECT_NEAR(Bezier::total_length, 83.333, 0.01);
    EXPECT_EQ(steps, 87);
    float furthest = 0;
    for (int k = 1; k <= steps; ++k) furthest = std::max(furthest, Bezier::getAnchorPoint(k).x);
    EXPECT_NEAR(furthest, 66.67f, 0.6f);
}
