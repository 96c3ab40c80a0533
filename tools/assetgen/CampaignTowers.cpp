// Campaign art: towers, bullets, ring menu, HUD, wave flag and result panel,
// and the sounds of towers, flag and result.
#include "Campaign.h"
#include "Common.h"
#include "Sounds.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>

namespace assetgen {

namespace {

// These four colours are shared by the whole file. kInk is the usual outline colour handed to
// shade, so changing it restyles towers, buttons and result art together.
const RGB kGold{0.98, 0.78, 0.25};
const RGB kWood{0.55, 0.35, 0.18};
const RGB kStone{0.62, 0.6, 0.56};
const RGB kInk{0.16, 0.09, 0.04};

// Both colour stops use the same RGB and differ only in alpha, so the spot fades out without a
// dark fringe. The arc is added to the current path, so call this with no path open, or a line
// would join the old point to the circle. The gradient stays behind as the source; set a colour
// again before the next fill.
void glow(cairo_t* cr, double cx, double cy, double r, RGB c, double alpha) {
    cairo_pattern_t* g = cairo_pattern_create_radial(cx, cy, 0, cx, cy, r);
    cairo_pattern_add_color_stop_rgba(g, 0, c.r, c.g, c.b, alpha);
    cairo_pattern_add_color_stop_rgba(g, 1, c.r, c.g, c.b, 0);
    cairo_set_source(cr, g);
    cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
    cairo_fill(cr);
    // The context holds its own reference to the pattern, so this gives up only the one taken at
    // creation.
    cairo_pattern_destroy(g);
}

// Fills the current path with a top-to-bottom gradient, then strokes it.
void shade(cairo_t* cr, double y0, double y1, RGB top, RGB bottom, RGB line, double width) {
    // y0 and y1 are positions in the user space in force right now, not relative to the shape.
    // Parts of the path above y0 or below y1 take the end colours, because cairo gradients pad by
    // default.
    cairo_pattern_t* g = cairo_pattern_create_linear(0, y0, 0, y1);
    cairo_pattern_add_color_stop_rgb(g, 0, top.r, top.g, top.b);
    cairo_pattern_add_color_stop_rgb(g, 1, bottom.r, bottom.g, bottom.b);
    cairo_set_source(cr, g);
    // The path must outlive the fill because the stroke below outlines the same shape. That stroke
    // then clears it, so callers start the next shape with an empty path.
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(g);
    setRGB(cr, line);
    // Width, join and source colour stay changed after the call. Code that strokes its own lines
    // after shade therefore sets its width and colour again.
    cairo_set_line_width(cr, width);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
}

// Only adds the outline to the path; the caller fills or shades it. The unit circle is stretched
// by the matrix, and the matrix is restored before any stroke, so line widths stay even all round.
// The path itself survives cairo_restore. A radius of zero would put the context into an error
// state, since the matrix could not be inverted.
void ellipse(cairo_t* cr, double cx, double cy, double rx, double ry) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, rx, ry);
    // Starts a separate piece, so no line runs from an earlier point to the start of the ellipse.
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(cr);
}

// Draws another picture onto the surface, scaled about its top-left corner.
void paste(cairo_t* cr, Picture& pic, double x, double y, double scale) {
    // The surface borrows the pixels of pic instead of copying them, so pic has to stay alive and
    // unresized until the surface is destroyed below. The stride of w * 4 is the four bytes per
    // pixel of ARGB32 with no row padding.
    cairo_surface_t* s = cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(pic.px.data()),
                                                             CAIRO_FORMAT_ARGB32, pic.w, pic.h, pic.w * 4);
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, scale, scale);
    cairo_set_source_surface(cr, s, 0, 0);
    cairo_paint(cr);
    // Restoring brings back the earlier source and so drops the context's hold on the surface.
    // After the destroy below nothing refers to the borrowed pixels any more.
    cairo_restore(cr);
    cairo_surface_destroy(s);
}

// Rows of stone blocks over a rectangle, clipped to it.
void masonry(cairo_t* cr, double x, double y, double w, double h, RGB stone, double row) {
    // The clip has to be undone at the end, or everything painted afterwards would be cut to this
    // rectangle.
    cairo_save(cr);
    cairo_rectangle(cr, x, y, w, h);
    cairo_clip(cr);
    int r = 0;
    for (double yy = y; yy < y + h; yy += row, ++r) {
        // Blocks are two row heights wide, so shifting odd rows left by one row height moves them
        // half a block and breaks the vertical joints. Starting left of x keeps the left edge
        // covered; the clip cuts off the surplus.
        double off = (r % 2) ? row : 0;
        for (double xx = x - off; xx < x + w; xx += row * 2) {
            roundRect(cr, xx + 1, yy + 1, row * 2 - 2, row - 2, 2);
            // The remainder 0, 1 or 2 lightens the block by 0, 8 or 16 percent. With row 9 the
            // step of 18 is divisible by 3, so a row keeps one tint and neighbouring rows differ;
            // with row 8 the step of 16 changes the tint from block to block.
            setRGB(cr, mix(stone, {1, 1, 1}, 0.08 * ((r + int(xx)) % 3)));
            cairo_fill_preserve(cr);
            setRGB(cr, darker(stone, 0.45), 0.8);
            cairo_set_line_width(cr, 1);
            cairo_stroke(cr);
        }
    }
    cairo_restore(cr);
}

// x is the pole; the cloth is a triangle reaching 16 px to the right of it and 10 px down from
// near the top. len sets only the length of the pole.
void banner(cairo_t* cr, double x, double top, double len, RGB cloth) {
    setRGB(cr, kInk);
    cairo_set_line_width(cr, 2);
    cairo_move_to(cr, x, top + len);
    cairo_line_to(cr, x, top);
    cairo_stroke(cr);
    cairo_move_to(cr, x, top + 1);
    cairo_line_to(cr, x + 16, top + 5);
    cairo_line_to(cr, x, top + 10);
    cairo_close_path(cr);
    setRGB(cr, cloth);
    cairo_fill(cr);
}

// ---------------------------------------------------------------- towers
// Canvas 100 x 120; the tower stands on y = 100, the middle of its place.

const int kTowerW = 100, kTowerH = 120;

// The clamp keeps the index inside the table: level 0 gets the first colour and level 7 the
// fourth. The drawing functions apply no such limit to their own sizes.
RGB levelRoof(int level) {
    const RGB roofs[4] = {{0.5, 0.32, 0.16}, {0.62, 0.2, 0.14}, {0.2, 0.32, 0.62}, {0.45, 0.16, 0.55}};
    return roofs[std::clamp(level, 1, 4) - 1];
}

// Must be painted before the tower so that the walls cover its middle. It reaches 6 px past the
// foot on both sides; the widest caller, the cannon at level 4 with w = 84, gives a half width of
// 48 and so spans x = 2 to 98 of the 100 px canvas.
void groundShadow(cairo_t* cr, double w) {
    ellipse(cr, 50, 101, w / 2 + 6, 8);
    setRGB(cr, {0, 0, 0}, 0.3);
    cairo_fill(cr);
}

// The sizes are derived from level: w grows from 52 to 70 and top rises from 60 to 48 between
// levels 1 and 4. Everything above the wall is placed relative to top, so the platform,
// battlements and roof move up with it.
Picture arrowTower(int level) {
    return draw(kTowerW, kTowerH, [&](cairo_t* cr) {
        const double w = 46 + 6 * level, top = 64 - 4 * level;
        groundShadow(cr, w);
        const double x = 50 - w / 2;
        if (level == 1) {
            // A wooden watchtower: posts, cross braces and a platform.
            for (double px : {x + 4, x + w - 10}) {
                // Posts are 6 px wide, and their height of 100 - top always ends them on the
                // ground line.
                cairo_rectangle(cr, px, top, 6, 100 - top);
                shade(cr, top, 100, lighter(kWood, 0.2), darker(kWood, 0.3), kInk, 1.5);
            }
            setRGB(cr, darker(kWood, 0.2));
            cairo_set_line_width(cr, 3);
            cairo_move_to(cr, x + 7, top + 8);
            cairo_line_to(cr, x + w - 7, 96);
            cairo_move_to(cr, x + w - 7, top + 8);
            cairo_line_to(cr, x + 7, 96);
            cairo_stroke(cr);
        } else {
            cairo_move_to(cr, x, 100);
            cairo_line_to(cr, x + 4, top);
            cairo_line_to(cr, x + w - 4, top);
            cairo_line_to(cr, x + w, 100);
            cairo_close_path(cr);
            shade(cr, top, 100, lighter(kStone, 0.15), darker(kStone, 0.25), kInk, 2);
            // Painted over the gradient, which then shows only in the gaps between blocks, and
            // before the slit and door, which it would otherwise hide. Level 4 mixes a little gold
            // into the stone.
            masonry(cr, x + 3, top, w - 6, 100 - top, level == 4 ? mix(kStone, kGold, 0.15) : kStone, 9);
            // Arrow slit and door.
            roundRect(cr, 47, top + 14, 6, 14, 3);
            setRGB(cr, kInk);
            cairo_fill(cr);
            // With y pointing down, the half turn from pi to 2 pi runs over the top, from (42, 92)
            // to (58, 92). The two lines then drop it to the ground as a door 16 px wide.
            cairo_arc(cr, 50, 92, 8, M_PI, 2 * M_PI);
            cairo_line_to(cr, 58, 100);
            cairo_line_to(cr, 42, 100);
            cairo_close_path(cr);
            setRGB(cr, darker(kWood, 0.3));
            cairo_fill(cr);
        }
        // Platform with battlements and a pointed roof.
        const double pw = w + 10;
        cairo_rectangle(cr, 50 - pw / 2, top - 8, pw, 10);
        shade(cr, top - 8, top + 2, lighter(kWood, 0.3), kWood, kInk, 1.5);
        for (int i = 0; i < 5; ++i) {
            // The spacing is (pw - 8) / 4, so the fifth 8 px block ends flush with the right edge
            // of the platform. At level 1, pw is 62 and the step is 13.5.
            cairo_rectangle(cr, 50 - pw / 2 + i * (pw - 8) / 4, top - 15, 8, 8);
            shade(cr, top - 15, top - 7, lighter(kStone, 0.2), kStone, kInk, 1);
        }
        cairo_move_to(cr, 50 - pw / 2 + 4, top - 15);
        // The tip climbs 2 px more per level on top of the rise of top itself: y = 24 at level 1
        // and y = 6 at level 4. A taller roof has only those 6 px left on the canvas.
        cairo_line_to(cr, 50, top - 34 - 2 * level);
        cairo_line_to(cr, 50 + pw / 2 - 4, top - 15);
        cairo_close_path(cr);
        // The gradient starts at top - 36, which is the level 1 tip exactly. Higher levels poke
        // out above it and keep the lightest colour there.
        shade(cr, top - 36, top - 15, lighter(levelRoof(level), 0.3), darker(levelRoof(level), 0.2), kInk, 2);
        if (level >= 3) banner(cr, 50 + pw / 2 - 2, top - 30, 22, level == 4 ? kGold : RGB{0.85, 0.15, 0.1});
        if (level == 4) {
            glow(cr, 50, top - 4, 16, kGold, 0.5);
            starPath(cr, 50, 80, 6, 3);
            setRGB(cr, kGold);
            cairo_fill(cr);
        }
    });
}

// Built like the arrow tower but wider and lower: w goes from 66 to 84 and top from 68 to 56. The
// order of painting is wall, bands, upper rim, barrel, carriage and wheels, so that each later
// part overlaps the earlier one.
Picture cannonTower(int level) {
    return draw(kTowerW, kTowerH, [&](cairo_t* cr) {
        const double w = 60 + 6 * level, top = 72 - 4 * level;
        groundShadow(cr, w);
        const double x = 50 - w / 2;
        // A squat round fort.
        cairo_move_to(cr, x, 100);
        cairo_line_to(cr, x + 3, top);
        cairo_line_to(cr, x + w - 3, top);
        cairo_line_to(cr, x + w, 100);
        cairo_close_path(cr);
        shade(cr, top, 100, lighter(kStone, 0.1), darker(kStone, 0.35), kInk, 2);
        masonry(cr, x + 3, top, w - 6, 100 - top, level >= 3 ? darker(kStone, 0.15) : kStone, 8);
        // Level 1 has no band and level 4 has three, 8 px apart. At level 4 they start at y = 62,
        // 70 and 78, well above the ground line.
        for (int b = 0; b < level - 1; ++b) {
            cairo_rectangle(cr, x + 2, top + 6 + b * 8, w - 4, 3);
            setRGB(cr, level == 4 ? kGold : RGB{0.3, 0.3, 0.34});
            cairo_fill(cr);
        }
        ellipse(cr, 50, top, w / 2 - 2, 6);
        shade(cr, top - 6, top + 6, lighter(kStone, 0.3), kStone, kInk, 1.5);
        // The gun: a dark barrel on a wooden carriage, wider with each level.
        const double bw = 12 + 2 * level;
        cairo_save(cr);
        // Moves the origin to the pivot of the gun, so the barrel can be drawn upright and tilted
        // as one piece. A negative angle turns it to the left on screen, about 31 degrees. The
        // gradient in shade is set inside this block and so tilts along with the barrel.
        cairo_translate(cr, 50, top - 6);
        cairo_rotate(cr, -0.55);
        // The barrel ends 2 px below the pivot at any level and grows only at the muzzle: it is 38
        // px long at level 1 and 44 px at level 4.
        roundRect(cr, -bw / 2, -34 - 2 * level, bw, 36 + 2 * level, 4);
        shade(cr, -36, 2, {0.35, 0.36, 0.4}, {0.12, 0.12, 0.15}, kInk, 2);
        ellipse(cr, 0, -34 - 2 * level, bw / 2, 3);
        setRGB(cr, {0.05, 0.05, 0.05});
        cairo_fill(cr);
        cairo_restore(cr);
        // Drawn after the restore, so carriage and wheels stay level, and on top of the barrel, so
        // they hide its lower end.
        roundRect(cr, 36, top - 10, 28, 10, 3);
        shade(cr, top - 10, top, lighter(kWood, 0.2), kWood, kInk, 1.5);
        for (double wx : {40.0, 60.0}) {
            cairo_arc(cr, wx, top - 2, 5, 0, 2 * M_PI);
            shade(cr, top - 7, top + 3, {0.4, 0.3, 0.2}, {0.2, 0.12, 0.06}, kInk, 1.5);
        }
        if (level == 4) glow(cr, 50, top - 20, 20, {1, 0.5, 0.1}, 0.45);
        if (level >= 2) banner(cr, x + 6, top - 26, 26, levelRoof(level));
    });
}

// The slimmest tower: w goes from 34 to 46 and top from 60 to 48. The shadow gets w + 12 because
// the stone foot is 16 px wider than the wall.
Picture magicTower(int level) {
    return draw(kTowerW, kTowerH, [&](cairo_t* cr) {
        const double w = 30 + 4 * level, top = 64 - 4 * level;
        groundShadow(cr, w + 12);
        // The divisor is 3.0 to avoid integer division, which would give 0 for levels 1 to 3. The
        // steps are 0, 1/3, 2/3 and 1, from violet to magenta.
        const RGB robe = mix({0.45, 0.3, 0.7}, {0.75, 0.2, 0.8}, (level - 1) / 3.0);
        // A stepped stone foot and a slender tower.
        cairo_rectangle(cr, 50 - w / 2 - 8, 88, w + 16, 12);
        shade(cr, 88, 100, lighter(kStone, 0.1), darker(kStone, 0.3), kInk, 1.5);
        cairo_move_to(cr, 50 - w / 2, 90);
        cairo_line_to(cr, 50 - w / 2 + 4, top);
        cairo_line_to(cr, 50 + w / 2 - 4, top);
        cairo_line_to(cr, 50 + w / 2, 90);
        cairo_close_path(cr);
        shade(cr, top, 90, lighter(robe, 0.25), darker(robe, 0.35), kInk, 2);
        // One trim line per level. At level 4 the last starts at y = 48 + 10 + 27 = 85 and is 2.5
        // px high, so it just clears the foot of the wall at 90. The window is painted later and
        // covers the lines behind it.
        for (int i = 0; i < level; ++i) {
            const double y = top + 10 + i * 9;
            cairo_rectangle(cr, 50 - w / 2 + 3, y, w - 6, 2.5);
            setRGB(cr, level == 4 ? kGold : lighter(robe, 0.5), 0.9);
            cairo_fill(cr);
        }
        // Glowing window.
        roundRect(cr, 45, top + 16, 10, 16, 5);
        setRGB(cr, {1.0, 0.9, 0.5});
        cairo_fill(cr);
        glow(cr, 50, top + 24, 12, {1, 0.85, 0.4}, 0.5);
        // Pointed hat-roof with a crystal.
        cairo_move_to(cr, 50 - w / 2 - 7, top + 2);
        cairo_curve_to(cr, 42, top - 8, 48, top - 16, 50, top - 22 - 2 * level);
        cairo_curve_to(cr, 52, top - 16, 58, top - 8, 50 + w / 2 + 7, top + 2);
        cairo_close_path(cr);
        shade(cr, top - 26, top + 2, lighter(levelRoof(level), 0.35), darker(levelRoof(level), 0.3), kInk, 2);
        // The crystal reaches 7 px below its centre, to top - 21 - 2 * level. That is 1 px below
        // the roof tip, so it looks set on the point at any level. It has to move whenever the tip
        // does.
        const double cy = top - 28 - 2 * level;
        glow(cr, 50, cy, 10 + 2 * level, {0.5, 0.9, 1.0}, 0.7);
        cairo_move_to(cr, 50, cy - 7);
        cairo_line_to(cr, 54, cy);
        cairo_line_to(cr, 50, cy + 7);
        cairo_line_to(cr, 46, cy);
        cairo_close_path(cr);
        shade(cr, cy - 7, cy + 7, {0.85, 1, 1}, {0.3, 0.6, 0.95}, {0.1, 0.2, 0.4}, 1);
        if (level >= 3) {
            for (int s = 0; s < level; ++s) {
                // Spreads the stars evenly over a flattened orbit of 26 by 12 px around (50, 60).
                // Level 3 puts them at (76, 60), (37, 70.4) and (37, 49.6).
                const double a = s * 2 * M_PI / level;
                starPath(cr, 50 + 26 * std::cos(a), 60 + 12 * std::sin(a), 3.5, 1.5);
                setRGB(cr, {0.8, 0.95, 1.0});
                cairo_fill(cr);
            }
        }
    });
}

// Picks the painter: 1 is magic, 2 is cannon, and any other number falls through to the arrow
// tower. writeAll and towerIcon both depend on this numbering.
Picture towerPicture(int kind, int level) {
    if (kind == 1) return magicTower(level);
    if (kind == 2) return cannonTower(level);
    return arrowTower(level);
}

// ---------------------------------------------------------------- bullets

Picture arrowShot(bool crit) {
    return draw(14, 46, [&](cairo_t* cr) {
        if (crit) glow(cr, 7, 10, 10, {1, 0.3, 0.1}, 0.8);
        setRGB(cr, crit ? RGB{0.75, 0.15, 0.1} : kWood);
        cairo_set_line_width(cr, 3);
        cairo_move_to(cr, 7, 10);
        cairo_line_to(cr, 7, 42);
        cairo_stroke(cr);
        cairo_move_to(cr, 7, 1);
        cairo_line_to(cr, 12, 12);
        cairo_line_to(cr, 2, 12);
        cairo_close_path(cr);
        // The head is painted after the shaft and hides its upper end at y = 10.
        shade(cr, 1, 12, {0.9, 0.9, 0.95}, {0.45, 0.45, 0.5}, kInk, 1);
        // s mirrors one feather to the left and right of the shaft at x = 7.
        for (double s : {-1.0, 1.0}) {
            cairo_move_to(cr, 7, 34);
            cairo_line_to(cr, 7 + 5 * s, 45);
            cairo_line_to(cr, 7, 41);
            cairo_close_path(cr);
            setRGB(cr, crit ? RGB{1, 0.8, 0.2} : RGB{0.95, 0.95, 0.9});
            cairo_fill(cr);
        }
    });
}

Picture cannonShot(bool crit) {
    return draw(32, 32, [&](cairo_t* cr) {
        if (crit) glow(cr, 16, 16, 16, {1, 0.45, 0.1}, 0.9);
        cairo_arc(cr, 16, 16, 11, 0, 2 * M_PI);
        shade(cr, 5, 27, crit ? RGB{0.55, 0.25, 0.15} : RGB{0.45, 0.45, 0.5}, {0.08, 0.08, 0.1}, kInk, 1.5);
        // A small white glow up and left of the middle makes the flat disc look round. It leaves
        // its gradient as the source, which is why a colour is set again before the fuse.
        glow(cr, 12, 12, 5, {1, 1, 1}, 0.7);
        setRGB(cr, {1, 0.8, 0.3});
        cairo_set_line_width(cr, 2);
        // The rim of the ball at 45 degrees is 16 + 11 * 0.707, about 23.8, so the fuse starts
        // right on the edge.
        cairo_move_to(cr, 24, 8);
        cairo_line_to(cr, 29, 3);
        cairo_stroke(cr);
    });
}

Picture magicShot(bool crit) {
    return draw(30, 30, [&](cairo_t* cr) {
        const RGB c = crit ? RGB{1.0, 0.35, 0.85} : RGB{0.45, 0.75, 1.0};
        glow(cr, 15, 15, 15, c, 0.9);
        cairo_arc(cr, 15, 15, 6, 0, 2 * M_PI);
        setRGB(cr, lighter(c, 0.7));
        cairo_fill(cr);
        // A four-pointed sparkle laid over the core. Its half-transparent white lets the coloured
        // glow show through.
        starPath(cr, 15, 15, 12, 3, 4);
        setRGB(cr, {1, 1, 1}, 0.7);
        cairo_fill(cr);
    });
}

// A burst of `rays` spikes with a hot centre.
Picture burst(int size, RGB outer, RGB inner, int rays, double spikiness) {
    return draw(size, size, [&](cairo_t* cr) {
        // All radii derive from half the picture size, so one shape serves any size. The valleys
        // between spikes lie at c * (1 - spikiness): size 40 with 0.7 gives tips at 18.4 and
        // valleys at 6. spikiness has to stay above 0.08 for the tips to be the outer points, and
        // below 1 for the valleys to keep a positive radius.
        const double c = size / 2.0;
        glow(cr, c, c, c, outer, 0.8);
        starPath(cr, c, c, c * 0.92, c * (1 - spikiness), rays, 0.2);
        setRGB(cr, outer, 0.9);
        cairo_fill(cr);
        starPath(cr, c, c, c * 0.6, c * 0.3, rays, 0.5);
        setRGB(cr, inner);
        cairo_fill(cr);
        glow(cr, c, c, c * 0.35, {1, 1, 0.9}, 1);
    });
}

// ---------------------------------------------------------------- ring menu

Picture buildPlace() {
    return draw(110, 70, [&](cairo_t* cr) {
        ellipse(cr, 55, 38, 52, 28);
        shade(cr, 10, 66, {0.55, 0.42, 0.26}, {0.33, 0.23, 0.12}, {0.2, 0.13, 0.06}, 2);
        // The constant seed makes the scatter repeat. Stones and grass draw from the same
        // sequence, so adding or removing one call to rng shifts everything placed after it.
        Rng rng(5);
        for (int i = 0; i < 14; ++i) {
            const double a = i * 2 * M_PI / 14, r = rng.range(0.82, 0.95);
            // r pulls the stone 5 to 18 percent in from an ellipse of 50 by 26 px, so the ring
            // looks irregular but stays near the edge of the mound.
            ellipse(cr, 55 + 50 * r * std::cos(a), 38 + 26 * r * std::sin(a), rng.range(4, 7), rng.range(3, 5));
            // The gradient spans the whole canvas rather than one stone, so stones at the back
            // come out lighter than those at the front.
            shade(cr, 0, 70, {0.78, 0.76, 0.7}, {0.45, 0.43, 0.4}, {0.2, 0.2, 0.2}, 1);
        }
        ellipse(cr, 55, 36, 34, 16);
        setRGB(cr, {0.62, 0.5, 0.32}, 0.6);
        cairo_fill(cr);
        for (int i = 0; i < 6; ++i) {
            const double x = rng.range(30, 80), y = rng.range(28, 46);
            cairo_move_to(cr, x, y);
            cairo_line_to(cr, x + rng.range(-4, 4), y - rng.range(4, 8));
            setRGB(cr, {0.35, 0.55, 0.2});
            cairo_set_line_width(cr, 1.5);
            cairo_stroke(cr);
        }
    });
}

Picture menuPanel() {
    return draw(400, 400, [&](cairo_t* cr) {
        // Under the even-odd rule the inner circle cuts a hole in the outer one, leaving a ring
        // from 150 to 196 px with a transparent middle. Both circles run the same way, so the
        // winding rule would fill the hole.
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
        cairo_arc(cr, 200, 200, 196, 0, 2 * M_PI);
        cairo_new_sub_path(cr);
        cairo_arc(cr, 200, 200, 150, 0, 2 * M_PI);
        shade(cr, 4, 396, {0.6, 0.45, 0.25}, {0.32, 0.2, 0.1}, kInk, 5);
        // Goes back to cairo's default rule for the shapes that follow. The gold line at radius
        // 173 runs along the middle of the ring, (150 + 196) / 2.
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
        cairo_arc(cr, 200, 200, 173, 0, 2 * M_PI);
        setRGB(cr, kGold, 0.8);
        cairo_set_line_width(cr, 4);
        cairo_stroke(cr);
        for (int i = 0; i < 8; ++i) {
            // Eight studs 45 degrees apart, turned by 22.5 degrees so that none sits straight up,
            // down, left, right or on a diagonal.
            const double a = i * M_PI / 4 + M_PI / 8;
            cairo_arc(cr, 200 + 173 * std::cos(a), 200 + 173 * std::sin(a), 7, 0, 2 * M_PI);
            shade(cr, 0, 400, {1, 0.9, 0.5}, {0.7, 0.5, 0.1}, kInk, 1.5);
        }
    });
}

// Paints the rim and the dark disc, then lets inside draw on top, centred on (55, 55) and clipped
// to a radius of 43. The save and restore around it undo the clip and any colour, width or matrix
// that inside has changed.
Picture iconBase(RGB rim, const std::function<void(cairo_t*)>& inside) {
    return draw(110, 110, [&](cairo_t* cr) {
        cairo_arc(cr, 55, 55, 52, 0, 2 * M_PI);
        shade(cr, 3, 107, lighter(rim, 0.3), darker(rim, 0.3), kInk, 3);
        cairo_arc(cr, 55, 55, 43, 0, 2 * M_PI);
        shade(cr, 12, 98, {0.28, 0.36, 0.5}, {0.1, 0.13, 0.22}, darker(rim, 0.5), 2);
        cairo_save(cr);
        cairo_arc(cr, 55, 55, 43, 0, 2 * M_PI);
        cairo_clip(cr);
        inside(cr);
        cairo_restore(cr);
    });
}

Picture towerIcon(int type) {
    if (type <= 2) {
        // Icon order runs opposite to tower kinds: type 0 is kind 3 (arrow), type 1 is kind 2
        // (cannon) and type 2 is kind 1 (magic).
        const int kind = type == 0 ? 3 : type == 1 ? 2 : 1;
        Picture tower = towerPicture(kind, 1);
        // The offset puts the tower's middle on the icon's: 55 - 50 * 0.72 = 19, and 19 + 36 = 55.
        // Its ground line lands at 2 + 100 * 0.72 = 74. The lambda refers to the local tower, so
        // it has to run before this function returns.
        return iconBase(kGold, [&](cairo_t* cr) { paste(cr, tower, 55 - 50 * 0.72, 22 - 20, 0.72); });
    }
    if (type == 3) {
        // Type 3 is a green arrow pointing up. Any type above 3 falls through to the coins below.
        return iconBase({0.3, 0.75, 0.3}, [&](cairo_t* cr) {
            cairo_move_to(cr, 55, 20);
            cairo_line_to(cr, 82, 52);
            cairo_line_to(cr, 66, 52);
            cairo_line_to(cr, 66, 86);
            cairo_line_to(cr, 44, 86);
            cairo_line_to(cr, 44, 52);
            cairo_line_to(cr, 28, 52);
            cairo_close_path(cr);
            shade(cr, 20, 86, {0.7, 1, 0.5}, {0.2, 0.6, 0.15}, {0.05, 0.2, 0.05}, 3);
        });
    }
    return iconBase({0.85, 0.55, 0.2}, [&](cairo_t* cr) {
        // Counting down paints the coins at y = 48, 60 and 72 in that order, so each lower coin
        // overlaps the one above it by 4 px.
        for (int i = 2; i >= 0; --i) {
            ellipse(cr, 55, 72 - i * 12, 22, 8);
            shade(cr, 60 - i * 12, 80 - i * 12, {1, 0.9, 0.4}, {0.75, 0.5, 0.1}, {0.4, 0.25, 0.05}, 2);
        }
        outlinedText(cr, "$", 55, 40, 28, {1, 0.95, 0.6}, {0.9, 0.6, 0.1}, {0.35, 0.2, 0.05}, 3);
    });
}

Picture lockedIcon() {
    return iconBase({0.5, 0.5, 0.55}, [&](cairo_t* cr) {
        cairo_set_line_width(cr, 7);
        setRGB(cr, {0.75, 0.75, 0.8});
        // The shackle is an arch with two short legs. The second leg is a separate piece, and both
        // legs end at y = 56, where the body painted from y = 52 covers them.
        cairo_arc(cr, 55, 50, 14, M_PI, 2 * M_PI);
        cairo_line_to(cr, 69, 56);
        cairo_move_to(cr, 41, 56);
        cairo_line_to(cr, 41, 50);
        cairo_stroke(cr);
        roundRect(cr, 33, 52, 44, 34, 6);
        shade(cr, 52, 86, {0.95, 0.8, 0.35}, {0.6, 0.4, 0.1}, kInk, 2);
        cairo_arc(cr, 55, 66, 5, 0, 2 * M_PI);
        setRGB(cr, kInk);
        cairo_fill(cr);
        cairo_rectangle(cr, 53, 68, 4, 10);
        cairo_fill(cr);
    });
}

// A blank plate; no figure is painted on it.
Picture priceTag() {
    return draw(92, 36, [&](cairo_t* cr) {
        roundRect(cr, 2, 2, 88, 32, 14);
        shade(cr, 2, 34, {0.35, 0.22, 0.1}, {0.18, 0.1, 0.04}, {0.9, 0.7, 0.3}, 2);
    });
}

Picture okMark(bool enabled) {
    return draw(46, 46, [&](cairo_t* cr) {
        cairo_arc(cr, 23, 23, 20, 0, 2 * M_PI);
        // Only the colours of the disc depend on enabled. The tick has the same place and size in
        // both pictures, so swapping them does not make it jump.
        shade(cr, 3, 43, enabled ? RGB{0.5, 0.95, 0.4} : RGB{0.6, 0.6, 0.6},
              enabled ? RGB{0.1, 0.55, 0.1} : RGB{0.3, 0.3, 0.3}, {1, 1, 1}, 2.5);
        cairo_move_to(cr, 13, 24);
        cairo_line_to(cr, 20, 32);
        cairo_line_to(cr, 34, 14);
        setRGB(cr, {1, 1, 1});
        cairo_set_line_width(cr, 5);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_stroke(cr);
    });
}

// One quarter of the range ring: its bottom-right corner is the centre.
Picture ringQuarter() {
    return draw(360, 360, [&](cairo_t* cr) {
        cairo_move_to(cr, 360, 360);
        // The arc goes from straight left, (4, 360), to straight up, (360, 4). Starting the path
        // at the centre closes it into a wedge.
        cairo_arc(cr, 360, 360, 356, M_PI, 1.5 * M_PI);
        cairo_close_path(cr);
        cairo_pattern_t* g = cairo_pattern_create_radial(360, 360, 0, 360, 360, 356);
        // Nearly clear at the centre, the tint rises slowly to 0.12 at 85 percent of the radius,
        // about 303 px, then quickly to 0.3 at the rim.
        cairo_pattern_add_color_stop_rgba(g, 0, 0.5, 0.8, 1.0, 0.04);
        cairo_pattern_add_color_stop_rgba(g, 0.85, 0.5, 0.8, 1.0, 0.12);
        cairo_pattern_add_color_stop_rgba(g, 1, 0.6, 0.9, 1.0, 0.3);
        cairo_set_source(cr, g);
        cairo_fill(cr);
        cairo_pattern_destroy(g);
        // The fill has cleared the path, so this is a bare arc without the two straight sides.
        // Leaving those unlined avoids a visible cross where mirrored quarters meet. At width 6
        // the line covers radii 349 to 355, just inside the wedge.
        cairo_arc(cr, 360, 360, 352, M_PI, 1.5 * M_PI);
        setRGB(cr, {0.8, 0.95, 1.0}, 0.9);
        cairo_set_line_width(cr, 6);
        cairo_stroke(cr);
    });
}

// ---------------------------------------------------------------- HUD

// A carved wooden plate with gold trim.
void woodPlate(cairo_t* cr, double x, double y, double w, double h, double r) {
    roundRect(cr, x, y, w, h, r);
    shade(cr, y, y + h, {0.58, 0.38, 0.2}, {0.3, 0.18, 0.08}, kInk, 4);
    // The trim follows 6 px inside the edge. The lower limit of 2 keeps its corner radius positive
    // when r is small.
    roundRect(cr, x + 6, y + 6, w - 12, h - 12, std::max(2.0, r - 5));
    setRGB(cr, kGold, 0.7);
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
}

// Two mirrored curves run from the lower tip at cy + 0.9 * s to the notch at cy - 0.4 * s and
// back. All offsets scale with s, while the outline keeps its 2 px at any size.
void heart(cairo_t* cr, double cx, double cy, double s) {
    cairo_move_to(cr, cx, cy + s * 0.9);
    cairo_curve_to(cr, cx - s * 1.4, cy - s * 0.1, cx - s * 0.7, cy - s * 1.2, cx, cy - s * 0.4);
    cairo_curve_to(cr, cx + s * 0.7, cy - s * 1.2, cx + s * 1.4, cy - s * 0.1, cx, cy + s * 0.9);
    cairo_close_path(cr);
    shade(cr, cy - s, cy + s, {1, 0.45, 0.45}, {0.7, 0.05, 0.1}, kInk, 2);
}

// The sign scales with the coin, but both outlines are fixed at 2 px, so they look heavier on a
// small coin.
void coin(cairo_t* cr, double cx, double cy, double r) {
    cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
    shade(cr, cy - r, cy + r, {1, 0.92, 0.45}, {0.8, 0.5, 0.05}, {0.4, 0.25, 0.05}, 2);
    outlinedText(cr, "$", cx, cy, r * 1.2, {1, 0.97, 0.7}, {0.95, 0.7, 0.15}, {0.45, 0.28, 0.05}, 2);
}

// A plain red pennant on a pole. The pole stands at cx - s, not at cx, and the cloth fills the
// upper half of a square with side 2 * s.
void skullFlag(cairo_t* cr, double cx, double cy, double s) {
    setRGB(cr, kInk);
    cairo_set_line_width(cr, 3);
    cairo_move_to(cr, cx - s, cy + s);
    cairo_line_to(cr, cx - s, cy - s);
    cairo_stroke(cr);
    cairo_move_to(cr, cx - s, cy - s);
    cairo_line_to(cr, cx + s, cy - s * 0.6);
    cairo_line_to(cr, cx - s, cy);
    cairo_close_path(cr);
    shade(cr, cy - s, cy, {0.95, 0.3, 0.2}, {0.6, 0.1, 0.05}, kInk, 1.5);
}

Picture frameBottom() {
    return draw(2208, 150, [&](cairo_t* cr) {
        cairo_rectangle(cr, 0, 20, 2208, 130);
        shade(cr, 20, 150, {0.5, 0.34, 0.18}, {0.22, 0.13, 0.05}, kInk, 6);
        // The gold strip is painted second, from y = 12 to 28, and hides the upper edge of the
        // wood at y = 20.
        cairo_rectangle(cr, 0, 12, 2208, 16);
        shade(cr, 12, 28, {1, 0.85, 0.4}, {0.65, 0.45, 0.1}, kInk, 3);
        // Fourteen studs from x = 40 to x = 2120. The spacing is fixed at 160 rather than fitted
        // to the width, so a new width changes the margin on the right.
        for (int x = 40; x < 2208; x += 160) {
            cairo_arc(cr, x, 85, 14, 0, 2 * M_PI);
            shade(cr, 71, 99, {0.9, 0.8, 0.6}, {0.5, 0.4, 0.25}, kInk, 2);
        }
    });
}

Picture valueFrame() {
    return draw(370, 170, [&](cairo_t* cr) {
        woodPlate(cr, 4, 4, 362, 162, 26);
        // Two darkened slots, an upper one for heart and coin and a lower one for the flag. The
        // icons come after them, and the space to the right of each is left empty.
        roundRect(cr, 20, 22, 330, 70, 14);
        setRGB(cr, {0, 0, 0}, 0.35);
        cairo_fill(cr);
        roundRect(cr, 90, 104, 190, 50, 12);
        setRGB(cr, {0, 0, 0}, 0.35);
        cairo_fill(cr);
        heart(cr, 70, 57, 20);
        coin(cr, 236, 57, 20);
        skullFlag(cr, 136, 128, 15);
    });
}

Picture roundButton(RGB base, bool pressed, const std::function<void(cairo_t*)>& glyph) {
    return draw(100, 100, [&](cairo_t* cr) {
        // Pressing only darkens the base colour. Rim, gold ring and glyph keep their places, so
        // the two states can replace each other without a shift.
        const RGB b = pressed ? darker(base, 0.25) : base;
        cairo_arc(cr, 50, 50, 46, 0, 2 * M_PI);
        shade(cr, 4, 96, lighter(b, 0.35), darker(b, 0.35), kInk, 4);
        cairo_arc(cr, 50, 50, 38, 0, 2 * M_PI);
        setRGB(cr, kGold, 0.8);
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
        // Painted last and without a clip, in the button's own coordinates, whose middle is (50,
        // 50).
        glyph(cr);
    });
}

void pauseGlyph(cairo_t* cr) {
    for (double x : {36.0, 56.0}) {
        roundRect(cr, x, 30, 10, 40, 3);
        shade(cr, 30, 70, {1, 1, 1}, {0.85, 0.85, 0.85}, kInk, 2);
    }
}

void speakerGlyph(cairo_t* cr, bool on) {
    cairo_move_to(cr, 26, 42);
    cairo_line_to(cr, 38, 42);
    cairo_line_to(cr, 54, 28);
    cairo_line_to(cr, 54, 72);
    cairo_line_to(cr, 38, 58);
    cairo_line_to(cr, 26, 58);
    cairo_close_path(cr);
    shade(cr, 28, 72, {1, 1, 1}, {0.8, 0.8, 0.8}, kInk, 2);
    // Set after the body because shade leaves its own line width behind.
    cairo_set_line_width(cr, 5);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    if (on) {
        setRGB(cr, {1, 1, 1});
        // An arc of 0.8 radians to either side of straight right. It is stroked before the second
        // one begins, since two arcs in one path would be joined by a line.
        cairo_arc(cr, 56, 50, 12, -0.8, 0.8);
        cairo_stroke(cr);
        cairo_arc(cr, 56, 50, 22, -0.8, 0.8);
        cairo_stroke(cr);
    } else {
        setRGB(cr, {0.95, 0.2, 0.15});
        cairo_move_to(cr, 62, 38);
        cairo_line_to(cr, 80, 62);
        cairo_move_to(cr, 80, 38);
        cairo_line_to(cr, 62, 62);
        cairo_stroke(cr);
    }
}

void backGlyph(cairo_t* cr) {
    cairo_move_to(cr, 24, 50);
    cairo_line_to(cr, 50, 26);
    cairo_line_to(cr, 50, 40);
    cairo_line_to(cr, 76, 40);
    cairo_line_to(cr, 76, 60);
    cairo_line_to(cr, 50, 60);
    cairo_line_to(cr, 50, 74);
    cairo_close_path(cr);
    shade(cr, 26, 74, {1, 1, 1}, {0.8, 0.8, 0.8}, kInk, 2.5);
}

Picture wordButton(int w, int h, const std::string& word, RGB base, bool pressed) {
    return draw(w, h, [&](cairo_t* cr) {
        const RGB b = pressed ? darker(base, 0.25) : base;
        // The corner radius is a third of the height, and the inner trim uses 6 px less. That
        // needs a height above 18; the lowest button made here is 80 px, giving about 26.7 and
        // 20.7.
        roundRect(cr, 4, 4, w - 8, h - 8, h / 3.0);
        shade(cr, 4, h - 4, lighter(b, 0.35), darker(b, 0.35), kInk, 4);
        roundRect(cr, 11, 11, w - 22, h - 22, h / 3.0 - 6);
        setRGB(cr, kGold, 0.75);
        cairo_set_line_width(cr, 2.5);
        cairo_stroke(cr);
        // The word starts from a size of 0.48 of the height and is fitted into w - 40, which
        // leaves 20 px at both ends. A 150 x 80 button asks for 38.4 within 110 px.
        outlinedText(cr, word, w / 2.0, h / 2.0, fitFontSize(cr, word, h * 0.48, w - 40), {1, 1, 0.92},
                     {1, 0.82, 0.4}, kInk, 5);
    });
}

Picture pausingPicture() {
    return draw(400, 200, [&](cairo_t* cr) {
        woodPlate(cr, 6, 6, 388, 188, 30);
        outlinedText(cr, "PAUSED", 200, 80, 62, {1, 0.95, 0.7}, {1, 0.7, 0.2}, kInk, 6);
        outlinedText(cr, "tap to play on", 200, 146, 28, {1, 1, 1}, {0.85, 0.85, 0.85}, kInk, 4);
    });
}

Picture askFrame() {
    // An empty parchment with a rim: the question and its buttons are not part of the picture.
    return draw(1800, 1100, [&](cairo_t* cr) {
        roundRect(cr, 10, 10, 1780, 1080, 90);
        shade(cr, 10, 1090, {0.93, 0.84, 0.64}, {0.78, 0.64, 0.42}, {0.35, 0.2, 0.08}, 24);
        roundRect(cr, 60, 60, 1680, 980, 60);
        setRGB(cr, {0.55, 0.35, 0.15}, 0.8);
        cairo_set_line_width(cr, 10);
        cairo_stroke(cr);
    });
}

// ---------------------------------------------------------------- wave flag

Picture flyingPig() {
    return draw(96, 96, [&](cairo_t* cr) {
        // A round bomb with little wings and a lit fuse: the next wave.
        for (double s : {-1.0, 1.0}) {
            // s mirrors the wing. The wings come before the body, whose radius of 27 around (48,
            // 56) covers their inner ends.
            cairo_move_to(cr, 48 + 18 * s, 44);
            cairo_curve_to(cr, 48 + 44 * s, 18, 48 + 46 * s, 40, 48 + 40 * s, 52);
            cairo_curve_to(cr, 48 + 34 * s, 50, 48 + 30 * s, 56, 48 + 20 * s, 56);
            cairo_close_path(cr);
            shade(cr, 18, 56, {1, 1, 1}, {0.75, 0.8, 0.9}, kInk, 2);
        }
        cairo_arc(cr, 48, 56, 27, 0, 2 * M_PI);
        shade(cr, 29, 83, {0.95, 0.55, 0.6}, {0.7, 0.25, 0.35}, kInk, 3);
        ellipse(cr, 48, 64, 11, 8);
        shade(cr, 56, 72, {1, 0.7, 0.75}, {0.85, 0.4, 0.5}, kInk, 2);
        for (double s : {-1.0, 1.0}) {
            cairo_arc(cr, 48 + 4 * s, 64, 2, 0, 2 * M_PI);
            // The ink colour stays set for the eye as well, so one call serves both dots: nostrils
            // at 48 +/- 4 and eyes at 48 +/- 11.
            setRGB(cr, kInk);
            cairo_fill(cr);
            cairo_arc(cr, 48 + 11 * s, 50, 3.5, 0, 2 * M_PI);
            cairo_fill(cr);
        }
        setRGB(cr, {0.35, 0.25, 0.15});
        cairo_set_line_width(cr, 3);
        // The fuse starts at y = 29, the top of the ball (56 - 27), and ends where the spark
        // glows.
        cairo_move_to(cr, 48, 29);
        cairo_curve_to(cr, 50, 18, 58, 16, 60, 8);
        cairo_stroke(cr);
        glow(cr, 60, 8, 8, {1, 0.7, 0.1}, 1);
    });
}

Picture redCircle() {
    return draw(100, 100, [&](cairo_t* cr) {
        cairo_arc(cr, 50, 50, 45, 0, 2 * M_PI);
        setRGB(cr, {0.9, 0.12, 0.08}, 0.95);
        cairo_set_line_width(cr, 8);
        cairo_stroke(cr);
        // The first stroke has cleared the path, so the circle is built again. The thin light line
        // runs along the middle of the wide red one, which reaches 49 px from the centre and so
        // still fits.
        cairo_arc(cr, 50, 50, 45, 0, 2 * M_PI);
        setRGB(cr, {1, 0.6, 0.4}, 0.8);
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
    });
}

// The wave flag's tip: the words stand left of the bubble's middle (the tip
// text starts with spaces), so the body reaches further left than right; the
// tail points down at the flag.
Picture tipBubble() {
    return draw(520, 100, [&](cairo_t* cr) {
        // The body spans x = 6 to 480, so its middle is 243 while the canvas middle is 260.
        roundRect(cr, 6, 6, 474, 76, 34);
        cairo_move_to(cr, 82, 74);
        cairo_line_to(cr, 70, 98);
        cairo_line_to(cr, 120, 80);
        cairo_close_path(cr);
        shade(cr, 6, 98, {1, 0.98, 0.9}, {0.9, 0.82, 0.65}, {0.4, 0.25, 0.1}, 3);
    });
}

// ---------------------------------------------------------------- result

Picture resultBackground(bool won) {
    return draw(1136, 640, [&](cairo_t* cr) {
        cairo_pattern_t* sky = cairo_pattern_create_linear(0, 0, 0, 640);
        // The same scene is painted in two palettes. Paint covers the whole canvas, so this
        // picture has no transparent parts.
        const RGB top = won ? RGB{0.35, 0.65, 0.95} : RGB{0.2, 0.16, 0.28};
        const RGB low = won ? RGB{0.98, 0.86, 0.55} : RGB{0.45, 0.22, 0.18};
        cairo_pattern_add_color_stop_rgb(sky, 0, top.r, top.g, top.b);
        cairo_pattern_add_color_stop_rgb(sky, 1, low.r, low.g, low.b);
        cairo_set_source(cr, sky);
        cairo_paint(cr);
        cairo_pattern_destroy(sky);
        Rng rng(won ? 21 : 22);
        // Rays behind a victory, smoke over a defeat.
        for (int i = 0; i < 16; ++i) {
            const double a = i * M_PI / 8;
            cairo_move_to(cr, 380, 320);
            // The rays fan out from (380, 320), 22.5 degrees apart and about 7 degrees wide. The
            // farthest corners are about 821 px away, so a length of 1200 puts the ray ends well
            // outside the picture.
            cairo_line_to(cr, 380 + 1200 * std::cos(a), 320 + 1200 * std::sin(a));
            cairo_line_to(cr, 380 + 1200 * std::cos(a + 0.12), 320 + 1200 * std::sin(a + 0.12));
            cairo_close_path(cr);
            setRGB(cr, won ? RGB{1, 1, 0.85} : RGB{0.1, 0.05, 0.08}, won ? 0.12 : 0.18);
            cairo_fill(cr);
        }
        // Hills with a little castle on the left.
        for (int layer = 0; layer < 2; ++layer) {
            // The second layer lies 50 px lower, has shorter waves and is painted over the first.
            // The step of 16 divides 1136 exactly (71 steps), so the outline reaches the right
            // edge.
            cairo_move_to(cr, 0, 640);
            for (int x = 0; x <= 1136; x += 16)
                cairo_line_to(cr, x, 520 + layer * 50 + 30 * std::sin(x / (150.0 - layer * 40) + layer * 2));
            cairo_line_to(cr, 1136, 640);
            cairo_close_path(cr);
            // layer is 0 or 1 and so selects the first or the second colour outright.
            const RGB g = won ? mix({0.35, 0.6, 0.25}, {0.2, 0.4, 0.15}, layer) : mix({0.3, 0.25, 0.2}, {0.18, 0.14, 0.12}, layer);
            setRGB(cr, g);
            cairo_fill(cr);
        }
        if (!won) {
            // A ruined keep smoking on the hill and a torn banner: the battle is lost.
            cairo_move_to(cr, 470, 540);
            const double ruin[][2] = {{470, 430}, {500, 430}, {500, 455}, {530, 455}, {540, 400}, {575, 395},
                                      {585, 450}, {620, 445}, {640, 470}, {670, 480}, {690, 540}};
            for (const auto& pt : ruin) cairo_line_to(cr, pt[0], pt[1]);
            cairo_close_path(cr);
            shade(cr, 395, 540, {0.3, 0.27, 0.3}, {0.15, 0.12, 0.14}, {0.08, 0.05, 0.06}, 3);
            const double by = 150;
            // A ribbon from x = 330 to 806 with notched ends and a small tear in the lower edge.
            // Its middle is 568, half of 1136, and the word is centred there too.
            cairo_move_to(cr, 330, by - 40);
            cairo_line_to(cr, 806, by - 40);
            cairo_line_to(cr, 780, by);
            cairo_line_to(cr, 806, by + 40);
            cairo_line_to(cr, 600, by + 40);
            cairo_line_to(cr, 585, by + 25);
            cairo_line_to(cr, 570, by + 40);
            cairo_line_to(cr, 330, by + 40);
            cairo_line_to(cr, 356, by);
            cairo_close_path(cr);
            shade(cr, by - 40, by + 40, {0.45, 0.42, 0.44}, {0.25, 0.22, 0.24}, kInk, 4);
            outlinedText(cr, "DEFEAT", 568, by, 56, {0.95, 0.9, 0.85}, {0.7, 0.6, 0.55}, kInk, 6);
        }
        // A win gets 24 small stars in the upper sky. A defeat gets 10 large dark puffs moved 200
        // px down, to y = 210 to 500; they come last so that they drift over the ruin.
        for (int i = 0; i < (won ? 24 : 10); ++i) {
            const double x = rng.range(0, 1136), y = rng.range(10, 300);
            if (won) {
                starPath(cr, x, y, rng.range(4, 9), 2.5);
                setRGB(cr, {1, 1, 0.8}, 0.8);
                cairo_fill(cr);
            } else {
                glow(cr, x, y + 200, rng.range(40, 90), {0.12, 0.1, 0.12}, 0.5);
            }
        }
    });
}

Picture paper() {
    return draw(760, 520, [&](cairo_t* cr) {
        cairo_move_to(cr, 30, 20);
        // Integer division makes x / 35 count 0, 1, 2 and so on, so the edge alternates between 20
        // and 26. Twenty steps of 35 lead from 30 to exactly 730.
        for (int x = 30; x <= 730; x += 35) cairo_line_to(cr, x, 20 + ((x / 35) % 2 ? 6 : 0));
        cairo_line_to(cr, 740, 500);
        // Runs back from right to left so that the sheet stays one closed outline, with its teeth
        // pointing inwards again.
        for (int x = 730; x >= 30; x -= 35) cairo_line_to(cr, x, 500 - ((x / 35) % 2 ? 6 : 0));
        cairo_close_path(cr);
        shade(cr, 20, 500, {0.98, 0.92, 0.76}, {0.86, 0.74, 0.52}, {0.45, 0.3, 0.12}, 5);
        // The two rods are wider than the sheet and painted last, so they lie over its upper and
        // lower edges.
        for (double y : {12.0, 494.0}) {
            roundRect(cr, 6, y - 2, 748, 24, 12);
            shade(cr, y - 2, y + 22, {0.7, 0.45, 0.22}, {0.4, 0.24, 0.1}, kInk, 3);
        }
    });
}

Picture titlePicture(const std::string& word, int w, int h, bool perfect) {
    return draw(w, h, [&](cairo_t* cr) {
        // A ribbon with the word and a crown of stars above it.
        const double ry = h * 0.55;
        cairo_move_to(cr, 10, ry - 30);
        cairo_line_to(cr, w - 10, ry - 30);
        cairo_line_to(cr, w - 40, ry + 10);
        cairo_line_to(cr, w - 10, ry + 50);
        cairo_line_to(cr, 10, ry + 50);
        cairo_line_to(cr, 40, ry + 10);
        cairo_close_path(cr);
        shade(cr, ry - 30, ry + 50, {0.95, 0.3, 0.2}, {0.6, 0.08, 0.05}, kInk, 4);
        outlinedText(cr, word, w / 2.0, ry + 10, fitFontSize(cr, word, 60, w - 110), {1, 0.97, 0.75},
                     {1, 0.75, 0.2}, kInk, 6);
        // Only the perfect win's title counts stars, all five; the plain one is
        // shown for any other win and wears a crown, so it never contradicts
        // the stars on the paper beside it.
        if (perfect) {
            for (int i = 0; i < 5; ++i) {
                // Stars stand 56 px apart around the middle, and the centre one is 10 px higher.
                // At a width of 460 they are centred at x = 118, 174, 230, 286 and 342.
                const double x = w / 2.0 + (i - 2) * 56, y = ry - 62 - (i == 2 ? 10 : 0);
                starPath(cr, x, y, 26, 11);
                shade(cr, y - 26, y + 26, {1, 0.95, 0.5}, {0.95, 0.6, 0.05}, kInk, 3);
            }
        } else {
            // The base is 8 px above the ribbon's upper edge. The crown has one tall middle point
            // and two lower outer ones.
            const double cx = w / 2.0, base = ry - 38, top = ry - 98;
            cairo_move_to(cr, cx - 60, base);
            cairo_line_to(cr, cx - 70, top + 16);
            cairo_line_to(cr, cx - 32, top + 36);
            cairo_line_to(cr, cx, top);
            cairo_line_to(cr, cx + 32, top + 36);
            cairo_line_to(cr, cx + 70, top + 16);
            cairo_line_to(cr, cx + 60, base);
            cairo_close_path(cr);
            shade(cr, top, base, {1, 0.95, 0.5}, {0.95, 0.6, 0.05}, kInk, 3);
            for (int i = -1; i <= 1; ++i) {
                // Three jewels on the band, red in the middle and blue at the sides. The path is
                // kept after the fill so that the same circle can be outlined.
                cairo_arc(cr, cx + i * 30, base - 12, 6, 0, 2 * M_PI);
                setRGB(cr, i == 0 ? RGB{0.85, 0.1, 0.15} : RGB{0.15, 0.45, 0.85});
                cairo_fill_preserve(cr);
                setRGB(cr, kInk);
                cairo_set_line_width(cr, 1.5);
                cairo_stroke(cr);
            }
        }
    });
}

Picture smallIcon(const std::function<void(cairo_t*)>& paint) { return draw(40, 40, paint); }

// ---------------------------------------------------------------- sounds

struct Voice {
    // Start and length are in seconds, and the pitch moves from f0 to f1 in Hz. noise is the share
    // of amp given to noise, from 0 for a pure tone to 1 for noise alone. The tables below fill
    // these by position, so the order of the fields must not change.
    double start, length, f0, f1, amp, noise;
};

// A short effect of a few pitched voices, each with some noise mixed in.
std::vector<float> effect(double seconds, const std::vector<Voice>& voices, uint64_t seed) {
    // The length of the buffer is fixed by seconds, not by the voices. The voices listed in
    // soundOf end at or before that time, and new ones should too.
    std::vector<float> out(size_t(seconds * kSoundRate), 0.f);
    // One generator serves all voices in turn, so their noise differs, and reordering noisy voices
    // changes the sound.
    Rng rng(seed);
    for (const Voice& v : voices) {
        // amp is shared out between the two parts: amp 0.8 with noise 0.2 gives a tone of 0.64 and
        // noise of 0.16. A share of exactly 0 or 1 skips the part that would be silent.
        if (v.noise < 1) addTone(out, v.start, v.length, v.f0, v.f1, v.amp * (1 - v.noise), 0.004, v.length / 3, kSoft);
        // The noise frequency follows the starting pitch only: f0 = 90 gives 360. The lower limit
        // of 300 takes effect below 75 Hz.
        if (v.noise > 0) addNoise(out, v.start, v.length, v.amp * v.noise, v.length / 3, std::max(300.0, v.f0 * 4), rng);
    }
    // Done once after mixing, so the amp values set the balance between voices rather than the
    // final loudness.
    normalise(out, 0.8);
    return out;
}

// Maps a file name to its recipe. Names must match exactly, and any other name ends in the victory
// fanfare at the bottom, so a misspelt entry gives that sound rather than an error. The last
// argument seeds the noise and differs for each recipe.
std::vector<float> soundOf(const std::string& name) {
    if (name == "Archer_Ready") return effect(0.5, {{0, 0.15, 392, 392, 1, 0.1}, {0.14, 0.3, 523, 523, 1, 0.1}}, 1);
    if (name == "ac_Ready") return effect(0.6, {{0, 0.2, 110, 80, 1, 0.5}, {0.2, 0.35, 196, 196, 0.8, 0.2}}, 2);
    // Three voices enter 0.1 s apart, and each glides up by a factor of 1.5, such as 660 to 990.
    // The last one ends at 0.7 s, exactly the length of the effect.
    if (name == "Mage_Ready")
        return effect(0.7, {{0, 0.5, 660, 990, 0.7, 0}, {0.1, 0.5, 880, 1320, 0.5, 0}, {0.2, 0.5, 1100, 1650, 0.4, 0}}, 3);
    if (name == "Sound_ArrowHit2") return effect(0.25, {{0, 0.08, 2400, 800, 0.6, 0.6}, {0.05, 0.15, 300, 200, 0.8, 0.3}}, 4);
    // A long rumble falling from 90 to 40 Hz under a crack of 0.1 s that is nearly all noise.
    if (name == "Sound_Bomb1") return effect(0.7, {{0, 0.65, 90, 40, 1, 0.7}, {0, 0.1, 400, 100, 0.6, 0.9}}, 5);
    if (name == "magic_attack") return effect(0.4, {{0, 0.35, 1200, 400, 0.8, 0.1}, {0.02, 0.3, 1800, 600, 0.4, 0.2}}, 6);
    if (name == "Sound_TowerSell")
        return effect(0.5, {{0, 0.12, 1320, 1320, 0.7, 0}, {0.1, 0.12, 1760, 1760, 0.7, 0}, {0.2, 0.25, 2093, 2093, 0.6, 0}}, 7);
    if (name == "Sound_NextWaveReady") return effect(0.6, {{0, 0.25, 523, 523, 0.8, 0}, {0.25, 0.35, 784, 784, 0.8, 0}}, 8);
    // The second call starts at 0.45 s, before the first ends at 0.5 s, so there is no gap between
    // them. A low drone runs beneath both.
    if (name == "Sound_WaveIncoming")
        return effect(1.2, {{0, 0.5, 220, 233, 1, 0.1}, {0.45, 0.7, 220, 196, 1, 0.1}, {0, 1.1, 110, 110, 0.5, 0.3}}, 9);
    // Sound_VictoryCheer: a fanfare over a crowd.
    return effect(2.0, {{0, 0.3, 523, 523, 0.8, 0}, {0.3, 0.3, 659, 659, 0.8, 0}, {0.6, 0.3, 784, 784, 0.8, 0},
                        {0.9, 1.0, 1047, 1047, 0.9, 0}, {0, 2.0, 300, 320, 0.5, 0.95}},
                  10);
}

bool writeAll(const std::string& out) {
    // The results are gathered with &=, which always evaluates its right side. One failed file
    // therefore does not stop the rest from being written, yet the job still reports failure.
    bool ok = true;
    for (int kind = 1; kind <= 3; ++kind) {
        // The empty first entry lines the index up with the kinds 1 to 3 of towerPicture. The two
        // loops write twelve files, from magicTower_1.png to arrowTower_4.png.
        const char* names[4] = {"", "magicTower", "cannonTower", "arrowTower"};
        for (int level = 1; level <= 4; ++level)
            ok &= writePng(out + fmt("/png/%s_%d.png", names[kind], level), towerPicture(kind, level));
    }
    ok &= writePng(out + "/png/arrowNormal.png", arrowShot(false));
    ok &= writePng(out + "/png/arrowCrit.png", arrowShot(true));
    // The three hits share one painter and differ in size, colours, ray count and spikiness. The
    // arrow's is the smallest with the fewest rays, the cannon's the largest with the most.
    ok &= writePng(out + "/png/arrowHit.png", burst(40, {0.95, 0.85, 0.6}, {1, 1, 0.9}, 6, 0.7));
    ok &= writePng(out + "/png/cannonNormal.png", cannonShot(false));
    ok &= writePng(out + "/png/cannonCrit.png", cannonShot(true));
    ok &= writePng(out + "/png/cannonHit.png", burst(96, {1, 0.5, 0.1}, {1, 0.85, 0.3}, 11, 0.55));
    ok &= writePng(out + "/png/magicNormal.png", magicShot(false));
    ok &= writePng(out + "/png/magicCrit.png", magicShot(true));
    ok &= writePng(out + "/png/magicHit.png", burst(64, {0.5, 0.6, 1.0}, {0.9, 0.8, 1}, 8, 0.6));

    ok &= writePng(out + "/png/buildBlock.png", buildPlace());
    ok &= writePng(out + "/png/menuPanle.png", menuPanel());
    // The number is padded to two digits, giving towerIcons_00.png to towerIcons_04.png; 00 to 02
    // are towers, 03 the arrow pointing up and 04 the coins.
    for (int type = 0; type <= 4; ++type) ok &= writePng(out + fmt("/png/towerIcons_%02d.png", type), towerIcon(type));
    ok &= writePng(out + "/png/lockedIcon.png", lockedIcon());
    ok &= writePng(out + "/png/price_tag.png", priceTag());
    ok &= writePng(out + "/png/okIcon.png", okMark(true));
    ok &= writePng(out + "/png/okIcon_disabled.png", okMark(false));
    ok &= writePng(out + "/png/circleIcon.png", ringQuarter());

    ok &= writePng(out + "/png/FrameBottom.png", frameBottom());
    ok &= writePng(out + "/png/ValueFrame.png", valueFrame());
    const RGB red{0.8, 0.25, 0.15}, blue{0.2, 0.45, 0.75}, green{0.25, 0.6, 0.25};
    // In these button pairs the lower number is the normal state and the higher one the pressed
    // state.
    ok &= writePng(out + "/png/pause_2.png", roundButton(red, false, pauseGlyph));
    ok &= writePng(out + "/png/pause_3.png", roundButton(red, true, pauseGlyph));
    ok &= writePng(out + "/png/VoiceOpen.png", roundButton(blue, false, [](cairo_t* cr) { speakerGlyph(cr, true); }));
    ok &= writePng(out + "/png/VoiceClose.png", roundButton(blue, false, [](cairo_t* cr) { speakerGlyph(cr, false); }));
    ok &= writePng(out + "/png/backItem_1.png", roundButton(green, false, backGlyph));
    ok &= writePng(out + "/png/backItem_2.png", roundButton(green, true, backGlyph));
    ok &= writePng(out + "/png/Pausing.png", pausingPicture());
    ok &= writePng(out + "/png/AskFrame.png", askFrame());
    ok &= writePng(out + "/png/yes_1.png", wordButton(150, 80, "YES", green, false));
    ok &= writePng(out + "/png/yes_2.png", wordButton(150, 80, "YES", green, true));
    // 240 x 128 has the same proportions as the 150 x 80 of YES, both 1.875 to 1, so the two
    // buttons match in shape when scaled to one size.
    ok &= writePng(out + "/png/no_1.png", wordButton(240, 128, "NO", red, false));
    ok &= writePng(out + "/png/no_2.png", wordButton(240, 128, "NO", red, true));

    ok &= writePng(out + "/png/BOMB_PIG_FLY.png", flyingPig());
    ok &= writePng(out + "/png/waveflag_redcircle-ipadhd.png", redCircle());
    ok &= writePng(out + "/png/pao.png", tipBubble());

    ok &= writePng(out + "/png/pass.png", resultBackground(true));
    ok &= writePng(out + "/png/fail.png", resultBackground(false));
    ok &= writePng(out + "/png/paper.png", paper());
    ok &= writePng(out + "/png/victory.png", titlePicture("VICTORY", 420, 220, false));
    ok &= writePng(out + "/png/prefect_victory.png", titlePicture("PERFECT!", 460, 240, true));
    // The result buttons are written in their normal state only.
    ok &= writePng(out + "/png/stage_restart.png", wordButton(300, 110, "RESTART", blue, false));
    ok &= writePng(out + "/png/stage_next.png", wordButton(375, 137, "CONTINUE", green, false));
    ok &= writePng(out + "/png/stage_try_again.png", wordButton(375, 137, "TRY AGAIN", blue, false));
    ok &= writePng(out + "/png/stage_quit.png", wordButton(300, 110, "QUIT", red, false));
    ok &= writePng(out + "/png/life.png", smallIcon([](cairo_t* cr) { heart(cr, 20, 21, 15); }));
    ok &= writePng(out + "/png/money.png", smallIcon([](cairo_t* cr) { coin(cr, 20, 20, 17); }));
    ok &= writePng(out + "/png/star.png", smallIcon([](cairo_t* cr) {
                       starPath(cr, 20, 21, 18, 8);
                       shade(cr, 3, 39, {1, 0.95, 0.5}, {0.95, 0.6, 0.05}, kInk, 2);
                   }));
    return ok;
}

}  // namespace

// Creates the folders at once, while jobs are being registered, so both jobs find them in place.
// The jobs write to different folders and share no changing state here, so neither depends on the
// other having run.
void addCampaignTowerJobs(const std::string& out, std::vector<Job>& jobs) {
    for (const char* sub : {"png", "wav", "fonts"}) makeDirs(out + "/" + sub);
    // out is captured by value because the job can run after this function has returned, when a
    // reference might no longer be valid.
    jobs.push_back({"campaign towers", [out]() { return writeAll(out); }});
    jobs.push_back({"campaign tower sounds", [out]() {
                        bool ok = true;
                        // These names serve both as file names and as keys for soundOf, so a new
                        // sound needs an entry in both places. Only the last one relies on the
                        // fallback there.
                        for (const char* name : {"Archer_Ready", "ac_Ready", "Mage_Ready", "Sound_ArrowHit2", "Sound_Bomb1",
                                                 "magic_attack", "Sound_TowerSell", "Sound_NextWaveReady",
                                                 "Sound_WaveIncoming", "Sound_VictoryCheer"})
                            ok &= writeWav(out + "/wav/" + name + ".wav", soundOf(name), kSoundRate);
                        return ok;
                    }});
}

}  // namespace assetgen
