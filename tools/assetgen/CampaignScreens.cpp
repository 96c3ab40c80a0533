// Campaign art: loading, title, save slots, stage map, tech screen and doors;
// the campaign's fonts, its music and the sounds several screens share.
// Pictures are drawn at the size they take on the 1136 x 640 campaign area
// (before the scale a screen gives them).
#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "Campaign.h"
#include "Common.h"
#include "Fonts.h"
#include "Sounds.h"

namespace assetgen {

namespace {

// Paints the campaign's pictures with cairo and synthesises its sounds, then writes them as PNG
// and WAV files. Control starts in addCampaignScreenJobs, which creates the output folders and
// queues one job per group; a job calls a write function, which asks the painters for a Picture or
// a sample buffer and saves it. Painters work back to front in pixel coordinates with y down,
// because later shapes cover earlier ones. The small helpers leave the cairo context's source,
// line width and line cap changed, so a painter sets what it needs before each stroke or fill.
// Between the jobs only constants are shared.
constexpr double PI = 3.14159265358979323846;

// One palette for the whole set, with components from 0 to 1 as cairo expects. Changing a colour
// here alters buttons, boards, flags and doors together, since most painters derive their shades
// from these through lighter, darker and mix.
const RGB GOLD{1.0, 0.82, 0.3}, GOLD_DARK{0.62, 0.4, 0.08}, WOOD{0.55, 0.34, 0.17}, WOOD_DARK{0.3, 0.17, 0.07};
const RGB PARCHMENT{0.96, 0.88, 0.68}, STONE{0.5, 0.52, 0.56}, NIGHT{0.08, 0.1, 0.22};
const RGB LEAF{0.22, 0.52, 0.2}, RED{0.78, 0.16, 0.12}, GREEN{0.2, 0.62, 0.25}, BLUE{0.2, 0.4, 0.8};

// Only sets the source; the caller still has to fill, stroke or paint. Rows outside y0 to y1 take
// the nearer end colour, because cairo pads gradients by default. The coordinates are those of the
// transformation in force at the time of the call.
void vertical(cairo_t* cr, double y0, double y1, RGB top, RGB bottom) {
    cairo_pattern_t* g = cairo_pattern_create_linear(0, y0, 0, y1);
    cairo_pattern_add_color_stop_rgb(g, 0, top.r, top.g, top.b);
    cairo_pattern_add_color_stop_rgb(g, 1, bottom.r, bottom.g, bottom.b);
    cairo_set_source(cr, g);
    // The context holds its own reference to the pattern, so dropping this one here does not take
    // the gradient away from the coming fill.
    cairo_pattern_destroy(g);
}

// Sets a source that looks like a ball lit from the upper left: the bright end is a small circle
// moved up and left by 0.3 r. For the title's sun at (900, 170) with r = 60 it is centred on (882,
// 152) with radius 6. Beyond r the outer colour continues, so a shape larger than the circle is
// still covered.
void radial(cairo_t* cr, double cx, double cy, double r, RGB inner, RGB outer) {
    cairo_pattern_t* g = cairo_pattern_create_radial(cx - r * 0.3, cy - r * 0.3, r * 0.1, cx, cy, r);
    cairo_pattern_add_color_stop_rgb(g, 0, inner.r, inner.g, inner.b);
    cairo_pattern_add_color_stop_rgb(g, 1, outer.r, outer.g, outer.b);
    cairo_set_source(cr, g);
    cairo_pattern_destroy(g);
}

// A board with a bevelled rim: wood, stone or parchment.
void board(cairo_t* cr, double x, double y, double w, double h, double r, RGB face, RGB rim, double rimWidth) {
    // The rim is a full board in the rim colour, of which the smaller face then leaves a border
    // visible. The face must therefore come second, and w and h must exceed twice rimWidth.
    roundRect(cr, x, y, w, h, r);
    setRGB(cr, rim);
    cairo_fill(cr);
    // The inner corner radius shrinks by the rim width to keep the border even round the corners,
    // as 24 - 12 = 12 for the parchment. The floor of 2 keeps it positive when the rim is as wide
    // as the outer radius or wider.
    roundRect(cr, x + rimWidth, y + rimWidth, w - 2 * rimWidth, h - 2 * rimWidth, std::max(2.0, r - rimWidth));
    vertical(cr, y, y + h, lighter(face, 0.15), darker(face, 0.12));
    cairo_fill(cr);
    // cairo_fill has consumed the path, so the face outline is built again for the highlight. The
    // 2-wide line is centred on the join and covers one unit of the rim and one of the face.
    roundRect(cr, x + rimWidth, y + rimWidth, w - 2 * rimWidth, h - 2 * rimWidth, std::max(2.0, r - rimWidth));
    setRGB(cr, lighter(rim, 0.35), 0.6);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
}

// Wood grain lines across a board.
void grain(cairo_t* cr, double x, double y, double w, double h, uint64_t seed) {
    Rng rng(seed);
    cairo_set_line_width(cr, 1.5);
    // Lines start 8 below the top, stop 6 above the bottom and lie 9 to 16 apart. A board 14 high
    // or less gets none.
    for (double gy = y + 8; gy < y + h - 6; gy += rng.range(9, 16)) {
        setRGB(cr, WOOD_DARK, 0.25);
        cairo_move_to(cr, x + 6, gy);
        // Both ends stay at gy and the two control points move by at most 3, so a line bows by no
        // more than 2.25. With at least 9 between neighbours, two grain lines cannot cross.
        cairo_curve_to(cr, x + w * 0.3, gy + rng.range(-3, 3), x + w * 0.7, gy + rng.range(-3, 3), x + w - 6, gy);
        cairo_stroke(cr);
    }
}

// A round button: a coloured disc with a gold rim; `pressed` is darker and sunk.
void roundButton(cairo_t* cr, double size, RGB face, bool pressed) {
    // The radius leaves room for the shadow, which is drawn 2 lower. At size 100, r is 48 and the
    // shadow ends at 50 + 2 + 48 = 100, exactly the picture's lower edge. The size passed must
    // match the picture the button is drawn in.
    const double c = size / 2, r = size / 2 - 2;
    cairo_arc(cr, c, c + 2, r, 0, 2 * PI);
    setRGB(cr, {0, 0, 0}, 0.35);
    cairo_fill(cr);
    cairo_arc(cr, c, c, r, 0, 2 * PI);
    radial(cr, c, c, r, GOLD, GOLD_DARK);
    cairo_fill(cr);
    RGB f = pressed ? darker(face, 0.3) : face;
    // The face covers 0.8 of the radius and leaves the gold disc visible as a rim. When pressed
    // only the face moves, by one pixel; rim and shadow stay, so the two states line up when
    // swapped.
    cairo_arc(cr, c, c + (pressed ? 1 : 0), r * 0.8, 0, 2 * PI);
    radial(cr, c, c, r * 0.8, lighter(f, 0.45), darker(f, 0.25));
    cairo_fill(cr);
}

// A cross or a tick in white with a dark edge.
void mark(cairo_t* cr, double c, double s, bool tick) {
    // Strokes the same shape twice, wide and dark, then narrower and white. For s = 26 the widths
    // are 6.76 and 4.16, which leaves a dark edge of 1.3 on either side. The path is rebuilt in
    // each pass because cairo_stroke clears it. The one coordinate c serves as both x and y, so
    // the picture has to be square.
    for (int pass = 0; pass < 2; ++pass) {
        setRGB(cr, pass ? RGB{1, 1, 1} : RGB{0.15, 0.05, 0.02});
        cairo_set_line_width(cr, pass ? s * 0.16 : s * 0.26);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        if (tick) {
            cairo_move_to(cr, c - s * 0.4, c);
            cairo_line_to(cr, c - s * 0.1, c + s * 0.3);
            cairo_line_to(cr, c + s * 0.42, c - s * 0.32);
        } else {
            cairo_move_to(cr, c - s * 0.3, c - s * 0.3);
            cairo_line_to(cr, c + s * 0.3, c + s * 0.3);
            cairo_move_to(cr, c + s * 0.3, c - s * 0.3);
            cairo_line_to(cr, c - s * 0.3, c + s * 0.3);
        }
        cairo_stroke(cr);
    }
}

void star(cairo_t* cr, double cx, double cy, double r, RGB fill, RGB edge) {
    // With y pointing down, the angle -PI / 2 is straight up, so the star stands on two points.
    starPath(cr, cx, cy, r, r * 0.45, 5, -PI / 2);
    radial(cr, cx, cy, r, lighter(fill, 0.5), fill);
    cairo_fill_preserve(cr);
    setRGB(cr, edge);
    cairo_set_line_width(cr, std::max(1.5, r * 0.12));
    // Round joins keep the outline within half a line width of the tips; the default mitre joins
    // would lengthen the points and could push them over the edge of the small star pictures.
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
}

// A wooden sign with a word on it; with `top` the board fills only the
// picture's rows below it and the rows above stay clear.
Picture woodSign(int w, int h, const std::string& word, bool pressed, RGB face = WOOD, int top = 0) {
    return draw(w, h, [&](cairo_t* cr) {
        // All vertical measures come from the board's height bh, not the picture's h. The start
        // sign, 140 high with top = 70, gets a board and lettering sized for 70 rows.
        const double bh = h - top;
        RGB f = pressed ? darker(face, 0.25) : face;
        // Pressing moves the board down by 3 at an unchanged height of bh - 7. It ends 5 rows
        // above the picture's lower edge when normal and 2 above when pressed, so it is not cut
        // off. The word moves by the same 3 to stay centred on it.
        board(cr, 2, top + (pressed ? 5 : 2), w - 4, bh - 7, bh * 0.25, f, WOOD_DARK, 5);
        // The seed depends on the size alone, so the normal and the pressed sign get the same
        // grain and the wood does not change pattern on a tap. A 200 x 90 sign uses 200 * 31 + 90
        // = 6290.
        grain(cr, 8, top + 8, w - 16, bh - 16, uint64_t(w * 31 + h));
        double size = fitFontSize(cr, word, bh * 0.5, w * 0.8);
        outlinedText(cr, word, w / 2.0, top + bh / 2.0 + (pressed ? 3 : 0), size, {1, 0.97, 0.8}, GOLD, WOOD_DARK, 5);
    });
}

void mountain(cairo_t* cr, double x, double base, double width, double height, RGB colour) {
    cairo_move_to(cr, x - width / 2, base);
    cairo_line_to(cr, x, base - height);
    cairo_line_to(cr, x + width / 2, base);
    cairo_close_path(cr);
    setRGB(cr, colour);
    cairo_fill(cr);
    // The snow cap's lower corners lie on the slopes: at 0.76 of the height the mountain's half
    // width is 0.5 * (1 - 0.76) = 0.12 of its width. Changing one of the two numbers alone would
    // make the snow overhang or leave a strip of rock. The two inner points give the cap its
    // ragged edge.
    cairo_move_to(cr, x - width * 0.12, base - height * 0.76);
    cairo_line_to(cr, x, base - height);
    cairo_line_to(cr, x + width * 0.12, base - height * 0.76);
    cairo_line_to(cr, x + width * 0.04, base - height * 0.8);
    cairo_line_to(cr, x - width * 0.04, base - height * 0.72);
    cairo_close_path(cr);
    setRGB(cr, {0.95, 0.97, 1});
    cairo_fill(cr);
}

// A round-topped tree seen from the side.
void bush(cairo_t* cr, double x, double base, double s, RGB leaf) {
    setRGB(cr, WOOD_DARK);
    cairo_rectangle(cr, x - s * 0.08, base - s * 0.5, s * 0.16, s * 0.5);
    cairo_fill(cr);
    for (int i = 0; i < 3; ++i) {
        // The middle ball sits 0.18 s higher than its neighbours. The crown reaches 0.52 s to each
        // side of the stem and 1.18 s above the base, figures that matter when bushes are placed
        // near an edge or a road.
        cairo_arc(cr, x + (i - 1) * s * 0.22, base - s * (0.7 + (i == 1 ? 0.18 : 0)), s * 0.3, 0, 2 * PI);
        // The gradient is centred on the crown and not on the single ball, so the three balls are
        // shaded as one mass.
        radial(cr, x, base - s * 0.8, s * 0.6, lighter(leaf, 0.3), darker(leaf, 0.2));
        cairo_fill(cr);
    }
}

// A keep with towers and flags, as a silhouette or in stone.
void castle(cairo_t* cr, double x, double base, double s, RGB wall, RGB roof) {
    auto tower = [&](double cx, double w, double h) {
        setRGB(cr, wall);
        cairo_rectangle(cr, cx - w / 2, base - h, w, h);
        cairo_fill(cr);
        cairo_move_to(cr, cx - w * 0.65, base - h);
        cairo_line_to(cr, cx, base - h - w * 1.1);
        cairo_line_to(cr, cx + w * 0.65, base - h);
        cairo_close_path(cr);
        setRGB(cr, roof);
        cairo_fill(cr);
        setRGB(cr, darker(wall, 0.5));
        cairo_rectangle(cr, cx - w * 0.12, base - h * 0.75, w * 0.24, h * 0.2);
        cairo_fill(cr);
        setRGB(cr, RED);
        cairo_move_to(cr, cx, base - h - w * 1.1);
        cairo_line_to(cr, cx, base - h - w * 1.6);
        cairo_line_to(cr, cx + w * 0.45, base - h - w * 1.45);
        cairo_line_to(cr, cx, base - h - w * 1.3);
        cairo_fill(cr);
    };
    setRGB(cr, wall);
    cairo_rectangle(cr, x - s * 0.9, base - s * 0.6, s * 1.8, s * 0.6);
    cairo_fill(cr);
    // The seven battlements collect in one path and are filled together in the wall colour that is
    // still set. The last runs from 0.72 s to 0.86 s right of the centre, just inside the wall's
    // end at 0.9 s.
    for (int i = 0; i < 7; ++i) cairo_rectangle(cr, x - s * 0.9 + i * s * 0.27, base - s * 0.7, s * 0.14, s * 0.1);
    cairo_fill(cr);
    setRGB(cr, darker(wall, 0.55));
    cairo_arc(cr, x, base - s * 0.22, s * 0.16, PI, 2 * PI);
    cairo_rectangle(cr, x - s * 0.16, base - s * 0.22, s * 0.32, s * 0.22);
    cairo_fill(cr);
    tower(x - s * 0.95, s * 0.34, s * 1.0);
    tower(x + s * 0.95, s * 0.34, s * 1.0);
    tower(x, s * 0.42, s * 1.35);
}

// The campaign's crest: a shield with crossed swords, in a gold ring.
void crest(cairo_t* cr, double cx, double cy, double r) {
    cairo_arc(cr, cx, cy, r, 0, 2 * PI);
    radial(cr, cx, cy, r, GOLD, GOLD_DARK);
    cairo_fill(cr);
    cairo_arc(cr, cx, cy, r * 0.86, 0, 2 * PI);
    radial(cr, cx, cy, r * 0.86, lighter(BLUE, 0.2), darker(BLUE, 0.45));
    cairo_fill(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    // Each turn draws one sword, and side mirrors it left to right. The blade ends, round cap
    // included, reach about 0.83 r from the centre, which keeps them within the blue disc of 0.86
    // r. The short stroke across the lower end is the guard.
    for (int side = -1; side <= 1; side += 2) {
        setRGB(cr, {0.85, 0.88, 0.92});
        cairo_set_line_width(cr, r * 0.1);
        cairo_move_to(cr, cx - side * r * 0.55, cy + r * 0.55);
        cairo_line_to(cr, cx + side * r * 0.5, cy - r * 0.5);
        cairo_stroke(cr);
        setRGB(cr, GOLD_DARK);
        cairo_set_line_width(cr, r * 0.12);
        cairo_move_to(cr, cx - side * r * 0.62, cy + r * 0.35);
        cairo_line_to(cr, cx - side * r * 0.35, cy + r * 0.62);
        cairo_stroke(cr);
    }
    // The shield comes after the swords so that it hides where they cross. Its path is kept after
    // the fill and reused for the gold outline.
    cairo_move_to(cr, cx - r * 0.36, cy - r * 0.4);
    cairo_line_to(cr, cx + r * 0.36, cy - r * 0.4);
    cairo_curve_to(cr, cx + r * 0.36, cy + r * 0.1, cx + r * 0.2, cy + r * 0.38, cx, cy + r * 0.52);
    cairo_curve_to(cr, cx - r * 0.2, cy + r * 0.38, cx - r * 0.36, cy + r * 0.1, cx - r * 0.36, cy - r * 0.4);
    radial(cr, cx, cy, r * 0.5, lighter(RED, 0.3), darker(RED, 0.3));
    cairo_fill_preserve(cr);
    setRGB(cr, GOLD);
    cairo_set_line_width(cr, r * 0.06);
    cairo_stroke(cr);
    star(cr, cx, cy - r * 0.02, r * 0.2, GOLD, GOLD_DARK);
}

// Round spots scattered over a rectangle: stars in the sky, patches of grass, stains.
void speckle(cairo_t* cr, Rng& rng, int count, double x0, double y0, double x1, double y1, double rMin, double rMax,
             RGB colour, double alphaMin, double alphaMax) {
    for (int i = 0; i < count; ++i) {
        cairo_arc(cr, rng.range(x0, x1), rng.range(y0, y1), rng.range(rMin, rMax), 0, 2 * PI);
        setRGB(cr, colour, rng.range(alphaMin, alphaMax));
        cairo_fill(cr);
    }
}

// The pixels of columns [x0, x0 + w) of a picture.
Picture columns(const Picture& pic, int x0, int w) {
    Picture out(w, pic.h);
    for (int y = 0; y < pic.h; ++y)
        for (int x = 0; x < w; ++x) out.px[size_t(y) * size_t(w) + size_t(x)] = pic.px[size_t(y) * size_t(pic.w) + size_t(x0 + x)];
    return out;
}

// ---------------------------------------------------------------- title

Picture titleBackground() {
    return draw(1136, 640, [](cairo_t* cr) {
        // The sky gradient ends at row 420, near the horizon. The paint fills the whole picture
        // with it, and the grass then covers the lower part.
        vertical(cr, 0, 420, {0.32, 0.55, 0.88}, {0.98, 0.8, 0.55});
        cairo_paint(cr);
        cairo_arc(cr, 900, 170, 60, 0, 2 * PI);
        radial(cr, 900, 170, 60, {1, 1, 0.85}, {1, 0.85, 0.45});
        cairo_fill(cr);
        for (int i = 0; i < 7; ++i) mountain(cr, 80 + i * 170, 430, 380, 190 + (i % 3) * 45, mix(STONE, BLUE, 0.3));
        castle(cr, 568, 430, 120, {0.55, 0.55, 0.6}, {0.35, 0.22, 0.45});
        vertical(cr, 400, 640, {0.35, 0.66, 0.28}, {0.14, 0.36, 0.12});
        cairo_move_to(cr, 0, 440);
        // Halfway along, this edge passes through about (554, 430), so the castle with its base at
        // 430 stands on the hill line.
        cairo_curve_to(cr, 300, 400, 800, 460, 1136, 420);
        cairo_line_to(cr, 1136, 640);
        cairo_line_to(cr, 0, 640);
        cairo_fill(cr);
        // The road to the keep.
        cairo_move_to(cr, 480, 640);
        cairo_curve_to(cr, 520, 560, 600, 500, 560, 440);
        cairo_line_to(cr, 580, 440);
        cairo_curve_to(cr, 640, 500, 640, 560, 700, 640);
        setRGB(cr, {0.8, 0.68, 0.45});
        cairo_fill(cr);
        Rng rng(7);
        for (int i = 0; i < 26; ++i) {
            double x = rng.range(0, 1136);
            // The road is 480 to 700 wide at the lower edge and a bush of size 80 spreads about 42
            // from its stem, hence a gap wider than the road itself. A try that falls in the gap
            // is dropped, not repeated, so 26 is the upper limit of bushes.
            if (x > 430 && x < 740) continue;
            bush(cr, x, rng.range(470, 640), rng.range(40, 80), mix(LEAF, {0.1, 0.3, 0.1}, rng.uniform()));
        }
    });
}

Picture logoPicture() {
    // The title in the top part; under it the plaque that the start sign's
    // board tucks behind once tapped (rows 165 to 228), above the rows where
    // it waits (from 235 down).
    return draw(760, 280, [](cairo_t* cr) {
        // The plaque goes in first, and the ribbon and crest are painted later over the rows above
        // it. The crest ends at row 80 + 70 = 150, which leaves 8 rows between it and the plaque
        // at 158.
        board(cr, 232, 158, 296, 74, 14, WOOD_DARK, GOLD_DARK, 5);
        grain(cr, 240, 164, 280, 62, 5);
        outlinedText(cr, "TOWER DEFENCE", 380, 197, fitFontSize(cr, "TOWER DEFENCE", 28, 250), {1, 0.97, 0.8}, GOLD,
                     WOOD_DARK, 4);
        cairo_move_to(cr, 40, 60);
        // The ribbon's upper edge rises from 60 at the ends to 30 in the middle, the row where its
        // gradient starts. The lower edge rises from 140 to 116 in the same way.
        cairo_curve_to(cr, 250, 20, 510, 20, 720, 60);
        cairo_line_to(cr, 700, 140);
        cairo_curve_to(cr, 500, 108, 260, 108, 60, 140);
        cairo_close_path(cr);
        vertical(cr, 30, 140, lighter(RED, 0.1), darker(RED, 0.35));
        cairo_fill_preserve(cr);
        setRGB(cr, GOLD_DARK);
        cairo_set_line_width(cr, 6);
        cairo_stroke(cr);
        crest(cr, 380, 80, 70);
        outlinedText(cr, "GUARDIANS", 200, 86, 40, {1, 0.97, 0.8}, GOLD, WOOD_DARK, 6);
        outlinedText(cr, "OF VEXO", 565, 86, 40, {1, 0.97, 0.8}, GOLD, WOOD_DARK, 6);
    });
}

Picture loadingScreen() {
    return draw(1136, 640, [](cairo_t* cr) {
        vertical(cr, 0, 640, {0.04, 0.06, 0.16}, {0.12, 0.2, 0.14});
        cairo_paint(cr);
        Rng rng(3);
        speckle(cr, rng, 90, 0, 0, 1136, 330, 0.8, 2.2, {1, 1, 0.9}, 0.4, 1);
        castle(cr, 568, 520, 150, {0.1, 0.12, 0.2}, {0.08, 0.08, 0.15});
        // The crest spans rows 160 to 340 and covers the roof and flag of the middle tower, so it
        // has to be drawn after the castle.
        crest(cr, 568, 250, 90);
        outlinedText(cr, "Loading...", 568, 590, 40, {1, 0.97, 0.8}, GOLD, WOOD_DARK, 5);
    });
}

Picture slotPanel() {
    return draw(1076, 330, [](cairo_t* cr) {
        board(cr, 4, 4, 1068, 322, 30, WOOD, WOOD_DARK, 10);
        grain(cr, 16, 16, 1044, 298, 11);
        for (double x : {30.0, 1046.0})
            for (double y : {30.0, 300.0}) {
                cairo_arc(cr, x, y, 9, 0, 2 * PI);
                radial(cr, x, y, 9, GOLD, GOLD_DARK);
                cairo_fill(cr);
            }
    });
}

Picture slotButton(bool pressed) {
    return draw(270, 210, [&](cairo_t* cr) {
        // Only the colours differ between the two states. The outline stays the same, so the
        // button does not jump when one picture replaces the other.
        RGB face = pressed ? RGB{0.16, 0.22, 0.36} : RGB{0.22, 0.3, 0.48};
        board(cr, 3, 3, 264, 204, 22, face, pressed ? GOLD_DARK : GOLD, 7);
        cairo_set_line_width(cr, 2);
        setRGB(cr, GOLD, 0.35);
        roundRect(cr, 18, 18, 234, 174, 14);
        cairo_stroke(cr);
    });
}

// ---------------------------------------------------------------- map

// Road points of the map (picture pixels, y down); the three flags stand by it.
const double ROAD[][2] = {{-40, 560}, {120, 520}, {250, 330}, {360, 250}, {500, 130},
                          {640, 200}, {760, 300}, {900, 330}, {1060, 230}, {1300, 160}};

Picture stageMap() {
    // The map is drawn 1.1 times the size of the 1136 x 640 area: 640 * 1.1 = 704, and 1136 * 1.1
    // is just under 1250.
    return draw(1250, 704, [](cairo_t* cr) {
        vertical(cr, 0, 704, {0.5, 0.72, 0.36}, {0.32, 0.55, 0.24});
        cairo_paint(cr);
        Rng rng(21);
        // This uses numbers from the generator that later places the trees, so changing the count
        // of 60 moves the trees as well.
        speckle(cr, rng, 60, 0, 0, 1250, 704, 20, 60, {0.62, 0.78, 0.4}, 0.25, 0.25);
        // A river across the lower right.
        cairo_move_to(cr, 700, 704);
        cairo_curve_to(cr, 760, 600, 980, 560, 1250, 520);
        cairo_set_line_width(cr, 46);
        setRGB(cr, {0.25, 0.5, 0.85});
        // The river's path is kept so that the narrow light stripe follows the same course as the
        // broad blue stroke.
        cairo_stroke_preserve(cr);
        cairo_set_line_width(cr, 18);
        setRGB(cr, {0.55, 0.78, 1}, 0.6);
        cairo_stroke(cr);
        for (int i = 0; i < 4; ++i) mountain(cr, 720 + i * 110, 190, 200, 95 + (i % 2) * 25, mix(STONE, WOOD, 0.2));
        // The road: edge, then the sand.
        for (int pass = 0; pass < 2; ++pass) {
            cairo_move_to(cr, ROAD[0][0], ROAD[0][1]);
            // The odd points are bends, used twice as control points, and each curve ends halfway
            // between a bend and the next even point. For i = 1 the bend is (120, 520) and the end
            // is (185, 425). The road therefore passes near the table's points and not exactly
            // through them.
            for (size_t i = 1; i + 1 < sizeof ROAD / sizeof ROAD[0]; i += 2)
                cairo_curve_to(cr, ROAD[i][0], ROAD[i][1], ROAD[i][0], ROAD[i][1], (ROAD[i][0] + ROAD[i + 1][0]) / 2,
                               (ROAD[i][1] + ROAD[i + 1][1]) / 2);
            // The index 9 is the last of the ten points. The loop stops at the midpoint for i = 7
            // and this line adds the final stretch, so a longer table needs this index changed and
            // must keep the pairs of bend and even point.
            cairo_line_to(cr, ROAD[9][0], ROAD[9][1]);
            // The dark stroke of 42 comes first and the sand of 30 over it, which leaves 6 of edge
            // on each side.
            cairo_set_line_width(cr, pass ? 30 : 42);
            cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
            setRGB(cr, pass ? RGB{0.86, 0.74, 0.5} : RGB{0.5, 0.38, 0.2});
            cairo_stroke(cr);
        }
        for (int i = 0; i < 70; ++i) {
            // The largest tree has s = 46 and is about 54 high, so starting at row 120 keeps every
            // crown clear of the upper edge.
            double x = rng.range(0, 1250), y = rng.range(120, 704);
            bool nearRoad = false;
            // The distance is measured to the points of ROAD and not to the curve itself. A tree
            // is dropped within 90 of a point, and also in the lower right area where the river
            // runs, so fewer than 70 may appear.
            for (const auto& p : ROAD) nearRoad = nearRoad || std::hypot(p[0] - x, p[1] - y) < 90;
            if (nearRoad || (x > 650 && y > 520)) continue;
            bush(cr, x, y, rng.range(28, 46), mix(LEAF, {0.1, 0.35, 0.12}, rng.uniform()));
        }
        castle(cr, 1130, 250, 60, {0.62, 0.6, 0.6}, {0.4, 0.2, 0.5});
        // A frame like an old chart.
        cairo_rectangle(cr, 6, 6, 1238, 692);
        setRGB(cr, WOOD_DARK, 0.8);
        cairo_set_line_width(cr, 12);
        cairo_stroke(cr);
    });
}

// A banner on a pole; the cloth colour tells the stage's state.
// Drawn on a 100 x 120 grid, kept small so that the arch of stars over the
// highest flag of the map stays on screen.
Picture flagPicture(RGB cloth, bool pressed, bool withStar) {
    return draw(67, 80, [&](cairo_t* cr) {
        // The coordinates below belong to the 100 x 120 grid. Two thirds of it is 66.7 x 80, and
        // the width is rounded up to 67 so that the cloth's right side is not cut.
        cairo_scale(cr, 2.0 / 3, 2.0 / 3);
        RGB c = pressed ? darker(cloth, 0.3) : cloth;
        cairo_save(cr);
        cairo_translate(cr, 30, 112);
        cairo_scale(cr, 26, 7);
        cairo_arc(cr, 0, 0, 1, 0, 2 * PI);
        // A unit circle in a stretched space gives the oval shadow, 26 by 7 around the pole's
        // foot. The path survives the restore, and the later drawing needs the normal scale back.
        cairo_restore(cr);
        setRGB(cr, {0, 0, 0}, 0.3);
        cairo_fill(cr);
        setRGB(cr, WOOD_DARK);
        cairo_rectangle(cr, 24, 8, 9, 104);
        cairo_fill(cr);
        cairo_arc(cr, 28.5, 8, 7, 0, 2 * PI);
        radial(cr, 28.5, 8, 7, GOLD, GOLD_DARK);
        cairo_fill(cr);
        cairo_move_to(cr, 33, 16);
        cairo_curve_to(cr, 60, 8, 74, 26, 96, 18);
        cairo_line_to(cr, 88, 44);
        cairo_line_to(cr, 96, 70);
        cairo_curve_to(cr, 74, 78, 60, 62, 33, 70);
        cairo_close_path(cr);
        vertical(cr, 10, 76, lighter(c, 0.25), darker(c, 0.25));
        cairo_fill_preserve(cr);
        setRGB(cr, darker(c, 0.5));
        cairo_set_line_width(cr, 2.5);
        cairo_stroke(cr);
        // A star marks the passed and failed flags, which differ in cloth colour; the plain flag
        // gets a white slash instead.
        if (withStar) star(cr, 60, 43, 15, GOLD, GOLD_DARK);
        else {
            cairo_set_line_width(cr, 5);
            setRGB(cr, {1, 1, 1}, 0.9);
            cairo_move_to(cr, 48, 54);
            cairo_line_to(cr, 72, 30);
            cairo_stroke(cr);
        }
    });
}

Picture starCountPanel() {
    return draw(360, 110, [](cairo_t* cr) {
        board(cr, 4, 8, 352, 94, 40, {0.2, 0.14, 0.1}, GOLD_DARK, 6);
        star(cr, 62, 55, 40, GOLD, GOLD_DARK);
    });
}

Picture mapButton(bool tech, bool pressed) {
    return draw(160, 160, [&](cairo_t* cr) {
        roundButton(cr, 160, tech ? RGB{0.45, 0.25, 0.65} : RGB{0.7, 0.3, 0.15}, pressed);
        if (tech) {
            // A small tower with an arrow rising over it.
            setRGB(cr, {0.92, 0.9, 0.86});
            cairo_rectangle(cr, 58, 70, 34, 46);
            cairo_fill(cr);
            // The three battlements cover x 56 to 94 and overhang the 58 to 92 wall by 2 on each
            // side. They gather in one path for the fill that follows.
            for (int i = 0; i < 3; ++i) cairo_rectangle(cr, 56 + i * 14, 60, 10, 12);
            cairo_fill(cr);
            setRGB(cr, GOLD);
            cairo_move_to(cr, 110, 44);
            cairo_line_to(cr, 126, 66);
            cairo_line_to(cr, 116, 66);
            cairo_line_to(cr, 116, 96);
            cairo_line_to(cr, 104, 96);
            cairo_line_to(cr, 104, 66);
            cairo_line_to(cr, 94, 66);
            cairo_close_path(cr);
            cairo_fill(cr);
        } else {
            // A house: back to the title.
            setRGB(cr, {0.98, 0.95, 0.88});
            cairo_move_to(cr, 80, 42);
            cairo_line_to(cr, 122, 80);
            cairo_line_to(cr, 110, 80);
            cairo_line_to(cr, 110, 116);
            cairo_line_to(cr, 50, 116);
            cairo_line_to(cr, 50, 80);
            cairo_line_to(cr, 38, 80);
            cairo_close_path(cr);
            cairo_fill(cr);
            setRGB(cr, darker(RED, 0.3));
            cairo_rectangle(cr, 72, 90, 16, 26);
            cairo_fill(cr);
        }
    });
}

// ---------------------------------------------------------------- tech screen

Picture techBackground() {
    return draw(1136, 640, [](cairo_t* cr) {
        vertical(cr, 0, 640, {0.2, 0.17, 0.26}, {0.08, 0.07, 0.12});
        cairo_paint(cr);
        // Stone blocks of a hall.
        cairo_set_line_width(cr, 2);
        for (int row = 0; row < 14; ++row)
            for (int col = -1; col < 14; ++col) {
                double x = col * 90 + (row % 2) * 45, y = row * 48;
                roundRect(cr, x + 2, y + 2, 86, 44, 6);
                setRGB(cr, {0.35, 0.32, 0.42}, 0.25);
                cairo_stroke(cr);
            }
        for (double x : {60.0, 1076.0}) {
            cairo_arc(cr, x, 90, 26, 0, 2 * PI);
            radial(cr, x, 90, 26, {1, 0.9, 0.5}, {0.9, 0.4, 0.1});
            cairo_fill(cr);
        }
    });
}

Picture parchment(int w, int h) {
    return draw(w, h, [&](cairo_t* cr) {
        board(cr, 6, 6, w - 12, h - 12, 24, PARCHMENT, WOOD, 12);
        // The seed comes from the size, so parchments of different dimensions can have different
        // stains; 700 x 500 uses 1200.
        Rng rng(uint64_t(w + h));
        speckle(cr, rng, 40, 30, 30, w - 30, h - 30, 10, 40, {0.85, 0.72, 0.45}, 0.12, 0.12);
    });
}

Picture ring() {
    return draw(300, 300, [](cairo_t* cr) {
        cairo_arc(cr, 150, 150, 138, 0, 2 * PI);
        setRGB(cr, NIGHT, 0.55);
        cairo_fill(cr);
        cairo_arc(cr, 150, 150, 138, 0, 2 * PI);
        // The dark gold stroke of 12 lies under the bright one of 5, which leaves 3.5 of dark edge
        // inside and outside. The ring reaches 138 + 6 = 144 from the centre and fits the half
        // width of 150.
        cairo_set_line_width(cr, 12);
        setRGB(cr, GOLD_DARK);
        cairo_stroke(cr);
        cairo_arc(cr, 150, 150, 138, 0, 2 * PI);
        cairo_set_line_width(cr, 5);
        setRGB(cr, GOLD);
        cairo_stroke(cr);
    });
}

// The three tower kinds as the tech screen shows them.
Picture towerKind(int kind) {
    return draw(140, 140, [&](cairo_t* cr) {
        // Kind 1 is wood and kind 2 violet; any other value falls through to stone here and to the
        // cannon below, which is how kind 3 gets its look.
        RGB wall = kind == 1 ? WOOD : kind == 2 ? RGB{0.55, 0.4, 0.75} : STONE;
        setRGB(cr, {0, 0, 0}, 0.3);
        cairo_save(cr);
        cairo_translate(cr, 70, 128);
        cairo_scale(cr, 44, 9);
        cairo_arc(cr, 0, 0, 1, 0, 2 * PI);
        cairo_restore(cr);
        cairo_fill(cr);
        cairo_move_to(cr, 38, 128);
        cairo_line_to(cr, 46, 58);
        cairo_line_to(cr, 94, 58);
        cairo_line_to(cr, 102, 128);
        cairo_close_path(cr);
        vertical(cr, 58, 128, lighter(wall, 0.2), darker(wall, 0.3));
        cairo_fill(cr);
        // The battlements occupy rows 46 to 60 and the wall starts at 58, so the overlap of 2 rows
        // prevents a gap between them.
        for (int i = 0; i < 4; ++i) cairo_rectangle(cr, 40 + i * 16, 46, 12, 14);
        setRGB(cr, darker(wall, 0.1));
        cairo_fill(cr);
        setRGB(cr, darker(wall, 0.6));
        cairo_rectangle(cr, 62, 96, 16, 32);
        cairo_fill(cr);
        if (kind == 1) {  // a drawn bow
            cairo_set_line_width(cr, 5);
            setRGB(cr, WOOD_DARK);
            cairo_arc(cr, 70, 40, 26, PI * 1.1, PI * 1.9);
            cairo_stroke(cr);
            cairo_set_line_width(cr, 2);
            setRGB(cr, {0.95, 0.95, 0.9});
            // The string's ends are about 26 from the bow's centre (70, 40), so they lie on the
            // arc. The string is pulled back to that centre, where the arrow starts.
            cairo_move_to(cr, 47, 28);
            cairo_line_to(cr, 70, 40);
            cairo_line_to(cr, 93, 28);
            cairo_stroke(cr);
            cairo_move_to(cr, 70, 40);
            cairo_line_to(cr, 70, 6);
            cairo_stroke(cr);
        } else if (kind == 2) {  // a glowing orb
            cairo_arc(cr, 70, 28, 20, 0, 2 * PI);
            radial(cr, 70, 28, 20, {0.95, 0.85, 1}, {0.55, 0.2, 0.9});
            cairo_fill(cr);
        } else {  // a cannon barrel
            cairo_save(cr);
            cairo_translate(cr, 70, 34);
            // With y down a negative angle turns anticlockwise, so the barrel points up to the
            // right by about 29 degrees. The restore below is needed to draw the ball at its base
            // in plain picture coordinates.
            cairo_rotate(cr, -0.5);
            roundRect(cr, -10, -12, 50, 24, 8);
            setRGB(cr, {0.2, 0.2, 0.24});
            cairo_fill(cr);
            cairo_restore(cr);
            cairo_arc(cr, 62, 38, 15, 0, 2 * PI);
            setRGB(cr, {0.3, 0.3, 0.34});
            cairo_fill(cr);
        }
    });
}

// The tech buttons: grey at the default level, gold once upgraded.
Picture techButton(int tech, bool upgraded) {
    return draw(100, 100, [&](cairo_t* cr) {
        roundButton(cr, 100, upgraded ? RGB{0.9, 0.6, 0.1} : RGB{0.45, 0.47, 0.52}, false);
        RGB ink = upgraded ? RGB{1, 0.98, 0.88} : RGB{0.82, 0.84, 0.86};
        // This colour stays set for the strokes and fills of whichever symbol follows.
        setRGB(cr, ink);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        if (tech == 0) {  // force: a sword
            cairo_set_line_width(cr, 8);
            cairo_move_to(cr, 34, 66);
            cairo_line_to(cr, 68, 32);
            cairo_stroke(cr);
            cairo_set_line_width(cr, 6);
            cairo_move_to(cr, 28, 52);
            cairo_line_to(cr, 48, 72);
            cairo_stroke(cr);
        } else if (tech == 1) {  // speed: three swift lines and an arrow head
            cairo_set_line_width(cr, 6);
            for (int i = 0; i < 3; ++i) {
                cairo_move_to(cr, 26 + i * 4, 36 + i * 14);
                // The lines end at x = 62, two pixels inside the arrow head that begins at 60, so
                // they join without a gap.
                cairo_line_to(cr, 62, 36 + i * 14);
            }
            cairo_stroke(cr);
            cairo_move_to(cr, 60, 30);
            cairo_line_to(cr, 78, 50);
            cairo_line_to(cr, 60, 70);
            cairo_close_path(cr);
            cairo_fill(cr);
        } else {  // max level: two chevrons up
            cairo_set_line_width(cr, 8);
            for (int i = 0; i < 2; ++i) {
                cairo_move_to(cr, 30, 58 + i * 16 - 10);
                cairo_line_to(cr, 50, 38 + i * 16 - 10);
                cairo_line_to(cr, 70, 58 + i * 16 - 10);
            }
            cairo_stroke(cr);
        }
    });
}

Picture tipBubble() {
    return draw(300, 150, [](cairo_t* cr) {
        roundRect(cr, 10, 10, 280, 110, 30);
        cairo_move_to(cr, 40, 115);
        cairo_line_to(cr, 20, 146);
        cairo_line_to(cr, 80, 115);
        vertical(cr, 10, 146, {0.76, 0.55, 0.32}, {0.5, 0.32, 0.16});
        cairo_fill_preserve(cr);
        setRGB(cr, WOOD_DARK);
        cairo_set_line_width(cr, 5);
        cairo_stroke(cr);
    });
}

Picture selectionGlow() {
    return draw(130, 130, [](cairo_t* cr) {
        // The glow is a band and not a disc: it is clear up to radius 40, strongest at 40 + 0.45 *
        // 24 = 50.8 and clear again from 64. Painting the whole picture is harmless, as the padded
        // colours inside and outside have zero opacity.
        cairo_pattern_t* g = cairo_pattern_create_radial(65, 65, 40, 65, 65, 64);
        cairo_pattern_add_color_stop_rgba(g, 0, 1, 0.95, 0.5, 0);
        cairo_pattern_add_color_stop_rgba(g, 0.45, 1, 0.9, 0.35, 0.95);
        cairo_pattern_add_color_stop_rgba(g, 1, 1, 0.7, 0.1, 0);
        cairo_set_source(cr, g);
        cairo_paint(cr);
        cairo_pattern_destroy(g);
    });
}

Picture boundFrame() {
    return draw(320, 90, [](cairo_t* cr) { board(cr, 3, 3, 314, 84, 40, {0.22, 0.16, 0.12}, GOLD_DARK, 6); });
}

// ---------------------------------------------------------------- doors

Picture door(bool left) {
    // A leaf is 568 wide, half of 1136, so two of them side by side close the whole area.
    return draw(568, 640, [&](cairo_t* cr) {
        vertical(cr, 0, 640, {0.5, 0.32, 0.16}, {0.34, 0.2, 0.09});
        cairo_paint(cr);
        for (int i = 0; i < 6; ++i) {
            cairo_rectangle(cr, i * 95.0, 0, 3, 640);
            setRGB(cr, WOOD_DARK, 0.7);
            cairo_fill(cr);
        }
        // Each leaf has its own seed, so the grain of the two doors does not repeat. The bands
        // below use the same heights on both leaves and meet in the middle when the doors are
        // shut.
        grain(cr, 0, 0, 568, 640, left ? 5 : 6);
        // Iron bands with rivets.
        for (double y : {90.0, 550.0}) {
            cairo_rectangle(cr, 0, y - 18, 568, 36);
            vertical(cr, y - 18, y + 18, {0.5, 0.5, 0.55}, {0.22, 0.22, 0.26});
            cairo_fill(cr);
            for (double x = 30; x < 568; x += 70) {
                cairo_arc(cr, x, y, 6, 0, 2 * PI);
                setRGB(cr, {0.7, 0.7, 0.75});
                cairo_fill(cr);
            }
        }
        // The meeting edge.
        double edge = left ? 560 : 0;
        cairo_rectangle(cr, edge, 0, 8, 640);
        setRGB(cr, GOLD_DARK);
        cairo_fill(cr);
        // A ring handle near the middle.
        double hx = left ? 500 : 68;
        cairo_arc(cr, hx, 420, 22, 0, 2 * PI);
        cairo_set_line_width(cr, 7);
        setRGB(cr, {0.25, 0.25, 0.28});
        cairo_stroke(cr);
    });
}

Picture doorLogo() {
    return draw(220, 220, [](cairo_t* cr) { crest(cr, 110, 110, 104); });
}

Picture doorCaption() {
    return draw(340, 64, [](cairo_t* cr) {
        roundRect(cr, 4, 4, 332, 56, 20);
        setRGB(cr, {0.15, 0.08, 0.04}, 0.8);
        cairo_fill(cr);
        outlinedText(cr, "LOADING", 170, 32, 36, {1, 0.97, 0.8}, GOLD, WOOD_DARK, 5);
    });
}

// ---------------------------------------------------------------- sounds

std::vector<float> silence(double seconds) { return std::vector<float>(size_t(seconds * kSoundRate), 0.f); }

// Heavy doors: a rumble and a thud (closing), or a creak and a bright chord (opening).
std::vector<float> doorSound(bool open) {
    std::vector<float> s = silence(0.8);
    Rng rng(open ? 41 : 42);
    if (open) {
        addTone(s, 0, 0.5, 180, 120, 0.4, 0.02, 0.25, kSquareish);
        addNoise(s, 0, 0.5, 0.3, 0.2, 900, rng);
    } else {
        addNoise(s, 0.0, 0.25, 0.4, 0.08, 1500, rng);
        for (int n : {67, 71, 74}) addTone(s, 0.05, 0.6, noteHz(n), noteHz(n), 0.3, 0.01, 0.25, kBell);
    }
    // Several layers overlap and their levels add up, so the level is set once at the end, after
    // the last layer is in.
    normalise(s, 0.8);
    return s;
}

std::vector<float> chime(std::initializer_list<int> notes, double step, double ring) {
    // The notes start one step apart and overlap while they ring. Four notes with step 0.12 and
    // ring 0.6 need 4 * 0.12 + 0.6 = 1.08 seconds; the last starts at 0.36 and ends at 0.96, so no
    // note is cut.
    std::vector<float> s = silence(step * double(notes.size()) + ring);
    double t = 0;
    for (int n : notes) {
        addTone(s, t, ring, noteHz(n), noteHz(n), 0.5, 0.005, ring / 3, kBell);
        t += step;
    }
    normalise(s, 0.8);
    return s;
}

std::vector<float> hammering() {
    std::vector<float> s = silence(0.9);
    Rng rng(44);
    // Three blows at 0, 0.25 and 0.5 seconds, each a short tone with a burst of noise on top. The
    // generator carries on from blow to blow, so the noise is not restarted from the seed each
    // time.
    for (int i = 0; i < 3; ++i) {
        addTone(s, i * 0.25, 0.15, 420, 380, 0.5, 0.001, 0.04, kSquareish);
        addNoise(s, i * 0.25, 0.08, 0.5, 0.02, 4000, rng);
    }
    normalise(s, 0.8);
    return s;
}

// A looping tune: chords and an arpeggio over a bass.
std::vector<float> tune(const int roots[8], double bpm, bool minor, uint64_t seed) {
    const double beat = 60.0 / bpm;
    std::vector<float> s = silence(8 * 4 * beat);
    Rng rng(seed);
    for (int bar = 0; bar < 8; ++bar) {
        const double t0 = bar * 4 * beat;
        const int root = roots[bar], third = minor ? 3 : 4;
        for (int n : {0, third, 7}) addTone(s, t0, 4 * beat, noteHz(root + n), noteHz(root + n), 0.12, 0.08, 1.8, kSoft, true);
        // The bass strikes on each beat, 24 semitones or two octaves under the bar's root, and is
        // held for 0.9 of a beat so that the strokes stay separate.
        for (int q = 0; q < 4; ++q)
            addTone(s, t0 + q * beat, beat * 0.9, noteHz(root - 24), noteHz(root - 24), 0.35, 0.01, 0.3, kSquareish, true);
        const int arp[4] = {0, 7, 12, third + 12};
        for (int e = 0; e < 8; ++e) {
            // The random shift of at most one step varies the pattern, and the remainder keeps the
            // index within the four notes: for e = 7 with a shift of 1, 8 % 4 gives the root
            // again.
            const int note = root + arp[(e + rng.irange(0, 1)) % 4];
            // The last note of a bar starts at beat 3.5 and lasts 0.6, so in the eighth bar it
            // runs 0.1 beat past the end of the buffer. The calls in this tune pass true as the
            // final argument, which the one-shot sounds leave at its default.
            addTone(s, t0 + e * beat / 2, beat * 0.6, noteHz(note), noteHz(note), 0.16, 0.005, 0.2, kBell, true);
        }
    }
    normalise(s, 0.7);
    return s;
}

bool writeSounds(const std::string& out) {
    const std::string w = out + "/wav/";
    static const int THEME[8] = {57, 53, 55, 52, 57, 53, 50, 52};
    static const int MAP[8] = {60, 55, 57, 53, 60, 55, 53, 55};
    bool ok = writeWav(w + "GUITransitionClose.wav", doorSound(false), kSoundRate);
    // The &= operator evaluates its right side even when ok is already false, so one failed file
    // does not stop the others from being written. The result is true only if every write
    // succeeded; the picture writers below work the same way.
    ok &= writeWav(w + "GUITransitionOpen.wav", doorSound(true), kSoundRate);
    ok &= writeWav(w + "Sound_WinStars.wav", chime({72, 76, 79, 84}, 0.12, 0.6), kSoundRate);
    ok &= writeWav(w + "Sound_TowerUpgrade.wav", chime({67, 72, 76}, 0.08, 0.5), kSoundRate);
    ok &= writeWav(w + "inapp_star.wav", chime({84, 79}, 0.09, 0.4), kSoundRate);
    ok &= writeWav(w + "Sound_TowerBuilding.wav", hammering(), kSoundRate);
    ok &= writeWav(w + "savage_music_theme.wav", tune(THEME, 92, true, 1), kSoundRate);
    ok &= writeWav(w + "Map_Theme_1.wav", tune(MAP, 108, false, 2), kSoundRate);
    return ok;
}

// ---------------------------------------------------------------- files

bool writeTitleAndSlots(const std::string& out) {
    const std::string p = out + "/png/";
    bool ok = writePng(p + "loading.png", loadingScreen());
    ok &= writePng(p + "mainmenu_bg.png", titleBackground());
    ok &= writePng(p + "logo.png", logoPicture());
    // The start button slides out from behind the logo and, once tapped, halfway
    // back: its board fills the lower half of the picture only, so that the
    // logo's plaque hides it tucked away and leaves it whole while it waits.
    ok &= writePng(p + "start_botton_normal.png", woodSign(260, 140, "START", false, WOOD, 70));
    ok &= writePng(p + "start_botton_seleted.png", woodSign(260, 140, "START", true, WOOD, 70));
    ok &= writePng(p + "mainmenu_saveslot_bg.png", slotPanel());
    ok &= writePng(p + "SaveSlot_normal.png", slotButton(false));
    ok &= writePng(p + "SaveSlot_seleted.png", slotButton(true));
    for (int pressed = 0; pressed < 2; ++pressed)
        ok &= writePng(p + (pressed ? "delete_botton_seleted.png" : "delete_botton_normal.png"), draw(56, 56, [&](cairo_t* cr) {
                           // The size repeats the picture's 56, and the mark's centre 28 is half
                           // of it. The three must change together, as for the other round buttons
                           // here.
                           roundButton(cr, 56, RED, pressed != 0);
                           mark(cr, 28, 26, false);
                       }));
    ok &= writePng(p + "button_confirm.png", draw(72, 72, [](cairo_t* cr) {
                       roundButton(cr, 72, GREEN, false);
                       mark(cr, 36, 34, true);
                   }));
    ok &= writePng(p + "button_cancel.png", draw(72, 72, [](cairo_t* cr) {
                       roundButton(cr, 72, RED, false);
                       mark(cr, 36, 32, false);
                   }));
    ok &= writePng(p + "close_saveslot.png", draw(80, 80, [](cairo_t* cr) {
                       roundButton(cr, 80, WOOD, false);
                       mark(cr, 40, 36, false);
                   }));
    ok &= writePng(p + "star_count.png", draw(56, 56, [](cairo_t* cr) { star(cr, 28, 29, 25, GOLD, GOLD_DARK); }));
    return ok;
}

bool writeMapPictures(const std::string& out) {
    const std::string p = out + "/png/";
    bool ok = writePng(p + "mainmap.png", stageMap());
    ok &= writePng(p + "start_count.png", starCountPanel());
    ok &= writePng(p + "back_to_menu_normal.png", mapButton(false, false));
    ok &= writePng(p + "back_to_menu_seleted.png", mapButton(false, true));
    ok &= writePng(p + "t_normal.png", mapButton(true, false));
    ok &= writePng(p + "t_seleted.png", mapButton(true, true));
    ok &= writePng(p + "flag.png", flagPicture(BLUE, false, false));
    ok &= writePng(p + "flag_seleted.png", flagPicture(BLUE, true, false));
    ok &= writePng(p + "pass_flag_normal.png", flagPicture(GOLD_DARK, false, true));
    ok &= writePng(p + "pass_flag_selected.png", flagPicture(GOLD_DARK, true, true));
    ok &= writePng(p + "fail_flag_normal.png", flagPicture(RED, false, true));
    ok &= writePng(p + "fail_flag_seleted.png", flagPicture(RED, true, true));
    ok &= writePng(p + "missed_star.png", draw(36, 36, [](cairo_t* cr) {
                       // The grey star has the same centre and radius as the gold one below, so
                       // one can replace the other without a shift. The centre is one pixel low
                       // because a star reaches r above its centre but only about 0.81 r below it.
                       star(cr, 18, 19, 16, {0.45, 0.45, 0.48}, {0.2, 0.2, 0.22});
                   }));
    ok &= writePng(p + "gained_star.png", draw(36, 36, [](cairo_t* cr) { star(cr, 18, 19, 16, GOLD, GOLD_DARK); }));
    return ok;
}

bool writeTechPictures(const std::string& out) {
    const std::string p = out + "/png/";
    bool ok = writePng(p + "tech_layer_bg.png", techBackground());
    ok &= writePng(p + "introduce.png", parchment(700, 500));
    // Under the white introduction text: a dark banner.
    ok &= writePng(p + "notice.png", draw(900, 600, [](cairo_t* cr) {
                       board(cr, 8, 8, 884, 584, 60, {0.3, 0.18, 0.1}, GOLD_DARK, 26);
                   }));
    ok &= writePng(p + "star_count_bound.png", boundFrame());
    ok &= writePng(p + "slected.png", selectionGlow());
    ok &= writePng(p + "circle.png", ring());
    ok &= writePng(p + "pao_brown.png", tipBubble());
    for (int kind = 1; kind <= 3; ++kind) ok &= writePng(p + fmt("kind%d.png", kind), towerKind(kind));
    const char* names[3][2] = {{"unUpForce", "forceUp"}, {"unUpScope", "scopeUp"}, {"unUpSpeed", "speedUp"}};
    for (int tech = 0; tech < 3; ++tech)
        for (int up = 0; up < 2; ++up) ok &= writePng(p + names[tech][up] + ".png", techButton(tech, up != 0));
    for (int pressed = 0; pressed < 2; ++pressed) {
        ok &= writePng(p + (pressed ? "up_sel.png" : "up_nor.png"), woodSign(200, 90, "UP", pressed != 0, GREEN));
        ok &= writePng(p + (pressed ? "reset_sel.png" : "reset_nor.png"), woodSign(200, 90, "RESET", pressed != 0, RED));
        ok &= writePng(p + (pressed ? "done_sel.png" : "done_nor.png"), woodSign(200, 90, "DONE", pressed != 0));
    }
    // A button that cannot be pressed now: grey, with a padlock.
    Picture locked = woodSign(200, 90, "", false, {0.45, 0.45, 0.45});
    drawOnto(locked, [](cairo_t* cr) {
        cairo_arc(cr, 100, 38, 13, PI, 2 * PI);
        cairo_set_line_width(cr, 6);
        setRGB(cr, {0.85, 0.85, 0.85});
        cairo_stroke(cr);
        // The body starts at row 38, the centre of the half circle above, and spans x 80 to 120.
        // It therefore covers both ends of the shackle, at 87 and 113.
        roundRect(cr, 80, 38, 40, 30, 5);
        setRGB(cr, {0.85, 0.85, 0.85});
        cairo_fill(cr);
        cairo_arc(cr, 100, 51, 5, 0, 2 * PI);
        setRGB(cr, {0.3, 0.3, 0.3});
        cairo_fill(cr);
    });
    ok &= writePng(p + "touch_false.png", locked);
    return ok;
}

bool writeDoors(const std::string& out) {
    const std::string p = out + "/png/";
    bool ok = writePng(p + "transition_left.png", door(true));
    ok &= writePng(p + "transition_right.png", door(false));
    // Each picture is drawn once and then cut, so the two halves match at the seam when the doors
    // meet.
    const Picture logo = doorLogo(), caption = doorCaption();
    ok &= writePng(p + "logo_left.png", columns(logo, 0, logo.w / 2));
    // Taking the remainder, not w / 2 again, keeps the last column if the width is ever odd. The
    // logo now splits into 110 and 110, the caption into 170 and 170.
    ok &= writePng(p + "logo_right.png", columns(logo, logo.w / 2, logo.w - logo.w / 2));
    ok &= writePng(p + "load_left.png", columns(caption, 0, caption.w / 2));
    ok &= writePng(p + "load_right.png", columns(caption, caption.w / 2, caption.w - caption.w / 2));
    return ok;
}

}  // namespace

void addCampaignScreenJobs(const std::string& out, std::vector<Job>& jobs) {
    // The folders are made at once, while the jobs are only queued, so they exist before a job
    // tries to write into them.
    for (const char* sub : {"png", "wav", "fonts"}) makeDirs(out + "/" + sub);
    // The path is captured by value because the job runs later, when the caller's string may be
    // gone. No job reads another's output here, so their order in the list does not matter.
    jobs.push_back({"campaign title and slots", [out]() { return writeTitleAndSlots(out); }});
    jobs.push_back({"campaign stage map", [out]() { return writeMapPictures(out); }});
    jobs.push_back({"campaign tech screen", [out]() { return writeTechPictures(out); }});
    jobs.push_back({"campaign doors", [out]() { return writeDoors(out); }});
    jobs.push_back({"campaign sounds", [out]() { return writeSounds(out); }});
    jobs.push_back({"campaign fonts", [out]() {
                        // The copy is made only if writeFont succeeds, since && stops at the first
                        // failure; the job reports success when both steps did.
                        return writeFont(out, "Number_1") && copyFile(VEXO_TTF_FONT_BOLD, out + "/fonts/Comic_Book.ttf");
                    }});
}

}  // namespace assetgen
