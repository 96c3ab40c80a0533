#include "model/Bezier.h"

#include <algorithm>
#include <cmath>

using fennel2d::Vec2;

Vec2 Bezier::p0, Bezier::p1, Bezier::p2;
double Bezier::ax = 0, Bezier::ay = 0, Bezier::bx = 0, Bezier::by = 0;
double Bezier::A = 0, Bezier::B = 0, Bezier::C = 0;
double Bezier::total_length = 0;
int Bezier::step = 0;

namespace {
// Spacing and rounding threshold, as single-precision values widened.
const double kSpacing = static_cast<double>(0.96f);
const double kHalfSpacing = static_cast<double>(0.48f);
// Parts of the arc-length formula that depend on the piece alone, worked out
// once per piece (the same operations, so the same values).
double sqrtA = 0, sqrtC = 0, logR = 0, discriminant = 0, denominator = 1;

// A zero coefficient would make the closed form divide by zero.
double nonZero(float v) { return v == 0.0f ? 1e-4 : static_cast<double>(v); }
}  // namespace

int Bezier::init(const Vec2& start, const Vec2& control, const Vec2& end, double) {
    p0 = start;
    p1 = control;
    p2 = end;
    const float bxf = 2.0f * p1.x - 2.0f * p0.x;
    const float byf = 2.0f * p1.y - 2.0f * p0.y;
    const float axf = (p0.x - 2.0f * p1.x) + p2.x;
    const float ayf = (p0.y - 2.0f * p1.y) + p2.y;
    ax = nonZero(axf);
    ay = nonZero(ayf);
    bx = nonZero(bxf);
    by = nonZero(byf);
    A = 4.0 * (ax * ax + ay * ay);
    B = 4.0 * (ax * bx + ay * by);
    C = bx * bx + by * by;
    sqrtA = std::sqrt(A);
    sqrtC = std::sqrt(C);
    const double rArg = B + 2.0 * sqrtA * sqrtC;
    logR = rArg > 0 ? std::log(rArg) : 0.0;
    discriminant = B * B - 4.0 * A * C;
    denominator = 8.0 * std::pow(A, 1.5);
    total_length = L(1.0);

    const double count = std::floor(total_length / kSpacing);
    if (!std::isfinite(total_length) || total_length <= 0) {
        step = 0;
    } else if (count >= MAX_STEP) {
        step = MAX_STEP;
    } else {
        step = static_cast<int>(count);
        if (std::fmod(total_length, kSpacing) > kHalfSpacing) ++step;
    }
    return step;
}

double Bezier::S(double t) {
    // |P'(t)|^2 is never negative; rounding must not make the root NaN.
    return std::sqrt(std::max(0.0, C + (B + A * t) * t));
}

double Bezier::L(double t) {
    const double s = S(t);
    const double wArg = B + 2.0 * A * t + 2.0 * sqrtA * s;
    const double w = wArg > 0 ? std::log(wArg) : 0.0;
    // The logarithm term is left out when either logarithm is not taken.
    const double f = (logR != 0 && w != 0) ? (logR - w) * discriminant : 0.0;
    return ((s * (2.0 * A * t) + B * (s - sqrtC)) * 2.0 * sqrtA + f) / denominator;
}

Vec2 Bezier::getAnchorPoint(double k) {
    const double x = step > 0 ? k / step : 0.0;
    const double target = total_length * x;

    // Newton's method on the arc length, kept inside a bracket that shrinks
    // round by round. Where the speed vanishes inside the piece (a control
    // point beyond an end, on one line) a Newton step is undefined or leaves
    // the bracket; the round then halves the bracket instead, so the search
    // always ends.
    constexpr int kMaxRounds = 200;
    double lo = std::min(0.0, x), hi = std::max(1.0, x);
    double t = x;
    for (int round = 0; round < kMaxRounds; ++round) {
        const double f = L(t) - target;
        if (f > 0) hi = std::min(hi, t);
        else lo = std::max(lo, t);
        const double speed = S(t);
        double next = speed > 0 ? t - f / speed : lo - 1.0;
        if (!(next >= lo && next <= hi)) next = 0.5 * (lo + hi);
        const bool settled = std::fabs(t - next) < 1e-10;
        t = next;
        if (settled) break;
    }

    const double u = 1.0 - t;
    const double px = u * u * p0.x + 2.0 * t * u * p1.x + t * t * p2.x;
    const double py = u * u * p0.y + 2.0 * t * u * p1.y + t * t * p2.y;
    return Vec2(static_cast<float>(px), static_cast<float>(py));
}
