#pragma once
// Evenly spaced points on one quadratic Bezier piece: the piece's arc length
// in closed form, a point count for a spacing of about 0.96 units, and the
// point at each multiple of the spacing found by inverting the arc length.
// The state describes the piece of the last init() and is shared by the
// whole process (main thread only).
#include "base/Types.h"

class Bezier {
public:
    // Stores the piece and returns its point count. The last argument is
    // accepted for the callers' sake and has no effect.
    static int init(const fennel2d::Vec2& start, const fennel2d::Vec2& control, const fennel2d::Vec2& end,
                    double unused);
    // The point at arc length total_length * k / step from p0, k in 0..step.
    static fennel2d::Vec2 getAnchorPoint(double k);
    // Arc length from P(0) to P(t).
    static double L(double t);
    // Speed |P'(t)|.
    static double S(double t);

    static fennel2d::Vec2 p0, p1, p2;
    static double ax, ay, bx, by;
    static double A, B, C;
    static double total_length;
    static int step;

    // Upper bound of the point count of one piece; a longer piece is cut to
    // this many points rather than overflowing the count.
    static constexpr int MAX_STEP = 1 << 24;
};
