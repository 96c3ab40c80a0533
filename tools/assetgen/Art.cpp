/*
 * Paints the artwork of a marble game with cairo and hands it out as lists of named frames, one
 * list for a sheet name. sheetFrames matches the name to a builder, the builder calls the picture
 * functions, and those get a canvas from draw and share the helpers for spheres, icons, panels and
 * buttons. The order of kBallColours ties the parts together: file letters, backgrounds and
 * ballColour index the same table. Scattered decoration comes from generators seeded with fixed
 * numbers, the picture size or the map index. Within a picture the order of drawing decides what
 * covers what.
 */
#include "Art.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace assetgen {

// Runs in step with kBallColours: index 2 is the letter c and the blue ball. bubblesSheet reads
// both tables with one index, so reordering just one of them would file a colour under the wrong
// letter.
const char kColourLetters[7] = {'a', 'b', 'c', 'd', 'e', 'f', 'g'};
const char* const kTunnelFrame = "npc_tunnel.png";
const char* const kBridgeFrame = "npc_bridge.png";
// Height of both overlay frames, the 96 wide tunnel and the 104 wide bridge. The bridge lays a
// plank at steps of 15, so 150 gives ten whole planks; a length that is not a multiple of 15 would
// cut the last one short.
const int kTunnelLength = 150;
// gameCommonSheet hands these names to widget, which picks the drawing by comparing the whole
// string. A new name needs its own branch there, since a name without one is drawn as the bush.
const std::vector<std::string> kWidgetFrames = {"widget_tree.png", "widget_rock.png", "widget_flower.png",
                                                "widget_bush.png"};

namespace {

// Components run from 0 to 1. The place in the table is the ball's colour index across the code,
// so a new order would also recolour the backgrounds, the season cards and the loading wheel.
const RGB kBallColours[7] = {
    {0.90, 0.16, 0.16},  // a red
    {0.98, 0.82, 0.10},  // b yellow
    {0.13, 0.43, 0.95},  // c blue
    {0.18, 0.72, 0.22},  // d green
    {0.60, 0.22, 0.80},  // e purple
    {0.98, 0.50, 0.08},  // f orange
    {0.30, 0.90, 0.92},  // g cyan
};

// Used for the empty and the full bar alike, so the two frames have the same size and outline.
const int kHudBarWidth = 216;

const RGB kWhite{1, 1, 1};
const RGB kInk{0.12, 0.10, 0.18};
const RGB kGold{1.0, 0.80, 0.20};
const RGB kGoldDark{0.78, 0.45, 0.05};

// Side of the square ball frames. The ball in them has radius 46 / 2 - 1 = 22, which leaves a
// margin of one pixel on each side for the soft edge.
const int kBall = 46;

// Fills with whatever source is current, so the caller sets the colour or gradient first. The new
// path matters because cairo_arc would otherwise draw a line from a leftover current point to the
// start of the circle. The fill consumes the path, so nothing is left behind for the next shape.
void fillCircle(cairo_t* cr, double cx, double cy, double r) {
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
    cairo_fill(cr);
}

// Glossy sphere body: light from the upper left, dark rim.
void sphereBody(cairo_t* cr, double cx, double cy, double r, RGB c) {
    // The small bright circle sits up and to the left of the centre. Its offset is about 0.53 r
    // and its radius 0.1 r, together 0.63 r, so it stays inside the outer circle. A radial
    // gradient covers the whole disc only while one circle contains the other.
    cairo_pattern_t* g = cairo_pattern_create_radial(cx - r * 0.35, cy - r * 0.4, r * 0.1, cx, cy, r);
    RGB hi = lighter(c, 0.45), lo = darker(c, 0.45);
    cairo_pattern_add_color_stop_rgb(g, 0.0, hi.r, hi.g, hi.b);
    cairo_pattern_add_color_stop_rgb(g, 0.55, c.r, c.g, c.b);
    cairo_pattern_add_color_stop_rgb(g, 1.0, lo.r, lo.g, lo.b);
    cairo_set_source(cr, g);
    fillCircle(cr, cx, cy, r);
    // The context keeps its own reference to the pattern once it is the source, so this gives up
    // just the one from the create call. The other gradients here follow the same order of create,
    // set, draw and destroy; leaving out the last step would leak the pattern.
    cairo_pattern_destroy(g);
}

// Lays a soft highlight, a small hard spot and a dark rim over a ball that is already there, so it
// has to come after sphereBody. The skill balls draw their icon between the two calls, which puts
// the shine over the icon as if it were under glass.
void sphereGloss(cairo_t* cr, double cx, double cy, double r) {
    cairo_save(cr);
    cairo_translate(cr, cx - r * 0.32, cy - r * 0.45);
    // Flattens the round glow to an ellipse 0.62 as high as it is wide. The gradient is created
    // and set while this scale is active, so it is squashed together with the circle it fills.
    cairo_scale(cr, 1.0, 0.62);
    cairo_pattern_t* g = cairo_pattern_create_radial(0, 0, 0, 0, 0, r * 0.5);
    cairo_pattern_add_color_stop_rgba(g, 0, 1, 1, 1, 0.9);
    cairo_pattern_add_color_stop_rgba(g, 1, 1, 1, 1, 0.0);
    cairo_set_source(cr, g);
    fillCircle(cr, 0, 0, r * 0.5);
    cairo_pattern_destroy(g);
    // Restoring also brings back the earlier source, which is why the white for the hard spot is
    // set after this line.
    cairo_restore(cr);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.95);
    fillCircle(cr, cx - r * 0.38, cy - r * 0.5, r * 0.11);
    // thin rim so touching balls stay apart
    cairo_new_path(cr);
    // The stroke is 1.2 wide and centred 0.6 inside the edge, so its outer side ends exactly at r
    // and the ball does not grow.
    cairo_arc(cr, cx, cy, r - 0.6, 0, 2 * M_PI);
    cairo_set_source_rgba(cr, 0, 0, 0, 0.45);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
}

// One rolling frame, shaded per pixel: a stripe round the ball and two caps on its axis turn
// about the horizontal axis, while the light and its highlight stay put.
Picture ballFrame(RGB c, int frame) {
    Picture pic(kBall, kBall);
    const double cx = kBall / 2.0, cy = kBall / 2.0, r = kBall / 2.0 - 1.0;
    // Takes frames 0 to 14, 24 degrees apart. Frame 15 would be a full turn and equal frame 0, so
    // the loop closes without a jump. The 15 has to match the number of rolling frames that
    // bubblesSheet asks for.
    const double roll = 2 * M_PI * frame / 15.0;
    // In this shading space y points up and z towards the viewer. The vector's length is about
    // 0.999, close enough to 1 to be used in the dot products below without normalising it.
    const double lx = -0.45, ly = 0.6, lz = 0.66;  // light from the upper left, towards the viewer
    // Brings the stripe axis to length 1, the raw length being about 1.078. The thresholds on
    // along further down are cosines and hold only for a unit axis.
    const double sLen = std::sqrt(0.35 * 0.35 + 1.0 + 0.2 * 0.2);
    const double sx = 0.35 / sLen, sy = 1.0 / sLen, sz = 0.2 / sLen;  // stripe axis in the ball
    RGB stripe = lighter(c, 0.8), cap = darker(c, 0.35);
    // Takes 4 by 4 samples in a pixel, which smooths both the ball's outline and the borders of
    // stripe and caps.
    const int ss = 4;
    for (int py = 0; py < kBall; ++py) {
        for (int px = 0; px < kBall; ++px) {
            double ar = 0, ag = 0, ab = 0, cover = 0;
            // The suffix 2 keeps the sample counters apart from sx and sy, the stripe axis, which
            // the loop body still needs.
            for (int sy2 = 0; sy2 < ss; ++sy2) {
                for (int sx2 = 0; sx2 < ss; ++sx2) {
                    // Samples at the middle of the sub-cell, in units of the ball's radius. For px
                    // = 0 and sx2 = 0 this gives (0.125 - 23) / 22, about -1.04, which lies just
                    // outside the ball.
                    double u = (px + (sx2 + 0.5) / ss - cx) / r, v = (py + (sy2 + 0.5) / ss - cy) / r;
                    double d2 = u * u + v * v;
                    // Samples outside the disc add neither colour nor coverage, and the test also
                    // keeps the square root below from getting a negative argument.
                    if (d2 > 1) continue;
                    // On a unit sphere the surface point is its own normal, so depth follows from
                    // u and v. The sign of v is turned because rows count downwards while the
                    // light is given with y upwards.
                    double nx = u, ny = -v, nz = std::sqrt(1 - d2);
                    // ball-fixed direction of this surface point
                    double my = ny * std::cos(roll) - nz * std::sin(roll);
                    // The turn is about the horizontal axis, so nx needs no rotated partner and
                    // the pattern travels up or down the ball.
                    double mz = ny * std::sin(roll) + nz * std::cos(roll);
                    // Cosine of the angle between the surface point and the stripe axis: 0 on the
                    // ball's equator, 1 or -1 at the two poles.
                    double along = nx * sx + my * sy + mz * sz;
                    RGB base = c;
                    // A value under 0.22 is a band of about 13 degrees on either side of the
                    // equator. One above 0.93 lies within about 22 degrees of a pole and makes the
                    // cap. Taking the absolute value gives both poles a cap.
                    if (std::fabs(along) < 0.22) base = stripe;
                    else if (std::fabs(along) > 0.93) base = cap;
                    double diff = std::max(0.0, nx * lx + ny * ly + nz * lz);
                    // The z part of the light direction mirrored at the surface. The viewer looks
                    // along z, so this alone says how directly the reflection hits the eye, and
                    // the high power below narrows it to a small spot. It uses the unrolled
                    // normal, so the spot keeps its place from frame to frame.
                    double rz = 2 * (nx * lx + ny * ly + nz * lz) * nz - lz;
                    double shine = std::pow(std::max(0.0, rz), 28);
                    // Falls from 1.0 at the middle of the ball, where nz is 1, to 0.55 at its
                    // edge, which makes the disc look round.
                    double rim = 0.55 + 0.45 * nz;
                    // The 0.32 is light that reaches even the side turned away. Facing the light,
                    // the first factor comes to about 1.1, one reason why the channels are clamped
                    // below.
                    double k = (0.32 + 0.78 * diff) * rim;
                    double sheen = 0.12 * std::max(0.0, ny);  // sky reflected in the upper half
                    // Clamped for the single sample, before averaging. Without that a very bright
                    // sample could lift its darker neighbours in the pixel, and the colour sum
                    // could grow past the coverage.
                    ar += std::min(1.0, base.r * k + shine * 0.9 + sheen);
                    ag += std::min(1.0, base.g * k + shine * 0.9 + sheen);
                    ab += std::min(1.0, base.b * k + shine * 0.9 + sheen);
                    cover += 1;
                }
            }
            // A pixel that no sample hit keeps the value the new Picture gave it.
            if (cover == 0) continue;
            double a = cover / (ss * ss);
            // premultiplied: the colour sums already carry the coverage
            auto ch = [&](double sum) { return uint32_t(std::lround(std::min(1.0, sum / (ss * ss)) * 255)); };
            // With 8 of 16 samples on the ball, alpha is 127.5 rounded to 128. Eight white samples
            // sum to 8 and also give 128. As a sample adds at most 1 to a channel, no channel can
            // exceed alpha, which premultiplied pixels require.
            uint32_t A = uint32_t(std::lround(a * 255));
            // Alpha sits in the top byte, then red, green and blue. The index counts whole rows of
            // kBall pixels, without padding at the row ends.
            pic.px[size_t(py) * kBall + px] = (A << 24) | (ch(ar) << 16) | (ch(ag) << 8) | ch(ab);
        }
    }
    // thin dark rim so touching balls stay apart
    drawOnto(pic, [&](cairo_t* cr) {
        cairo_new_path(cr);
        // Centred half a pixel inside the edge with a width of 1, so the rim ends at r. It is
        // drawn after the pixel loop because it darkens the finished shading.
        cairo_arc(cr, cx, cy, r - 0.5, 0, 2 * M_PI);
        cairo_set_source_rgba(cr, 0, 0, 0, 0.4);
        cairo_set_line_width(cr, 1.0);
        cairo_stroke(cr);
    });
    return pic;
}

// Draws a burst from one number: t rises from 0 to 1 over the five frames, and sizes, distances
// and opacity follow from it. For frame 3, t is 0.5, so the ring has radius 24 and the overall
// alpha is 0.725.
Picture explodeFrame(RGB c, int frame) {  // frame 1..5
    const int S = 72;
    return draw(S, S, [&](cairo_t* cr) {
        double cx = S / 2.0, cy = S / 2.0;
        double t = (frame - 1) / 4.0;
        double alpha = 1.0 - 0.55 * t;
        if (frame <= 2) {
            // The ball survives for two frames, shrinking from radius 21 to about 17.3, and then
            // leaves the ring and the shards to carry the burst.
            sphereBody(cr, cx, cy, 21 * (1.0 - 0.35 * t * 2), c);
        }
        cairo_new_path(cr);
        // The ring grows from 14 to 34 while its line thins from 6 to 2. On the last frame its
        // outer side is at 35, just inside the canvas half of 36.
        cairo_arc(cr, cx, cy, 14 + 20 * t, 0, 2 * M_PI);
        setRGB(cr, lighter(c, 0.5), alpha);
        cairo_set_line_width(cr, 6 - 4 * t);
        cairo_stroke(cr);
        for (int i = 0; i < 8; ++i) {
            // Eight shards, 45 degrees apart, turned by 0.3 radians. The turn also keeps the last
            // frame on the canvas: a tip is then 34 + 3 = 37 from the centre, but 37 * cos(0.3) is
            // about 35.3, under the half side of 36.
            double a = i * M_PI / 4 + 0.3;
            double d = 10 + 24 * t;
            double x = cx + d * std::cos(a), y = cy + d * std::sin(a);
            double s = 6 - 3 * t;
            cairo_new_path(cr);
            cairo_move_to(cr, x + s * std::cos(a), y + s * std::sin(a));
            // The two rear corners lie 2.3 radians, about 132 degrees, to either side of the
            // flight direction, so the triangle points outwards.
            cairo_line_to(cr, x + s * std::cos(a + 2.3), y + s * std::sin(a + 2.3));
            cairo_line_to(cr, x + s * std::cos(a - 2.3), y + s * std::sin(a - 2.3));
            cairo_close_path(cr);
            setRGB(cr, i % 2 ? c : lighter(c, 0.6), alpha);
            cairo_fill(cr);
        }
        // The white flash shrinks from radius 9 to 1 while its alpha runs from 0.8 down to 0.
        cairo_set_source_rgba(cr, 1, 1, 1, 0.8 * (1 - t));
        fillCircle(cr, cx, cy, 8 * (1 - t) + 1);
    });
}

// Strokes the path the caller has built twice, first in ink with 3 more width and then in white,
// which leaves an ink edge of 1.5 on both sides. The first stroke has to preserve the path for the
// second, and the second consumes it, so a caller starts a new path for its next part.
void iconStroke(cairo_t* cr, double w) {
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    setRGB(cr, kInk, 0.9);
    cairo_set_line_width(cr, w + 3);
    cairo_stroke_preserve(cr);
    setRGB(cr, kWhite);
    cairo_set_line_width(cr, w);
    cairo_stroke(cr);
}

// Strokes the ink outline first and fills over it. The fill hides the inner half of the 3 wide
// line, so 1.5 shows outside the shape. Doing it the other way round would eat into small icons.
// The path is consumed, as in iconStroke.
void iconFill(cairo_t* cr, RGB fill) {
    setRGB(cr, kInk, 0.9);
    cairo_set_line_width(cr, 3);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke_preserve(cr);
    setRGB(cr, fill);
    cairo_fill(cr);
}

// Icons drawn in a box of side s centred on (cx, cy).
void skillIcon(cairo_t* cr, const std::string& skill, double cx, double cy, double s) {
    // Clears any leftover path, since the branches begin by adding to the current one. A skill
    // name that matches no branch leaves the path empty and draws nothing.
    cairo_new_path(cr);
    if (skill == "back") {
        // A negative arc runs towards smaller angles, so cairo treats the end of 1.15 pi (207
        // degrees) as -153 degrees. The sweep goes from -17 to -153 degrees and passes over the
        // top, as y points down. The plain arc call would take the long way round the bottom.
        cairo_arc_negative(cr, cx, cy, s * 0.3, -0.3, M_PI * 1.15);
        iconStroke(cr, s * 0.1);
        // The arrow head sits on the start of the arc, at -0.3 radians, so a change of that angle
        // has to be made in both places.
        double ax = cx + s * 0.3 * std::cos(-0.3), ay = cy + s * 0.3 * std::sin(-0.3);
        cairo_new_path(cr);
        cairo_move_to(cr, ax - s * 0.17, ay - s * 0.02);
        cairo_line_to(cr, ax + s * 0.06, ay + s * 0.2);
        cairo_line_to(cr, ax + s * 0.14, ay - s * 0.12);
        cairo_close_path(cr);
        iconFill(cr, kWhite);
    } else if (skill == "bomb") {
        cairo_arc(cr, cx, cy + s * 0.06, s * 0.26, 0, 2 * M_PI);
        iconFill(cr, {0.15, 0.15, 0.18});
        cairo_new_path(cr);
        cairo_move_to(cr, cx + s * 0.12, cy - s * 0.16);
        cairo_curve_to(cr, cx + s * 0.2, cy - s * 0.32, cx + s * 0.3, cy - s * 0.3, cx + s * 0.32, cy - s * 0.38);
        iconStroke(cr, s * 0.05);
        cairo_set_source_rgb(cr, 1, 0.85, 0.2);
        starPath(cr, cx + s * 0.33, cy - s * 0.38, s * 0.12, s * 0.05, 5);
        cairo_fill(cr);
        cairo_set_source_rgba(cr, 1, 1, 1, 0.7);
        fillCircle(cr, cx - s * 0.09, cy - s * 0.03, s * 0.06);
    } else if (skill == "stop") {
        for (int i = 0; i < 8; ++i) {
            // Starting at pi / 8, half a step, puts a flat side of the octagon at the top instead
            // of a corner.
            double a = M_PI / 8 + i * M_PI / 4;
            double x = cx + s * 0.32 * std::cos(a), y = cy + s * 0.32 * std::sin(a);
            if (i == 0) cairo_move_to(cr, x, y); else cairo_line_to(cr, x, y);
        }
        cairo_close_path(cr);
        iconFill(cr, {0.85, 0.1, 0.1});
        cairo_new_path(cr);
        cairo_rectangle(cr, cx - s * 0.13, cy - s * 0.15, s * 0.09, s * 0.3);
        cairo_rectangle(cr, cx + s * 0.04, cy - s * 0.15, s * 0.09, s * 0.3);
        setRGB(cr, kWhite);
        cairo_fill(cr);
    } else if (skill == "slow") {
        // The corner order is top left, top right, bottom left, bottom right, so the two long
        // sides cross in the middle. That crossing turns four points into an hourglass; going
        // round the outline in order would give a plain box.
        cairo_move_to(cr, cx - s * 0.2, cy - s * 0.3);
        cairo_line_to(cr, cx + s * 0.2, cy - s * 0.3);
        cairo_line_to(cr, cx - s * 0.2, cy + s * 0.3);
        cairo_line_to(cr, cx + s * 0.2, cy + s * 0.3);
        cairo_close_path(cr);
        iconFill(cr, {0.95, 0.85, 0.55});
    } else if (skill == "laser") {
        cairo_move_to(cr, cx + s * 0.06, cy - s * 0.36);
        cairo_line_to(cr, cx - s * 0.18, cy + s * 0.04);
        cairo_line_to(cr, cx - s * 0.01, cy + s * 0.04);
        cairo_line_to(cr, cx - s * 0.08, cy + s * 0.36);
        cairo_line_to(cr, cx + s * 0.2, cy - s * 0.06);
        cairo_line_to(cr, cx + s * 0.03, cy - s * 0.06);
        cairo_close_path(cr);
        iconFill(cr, {1.0, 0.95, 0.3});
    } else if (skill == "arrow") {
        cairo_move_to(cr, cx, cy - s * 0.36);
        cairo_line_to(cr, cx + s * 0.24, cy - s * 0.08);
        cairo_line_to(cr, cx + s * 0.09, cy - s * 0.08);
        cairo_line_to(cr, cx + s * 0.09, cy + s * 0.34);
        cairo_line_to(cr, cx - s * 0.09, cy + s * 0.34);
        cairo_line_to(cr, cx - s * 0.09, cy - s * 0.08);
        cairo_line_to(cr, cx - s * 0.24, cy - s * 0.08);
        cairo_close_path(cr);
        iconFill(cr, kWhite);
    }
}

// Builds the ball in layers: body, a darker disc to set the icon off from any of the ball colours,
// the icon, and the gloss on top. An unknown skill gives a ball with an empty disc.
Picture skillBall(RGB c, const std::string& skill) {
    return draw(kBall, kBall, [&](cairo_t* cr) {
        double cx = kBall / 2.0, cy = kBall / 2.0, r = kBall / 2.0 - 1.0;
        sphereBody(cr, cx, cy, r, c);
        cairo_new_path(cr);
        cairo_arc(cr, cx, cy, r * 0.72, 0, 2 * M_PI);
        setRGB(cr, darker(c, 0.3), 0.55);
        cairo_fill(cr);
        skillIcon(cr, skill, cx, cy, kBall * 0.9);
        sphereGloss(cr, cx, cy, r);
    });
}

// The flag picks both the tint and the icon, so the two special balls differ in nothing else. They
// use no ball colour from the table.
Picture specialBall(bool laser) {
    return draw(kBall, kBall, [&](cairo_t* cr) {
        double cx = kBall / 2.0, cy = kBall / 2.0, r = kBall / 2.0 - 1.0;
        RGB c = laser ? RGB{0.95, 0.2, 0.45} : RGB{0.95, 0.75, 0.2};
        cairo_pattern_t* g = cairo_pattern_create_radial(cx, cy, 2, cx, cy, r);
        cairo_pattern_add_color_stop_rgb(g, 0, 1, 1, 1);
        cairo_pattern_add_color_stop_rgb(g, 0.45, c.r, c.g, c.b);
        RGB d = darker(c, 0.5);
        cairo_pattern_add_color_stop_rgb(g, 1, d.r, d.g, d.b);
        cairo_set_source(cr, g);
        fillCircle(cr, cx, cy, r);
        cairo_pattern_destroy(g);
        skillIcon(cr, laser ? "laser" : "arrow", cx, cy, kBall * 0.95);
        sphereGloss(cr, cx, cy, r);
    });
}

// One beam picture of the two-step flicker. At 1300 it is taller than the 1136 of the full-screen
// pictures here. The colour changes across the width only, from clear edges to a white core, so
// the strip looks the same along its length apart from the sparkles.
Picture laserBeam(int frame) {
    const int W = 40, H = 1300;
    return draw(W, H, [&](cairo_t* cr) {
        cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, W, 0);
        double glow = frame == 1 ? 0.55 : 0.8;
        cairo_pattern_add_color_stop_rgba(g, 0.0, 1.0, 0.2, 0.5, 0.0);
        cairo_pattern_add_color_stop_rgba(g, 0.3, 1.0, 0.3, 0.6, glow);
        cairo_pattern_add_color_stop_rgba(g, 0.5, 1.0, 1.0, 1.0, 1.0);
        cairo_pattern_add_color_stop_rgba(g, 0.7, 1.0, 0.3, 0.6, glow);
        cairo_pattern_add_color_stop_rgba(g, 1.0, 1.0, 0.2, 0.5, 0.0);
        cairo_set_source(cr, g);
        cairo_rectangle(cr, 0, 0, W, H);
        cairo_fill(cr);
        cairo_pattern_destroy(g);
        // sparkles along the beam, shifted between the two frames
        for (int y = (frame == 1 ? 20 : 50); y < H; y += 60) {
            cairo_set_source_rgba(cr, 1, 1, 1, 0.9);
            // Sparkles swing 6 to the left and right of the middle in turn. Integer division gives
            // the side: in frame 1, y = 20, 80, 140 yields 0, 1, 2 and so left, right, left. Frame
            // 2 starts 30 lower, half a step, so the sparkles land between those of frame 1.
            starPath(cr, W / 2.0 + ((y / 60) % 2 ? 6 : -6), y, 7, 2.5, 4);
            cairo_fill(cr);
        }
    });
}

// Exit mouth: a stone ring whose dark iris opens over the frames 1..11.
Picture exitFrame(int frame) {
    const int S = 84;
    return draw(S, S, [&](cairo_t* cr) {
        double cx = S / 2.0, cy = S / 2.0;
        // Runs from 0 at frame 1 to 1 at frame 11, and the iris radius, its glow and the blades
        // are derived from it.
        double open = (frame - 1) / 10.0;
        cairo_pattern_t* g = cairo_pattern_create_radial(cx - 8, cy - 8, 4, cx, cy, 40);
        cairo_pattern_add_color_stop_rgb(g, 0, 0.85, 0.78, 0.62);
        cairo_pattern_add_color_stop_rgb(g, 1, 0.42, 0.33, 0.22);
        cairo_set_source(cr, g);
        fillCircle(cr, cx, cy, 40);
        cairo_pattern_destroy(g);
        // teeth of the ring
        for (int i = 0; i < 12; ++i) {
            double a = i * M_PI / 6;
            cairo_set_source_rgba(cr, 0.3, 0.22, 0.14, 0.8);
            // The studs reach from 30 to 36 from the centre. The iris grows to 28 at most, so it
            // does not touch them even when fully open.
            fillCircle(cr, cx + 33 * std::cos(a), cy + 33 * std::sin(a), 3);
        }
        double rIris = 12 + 16 * open;
        cairo_pattern_t* h = cairo_pattern_create_radial(cx, cy, 0, cx, cy, rIris);
        cairo_pattern_add_color_stop_rgb(h, 0, 0.02, 0.0, 0.02);
        // The iris warms as it opens: red at this stop rises from 0.1 to 0.6, and at the outer
        // edge from 0.35 to 0.95.
        cairo_pattern_add_color_stop_rgb(h, 0.7, 0.1 + 0.5 * open, 0.02, 0.05);
        cairo_pattern_add_color_stop_rgb(h, 1, 0.35 + 0.6 * open, 0.1 + 0.2 * open, 0.05);
        cairo_set_source(cr, h);
        fillCircle(cr, cx, cy, rIris);
        cairo_pattern_destroy(h);
        // closing blades
        if (open < 1.0) {
            for (int i = 0; i < 6; ++i) {
                // Six blades, 60 degrees apart, turn by up to 1.2 radians while they fade with 1 -
                // open. On the last frame they would be fully clear, so the loop is left out
                // there. They come after the iris because they have to lie over it.
                double a = i * M_PI / 3 + open * 1.2;
                cairo_new_path(cr);
                cairo_move_to(cr, cx + 30 * std::cos(a), cy + 30 * std::sin(a));
                cairo_line_to(cr, cx + 30 * std::cos(a + 1.05), cy + 30 * std::sin(a + 1.05));
                double inner = rIris * 0.95;
                cairo_line_to(cr, cx + inner * std::cos(a + 1.3), cy + inner * std::sin(a + 1.3));
                cairo_close_path(cr);
                cairo_set_source_rgba(cr, 0.55, 0.46, 0.33, 1.0 - open);
                cairo_fill(cr);
            }
        }
        cairo_new_path(cr);
        cairo_arc(cr, cx, cy, 40, 0, 2 * M_PI);
        cairo_set_source_rgba(cr, 0.2, 0.14, 0.08, 1);
        cairo_set_line_width(cr, 2.5);
        cairo_stroke(cr);
    });
}

// The glow keeps its colour from 0.85 of the radius outwards and loses only its alpha, so the edge
// melts into the map without a dark fringe. The three arcs are each turned 1.2 radians further
// than the one inside, which reads as a swirl.
Picture entrance() {
    const int S = 72;
    return draw(S, S, [&](cairo_t* cr) {
        double cx = S / 2.0, cy = S / 2.0;
        cairo_pattern_t* g = cairo_pattern_create_radial(cx, cy, 4, cx, cy, 34);
        cairo_pattern_add_color_stop_rgba(g, 0, 0.05, 0.05, 0.12, 1);
        cairo_pattern_add_color_stop_rgba(g, 0.6, 0.15, 0.25, 0.55, 1);
        cairo_pattern_add_color_stop_rgba(g, 0.85, 0.55, 0.8, 1.0, 1);
        cairo_pattern_add_color_stop_rgba(g, 1, 0.55, 0.8, 1.0, 0);
        cairo_set_source(cr, g);
        fillCircle(cr, cx, cy, 34);
        cairo_pattern_destroy(g);
        for (int i = 0; i < 3; ++i) {
            cairo_new_path(cr);
            cairo_arc(cr, cx, cy, 10 + i * 7, i * 1.2, i * 1.2 + 4.0);
            cairo_set_source_rgba(cr, 0.7, 0.9, 1.0, 0.6);
            cairo_set_line_width(cr, 2);
            cairo_stroke(cr);
        }
    });
}

// A turret seen from above; its muzzle points up, where the current ball sits.
Picture shooter(int skin) {
    const int S = 120;
    const RGB bodies[4] = {{0.2, 0.5, 0.9}, {0.85, 0.3, 0.25}, {0.25, 0.7, 0.4}, {0.6, 0.35, 0.8}};
    const RGB trims[4] = {{1.0, 0.8, 0.25}, {1.0, 0.9, 0.6}, {0.95, 0.95, 0.5}, {0.6, 0.95, 1.0}};
    // Skins count from 1 and wrap after 4, so skin 5 looks like skin 1. The remainder keeps the
    // sign in C++, so the number passed must be at least 1 to stay inside the tables.
    RGB body = bodies[(skin - 1) % 4], trim = trims[(skin - 1) % 4];
    return draw(S, S, [&](cairo_t* cr) {
        // The body sits 8 below the middle of the canvas to leave room for the muzzle. It spans y
        // 24 to 112, and its shadow ends at 116, still inside 120.
        const double cx = S / 2.0, cy = 68, r = 44;
        RGB d = darker(body, 0.45), l = lighter(body, 0.45);
        cairo_set_source_rgba(cr, 0, 0, 0, 0.3);
        fillCircle(cr, cx + 2, cy + 4, r);
        // muzzle
        cairo_new_path(cr);
        // The muzzle is drawn before the body and starts at y 48, well below the body's top at 24.
        // The body then covers the lower end, so the joint needs no shape of its own.
        cairo_move_to(cr, cx - 24, cy - 20);
        cairo_line_to(cr, cx - 18, 10);
        cairo_curve_to(cr, cx - 18, 2, cx + 18, 2, cx + 18, 10);
        cairo_line_to(cr, cx + 24, cy - 20);
        cairo_close_path(cr);
        cairo_pattern_t* b = cairo_pattern_create_linear(cx - 24, 0, cx + 24, 0);
        cairo_pattern_add_color_stop_rgb(b, 0, d.r, d.g, d.b);
        cairo_pattern_add_color_stop_rgb(b, 0.35, l.r, l.g, l.b);
        cairo_pattern_add_color_stop_rgb(b, 1, d.r, d.g, d.b);
        cairo_set_source(cr, b);
        cairo_fill_preserve(cr);
        cairo_pattern_destroy(b);
        setRGB(cr, kInk);
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
        cairo_save(cr);
        cairo_translate(cr, cx, 12);
        // Squashes the next two circles into flat ellipses, a trim ring of 19 and a dark hole of
        // 14, so the opening of the muzzle looks tilted.
        cairo_scale(cr, 1, 0.4);
        setRGB(cr, trim);
        fillCircle(cr, 0, 0, 19);
        cairo_set_source_rgb(cr, 0.08, 0.06, 0.12);
        fillCircle(cr, 0, 0, 14);
        cairo_restore(cr);
        // body
        cairo_pattern_t* g = cairo_pattern_create_radial(cx - 14, cy - 16, 4, cx, cy, r);
        cairo_pattern_add_color_stop_rgb(g, 0, l.r, l.g, l.b);
        cairo_pattern_add_color_stop_rgb(g, 0.6, body.r, body.g, body.b);
        cairo_pattern_add_color_stop_rgb(g, 1, d.r, d.g, d.b);
        cairo_set_source(cr, g);
        cairo_new_path(cr);
        cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
        cairo_fill_preserve(cr);
        cairo_pattern_destroy(g);
        setRGB(cr, kInk);
        cairo_set_line_width(cr, 2.5);
        cairo_stroke(cr);
        // studs round the rim, a different count per skin
        int studs = 6 + 2 * ((skin - 1) % 4);
        for (int i = 0; i < studs; ++i) {
            // The count is 6, 8, 10 or 12. The half step keeps a gap straight up, where the muzzle
            // is: with 6 studs the first two positions next to it are 30 degrees to either side.
            // At distance 35 and radius 4.5 they fit between the dome and the rim.
            double a = -M_PI / 2 + (i + 0.5) * 2 * M_PI / studs;
            sphereBody(cr, cx + (r - 9) * std::cos(a), cy + (r - 9) * std::sin(a), 4.5, trim);
        }
        // glass dome
        cairo_new_path(cr);
        cairo_arc(cr, cx, cy, 22, 0, 2 * M_PI);
        setRGB(cr, kInk, 0.8);
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
        sphereBody(cr, cx, cy, 20, lighter(body, 0.2));
        sphereGloss(cr, cx, cy, 20);
    });
}

// A faint disc that is brightest at 0.8 of its radius and clear again at the edge, with a dashed
// ring over it. It has the same 120 canvas as shooter, so the two frames match in size.
Picture shooterMarker() {
    const int S = 120;
    return draw(S, S, [&](cairo_t* cr) {
        double c = S / 2.0;
        cairo_pattern_t* g = cairo_pattern_create_radial(c, c, 10, c, c, 58);
        cairo_pattern_add_color_stop_rgba(g, 0, 1, 1, 1, 0.05);
        cairo_pattern_add_color_stop_rgba(g, 0.8, 1, 1, 1, 0.35);
        cairo_pattern_add_color_stop_rgba(g, 1, 1, 1, 1, 0.0);
        cairo_set_source(cr, g);
        fillCircle(cr, c, c, 58);
        cairo_pattern_destroy(g);
        cairo_new_path(cr);
        cairo_arc(cr, c, c, 50, 0, 2 * M_PI);
        cairo_set_source_rgba(cr, 1, 1, 1, 0.8);
        cairo_set_line_width(cr, 4);
        double dash[] = {12, 8};
        cairo_set_dash(cr, dash, 2, 0);
        cairo_stroke(cr);
    });
}

// Draws the filled star at any size. Squeeze narrows it sideways to suggest a turn, from 1 for the
// full face towards 0 for the edge-on view, while the height stays the same.
Picture starPicture(int size, RGB top, RGB bottom, double alpha = 1.0, double squeeze = 1.0, bool outline = true) {
    return draw(size, size, [&](cairo_t* cr) {
        double c = size / 2.0;
        cairo_save(cr);
        cairo_translate(cr, c, c);
        cairo_scale(cr, squeeze, 1.0);
        starPath(cr, 0, size * 0.03, size * 0.47, size * 0.22, 5);
        cairo_pattern_t* g = cairo_pattern_create_linear(0, -c, 0, c);
        cairo_pattern_add_color_stop_rgba(g, 0, top.r, top.g, top.b, alpha);
        cairo_pattern_add_color_stop_rgba(g, 1, bottom.r, bottom.g, bottom.b, alpha);
        cairo_set_source(cr, g);
        cairo_fill_preserve(cr);
        cairo_pattern_destroy(g);
        // The star's path is not part of the saved state, so it survives this call in its squeezed
        // shape. Only the scale is undone, and the outline below is therefore equally thick on all
        // sides instead of thin at the left and right.
        cairo_restore(cr);
        if (outline) {
            cairo_set_source_rgba(cr, 0.35, 0.2, 0.02, alpha);
            cairo_set_line_width(cr, std::max(1.5, size / 30.0));
            cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
            cairo_stroke(cr);
        } else {
            // With no stroke to consume it, the path kept by the fill has to be dropped here.
            cairo_new_path(cr);
        }
        // The shine is left off narrow and faded stars. Of the four spinning frames those with
        // squeeze 1 and about 0.71 get it, and the one held at 0.25 does not.
        if (squeeze > 0.6 && alpha > 0.9) {
            cairo_save(cr);
            cairo_translate(cr, c - size * 0.1 * squeeze, c - size * 0.12);
            cairo_scale(cr, squeeze, 0.6);
            cairo_set_source_rgba(cr, 1, 1, 1, 0.5);
            fillCircle(cr, 0, 0, size * 0.1);
            cairo_restore(cr);
        }
    });
}

// Uses the same centre and radii as starPicture, 0.03, 0.47 and 0.22 of the size, so a gold star
// of equal size covers the slot exactly. Change the numbers in both or neither.
Picture slotStar(int size) {  // empty star slot
    return draw(size, size, [&](cairo_t* cr) {
        double c = size / 2.0;
        starPath(cr, c, c + size * 0.03, size * 0.47, size * 0.22, 5);
        cairo_set_source_rgba(cr, 0.08, 0.08, 0.15, 0.55);
        cairo_fill_preserve(cr);
        cairo_set_source_rgba(cr, 1, 1, 1, 0.45);
        cairo_set_line_width(cr, std::max(1.5, size / 28.0));
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_stroke(cr);
    });
}

// Draws the same whole star twice, each time clipped to one side of a jagged line. The pieces are
// moved 2 apart to the left and right and 1 up or down.
Picture brokenStar(int size) {
    return draw(size, size, [&](cairo_t* cr) {
        double c = size / 2.0;
        for (int half = 0; half < 2; ++half) {
            cairo_save(cr);
            cairo_new_path(cr);
            if (half == 0) {
                cairo_move_to(cr, 0, 0); cairo_line_to(cr, c + 2, 0); cairo_line_to(cr, c - 4, c);
                cairo_line_to(cr, c + 3, size); cairo_line_to(cr, 0, size);
            } else {
                cairo_move_to(cr, c + 6, 0); cairo_line_to(cr, size, 0); cairo_line_to(cr, size, size);
                cairo_line_to(cr, c + 7, size); cairo_line_to(cr, c + 0, c);
            }
            cairo_close_path(cr);
            // The clip is fixed before the shift below, so the crack stays in place while the star
            // moves under it. The two outlines are 4 apart all along, which gives the visible gap.
            // The restore at the end of the pass lifts the clip for the second half.
            cairo_clip(cr);
            cairo_translate(cr, half == 0 ? -2 : 2, half == 0 ? 1 : -1);
            starPath(cr, c, c + size * 0.03, size * 0.45, size * 0.21, 5);
            cairo_set_source_rgb(cr, 0.55, 0.55, 0.6);
            cairo_fill_preserve(cr);
            cairo_set_source_rgb(cr, 0.25, 0.25, 0.3);
            cairo_set_line_width(cr, 1.5);
            cairo_stroke(cr);
            cairo_restore(cr);
        }
    });
}

// Draws a heart that can split. A crack of 0 gives one whole heart, and values up to 1 move the
// halves further apart. Inset below 1 shrinks the heart about the centre of its frame, which
// leaves room for halves that swing outwards.
Picture heart(int size, RGB c, double crack, double alpha = 1.0, double inset = 1.0) {
    return draw(size, size, [&](cairo_t* cr) {
        double s = size;
        cairo_translate(cr, s / 2, s / 2);
        cairo_scale(cr, inset, inset);
        cairo_translate(cr, -s / 2, -s / 2);
        // Kept as a function because the stroke consumes the path and the second half needs it
        // again, under its own rotation.
        auto path = [&]() {
            cairo_new_path(cr);
            cairo_move_to(cr, s * 0.5, s * 0.88);
            cairo_curve_to(cr, s * 0.1, s * 0.6, s * 0.02, s * 0.35, s * 0.15, s * 0.2);
            cairo_curve_to(cr, s * 0.28, s * 0.06, s * 0.45, s * 0.12, s * 0.5, s * 0.28);
            cairo_curve_to(cr, s * 0.55, s * 0.12, s * 0.72, s * 0.06, s * 0.85, s * 0.2);
            cairo_curve_to(cr, s * 0.98, s * 0.35, s * 0.9, s * 0.6, s * 0.5, s * 0.88);
            cairo_close_path(cr);
        };
        for (int half = 0; half < (crack > 0 ? 2 : 1); ++half) {
            cairo_save(cr);
            if (crack > 0) {
                // the halves fall apart, each turning about the heart's tip
                double side = half == 0 ? -1 : 1;
                // The calls act on the points from the last to the first: the tip moves to the
                // origin, the half turns, goes back, and then shifts. At crack 1 the turn is 0.45
                // radians, about 26 degrees, with a shift of 0.08 s outwards and 0.04 s down.
                cairo_translate(cr, side * crack * s * 0.08, crack * s * 0.04);
                cairo_translate(cr, s * 0.5, s * 0.88);
                cairo_rotate(cr, side * crack * 0.45);
                cairo_translate(cr, -s * 0.5, -s * 0.88);
                cairo_new_path(cr);
                if (half == 0) {
                    // The zigzag through (0.52, 0), (0.42, 0.45), (0.55, 0.6) and (0.48, 1) is the
                    // same in both clip shapes, just walked in opposite directions. That makes the
                    // broken edges fit each other, so a change to one side must be repeated on the
                    // other. The clip is set after the turn and so moves with its half.
                    cairo_move_to(cr, 0, 0); cairo_line_to(cr, s * 0.52, 0); cairo_line_to(cr, s * 0.42, s * 0.45);
                    cairo_line_to(cr, s * 0.55, s * 0.6); cairo_line_to(cr, s * 0.48, s); cairo_line_to(cr, 0, s);
                } else {
                    cairo_move_to(cr, s * 0.52, 0); cairo_line_to(cr, s, 0); cairo_line_to(cr, s, s);
                    cairo_line_to(cr, s * 0.48, s); cairo_line_to(cr, s * 0.55, s * 0.6); cairo_line_to(cr, s * 0.42, s * 0.45);
                }
                cairo_close_path(cr);
                cairo_clip(cr);
            }
            path();
            cairo_pattern_t* g = cairo_pattern_create_radial(s * 0.35, s * 0.3, 1, s * 0.5, s * 0.5, s * 0.55);
            RGB l = lighter(c, 0.4), d = darker(c, 0.35);
            cairo_pattern_add_color_stop_rgba(g, 0, l.r, l.g, l.b, alpha);
            cairo_pattern_add_color_stop_rgba(g, 1, d.r, d.g, d.b, alpha);
            cairo_set_source(cr, g);
            cairo_fill_preserve(cr);
            cairo_pattern_destroy(g);
            cairo_set_source_rgba(cr, 0.2, 0.02, 0.05, alpha);
            cairo_set_line_width(cr, std::max(1.5, s / 24));
            cairo_stroke(cr);
            cairo_restore(cr);
        }
    });
}

// A word picture: outlined gradient letters on a transparent ground.
Picture word(const std::string& text, int w, int h, RGB top, RGB bottom, RGB outline = kInk) {
    return draw(w, h, [&](cairo_t* cr) {
        double size = fitFontSize(cr, text, h * 0.72, w - h * 0.25);
        outlinedText(cr, text, w / 2.0, h / 2.0, size, top, bottom, outline, std::max(3.0, size * 0.14));
    });
}

// Panel with a soft border, used by the dialogs.
void panel(cairo_t* cr, double x, double y, double w, double h, RGB top, RGB bottom, double radius) {
    // The shadow runs down to y + h while the panel's fill stops at y + h - 6, which leaves a dark
    // strip showing below. The panel is set in by 2 because its border is 4 wide, so the outer
    // half of the line still falls inside the area.
    cairo_new_path(cr);
    roundRect(cr, x + 3, y + 6, w - 6, h - 6, radius);
    cairo_set_source_rgba(cr, 0, 0, 0, 0.35);
    cairo_fill(cr);
    cairo_new_path(cr);
    roundRect(cr, x + 2, y + 2, w - 4, h - 8, radius);
    cairo_pattern_t* g = cairo_pattern_create_linear(0, y, 0, y + h);
    cairo_pattern_add_color_stop_rgb(g, 0, top.r, top.g, top.b);
    cairo_pattern_add_color_stop_rgb(g, 1, bottom.r, bottom.g, bottom.b);
    cairo_set_source(cr, g);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(g);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.85);
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
    cairo_new_path(cr);
    roundRect(cr, x + 10, y + 10, w - 20, h - 24, radius * 0.7);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.18);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
}

// The looks of a button. addButtonSet turns them into the file endings _normal, _selected and
// _disable.
enum class State { Normal, Selected, Disabled };

// A pill button carrying its word.
Picture textButton(const std::string& text, int w, int h, RGB base, State st) {
    return draw(w, h, [&](cairo_t* cr) {
        RGB c = base;
        if (st == State::Selected) c = darker(base, 0.25);
        if (st == State::Disabled) c = {0.55, 0.55, 0.58};
        // A pressed button moves down 3 while its shadow stays where it is, so it seems to sink.
        // At rest the face ends at h - 8 and the shadow at h - 2; pressed, the face ends at h - 5.
        double press = st == State::Selected ? 3 : 0;
        cairo_new_path(cr);
        roundRect(cr, 2, 6, w - 4, h - 8, h * 0.4);
        cairo_set_source_rgba(cr, 0, 0, 0, 0.35);
        cairo_fill(cr);
        cairo_new_path(cr);
        roundRect(cr, 2, 2 + press, w - 4, h - 10, h * 0.4);
        cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, 0, h);
        RGB l = lighter(c, 0.35), d = darker(c, 0.25);
        cairo_pattern_add_color_stop_rgb(g, 0, l.r, l.g, l.b);
        cairo_pattern_add_color_stop_rgb(g, 0.5, c.r, c.g, c.b);
        cairo_pattern_add_color_stop_rgb(g, 1, d.r, d.g, d.b);
        cairo_set_source(cr, g);
        cairo_fill_preserve(cr);
        cairo_pattern_destroy(g);
        cairo_set_source_rgba(cr, 1, 1, 1, 0.9);
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
        cairo_new_path(cr);
        roundRect(cr, 10, 6 + press, w - 20, (h - 10) * 0.38, h * 0.2);
        cairo_set_source_rgba(cr, 1, 1, 1, 0.22);
        cairo_fill(cr);
        double size = fitFontSize(cr, text, h * 0.46, w - h * 0.6);
        // The centre equals that of the face and not of the frame: for h = 96 it is 44 + 1 = 45,
        // and the face spans 2 to 88. Adding press makes the word travel with the button.
        outlinedText(cr, text, w / 2.0, (h - 8) / 2.0 + press + 1, size, kWhite, {0.9, 0.92, 1.0},
                     darker(c, 0.55), std::max(3.0, size * 0.16));
    });
}

// Paints a button symbol by name, with coordinates as fractions of s around the centre, so one
// drawing serves buttons of any size. An unknown name leaves the button blank. The names are
// separate from those in skillIcon, and "back" is a different drawing in the two.
void glyph(cairo_t* cr, const std::string& g, double cx, double cy, double s) {
    cairo_new_path(cr);
    if (g == "play") {
        cairo_move_to(cr, cx - s * 0.22, cy - s * 0.3);
        cairo_line_to(cr, cx + s * 0.3, cy);
        cairo_line_to(cr, cx - s * 0.22, cy + s * 0.3);
        cairo_close_path(cr);
        iconFill(cr, kWhite);
    } else if (g == "pause") {
        cairo_rectangle(cr, cx - s * 0.2, cy - s * 0.26, s * 0.14, s * 0.52);
        cairo_rectangle(cr, cx + s * 0.06, cy - s * 0.26, s * 0.14, s * 0.52);
        iconFill(cr, kWhite);
    } else if (g == "home") {
        cairo_move_to(cr, cx, cy - s * 0.32);
        cairo_line_to(cr, cx + s * 0.32, cy - s * 0.02);
        cairo_line_to(cr, cx + s * 0.22, cy - s * 0.02);
        cairo_line_to(cr, cx + s * 0.22, cy + s * 0.28);
        cairo_line_to(cr, cx + s * 0.06, cy + s * 0.28);
        cairo_line_to(cr, cx + s * 0.06, cy + s * 0.1);
        cairo_line_to(cr, cx - s * 0.06, cy + s * 0.1);
        cairo_line_to(cr, cx - s * 0.06, cy + s * 0.28);
        cairo_line_to(cr, cx - s * 0.22, cy + s * 0.28);
        cairo_line_to(cr, cx - s * 0.22, cy - s * 0.02);
        cairo_line_to(cr, cx - s * 0.32, cy - s * 0.02);
        cairo_close_path(cr);
        iconFill(cr, kWhite);
    } else if (g == "replay") {
        // The arc runs from -63 to 261 degrees and leaves a gap of 36 degrees near the top. The
        // arrow head is placed at the start of the arc, on the right side of that gap.
        cairo_arc(cr, cx, cy, s * 0.24, -M_PI * 0.35, M_PI * 1.45);
        iconStroke(cr, s * 0.09);
        double a = -M_PI * 0.35;
        double ax = cx + s * 0.24 * std::cos(a), ay = cy + s * 0.24 * std::sin(a);
        cairo_new_path(cr);
        cairo_move_to(cr, ax + s * 0.16, ay - s * 0.02);
        cairo_line_to(cr, ax - s * 0.08, ay - s * 0.16);
        cairo_line_to(cr, ax - s * 0.05, ay + s * 0.14);
        cairo_close_path(cr);
        iconFill(cr, kWhite);
    } else if (g == "next") {
        cairo_move_to(cr, cx - s * 0.28, cy - s * 0.26);
        cairo_line_to(cr, cx + s * 0.02, cy);
        cairo_line_to(cr, cx - s * 0.28, cy + s * 0.26);
        cairo_close_path(cr);
        // No new path is started here. The first triangle was closed, so this begins a second part
        // of the same path and one iconFill outlines and fills both.
        cairo_move_to(cr, cx - s * 0.02, cy - s * 0.26);
        cairo_line_to(cr, cx + s * 0.28, cy);
        cairo_line_to(cr, cx - s * 0.02, cy + s * 0.26);
        cairo_close_path(cr);
        iconFill(cr, kWhite);
    } else if (g == "back") {
        cairo_move_to(cr, cx - s * 0.3, cy);
        cairo_line_to(cr, cx - s * 0.02, cy - s * 0.26);
        cairo_line_to(cr, cx - s * 0.02, cy - s * 0.1);
        cairo_line_to(cr, cx + s * 0.28, cy - s * 0.1);
        cairo_line_to(cr, cx + s * 0.28, cy + s * 0.1);
        cairo_line_to(cr, cx - s * 0.02, cy + s * 0.1);
        cairo_line_to(cr, cx - s * 0.02, cy + s * 0.26);
        cairo_close_path(cr);
        iconFill(cr, kWhite);
    } else if (g == "grid") {
        // Nine squares of 0.15 s at steps of 0.2 s, collected in one path, so a single iconFill
        // finishes them together.
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j) cairo_rectangle(cr, cx - s * 0.28 + i * s * 0.2, cy - s * 0.28 + j * s * 0.2, s * 0.15, s * 0.15);
        iconFill(cr, kWhite);
    } else if (g == "sound") {
        cairo_move_to(cr, cx - s * 0.3, cy - s * 0.1);
        cairo_line_to(cr, cx - s * 0.16, cy - s * 0.1);
        cairo_line_to(cr, cx + s * 0.02, cy - s * 0.28);
        cairo_line_to(cr, cx + s * 0.02, cy + s * 0.28);
        cairo_line_to(cr, cx - s * 0.16, cy + s * 0.1);
        cairo_line_to(cr, cx - s * 0.3, cy + s * 0.1);
        cairo_close_path(cr);
        iconFill(cr, kWhite);
        cairo_new_path(cr);
        cairo_arc(cr, cx + s * 0.04, cy, s * 0.14, -0.8, 0.8);
        iconStroke(cr, s * 0.05);
        cairo_new_path(cr);
        cairo_arc(cr, cx + s * 0.04, cy, s * 0.26, -0.8, 0.8);
        iconStroke(cr, s * 0.05);
    } else if (g == "music") {
        // This path stays open: up one stem, along the beam and down the other. It is stroked, and
        // the note heads are then filled over the stem ends.
        cairo_move_to(cr, cx - s * 0.08, cy + s * 0.2);
        cairo_line_to(cr, cx - s * 0.08, cy - s * 0.26);
        cairo_line_to(cr, cx + s * 0.26, cy - s * 0.32);
        cairo_line_to(cr, cx + s * 0.26, cy + s * 0.14);
        iconStroke(cr, s * 0.07);
        cairo_new_path(cr);
        cairo_arc(cr, cx - s * 0.16, cy + s * 0.2, s * 0.1, 0, 2 * M_PI);
        iconFill(cr, kWhite);
        cairo_new_path(cr);
        cairo_arc(cr, cx + s * 0.18, cy + s * 0.14, s * 0.1, 0, 2 * M_PI);
        iconFill(cr, kWhite);
    } else if (g == "rank") {
        // Three bars of different height that stand on one line: -0.02 + 0.28, -0.26 + 0.52 and
        // 0.06 + 0.2 all come to 0.26 below the centre.
        cairo_rectangle(cr, cx - s * 0.3, cy - s * 0.02, s * 0.18, s * 0.28);
        cairo_rectangle(cr, cx - s * 0.09, cy - s * 0.26, s * 0.18, s * 0.52);
        cairo_rectangle(cr, cx + s * 0.12, cy + s * 0.06, s * 0.18, s * 0.2);
        iconFill(cr, kWhite);
    } else if (g == "trophy") {
        cairo_move_to(cr, cx - s * 0.22, cy - s * 0.28);
        cairo_line_to(cr, cx + s * 0.22, cy - s * 0.28);
        cairo_curve_to(cr, cx + s * 0.22, cy + s * 0.05, cx + s * 0.1, cy + s * 0.08, cx + s * 0.04, cy + s * 0.1);
        cairo_line_to(cr, cx + s * 0.04, cy + s * 0.2);
        cairo_line_to(cr, cx + s * 0.16, cy + s * 0.28);
        cairo_line_to(cr, cx - s * 0.16, cy + s * 0.28);
        cairo_line_to(cr, cx - s * 0.04, cy + s * 0.2);
        cairo_line_to(cr, cx - s * 0.04, cy + s * 0.1);
        cairo_curve_to(cr, cx - s * 0.1, cy + s * 0.08, cx - s * 0.22, cy + s * 0.05, cx - s * 0.22, cy - s * 0.28);
        cairo_close_path(cr);
        iconFill(cr, kGold);
    } else if (g == "x2") {
        double size = s * 0.42;
        outlinedText(cr, "x2", cx, cy, size, kWhite, {0.9, 0.9, 1}, kInk, 4);
    }
}

// The disabled form greys the button and strikes the glyph through.
// A round button with a glyph and, when given, its word under the glyph.
Picture roundButton(const std::string& g, int s, RGB base, State st, const std::string& caption = "") {
    return draw(s, s, [&](cairo_t* cr) {
        // The 3 taken off the radius make room for the shadow, which is centred 3 lower and so
        // ends at the bottom edge of the frame.
        double c = s / 2.0, r = s / 2.0 - 3;
        RGB col = base;
        if (st == State::Selected) col = darker(base, 0.25);
        if (st == State::Disabled) col = {0.55, 0.55, 0.6};
        double press = st == State::Selected ? 2 : 0;
        cairo_set_source_rgba(cr, 0, 0, 0, 0.35);
        fillCircle(cr, c, c + 3, r);
        cairo_pattern_t* gr = cairo_pattern_create_radial(c - r * 0.3, c - r * 0.4 + press, r * 0.1, c, c + press, r);
        RGB l = lighter(col, 0.4), d = darker(col, 0.3);
        cairo_pattern_add_color_stop_rgb(gr, 0, l.r, l.g, l.b);
        cairo_pattern_add_color_stop_rgb(gr, 0.7, col.r, col.g, col.b);
        cairo_pattern_add_color_stop_rgb(gr, 1, d.r, d.g, d.b);
        cairo_set_source(cr, gr);
        cairo_new_path(cr);
        // The face rests 1 above the middle and goes 2 lower when selected. Glyph and caption use
        // the same press - 1, so they move with it.
        cairo_arc(cr, c, c + press - 1, r, 0, 2 * M_PI);
        cairo_fill_preserve(cr);
        cairo_pattern_destroy(gr);
        cairo_set_source_rgba(cr, 1, 1, 1, 0.9);
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
        if (caption.empty()) {
            glyph(cr, g, c, c + press - 1, s * 0.9);
        } else {
            // With a caption the glyph is smaller and 0.1 s higher, which frees the lower part of
            // the disc for the word at 0.27 s below the centre.
            glyph(cr, g, c, c + press - 1 - s * 0.1, s * 0.7);
            double size = fitFontSize(cr, caption, s * 0.16, s * 0.62);
            outlinedText(cr, caption, c, c + press - 1 + s * 0.27, size, kWhite, {0.92, 0.94, 1.0}, darker(col, 0.55),
                         std::max(2.0, size * 0.22));
        }
        if (st == State::Disabled) {
            // across the glyph only, so the word stays readable
            double gy = caption.empty() ? c : c - s * 0.1, half = caption.empty() ? r * 0.55 : r * 0.4;
            cairo_new_path(cr);
            cairo_move_to(cr, c - half, gy + half);
            cairo_line_to(cr, c + half, gy - half);
            cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
            setRGB(cr, kInk);
            // Works like iconStroke with red in place of white: a wider ink line first, kept for
            // the red one over it. Nothing here follows press, which is 0 for a disabled button.
            cairo_set_line_width(cr, s * 0.1 + 3);
            cairo_stroke_preserve(cr);
            cairo_set_source_rgb(cr, 0.9, 0.2, 0.2);
            cairo_set_line_width(cr, s * 0.1);
            cairo_stroke(cr);
        }
    });
}

// Adds the frames of one button, calling the maker once for each state. The calls happen before
// this returns, so a caller may pass a lambda that refers to its own locals. The disabled frame is
// added on request and its ending is _disable.
void addButtonSet(std::vector<Frame>& out, const std::string& base, const std::function<Picture(State)>& make,
                  bool withDisable = false) {
    out.push_back({base + "_normal.png", make(State::Normal)});
    out.push_back({base + "_selected.png", make(State::Selected)});
    if (withDisable) out.push_back({base + "_disable.png", make(State::Disabled)});
}

const RGB kBlueBtn{0.18, 0.52, 0.95};
const RGB kGreenBtn{0.22, 0.72, 0.3};
const RGB kOrangeBtn{0.98, 0.55, 0.12};
const RGB kPinkBtn{0.92, 0.3, 0.55};
const RGB kPurpleBtn{0.55, 0.35, 0.85};

// Drawn on a 72 plan and shrunk: the records rows are 58 apart, and the medals of the first
// three rows must not run into each other.
Picture medal(int place) {
    const int S = 72, kSide = 56;
    // First is gold, second silver, and any other place gets bronze.
    RGB c = place == 1 ? kGold : place == 2 ? RGB{0.8, 0.82, 0.88} : RGB{0.82, 0.5, 0.25};
    return draw(kSide, kSide, [&](cairo_t* cr) {
        // Scales by 56 / 72, about 0.78, so the coordinates below are on the 72 plan. Line widths
        // and the digit shrink with it.
        cairo_scale(cr, double(kSide) / S, double(kSide) / S);
        double m = S / 2.0;
        cairo_new_path(cr);
        cairo_move_to(cr, m - 18, 0); cairo_line_to(cr, m - 4, 26); cairo_line_to(cr, m - 14, 30); cairo_line_to(cr, m - 28, 0);
        cairo_close_path(cr);
        cairo_set_source_rgb(cr, 0.85, 0.2, 0.25);
        cairo_fill(cr);
        cairo_new_path(cr);
        cairo_move_to(cr, m + 18, 0); cairo_line_to(cr, m + 4, 26); cairo_line_to(cr, m + 14, 30); cairo_line_to(cr, m + 28, 0);
        cairo_close_path(cr);
        cairo_set_source_rgb(cr, 0.2, 0.4, 0.85);
        cairo_fill(cr);
        // The disc comes after the ribbons to cover their lower ends. On the plan it reaches from
        // y 22 to 70, and its outline adds 1.
        sphereBody(cr, m, m + 10, 24, c);
        cairo_new_path(cr);
        cairo_arc(cr, m, m + 10, 24, 0, 2 * M_PI);
        setRGB(cr, darker(c, 0.5));
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
        outlinedText(cr, fmt("%d", place), m, m + 11, 26, kWhite, lighter(c, 0.5), darker(c, 0.6), 4);
    });
}

// ---- sheets ----

std::vector<Frame> bubblesSheet() {
    // A colour gives 15 rolling, 5 exploding and 6 skill frames, which is 26, so seven colours
    // make 182. The two special balls, the tunnel and the bridge bring the sheet to 186 frames.
    std::vector<Frame> f;
    static const char* skills[] = {"back", "bomb", "stop", "slow", "laser", "arrow"};
    for (int c = 0; c < 7; ++c) {
        char l = kColourLetters[c];
        RGB col = kBallColours[c];
        // File numbers start at 1 but ballFrame counts from 0, so a_001.png is the ball at rest
        // and a_015.png the step before a full turn.
        for (int i = 1; i <= 15; ++i) f.push_back({fmt("%c_%03d.png", l, i), ballFrame(col, i - 1)});
        for (int i = 1; i <= 5; ++i) f.push_back({fmt("%c_explode_%03d.png", l, i), explodeFrame(col, i)});
        for (const char* s : skills) f.push_back({fmt("%c_%s.png", l, s), skillBall(col, s)});
    }
    f.push_back({"laser.png", specialBall(true)});
    f.push_back({"arrow.png", specialBall(false)});
    // Map overlays sit in the ball batch, so they live on this sheet.
    f.push_back({kTunnelFrame, draw(96, kTunnelLength, [](cairo_t* cr) {
                     double w = 96, h = kTunnelLength;
                     cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, w, 0);
                     cairo_pattern_add_color_stop_rgb(g, 0, 0.35, 0.28, 0.22);
                     cairo_pattern_add_color_stop_rgb(g, 0.5, 0.72, 0.62, 0.5);
                     cairo_pattern_add_color_stop_rgb(g, 1, 0.35, 0.28, 0.22);
                     cairo_set_source(cr, g);
                     roundRect(cr, 4, 0, w - 8, h, 18);
                     cairo_fill(cr);
                     cairo_pattern_destroy(g);
                     // Draws the seams at 12, 34, 56, 78, 100 and 122. The next would be at 144,
                     // which the limit of h - 6 just excludes, so no seam crowds the lower edge.
                     for (int y = 12; y < h - 6; y += 22) {
                         cairo_set_source_rgba(cr, 0.25, 0.18, 0.12, 0.6);
                         cairo_set_line_width(cr, 2);
                         cairo_move_to(cr, 8, y);
                         cairo_line_to(cr, w - 8, y);
                         cairo_stroke(cr);
                     }
                     cairo_set_source_rgba(cr, 0.1, 0.06, 0.04, 0.7);
                     cairo_set_line_width(cr, 3);
                     roundRect(cr, 4, 0, w - 8, h, 18);
                     cairo_stroke(cr);
                 })});
    f.push_back({kBridgeFrame, draw(104, kTunnelLength, [](cairo_t* cr) {
                     double w = 104, h = kTunnelLength;
                     for (int y = 0; y < h; y += 15) {
                         // Dividing the offset by 15 gives the plank's number, and odd planks get
                         // a little more red. A plank is 13 high on a step of 15, so a gap of 2
                         // stays open between neighbours.
                         cairo_set_source_rgb(cr, 0.62 + 0.05 * ((y / 15) % 2), 0.42, 0.22);
                         cairo_rectangle(cr, 10, y + 1, w - 20, 13);
                         cairo_fill(cr);
                     }
                     cairo_set_source_rgb(cr, 0.4, 0.25, 0.12);
                     // The rails come last and cover x 2 to 12 and 92 to 102, hiding the plank
                     // ends at 10 and 94.
                     cairo_rectangle(cr, 2, 0, 10, h);
                     cairo_rectangle(cr, w - 12, 0, 10, h);
                     cairo_fill(cr);
                 })});
    return f;
}

// Like word, but over a dark rounded plate that keeps the letters readable on a busy background.
Picture wordBanner(const std::string& text, int w, int h, RGB top, RGB bottom) {
    return draw(w, h, [&](cairo_t* cr) {
        cairo_new_path(cr);
        roundRect(cr, 4, 4, w - 8, h - 8, h * 0.45);
        cairo_set_source_rgba(cr, 0.05, 0.05, 0.15, 0.55);
        cairo_fill(cr);
        double size = fitFontSize(cr, text, h * 0.55, w - h * 0.6);
        outlinedText(cr, text, w / 2.0, h / 2.0, size, top, bottom, kInk, 4);
    });
}

// Chooses the drawing by file name, and the last return is the answer for any name without a
// branch. The pictures have different sizes, which is why widgetSize exists to ask for them.
Picture widget(const std::string& name) {
    if (name == "widget_tree.png")
        return draw(90, 120, [](cairo_t* cr) {
            cairo_set_source_rgb(cr, 0.45, 0.3, 0.15);
            cairo_rectangle(cr, 38, 70, 14, 48);
            cairo_fill(cr);
            const double blobs[][3] = {{45, 40, 30}, {25, 60, 20}, {65, 60, 20}, {45, 22, 20}};
            // Entries are x, y and radius. Later blobs cover earlier ones, so the order shapes the
            // crown of the tree.
            for (auto& b : blobs) {
                sphereBody(cr, b[0], b[1], b[2], {0.2, 0.62, 0.25});
            }
        });
    if (name == "widget_rock.png")
        return draw(90, 64, [](cairo_t* cr) {
            cairo_new_path(cr);
            cairo_move_to(cr, 6, 60); cairo_line_to(cr, 16, 24); cairo_line_to(cr, 40, 6);
            cairo_line_to(cr, 70, 14); cairo_line_to(cr, 86, 60);
            cairo_close_path(cr);
            cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, 90, 64);
            cairo_pattern_add_color_stop_rgb(g, 0, 0.75, 0.75, 0.78);
            cairo_pattern_add_color_stop_rgb(g, 1, 0.35, 0.35, 0.4);
            cairo_set_source(cr, g);
            cairo_fill_preserve(cr);
            cairo_pattern_destroy(g);
            cairo_set_source_rgb(cr, 0.2, 0.2, 0.25);
            cairo_set_line_width(cr, 2);
            cairo_stroke(cr);
        });
    if (name == "widget_flower.png")
        return draw(60, 60, [](cairo_t* cr) {
            for (int i = 0; i < 6; ++i) {
                double a = i * M_PI / 3;
                cairo_set_source_rgb(cr, 1.0, 0.55, 0.75);
                fillCircle(cr, 30 + 14 * std::cos(a), 30 + 14 * std::sin(a), 10);
            }
            cairo_set_source_rgb(cr, 1.0, 0.85, 0.2);
            fillCircle(cr, 30, 30, 9);
        });
    return draw(100, 70, [](cairo_t* cr) {  // bush
        const double blobs[][3] = {{30, 45, 22}, {55, 35, 26}, {78, 48, 20}};
        for (auto& b : blobs) sphereBody(cr, b[0], b[1], b[2], {0.25, 0.55, 0.2});
    });
}

std::vector<Frame> gameCommonSheet() {
    std::vector<Frame> f;
    // The first skin has no number in its name, and the rest run from shooter2.png to
    // shooter4.png.
    f.push_back({"shooter.png", shooter(1)});
    for (int k = 2; k <= 4; ++k) f.push_back({fmt("shooter%d.png", k), shooter(k)});
    f.push_back({"shooter_bg.png", shooterMarker()});
    for (int i = 1; i <= 11; ++i) f.push_back({fmt("die_%03d.png", i), exitFrame(i)});
    f.push_back({"game_enter.png", entrance()});
    f.push_back({"dian_001.png", laserBeam(1)});
    f.push_back({"dian_002.png", laserBeam(2)});
    // spinning collectable star
    for (int i = 1; i <= 4; ++i) {
        // The widths follow a turning disc: 1, 0.71, 0 and 0.71. The third would be nearly
        // nothing, so it is held at 0.25 below to keep the star visible when seen from the edge.
        double sq = std::fabs(std::cos((i - 1) * M_PI / 4));
        f.push_back({fmt("star_%03d.png", i), starPicture(56, {1, 0.95, 0.5}, kGoldDark, 1.0, std::max(0.25, sq))});
    }
    f.push_back({"star_black.png", slotStar(56)});
    f.push_back({"star_broken.png", brokenStar(56)});
    // One row of the praise table: file name, the word to draw and the two colours of its
    // gradient. All rows are drawn at 300 by 80, so a longer word has to fit into the same width.
    struct W { const char* name; const char* text; RGB top, bottom; };
    const W words[] = {
        {"amazing.png", "AMAZING!", {1, 0.95, 0.4}, {1, 0.45, 0.1}},
        {"cool.png", "COOL!", {0.7, 1, 1}, {0.1, 0.6, 1}},
        {"good.png", "GOOD!", {0.8, 1, 0.6}, {0.2, 0.7, 0.2}},
        {"great.png", "GREAT!", {1, 0.8, 1}, {0.8, 0.2, 0.8}},
        {"excellent.png", "EXCELLENT!", {1, 1, 0.7}, {0.95, 0.6, 0.1}},
        {"wonderful.png", "WONDERFUL!", {1, 0.8, 0.8}, {0.95, 0.2, 0.3}},
        {"awesome.png", "AWESOME!", {0.8, 0.9, 1}, {0.4, 0.3, 1}},
    };
    for (const W& w : words) f.push_back({w.name, word(w.text, 300, 80, w.top, w.bottom)});
    f.push_back({"standard_speed.png", wordBanner("NORMAL SPEED", 320, 70, kWhite, {0.7, 0.9, 1})});
    f.push_back({"standard_speedx2.png", wordBanner("DOUBLE SPEED", 320, 70, {1, 1, 0.7}, {1, 0.6, 0.1})});
    f.push_back({"live.png", heart(48, {0.95, 0.2, 0.3}, 0)});
    f.push_back({"live_black.png", heart(48, {0.25, 0.22, 0.3}, 0, 0.8)});
    // Crack goes from 0 to 1 in quarters while alpha falls from 1.0 to 0.28. The first frame is
    // thus a whole heart and the last the widest split. An inset of 0.62 in a frame of 96 gives a
    // heart plan of about 60, with space around it for the falling halves.
    for (int i = 1; i <= 5; ++i)
        f.push_back({fmt("live_broken_%03d.png", i), heart(96, {0.95, 0.2, 0.3}, (i - 1) / 4.0, 1.0 - 0.18 * (i - 1), 0.62)});
    for (const std::string& w : kWidgetFrames) f.push_back({w, widget(w)});
    return f;
}

Picture dialogBackground(int w, int h) {
    return draw(w, h, [&](cairo_t* cr) {
        panel(cr, 0, 0, w, h, {0.32, 0.42, 0.85}, {0.16, 0.2, 0.5}, 36);
        // a few faint marbles as decoration
        Rng rng(uint64_t(w) * 31 + h);
        // The generator is seeded from the size, so a given dialog looks the same in each run
        // while one of another height gets a different scatter. Centres stay at least 40 from the
        // edges and radii at most 20, which keeps the marbles inside the panel.
        for (int i = 0; i < 10; ++i) {
            double x = rng.range(40, w - 40), y = rng.range(40, h - 60), r = rng.range(8, 20);
            cairo_set_source_rgba(cr, 1, 1, 1, 0.06);
            fillCircle(cr, x, y, r);
        }
    });
}

Picture titlePlate(const std::string& text, int w, int h, RGB top, RGB bottom) {
    return draw(w, h, [&](cairo_t* cr) {
        double size = fitFontSize(cr, text, h * 0.7, w - 30);
        outlinedText(cr, text, w / 2.0, h / 2.0, size, top, bottom, kInk, std::max(4.0, size * 0.15));
    });
}

// A banner with a notch 18 deep at both ends. It begins at y 8, so the middle of the cloth and of
// the text is h / 2 + 4.
Picture ribbon(const std::string& text, int w, int h, RGB c) {
    return draw(w, h, [&](cairo_t* cr) {
        cairo_new_path(cr);
        cairo_move_to(cr, 0, 8); cairo_line_to(cr, w, 8); cairo_line_to(cr, w - 18, h / 2.0 + 4);
        cairo_line_to(cr, w, h); cairo_line_to(cr, 0, h); cairo_line_to(cr, 18, h / 2.0 + 4);
        cairo_close_path(cr);
        cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, 0, h);
        RGB l = lighter(c, 0.3), d = darker(c, 0.3);
        cairo_pattern_add_color_stop_rgb(g, 0, l.r, l.g, l.b);
        cairo_pattern_add_color_stop_rgb(g, 1, d.r, d.g, d.b);
        cairo_set_source(cr, g);
        cairo_fill_preserve(cr);
        cairo_pattern_destroy(g);
        setRGB(cr, darker(c, 0.6));
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
        double size = fitFontSize(cr, text, (h - 8) * 0.55, w - 60);
        outlinedText(cr, text, w / 2.0, h / 2.0 + 4, size, kWhite, {1, 0.95, 0.7}, darker(c, 0.6), 3);
    });
}

// Both versions share one outline and differ in the paint: a glossy green fill, or a dark trough
// with a light border.
Picture progressBar(int w, int h, bool full) {
    return draw(w, h, [&](cairo_t* cr) {
        cairo_new_path(cr);
        roundRect(cr, 1, 1, w - 2, h - 2, h / 2.0);
        if (full) {
            cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, 0, h);
            cairo_pattern_add_color_stop_rgb(g, 0, 0.6, 1.0, 0.5);
            cairo_pattern_add_color_stop_rgb(g, 0.5, 0.2, 0.8, 0.25);
            cairo_pattern_add_color_stop_rgb(g, 1, 0.1, 0.5, 0.15);
            cairo_set_source(cr, g);
            cairo_fill(cr);
            cairo_pattern_destroy(g);
            cairo_new_path(cr);
            roundRect(cr, 6, 3, w - 12, h * 0.35, h * 0.2);
            cairo_set_source_rgba(cr, 1, 1, 1, 0.35);
            cairo_fill(cr);
        } else {
            cairo_set_source_rgba(cr, 0.05, 0.05, 0.12, 0.75);
            cairo_fill_preserve(cr);
            cairo_set_source_rgba(cr, 1, 1, 1, 0.8);
            cairo_set_line_width(cr, 2);
            cairo_stroke(cr);
        }
    });
}

std::vector<Frame> gameUiSheet() {
    std::vector<Frame> f;
    f.push_back({"bottom_bg.png", draw(640, 128, [](cairo_t* cr) {
                     cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, 0, 128);
                     // The strip fades in from clear and reaches 0.85 at a quarter of the height,
                     // y 32. The light line drawn at y 33 with width 2 starts there and marks the
                     // edge of the solid part.
                     cairo_pattern_add_color_stop_rgba(g, 0, 0.1, 0.12, 0.3, 0.0);
                     cairo_pattern_add_color_stop_rgba(g, 0.25, 0.1, 0.12, 0.3, 0.85);
                     cairo_pattern_add_color_stop_rgba(g, 1, 0.05, 0.06, 0.18, 0.95);
                     cairo_set_source(cr, g);
                     cairo_rectangle(cr, 0, 0, 640, 128);
                     cairo_fill(cr);
                     cairo_pattern_destroy(g);
                     cairo_set_source_rgba(cr, 0.6, 0.8, 1.0, 0.6);
                     cairo_set_line_width(cr, 2);
                     cairo_move_to(cr, 0, 33);
                     cairo_line_to(cr, 640, 33);
                     cairo_stroke(cr);
                 })});
    // The score bar stands between the HUD's left tips ("Shoots: 500" ends near x 210) and the
    // score centred at x 545, so it is narrow enough to leave both clear.
    f.push_back({"progress_empty.png", progressBar(kHudBarWidth, 26, false)});
    f.push_back({"progress_full.png", progressBar(kHudBarWidth, 26, true)});
    addButtonSet(f, "pause", [](State s) { return roundButton("pause", 72, kOrangeBtn, s); });
    addButtonSet(f, "x2", [](State s) { return roundButton("x2", 72, kPinkBtn, s); }, true);
    f.push_back({"level_layer_bg.png", dialogBackground(560, 640)});
    f.push_back({"rate_bg.png", dialogBackground(560, 420)});
    f.push_back({"level_cleared.png", titlePlate("LEVEL CLEARED", 500, 84, {1, 1, 0.6}, {1, 0.6, 0.1})});
    f.push_back({"level_failed.png", titlePlate("LEVEL FAILED", 500, 84, {1, 0.8, 0.8}, {0.9, 0.2, 0.2})});
    f.push_back({"level_up.png", titlePlate("LEVEL UP!", 500, 100, {1, 1, 0.6}, {0.3, 0.9, 0.3})});
    f.push_back({"game_over.png", titlePlate("GAME OVER", 500, 84, {1, 0.8, 0.8}, {0.9, 0.2, 0.2})});
    f.push_back({"new_highscore.png", ribbon("NEW BEST!", 240, 64, {0.9, 0.2, 0.3})});
    f.push_back({"large_star.png", starPicture(100, {1, 0.95, 0.5}, kGoldDark)});
    f.push_back({"large_star_black.png", slotStar(100)});
    addButtonSet(f, "home", [](State s) { return roundButton("home", 100, kBlueBtn, s, "HOME"); });
    addButtonSet(f, "replay", [](State s) { return roundButton("replay", 100, kOrangeBtn, s, "REPLAY"); });
    addButtonSet(f, "play", [](State s) { return roundButton("play", 100, kGreenBtn, s, "PLAY"); });
    addButtonSet(f, "sound", [](State s) { return roundButton("sound", 100, kPurpleBtn, s, "SOUND"); }, true);
    addButtonSet(f, "music", [](State s) { return roundButton("music", 100, kPurpleBtn, s, "MUSIC"); }, true);
    addButtonSet(f, "select_level", [](State s) { return roundButton("grid", 100, kBlueBtn, s, "LEVELS"); });
    addButtonSet(f, "next_level", [](State s) { return roundButton("next", 100, kGreenBtn, s, "NEXT"); });
    addButtonSet(f, "rank", [](State s) { return roundButton("rank", 100, kPinkBtn, s, "RANKS"); });
    // Listed by hand because the plain frame here has no _normal ending, which addButtonSet would
    // add.
    f.push_back({"no_thanks.png", textButton("NO THANKS", 220, 76, {0.55, 0.55, 0.65}, State::Normal)});
    f.push_back({"no_thanks_selected.png", textButton("NO THANKS", 220, 76, {0.55, 0.55, 0.65}, State::Selected)});
    f.push_back({"rate_me.png", textButton("RATE ME", 220, 76, kGreenBtn, State::Normal)});
    f.push_back({"rate_me_selected.png", textButton("RATE ME", 220, 76, kGreenBtn, State::Selected)});
    for (int p = 1; p <= 3; ++p) {
        static const char* names[] = {"top_one.png", "top_two.png", "top_three.png"};
        f.push_back({names[p - 1], medal(p)});
    }
    return f;
}

Picture fullScreenBackground(RGB top, RGB bottom, uint64_t seed, bool title) {
    return draw(640, 1136, [&](cairo_t* cr) {
        cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, 0, 1136);
        cairo_pattern_add_color_stop_rgb(g, 0, top.r, top.g, top.b);
        cairo_pattern_add_color_stop_rgb(g, 1, bottom.r, bottom.g, bottom.b);
        cairo_set_source(cr, g);
        cairo_paint(cr);
        cairo_pattern_destroy(g);
        // rays from the top centre
        for (int i = 0; i < 12; ++i) {
            // Twelve rays, 13.5 degrees apart and 6 degrees wide, fan out from a point 200 above
            // the picture. The farthest corner is about 1374 away from it, so a length of 2000
            // puts the outer edge of the rays out of view.
            double a0 = M_PI * (0.05 + i / 12.0 * 0.9), a1 = a0 + M_PI / 30;
            cairo_new_path(cr);
            cairo_move_to(cr, 320, -200);
            cairo_line_to(cr, 320 + 2000 * std::cos(a0), -200 + 2000 * std::sin(a0));
            cairo_line_to(cr, 320 + 2000 * std::cos(a1), -200 + 2000 * std::sin(a1));
            cairo_close_path(cr);
            cairo_set_source_rgba(cr, 1, 1, 1, 0.05);
            cairo_fill(cr);
        }
        Rng rng(seed);
        for (int i = 0; i < 26; ++i) {
            double x = rng.range(0, 640), y = rng.range(0, 1136), r = rng.range(14, 46);
            RGB c = kBallColours[rng.irange(0, 6)];
            // Body and gloss are painted at full strength into a group, which is then laid down
            // once at 0.28. Both helpers set their own sources, so an alpha set beforehand would
            // be lost, and fading them one by one would let the body show through the shine.
            cairo_push_group(cr);
            sphereBody(cr, x, y, r, c);
            sphereGloss(cr, x, y, r);
            cairo_pop_group_to_source(cr);
            cairo_paint_with_alpha(cr, 0.28);
        }
        if (title) {
            outlinedText(cr, "VEXO", 320, 250, 150, {1, 1, 0.75}, {1, 0.55, 0.1}, kInk, 14);
            outlinedText(cr, "marble chains", 320, 360, 44, kWhite, {0.75, 0.9, 1}, kInk, 6);
            for (int c = 0; c < 7; ++c) {
                // One ball for each colour, centred on x 320: they run from 152 to 488 in steps of
                // 56, with 12 free between balls of radius 22.
                double x = 320 + (c - 3) * 56, y = 440;
                sphereBody(cr, x, y, 22, kBallColours[c]);
                sphereGloss(cr, x, y, 22);
            }
        }
    });
}

std::vector<Frame> menuSheet() {
    std::vector<Frame> f;
    addButtonSet(f, "continue", [](State s) { return textButton("CONTINUE", 380, 96, kGreenBtn, s); });
    addButtonSet(f, "puzzle", [](State s) { return textButton("PUZZLE", 380, 96, kBlueBtn, s); });
    addButtonSet(f, "adventure", [](State s) { return textButton("ADVENTURE", 380, 96, kOrangeBtn, s); });
    addButtonSet(f, "arcade", [](State s) { return textButton("ARCADE", 380, 96, kPinkBtn, s); });
    addButtonSet(f, "achi", [](State s) { return roundButton("trophy", 84, kPurpleBtn, s, "STATS"); });
    addButtonSet(f, "achievement", [](State s) { return roundButton("trophy", 84, kBlueBtn, s); });
    f.push_back({"exit_bg.png", draw(520, 360, [](cairo_t* cr) {
                     panel(cr, 0, 0, 520, 360, {0.32, 0.42, 0.85}, {0.16, 0.2, 0.5}, 32);
                     outlinedText(cr, "Leave the game?", 260, 110, 44, kWhite, {0.8, 0.9, 1}, kInk, 5);
                 })});
    addButtonSet(f, "yes", [](State s) { return textButton("YES", 160, 76, kGreenBtn, s); });
    addButtonSet(f, "no", [](State s) { return textButton("NO", 160, 76, {0.9, 0.3, 0.3}, s); });
    return f;
}

// The file names repeat those of game_ui, where the sound and music buttons are 100 across and
// carry a word. Here they are 84 and bare. A frame name is therefore unique within its sheet but
// not across sheets.
std::vector<Frame> menuCommonSheet() {
    std::vector<Frame> f;
    addButtonSet(f, "sound", [](State s) { return roundButton("sound", 84, kPurpleBtn, s); }, true);
    addButtonSet(f, "music", [](State s) { return roundButton("music", 84, kPurpleBtn, s); }, true);
    return f;
}

// Season pictures are drawn on a 440 by 560 plan and shrunk, so the title under a picture stays
// clear of the back button and the hint above it clear of the star total.
const double kSeasonScale = 0.8;
// The plan of 440 by 560 times kSeasonScale: 440 * 0.8 = 352 and 560 * 0.8 = 448. These are
// written out, so a new scale means new numbers here too.
const int kSeasonW = 352, kSeasonH = 448;

Picture seasonPicture(int season) {
    const RGB tops[5] = {{0.45, 0.8, 1.0}, {1.0, 0.8, 0.45}, {0.6, 0.95, 0.6}, {0.85, 0.65, 1.0}, {1.0, 0.6, 0.6}};
    const char* names[5] = {"MEADOW", "DESERT", "JUNGLE", "GLACIER", "VOLCANO"};
    RGB top = tops[(season - 1) % 5];
    return draw(kSeasonW, kSeasonH, [&](cairo_t* cr) {
        cairo_scale(cr, kSeasonScale, kSeasonScale);
        cairo_new_path(cr);
        roundRect(cr, 4, 4, 432, 552, 30);
        cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, 0, 560);
        RGB d = darker(top, 0.55);
        cairo_pattern_add_color_stop_rgb(g, 0, top.r, top.g, top.b);
        cairo_pattern_add_color_stop_rgb(g, 1, d.r, d.g, d.b);
        cairo_set_source(cr, g);
        cairo_fill_preserve(cr);
        cairo_pattern_destroy(g);
        // Saves the state so that the clip to the card's rounded outline can be lifted again. The
        // clip keeps the hills and marbles from spilling over the corners.
        cairo_save(cr);
        cairo_clip_preserve(cr);
        // hills
        for (int i = 0; i < 3; ++i) {
            cairo_new_path(cr);
            cairo_move_to(cr, 0, 560);
            // Samples the ridge every 20 units. Each of the three ridges is 60 lower, darker and
            // drawn over the one behind it. The season number shifts the wave, so the cards do not
            // share a skyline.
            for (int x = 0; x <= 440; x += 20)
                cairo_line_to(cr, x, 360 + i * 60 + 30 * std::sin(x / 70.0 + i * 1.7 + season));
            cairo_line_to(cr, 440, 560);
            cairo_close_path(cr);
            setRGB(cr, darker(top, 0.25 + 0.15 * i), 0.8);
            cairo_fill(cr);
        }
        // a winding track of marbles, low on the picture: the middle is where
        // the season's star count and its star stand
        for (int k = 0; k < 9; ++k) {
            double t = k / 8.0;
            // The track dips and rises between the ends of the card: x goes from 60 to 380, and y
            // is 490 at the start and about 428 halfway. The season offset in the line below makes
            // the row start with another colour on each card.
            double x = 60 + 320 * t, y = 490 - 50 * std::sin(t * M_PI) + 12 * std::sin(t * 9);
            RGB c = kBallColours[(k + season) % 7];
            sphereBody(cr, x, y, 20, c);
            sphereGloss(cr, x, y, 20);
        }
        // Ends the clip before the border is drawn. With the clip still active, the outer half of
        // the 6 wide line would be cut away.
        cairo_restore(cr);
        cairo_new_path(cr);
        roundRect(cr, 4, 4, 432, 552, 30);
        cairo_set_source_rgba(cr, 1, 1, 1, 0.9);
        cairo_set_line_width(cr, 6);
        cairo_stroke(cr);
        outlinedText(cr, names[(season - 1) % 5], 220, 90, 54, kWhite, lighter(top, 0.5), kInk, 7);
        outlinedText(cr, fmt("%d", season), 220, 190, 90, {1, 1, 0.7}, {1, 0.6, 0.1}, kInk, 9);
    });
}

std::vector<Frame> worldsSheet() {
    std::vector<Frame> f;
    for (int s = 1; s <= 5; ++s) f.push_back({fmt("world_select_%02d.png", s), seasonPicture(s)});
    f.push_back({"world_coming.png", draw(kSeasonW, kSeasonH, [](cairo_t* cr) {
                     cairo_scale(cr, kSeasonScale, kSeasonScale);
                     cairo_new_path(cr);
                     roundRect(cr, 4, 4, 432, 552, 30);
                     cairo_set_source_rgba(cr, 0.1, 0.1, 0.25, 0.8);
                     cairo_fill_preserve(cr);
                     cairo_set_source_rgba(cr, 1, 1, 1, 0.7);
                     cairo_set_line_width(cr, 5);
                     double dash[] = {18, 10};
                     cairo_set_dash(cr, dash, 2, 0);
                     cairo_stroke(cr);
                     outlinedText(cr, "MORE WORLDS", 220, 250, 48, kWhite, {0.8, 0.9, 1}, kInk, 6);
                     outlinedText(cr, "COMING SOON", 220, 320, 48, {1, 1, 0.7}, {1, 0.6, 0.1}, kInk, 6);
                 })});
    f.push_back({"season_lock.png", draw(kSeasonW, kSeasonH, [](cairo_t* cr) {
                     // Uses the scale and the rounded outline of the season cards, so this
                     // half-clear layer covers a card exactly when laid over it. A change to the
                     // card's outline has to be repeated here.
                     cairo_scale(cr, kSeasonScale, kSeasonScale);
                     cairo_new_path(cr);
                     roundRect(cr, 4, 4, 432, 552, 30);
                     cairo_set_source_rgba(cr, 0.05, 0.05, 0.1, 0.6);
                     cairo_fill(cr);
                     // padlock
                     cairo_new_path(cr);
                     // From pi to 2 pi is the upper half circle, since y points down. The lock's
                     // body is drawn later from y 250 on and hides the lower ends of the shackle.
                     cairo_arc(cr, 220, 250, 50, M_PI, 2 * M_PI);
                     cairo_set_line_width(cr, 20);
                     cairo_set_source_rgb(cr, 0.75, 0.75, 0.8);
                     cairo_stroke(cr);
                     cairo_new_path(cr);
                     roundRect(cr, 150, 250, 140, 110, 16);
                     cairo_pattern_t* g = cairo_pattern_create_linear(0, 250, 0, 360);
                     cairo_pattern_add_color_stop_rgb(g, 0, 1, 0.85, 0.3);
                     cairo_pattern_add_color_stop_rgb(g, 1, 0.75, 0.45, 0.05);
                     cairo_set_source(cr, g);
                     cairo_fill_preserve(cr);
                     cairo_pattern_destroy(g);
                     setRGB(cr, kInk);
                     cairo_set_line_width(cr, 3);
                     cairo_stroke(cr);
                     setRGB(cr, kInk);
                     fillCircle(cr, 220, 295, 12);
                     cairo_rectangle(cr, 214, 295, 12, 35);
                     cairo_fill(cr);
                 })});
    for (int i = 0; i <= 5; ++i) {
        // Picture 0 is for the free season, and the others read 50, 100, 150, 200 and 250 stars.
        // The number is part of the picture, so changing a threshold means drawing these again.
        std::string text = i == 0 ? "OPEN TO ALL" : fmt("%d STARS TO OPEN", 50 * i);
        f.push_back({fmt("collect_en_%02d.png", i), wordBanner(text, 400, 56, kWhite, {1, 0.9, 0.5})});
    }
    return f;
}

// Both forms share the outline and gradient. A locked cell is grey and gets a small padlock, built
// like the one on the season card, with the body hiding the ends of the shackle.
Picture levelCell(bool locked) {
    return draw(96, 96, [&](cairo_t* cr) {
        cairo_new_path(cr);
        roundRect(cr, 3, 3, 90, 90, 20);
        RGB c = locked ? RGB{0.4, 0.42, 0.5} : RGB{0.3, 0.6, 1.0};
        cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, 0, 96);
        RGB l = lighter(c, 0.35), d = darker(c, 0.3);
        cairo_pattern_add_color_stop_rgb(g, 0, l.r, l.g, l.b);
        cairo_pattern_add_color_stop_rgb(g, 1, d.r, d.g, d.b);
        cairo_set_source(cr, g);
        cairo_fill_preserve(cr);
        cairo_pattern_destroy(g);
        cairo_set_source_rgba(cr, 1, 1, 1, 0.85);
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
        if (locked) {
            cairo_new_path(cr);
            cairo_arc(cr, 48, 44, 14, M_PI, 2 * M_PI);
            cairo_set_line_width(cr, 6);
            cairo_set_source_rgb(cr, 0.85, 0.85, 0.9);
            cairo_stroke(cr);
            cairo_new_path(cr);
            roundRect(cr, 28, 44, 40, 30, 6);
            cairo_set_source_rgb(cr, 0.95, 0.75, 0.25);
            cairo_fill(cr);
        }
    });
}

// Level stars overlay: the cell's size, n gold stars of three along the bottom.
Picture levelStars(int n) {
    return draw(96, 96, [&](cairo_t* cr) {
        for (int i = 0; i < 3; ++i) {
            // Stars stand at x 24, 48 and 72, with the middle one 4 higher. Those from index n on
            // are drawn as empty slots, so n = 0 still shows three outlines.
            double x = 24 + i * 24, y = 80 - (i == 1 ? 4 : 0);
            starPath(cr, x, y, 12, 5.5, 5);
            if (i < n) {
                cairo_set_source_rgb(cr, 1, 0.82, 0.2);
                cairo_fill_preserve(cr);
                cairo_set_source_rgb(cr, 0.45, 0.25, 0.02);
            } else {
                cairo_set_source_rgba(cr, 0.1, 0.1, 0.2, 0.5);
                cairo_fill_preserve(cr);
                cairo_set_source_rgba(cr, 1, 1, 1, 0.6);
            }
            cairo_set_line_width(cr, 1.5);
            cairo_stroke(cr);
        }
    });
}

// Frames that both level_common and game_dialog need. Each sheet gets its own copy, so whichever
// of the two is loaded can serve them.
void addCommonDialogBits(std::vector<Frame>& f) {
    // Round and narrow: on the statistics screen it stands in the margin
    // left of the rows, centred 54 units from the screen's edge. Drawn 72
    // units across in a 92-unit frame (the touch area), it keeps a clear gap
    // to the captions, which begin 104 units from the edge.
    addButtonSet(f, "back", [](State s) { return padded(roundButton("back", 72, kOrangeBtn, s, "BACK"), 10, 10, 10, 10); });
    f.push_back({"page_dot_black.png", draw(22, 22, [](cairo_t* cr) {
                     cairo_set_source_rgba(cr, 0.05, 0.05, 0.15, 0.6);
                     fillCircle(cr, 11, 11, 9);
                     cairo_set_source_rgba(cr, 1, 1, 1, 0.5);
                     cairo_set_line_width(cr, 1.5);
                     cairo_arc(cr, 11, 11, 9, 0, 2 * M_PI);
                     cairo_stroke(cr);
                 })});
    f.push_back({"page_dot_white.png", draw(22, 22, [](cairo_t* cr) {
                     cairo_set_source_rgb(cr, 1, 1, 1);
                     fillCircle(cr, 11, 11, 9);
                 })});
    f.push_back({"star.png", starPicture(40, {1, 0.95, 0.5}, kGoldDark)});
}

std::vector<Frame> levelCommonSheet() {
    std::vector<Frame> f;
    f.push_back({"level_block.png", levelCell(false)});
    f.push_back({"level_lock.png", levelCell(true)});
    for (int n = 0; n <= 3; ++n) f.push_back({fmt("star_%03d.png", n), levelStars(n)});
    addCommonDialogBits(f);
    return f;
}

std::vector<Frame> gameDialogSheet() {
    std::vector<Frame> f;
    f.push_back({"black.png", draw(640, 1136, [](cairo_t* cr) {
                     cairo_set_source_rgba(cr, 0.02, 0.02, 0.08, 0.72);
                     cairo_paint(cr);
                 })});
    f.push_back({"game_dialog.png", draw(600, 940, [](cairo_t* cr) {
                     panel(cr, 0, 0, 600, 940, {0.3, 0.4, 0.82}, {0.12, 0.16, 0.42}, 40);
                     // a lighter head band for the titles and an inset for the content
                     cairo_new_path(cr);
                     roundRect(cr, 24, 24, 552, 120, 28);
                     cairo_set_source_rgba(cr, 1, 1, 1, 0.14);
                     cairo_fill(cr);
                     cairo_new_path(cr);
                     roundRect(cr, 24, 160, 552, 740, 28);
                     cairo_set_source_rgba(cr, 0.02, 0.04, 0.2, 0.3);
                     cairo_fill(cr);
                     Rng rng(5);
                     // At the ends of the band: the middle 360 units stay free for the titles.
                     const std::pair<double, int> marbles[] = {{52, 0}, {96, 1}, {504, 5}, {548, 6}};
                     for (const auto& [x, i] : marbles) {
                         // The band runs from y 24 to 144, so 84 is its middle, and a ball of
                         // radius 14 moved by up to 6 stays well inside it.
                         double y = 84 + rng.range(-6, 6);
                         cairo_push_group(cr);
                         sphereBody(cr, x, y, 14, kBallColours[i]);
                         sphereGloss(cr, x, y, 14);
                         cairo_pop_group_to_source(cr);
                         cairo_paint_with_alpha(cr, 0.35);
                     }
                 })});
    addCommonDialogBits(f);
    addButtonSet(f, "play", [](State s) { return roundButton("play", 100, kGreenBtn, s, "PLAY"); });
    addButtonSet(f, "music", [](State s) { return roundButton("music", 100, kPurpleBtn, s, "MUSIC"); }, true);
    for (int p = 1; p <= 3; ++p) {
        static const char* names[] = {"top_one.png", "top_two.png", "top_three.png"};
        f.push_back({names[p - 1], medal(p)});
    }
    return f;
}

std::vector<Frame> achivementSheet() {
    std::vector<Frame> f;
    // Placed in the dialog's bottom corners: the margin on the corner's sides
    // keeps each button inside the frame and clear of its rounded corner.
    const int margin = 26;
    // The lambda refers to the local margin, which works because addButtonSet runs it before
    // returning.
    addButtonSet(f, "leaderboard", [&](State s) {
        return padded(textButton("LEADERBOARD", 250, 84, kBlueBtn, s), margin, 0, 0, margin);
    });
    addButtonSet(f, "achievements", [&](State s) {
        return padded(textButton("ACHIEVEMENTS", 250, 84, kGreenBtn, s), 0, 0, margin, margin);
    });
    return f;
}

std::vector<Frame> arcadeAchivementSheet() {
    std::vector<Frame> f;
    f.push_back({"scoring.png", titlePlate("BEST RUNS", 360, 80, {1, 1, 0.6}, {1, 0.6, 0.1})});
    // The same plate under a second name, so a lookup by either name finds a picture with the same
    // English text.
    f.push_back({"scoring_cn.png", titlePlate("BEST RUNS", 360, 80, {1, 1, 0.6}, {1, 0.6, 0.1})});
    for (int p = 1; p <= 3; ++p) {
        static const char* names[] = {"top_one.png", "top_two.png", "top_three.png"};
        f.push_back({names[p - 1], medal(p)});
    }
    return f;
}

std::vector<Frame> preloadSheet() {
    std::vector<Frame> f;
    f.push_back({"loading_icon.png", draw(200, 200, [](cairo_t* cr) {
                     for (int c = 0; c < 7; ++c) {
                         // Seven balls, about 51 degrees apart, starting at the top. On a circle
                         // of 70 their centres are about 61 apart, so balls of radius 22 do not
                         // touch, and the middle one of 34 fits inside the ring.
                         double a = -M_PI / 2 + c * 2 * M_PI / 7;
                         double x = 100 + 70 * std::cos(a), y = 100 + 70 * std::sin(a);
                         sphereBody(cr, x, y, 22, kBallColours[c]);
                         sphereGloss(cr, x, y, 22);
                     }
                     sphereBody(cr, 100, 100, 34, {0.95, 0.95, 1.0});
                     sphereGloss(cr, 100, 100, 34);
                 })});
    f.push_back({"progress_empty.png", progressBar(400, 30, false)});
    f.push_back({"progress_full.png", progressBar(400, 30, true)});
    f.push_back({"preload_desc_en.png", titlePlate("Polishing the marbles...", 440, 44, kWhite, {0.8, 0.9, 1})});
    f.push_back({"loading_tag.png", titlePlate("LOADING", 160, 28, kWhite, {1, 0.95, 0.7})});
    return f;
}

}  // namespace

// Indexes past 6 wrap, so 7 gives red again. The index must not be negative, as the remainder
// would be negative too.
RGB ballColour(int index) { return kBallColours[index % 7]; }

// The sheets that can be built. sheetFrames must know the same names: one listed here without a
// branch there would come out as an empty list. The list is a local static, so the returned
// reference stays valid for the rest of the program.
const std::vector<std::string>& sheetNames() {
    static const std::vector<std::string> names = {"menu_bg",   "menu_cn",      "menu_common", "menu",
                                                   "worlds",    "achivement",   "arcade_achivement",
                                                   "level_common", "bubbles",   "game_common", "game_ui",
                                                   "game_dialog", "preload"};
    return names;
}

// Draws the whole widget just to read its size. That costs a rendering for each call, but the
// numbers cannot drift from the picture. An unknown name reports the bush, 100 by 70.
void widgetSize(const std::string& name, int& w, int& h) {
    Picture p = widget(name);
    w = p.w;
    h = p.h;
}

// Builds the frames of one sheet anew on each call; nothing is kept between calls. A name that
// matches no branch yields an empty list and no error, so the caller has to check for that.
std::vector<Frame> sheetFrames(const std::string& sheet) {
    if (sheet == "bubbles") return bubblesSheet();
    if (sheet == "game_common") return gameCommonSheet();
    if (sheet == "game_ui") return gameUiSheet();
    if (sheet == "menu") return menuSheet();
    if (sheet == "menu_cn") return menuSheet();  // the Chinese menu is never chosen; it mirrors the English one
    if (sheet == "menu_common") return menuCommonSheet();
    if (sheet == "menu_bg")
        return {{"menu_bg.png", fullScreenBackground({0.25, 0.55, 0.95}, {0.1, 0.1, 0.35}, 7, true)}};
    if (sheet == "worlds") return worldsSheet();
    if (sheet == "level_common") return levelCommonSheet();
    if (sheet == "game_dialog") return gameDialogSheet();
    if (sheet == "achivement") return achivementSheet();
    if (sheet == "arcade_achivement") return arcadeAchivementSheet();
    if (sheet == "preload") return preloadSheet();
    return {};
}

// Uses the menu background's painter with other colours and another seed, so the scattered marbles
// differ, and then adds the loading text below the row of balls.
Picture loadingPicture() {
    Picture p = fullScreenBackground({0.3, 0.6, 1.0}, {0.12, 0.1, 0.4}, 11, true);
    drawOnto(p, [](cairo_t* cr) {
        outlinedText(cr, "Loading...", 320, 820, 52, kWhite, {0.8, 0.9, 1}, kInk, 6);
    });
    return p;
}

Picture mapBackground(int index) {
    struct Theme { RGB top, bottom, accent; };
    const Theme themes[6] = {
        {{0.55, 0.85, 0.45}, {0.2, 0.5, 0.2}, {0.9, 1.0, 0.6}},    // meadow
        {{0.98, 0.85, 0.55}, {0.8, 0.5, 0.25}, {1.0, 0.95, 0.8}},   // desert
        {{0.35, 0.7, 0.45}, {0.05, 0.3, 0.2}, {0.6, 1.0, 0.6}},     // jungle
        {{0.8, 0.92, 1.0}, {0.4, 0.6, 0.85}, {1.0, 1.0, 1.0}},      // glacier
        {{0.55, 0.25, 0.25}, {0.2, 0.05, 0.1}, {1.0, 0.6, 0.2}},    // volcano
        {{0.35, 0.3, 0.6}, {0.1, 0.08, 0.25}, {0.8, 0.7, 1.0}},     // night
    };
    // Maps count from 1 and the six themes repeat, so map 7 is a meadow again. Adding 6 before the
    // remainder lets index 0 wrap round to the night theme instead of falling outside the table.
    const Theme& th = themes[(index - 1 + 6) % 6];
    return draw(640, 1136, [&](cairo_t* cr) {
        cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, 0, 1136);
        cairo_pattern_add_color_stop_rgb(g, 0, th.top.r, th.top.g, th.top.b);
        cairo_pattern_add_color_stop_rgb(g, 1, th.bottom.r, th.bottom.g, th.bottom.b);
        cairo_set_source(cr, g);
        cairo_paint(cr);
        cairo_pattern_destroy(g);
        // Seeded from the index itself and not from the theme, so maps 1 and 7 share colours but
        // not their scatter. One generator feeds the loops below in turn, so an extra draw
        // anywhere shifts everything after it.
        Rng rng(uint64_t(index) * 977);
        // soft blobs and tiles give the ground some texture
        for (int i = 0; i < 60; ++i) {
            // The range goes 40 or more past the edges, so blobs are also cut by the border and
            // the texture does not thin out there.
            double x = rng.range(-40, 680), y = rng.range(-40, 1180), r = rng.range(20, 90);
            cairo_pattern_t* b = cairo_pattern_create_radial(x, y, 0, x, y, r);
            cairo_pattern_add_color_stop_rgba(b, 0, th.accent.r, th.accent.g, th.accent.b, 0.16);
            cairo_pattern_add_color_stop_rgba(b, 1, th.accent.r, th.accent.g, th.accent.b, 0.0);
            cairo_set_source(cr, b);
            fillCircle(cr, x, y, r);
            cairo_pattern_destroy(b);
        }
        for (int i = 0; i < 140; ++i) {
            double x = rng.range(0, 640), y = rng.range(0, 1136), r = rng.range(1.5, 5);
            setRGB(cr, darker(th.bottom, 0.3), 0.25);
            fillCircle(cr, x, y, r);
        }
        // shapes of the map's theme
        int theme = (index - 1 + 6) % 6;
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        if (theme == 0 || theme == 2) {  // flowers and grass, or leaves
            for (int i = 0; i < (theme == 0 ? 70 : 55); ++i) {
                double x = rng.range(0, 640), y = rng.range(0, 1136), a = rng.range(0, 2 * M_PI);
                // In the meadow every third item is a flower, 24 of the 70, and the rest are
                // blades of grass. Flowers switch between pink and yellow because i = 0, 3, 6, 9
                // is even and odd in turn.
                if (theme == 0 && i % 3 == 0) {
                    RGB petal = i % 2 ? RGB{1, 0.95, 0.6} : RGB{1, 0.75, 0.85};
                    for (int k = 0; k < 5; ++k) {
                        setRGB(cr, petal, 0.55);
                        // The step of 1.2566 is a fifth of a full turn, which spaces the five
                        // petals evenly.
                        fillCircle(cr, x + 5 * std::cos(a + k * 1.2566), y + 5 * std::sin(a + k * 1.2566), 3.5);
                    }
                    cairo_set_source_rgba(cr, 1, 0.8, 0.2, 0.7);
                    fillCircle(cr, x, y, 2.5);
                } else {
                    cairo_save(cr);
                    cairo_translate(cr, x, y);
                    cairo_rotate(cr, a);
                    // Stretches a circle of radius 1 into a leaf of 18 by 7 or a blade of 3 by 9.
                    // The path keeps this shape after the restore, so the fill below works on the
                    // stretched and turned ellipse.
                    cairo_scale(cr, theme == 2 ? 18 : 3, theme == 2 ? 7 : 9);
                    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
                    cairo_restore(cr);
                    setRGB(cr, theme == 2 ? darker(th.top, 0.35) : lighter(th.top, 0.2), 0.35);
                    cairo_fill(cr);
                }
            }
        } else if (theme == 1) {  // dunes
            for (int band = 0; band < 14; ++band) {
                double y0 = band * 90 + rng.range(-20, 20);
                cairo_new_path(cr);
                // The line starts and ends 10 outside the picture, so the round caps of the 6 wide
                // stroke stay out of view.
                for (int x = -10; x <= 650; x += 10) {
                    double y = y0 + 22 * std::sin(x / 110.0 + band * 1.3);
                    if (x == -10) cairo_move_to(cr, x, y); else cairo_line_to(cr, x, y);
                }
                setRGB(cr, lighter(th.top, 0.35), 0.3);
                cairo_set_line_width(cr, 6);
                cairo_stroke(cr);
            }
        } else if (theme == 3 || theme == 4) {  // ice cracks, or glowing lava seams
            for (int i = 0; i < 22; ++i) {
                double x = rng.range(0, 640), y = rng.range(0, 1136);
                cairo_new_path(cr);
                cairo_move_to(cr, x, y);
                // A crack is a random walk: six steps of up to 45 along each axis from the last
                // point. It may leave the picture, where it is simply cut off.
                for (int k = 0; k < 6; ++k) {
                    x += rng.range(-45, 45);
                    y += rng.range(-45, 45);
                    cairo_line_to(cr, x, y);
                }
                if (theme == 3) {
                    cairo_set_source_rgba(cr, 1, 1, 1, 0.35);
                    cairo_set_line_width(cr, 2);
                } else {
                    cairo_set_source_rgba(cr, 1, 0.45, 0.1, 0.45);
                    cairo_set_line_width(cr, 4);
                }
                cairo_stroke(cr);
            }
        } else {  // a starry night with a moon
            for (int i = 0; i < 120; ++i) {
                cairo_set_source_rgba(cr, 1, 1, 0.9, rng.range(0.2, 0.8));
                fillCircle(cr, rng.range(0, 640), rng.range(0, 1136), rng.range(0.8, 2.2));
            }
            cairo_set_source_rgba(cr, 1, 0.97, 0.85, 0.5);
            fillCircle(cr, 520, 130, 46);
        }
        // vignette
        cairo_pattern_t* v = cairo_pattern_create_radial(320, 568, 300, 320, 568, 760);
        // Clear within 300 of the centre and darkening outwards. The corners are about 652 away,
        // between the radii 300 and 760, so they reach an alpha of about 0.27 and not the full
        // 0.35. It is painted last and so shades the themed shapes too.
        cairo_pattern_add_color_stop_rgba(v, 0, 0, 0, 0, 0);
        cairo_pattern_add_color_stop_rgba(v, 1, 0, 0, 0, 0.35);
        cairo_set_source(cr, v);
        cairo_paint(cr);
        cairo_pattern_destroy(v);
    });
}

}  // namespace assetgen
