// Campaign art of the battle: the three stage maps with the roads the monster
// paths follow, the monster sheets (walking up, sideways, down and dying), the
// HP bar and the battle's own sounds.
#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

#include "Campaign.h"
#include "Common.h"
#include "Sheet.h"
#include "Sounds.h"

namespace assetgen {

namespace {

// Draws the battle's art and sounds and queues them as jobs. For a stage, stageLook gives colours,
// routes and build places, and mapPicture paints them in layers from one seeded random stream. For
// monsters, the KINDS table names each kind's shape and frame numbers; addKind draws a few poses
// and maps many frame names onto them, and writeMonsterSheet packs the poses and writes the
// texture with its plist. The figure routines share one layout, 60 units high and scaled to the
// kind's height. Nothing is drawn until a queued job runs; only the output folders are made at
// once.
constexpr double PI = 3.14159265358979323846;

// ---------------------------------------------------------------- maps

// The maps are 1300 x 880 pixels, y up in the path tables. The battle lifts
// every path point by 65 units after scaling to the 1249.6 x 704 scroll
// content, which is 65 / 0.8 pixels of the picture.
constexpr int MAP_W = 1300, MAP_H = 880;
// Works out as 81.25 picture pixels. A path point at y 511 therefore lands at 880 - (511 + 81.25)
// = 287.75 from the top of the picture.
constexpr double PATH_LIFT_PX = 65.0 / (1.1 * 640.0 / MAP_H);
// The two scales differ, about 0.961 across and 0.8 down, because the map is not stretched evenly
// into the scroll content. Each axis must be divided by its own factor.
constexpr double CONTENT_X = 1.1 * 1136.0 / MAP_W, CONTENT_Y = 1.1 * 640.0 / MAP_H;

// One type serves three coordinate systems: path pixels with y up, scroll-content units with y up,
// and picture pixels with y down. The compiler can't tell them apart, so convert a point exactly
// once, through onPicture or placeOnPicture.
struct Pt {
    double x, y;
};
using Route = std::vector<Pt>;

// stageLook fills this by position, so a new or moved field shifts the meaning of its brace lists.
// The accent tints the foliage when jungle is set and the rocks when it is not.
struct MapLook {
    RGB ground, groundDark, road, roadEdge, accent;
    bool jungle;
    std::vector<Route> routes;
    std::vector<Pt> places;  // build places in scroll-content units
};

// Picture coordinates (y down) of a path point.
Pt onPicture(Pt p) { return {p.x, MAP_H - (p.y + PATH_LIFT_PX)}; }
// Build places get no path lift. Stage 1's first place, (471.2, 394) in content units, becomes
// about (490.2, 387.5) on the picture.
Pt placeOnPicture(Pt content) { return {content.x / CONTENT_X, MAP_H - content.y / CONTENT_Y}; }

// The road runs on past the path's last point, out of the picture, where the
// monsters leave.
void strokeRoute(cairo_t* cr, const Route& r) {
    // This only appends to the current cairo path; the caller sets colour and width and strokes
    // it. Since cairo_stroke clears the path, each layer of a road has to call this again. An
    // empty route adds nothing.
    for (size_t i = 0; i < r.size(); ++i) {
        Pt p = onPicture(r[i]);
        if (i == 0) cairo_move_to(cr, p.x, p.y);
        else cairo_line_to(cr, p.x, p.y);
    }
    // Extends the last segment by 200 pixels in its own direction. Stage 1 ends at y -30, which
    // the lift puts at 828.75 on an 880 pixel high picture, so without the extension the road
    // would stop short of the lower edge; with it the line reaches 1028.75. The length test avoids
    // dividing by zero when the last two points coincide.
    if (r.size() >= 2) {
        Pt a = onPicture(r[r.size() - 2]), b = onPicture(r.back());
        double dx = b.x - a.x, dy = b.y - a.y, len = std::sqrt(dx * dx + dy * dy);
        if (len > 0) cairo_line_to(cr, b.x + dx / len * 200, b.y + dy / len * 200);
    }
}

// The point given is near the top of the trunk, not its foot: the trunk runs from 6 units above it
// to 16 below. Three crowns with radii 18, 14 and 10 are stacked upwards from it, the later,
// smaller ones overlapping the lower.
void tree(cairo_t* cr, double x, double y, double s, RGB leaf) {
    setRGB(cr, {0.36, 0.24, 0.12});
    cairo_rectangle(cr, x - 4 * s, y - 6 * s, 8 * s, 22 * s);
    cairo_fill(cr);
    for (int i = 0; i < 3; ++i) {
        const double r = (18 - i * 4) * s;
        // The inner circle of the gradient is moved up and left by a third of the radius, which
        // puts the light on that side of each crown. Cairo keeps its own reference to a pattern
        // set as source, so destroying it after the fill releases only ours.
        cairo_pattern_t* g = cairo_pattern_create_radial(x - r / 3, y - 10 * s - i * 10 * s - r / 3, 1, x,
                                                         y - 10 * s - i * 10 * s, r);
        cairo_pattern_add_color_stop_rgb(g, 0, lighter(leaf, 0.3).r, lighter(leaf, 0.3).g, lighter(leaf, 0.3).b);
        cairo_pattern_add_color_stop_rgb(g, 1, darker(leaf, 0.35).r, darker(leaf, 0.35).g, darker(leaf, 0.35).b);
        cairo_set_source(cr, g);
        cairo_arc(cr, x, y - 10 * s - i * 10 * s, r, 0, 2 * PI);
        cairo_fill(cr);
        cairo_pattern_destroy(g);
    }
}

// Here the given point is the foot, unlike in tree. The trunk and both arms are collected as three
// open lines and stroked together in the dark tone; the arms are never stroked again, so only the
// trunk gets the lighter colour.
void cactus(cairo_t* cr, double x, double y, double s) {
    RGB c{0.30, 0.55, 0.28};
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    setRGB(cr, darker(c, 0.3));
    cairo_set_line_width(cr, 11 * s);
    cairo_move_to(cr, x, y);
    cairo_line_to(cr, x, y - 40 * s);
    cairo_move_to(cr, x, y - 18 * s);
    cairo_line_to(cr, x - 12 * s, y - 18 * s);
    cairo_line_to(cr, x - 12 * s, y - 30 * s);
    cairo_move_to(cr, x, y - 24 * s);
    cairo_line_to(cr, x + 11 * s, y - 24 * s);
    cairo_line_to(cr, x + 11 * s, y - 34 * s);
    cairo_stroke(cr);
    setRGB(cr, c);
    // A narrower stroke, 7 against 11 units and one pixel to the left, leaves a dark edge that is
    // thicker on the right and reads as shade.
    cairo_set_line_width(cr, 7 * s);
    cairo_move_to(cr, x - 1, y);
    cairo_line_to(cr, x - 1, y - 40 * s);
    cairo_stroke(cr);
}

// Draws a circle under a vertical scale of 0.65, so the gradient is flattened along with the
// outline. At scale 1 the rock is 36 pixels wide and about 23 high, centred on the given point.
void rock(cairo_t* cr, double x, double y, double s, RGB c) {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, 1.0, 0.65);
    cairo_pattern_t* g = cairo_pattern_create_radial(-6 * s, -8 * s, 2, 0, 0, 20 * s);
    RGB hi = lighter(c, 0.35), lo = darker(c, 0.35);
    cairo_pattern_add_color_stop_rgb(g, 0, hi.r, hi.g, hi.b);
    cairo_pattern_add_color_stop_rgb(g, 1, lo.r, lo.g, lo.b);
    cairo_set_source(cr, g);
    cairo_arc(cr, 0, 0, 18 * s, 0, 2 * PI);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    cairo_restore(cr);
}

// Tells whether a picture point lies closer than margin to a route's centre line, or within 60
// pixels of a build place. The second test ignores margin, so even a tiny margin still reports
// true around the places. The bounds are strict: a point exactly at the margin is not near.
bool nearRoad(const MapLook& look, double x, double y, double margin) {
    for (const Route& r : look.routes) {
        for (size_t i = 0; i + 1 < r.size(); ++i) {
            Pt a = onPicture(r[i]), b = onPicture(r[i + 1]);
            double dx = b.x - a.x, dy = b.y - a.y, len2 = dx * dx + dy * dy;
            // Projects the point onto the segment and clamps to its ends. For a segment from (0,0)
            // to (10,0) and the point (14,3), the raw value 1.4 becomes 1, the nearest point is
            // the end, and the distance is 5. A segment of zero length uses its start point.
            double t = len2 > 0 ? std::max(0.0, std::min(1.0, ((x - a.x) * dx + (y - a.y) * dy) / len2)) : 0;
            double px = a.x + t * dx - x, py = a.y + t * dy - y;
            if (px * px + py * py < margin * margin) return true;
        }
    }
    for (const Pt& p : look.places) {
        Pt q = placeOnPicture(p);
        if ((q.x - x) * (q.x - x) + (q.y - y) * (q.y - y) < 60 * 60) return true;
    }
    return false;
}

Picture mapPicture(const MapLook& look, uint64_t seed) {
    return draw(MAP_W, MAP_H, [&](cairo_t* cr) {
        // Every random choice below draws from this one generator, so adding, removing or
        // reordering a draw changes all that is painted after it. Coordinates are drawn in
        // separate declarators, which fixes their order; as arguments of one call their order
        // would be unspecified.
        Rng rng(seed);
        cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, 0, MAP_H);
        RGB top = lighter(look.ground, 0.1), bottom = darker(look.ground, 0.12);
        cairo_pattern_add_color_stop_rgb(g, 0, top.r, top.g, top.b);
        cairo_pattern_add_color_stop_rgb(g, 1, bottom.r, bottom.g, bottom.b);
        cairo_set_source(cr, g);
        cairo_paint(cr);
        cairo_pattern_destroy(g);
        // Patches of lighter and darker ground.
        for (int i = 0; i < 140; ++i) {
            double x = rng.range(0, MAP_W), y = rng.range(0, MAP_H), r = rng.range(30, 110);
            // The colour is set before cairo_save because cairo_restore also brings back the
            // earlier source. The arc survives the restore, as the path isn't part of the saved
            // state, so the squashed ellipse is still there to fill.
            setRGB(cr, rng.uniform() < 0.5 ? look.groundDark : lighter(look.ground, 0.2), 0.18);
            cairo_save(cr);
            cairo_translate(cr, x, y);
            cairo_scale(cr, 1.0, rng.range(0.4, 0.8));
            cairo_arc(cr, 0, 0, r, 0, 2 * PI);
            cairo_restore(cr);
            cairo_fill(cr);
        }
        // The roads: a dark rim, the worn track, ruts.
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        // Round caps and joins keep the wide strokes smooth at sharp bends and at the ends. This
        // setting stays on the context and is also used by the ruts and by the lines of the
        // scenery.
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        // The rims of all the routes go down before any track. Drawn route by route, a later
        // road's dark rim would cut across an earlier road where they meet, as they do on stages 2
        // and 3. The widths 78 and 64 leave a rim of 7 pixels on each side.
        for (const Route& r : look.routes) {
            setRGB(cr, look.roadEdge);
            cairo_set_line_width(cr, 78);
            strokeRoute(cr, r);
            cairo_stroke(cr);
        }
        for (const Route& r : look.routes) {
            setRGB(cr, look.road);
            cairo_set_line_width(cr, 64);
            strokeRoute(cr, r);
            cairo_stroke(cr);
            setRGB(cr, lighter(look.road, 0.18), 0.7);
            cairo_set_line_width(cr, 30);
            strokeRoute(cr, r);
            cairo_stroke(cr);
        }
        for (const Route& r : look.routes) {
            // Each rut is the whole route moved by a fixed offset, (4.2, 14) or its opposite, not
            // a true parallel line. On level stretches the ruts lie 14 pixels off the centre, on
            // upright ones only about 4.
            for (double off : {-14.0, 14.0}) {
                setRGB(cr, darker(look.road, 0.18), 0.5);
                cairo_set_line_width(cr, 3);
                cairo_save(cr);
                cairo_translate(cr, off * 0.3, off);
                strokeRoute(cr, r);
                cairo_restore(cr);
                cairo_stroke(cr);
            }
        }
        // Pebbles along the tracks.
        for (int i = 0; i < 900; ++i) {
            double x = rng.range(0, MAP_W), y = rng.range(0, MAP_H);
            // The first test keeps points within 30 pixels of a centre line or 60 of a build
            // place; the second drops those almost on the centre line and all those around a build
            // place. What remains is a band along the roads with the building ground left clear.
            // Most of the 900 tries may be rejected, so the count is not the number of pebbles.
            if (!nearRoad(look, x, y, 30) || nearRoad(look, x, y, 0.1)) continue;
            setRGB(cr, darker(look.road, rng.range(0.1, 0.4)), 0.6);
            cairo_arc(cr, x, y, rng.range(1.5, 3.5), 0, 2 * PI);
            cairo_fill(cr);
        }
        // Cleared ground under the build places.
        for (const Pt& p : look.places) {
            Pt q = placeOnPicture(p);
            cairo_save(cr);
            cairo_translate(cr, q.x, q.y);
            cairo_scale(cr, 1.0, 0.6);
            setRGB(cr, darker(look.ground, 0.25), 0.35);
            cairo_arc(cr, 0, 0, 56, 0, 2 * PI);
            cairo_restore(cr);
            cairo_fill(cr);
        }
        // Scenery away from the roads, drawn top to bottom so nearer things overlap.
        std::vector<Pt> spots;
        // Both limits matter: 95 caps the scenery, and 420 tries ends the loop when the roads and
        // places leave too little room. The margin of 62 exceeds the rim's half width of 39,
        // keeping each spot's centre 23 pixels or more off the road's edge.
        for (int i = 0; i < 420 && spots.size() < 95; ++i) {
            double x = rng.range(10, MAP_W - 10), y = rng.range(20, MAP_H - 5);
            if (!nearRoad(look, x, y, 62)) spots.push_back({x, y});
        }
        // The spots must be complete and sorted before the first is drawn. Ordering by growing y
        // means that an object lower in the picture, which looks nearer, covers the one behind it.
        std::sort(spots.begin(), spots.end(), [](const Pt& a, const Pt& b) { return a.y < b.y; });
        for (const Pt& p : spots) {
            // One draw picks the object and another its size. Jungle maps get trees in about 70
            // percent of the spots and rocks in the rest; the desert gets about 35 percent cacti,
            // 45 percent rocks and 20 percent small trees.
            const double pick = rng.uniform(), s = rng.range(0.8, 1.5);
            if (look.jungle) {
                if (pick < 0.7) tree(cr, p.x, p.y, s, mix(look.accent, {0.15, 0.45, 0.15}, rng.uniform()));
                else rock(cr, p.x, p.y, s, {0.45, 0.45, 0.42});
            } else {
                if (pick < 0.35) cactus(cr, p.x, p.y, s);
                else if (pick < 0.8) rock(cr, p.x, p.y, s, look.accent);
                else tree(cr, p.x, p.y, s * 0.8, {0.35, 0.55, 0.2});
            }
        }
        // A soft dark rim draws the eye to the middle.
        cairo_pattern_t* v = cairo_pattern_create_radial(MAP_W / 2.0, MAP_H / 2.0, MAP_H * 0.45, MAP_W / 2.0,
                                                         MAP_H / 2.0, MAP_W * 0.75);
        // Inside a radius of 396 pixels the picture is untouched. The gradient ends at 975, beyond
        // the corners, which lie about 785 from the centre, so the darkest corner gets an alpha of
        // about 0.24 rather than the full 0.35.
        cairo_pattern_add_color_stop_rgba(v, 0, 0, 0, 0, 0);
        cairo_pattern_add_color_stop_rgba(v, 1, 0, 0, 0, 0.35);
        cairo_set_source(cr, v);
        cairo_paint(cr);
        cairo_pattern_destroy(v);
    });
}

// The same numbers the stages hold: paths in picture pixels, build places by rule.
struct PlaceRule {
    // A position is a fraction of the screen size plus a fixed offset, for each axis, with y
    // counted upwards.
    double fw, dw, fh, dh;
};
// The fractions refer to 1136 x 640, not to the scroll content that is 1.1 times larger. {0.45,
// -40, 0.6, 10} gives (0.45 * 1136 - 40, 0.6 * 640 + 10) = (471.2, 394). placeOnPicture does the
// step to picture pixels later.
std::vector<Pt> places(const std::vector<PlaceRule>& rules) {
    std::vector<Pt> out;
    for (const PlaceRule& r : rules) out.push_back({r.fw * 1136 + r.dw, r.fh * 640 + r.dh});
    return out;
}

// Stages 1 and 2 have their own branches, and any other number gets the third map. The brace list
// sets the colours and the jungle flag and leaves both lists empty; routes and places are then
// filled in.
MapLook stageLook(int stage) {
    MapLook l;
    if (stage == 1) {
        l = {{0.86, 0.72, 0.45}, {0.72, 0.55, 0.32}, {0.70, 0.52, 0.30}, {0.50, 0.34, 0.18}, {0.62, 0.50, 0.38},
             false, {}, {}};
        // The order of points matters, because strokeRoute extends the road past the last one
        // only. The y values are stored without the lift, which onPicture adds; putting it into
        // the table would apply it twice.
        l.routes = {{{1300, 511}, {877, 514}, {809, 687}, {646, 686}, {616, 531}, {500, 510}, {381, 497}, {325, 431},
                     {326, 371}, {470, 328}, {659, 361}, {748, 309}, {744, 229}, {694, 190}, {548, 159}, {548, -30}}};
        l.places = places({{0.45, -40, 0.6, 10}, {0.75, -90, 0.8, 25}, {0.55, 40, 0.6, 30}, {0.55, 40, 0.45, -20},
                           {0.45, 20, 0.4, -15}, {0.6, 0, 0.2, 10}, {0.2, 0, 0.65, 0}});
    } else if (stage == 2) {
        l = {{0.38, 0.58, 0.26}, {0.25, 0.42, 0.18}, {0.55, 0.42, 0.26}, {0.34, 0.24, 0.13}, {0.20, 0.50, 0.18},
             true, {}, {}};
        // The two roads come from the top and the right and run together on the left, ending two
        // pixels apart at 429 and 427. Later points of both must stay close for them to look like
        // one road.
        l.routes = {{{834, 880}, {829, 688}, {684, 595}, {623, 589}, {504, 682}, {369, 694}, {320, 621}, {357, 546},
                     {311, 484}, {219, 399}, {193, 387}, {-30, 429}},
                    {{1300, 170}, {1048, 205}, {820, 120}, {775, 107}, {465, 214}, {419, 198}, {297, 135},
                     {248, 138}, {179, 222}, {244, 348}, {222, 398}, {-30, 427}}};
        l.places = places({{0.75, 0, 0.8, -20}, {0.4, 0, 0.8, 40}, {0.3, -20, 0.35, 30}, {0.9, 0, 0.2, 0},
                           {0.4, 45, 0.2, 20}, {0.1, 10, 0.45, 20}, {0.6, 0, 0.95, 0}, {0.35, -10, 0.6, -20}});
    } else {
        l = {{0.30, 0.46, 0.30}, {0.22, 0.32, 0.24}, {0.48, 0.40, 0.30}, {0.28, 0.22, 0.16}, {0.12, 0.40, 0.22},
             true, {}, {}};
        l.routes = {{{680, 880}, {603, 612}, {409, 596}, {288, 422}, {-30, 423}},
                    {{1300, 429}, {643, 422}, {620, 385}, {642, 303}, {493, 192}, {319, 238}, {194, 231}, {80, 163},
                     {-30, 167}},
                    {{1300, 170}, {917, 158}, {812, 188}, {714, 140}, {602, 139}, {532, 200}, {356, 216}, {298, 242},
                     {195, 235}, {113, 167}, {-30, 161}}};
        l.places = places({{0.65, 0, 0.7, 25}, {0.7, 0, 0.5, 0}, {0.65, -20, 0.35, 0}, {0.25, 0, 0.25, 30},
                           {0.45, 0, 0.7, 25}, {0.45, -35, 0.45, 0}, {0.45, -15, 0.95, -10}, {0.2, 0, 0.7, 10},
                           {0.15, 0, 0.5, -20}, {0.75, 0, 0.2, 0}});
    }
    return l;
}

// ---------------------------------------------------------------- monsters

enum class View { Up, Side, Down };
enum class Head { Turban, Hood, Bones, Feather, Mask, Executioner, Horns };
enum class Weapon { None, Scimitar, Daggers, Spear, Staff, Axe, Club };

// KINDS and the rider in wingRider fill this by position, so keep the field order. With shield
// set, the side and front views draw a shield in place of the weapon. bulk widens the torso and
// thickens the limbs but leaves the height of hip and shoulder alone.
struct Look {
    RGB skin, cloth, accent;
    Head head;
    Weapon weapon;
    bool shield = false;
    double bulk = 1.0;  // width of the body
};

// cairo_arc joins on to an open path with a straight line, so callers must have filled or stroked
// their own path before this call. The fill leaves the path empty again.
void fillCircle(cairo_t* cr, double x, double y, double r, RGB c, double a = 1.0) {
    setRGB(cr, c, a);
    cairo_arc(cr, x, y, r, 0, 2 * PI);
    cairo_fill(cr);
}

// Two strokes make the outline: a dark one 2.5 wider, then the colour on top, leaving 1.25 on each
// side. That edge isn't scaled with the figure, so small and large monsters have the same outline.
// The round cap stays set on the context afterwards.
void limb(cairo_t* cr, double x0, double y0, double x1, double y1, double w, RGB c) {
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    setRGB(cr, darker(c, 0.45));
    cairo_set_line_width(cr, w + 2.5);
    cairo_move_to(cr, x0, y0);
    cairo_line_to(cr, x1, y1);
    cairo_stroke(cr);
    setRGB(cr, c);
    cairo_set_line_width(cr, w);
    cairo_move_to(cr, x0, y0);
    cairo_line_to(cr, x1, y1);
    cairo_stroke(cr);
}

// Moves the origin to the hand and turns by lean, in radians, so each case is drawn upright with
// the grip at (0,0) and negative y towards the tip. A positive lean tips the weapon to the right.
// The save and restore pair keeps the move from reaching the caller's later drawing.
void weapon(cairo_t* cr, Weapon w, double hx, double hy, double s, double lean) {
    cairo_save(cr);
    cairo_translate(cr, hx, hy);
    cairo_rotate(cr, lean);
    switch (w) {
        case Weapon::Scimitar:
            setRGB(cr, {0.85, 0.87, 0.9});
            cairo_move_to(cr, 0, 0);
            cairo_curve_to(cr, 6 * s, -8 * s, 10 * s, -18 * s, 4 * s, -28 * s);
            cairo_curve_to(cr, 2 * s, -18 * s, -1 * s, -8 * s, -2 * s, 0);
            cairo_fill(cr);
            limb(cr, -3 * s, 1 * s, 3 * s, 1 * s, 2.5 * s, {0.6, 0.45, 0.1});
            break;
        case Weapon::Daggers:
            setRGB(cr, {0.8, 0.8, 0.85});
            cairo_move_to(cr, -1.5 * s, 0);
            cairo_line_to(cr, 0, -14 * s);
            cairo_line_to(cr, 1.5 * s, 0);
            cairo_fill(cr);
            break;
        case Weapon::Spear:
            limb(cr, 0, 14 * s, 0, -30 * s, 2.2 * s, {0.55, 0.38, 0.2});
            setRGB(cr, {0.75, 0.75, 0.78});
            cairo_move_to(cr, -3.5 * s, -29 * s);
            cairo_line_to(cr, 0, -40 * s);
            cairo_line_to(cr, 3.5 * s, -29 * s);
            cairo_fill(cr);
            break;
        case Weapon::Staff:
            limb(cr, 0, 16 * s, 0, -26 * s, 2.4 * s, {0.4, 0.26, 0.14});
            fillCircle(cr, 0, -29 * s, 6 * s, {0.5, 1.0, 0.6}, 0.35);
            fillCircle(cr, 0, -29 * s, 3.5 * s, {0.7, 1.0, 0.8});
            break;
        case Weapon::Axe:
            limb(cr, 0, 12 * s, 0, -30 * s, 3 * s, {0.4, 0.25, 0.12});
            setRGB(cr, {0.55, 0.55, 0.6});
            cairo_move_to(cr, 0, -30 * s);
            cairo_curve_to(cr, 14 * s, -34 * s, 18 * s, -20 * s, 14 * s, -12 * s);
            cairo_line_to(cr, 0, -18 * s);
            cairo_fill(cr);
            setRGB(cr, {0.8, 0.1, 0.1}, 0.6);
            cairo_set_line_width(cr, 2 * s);
            cairo_move_to(cr, 15 * s, -24 * s);
            cairo_line_to(cr, 14 * s, -13 * s);
            cairo_stroke(cr);
            break;
        case Weapon::Club:
            limb(cr, 0, 10 * s, 0, -14 * s, 5 * s, {0.45, 0.3, 0.15});
            fillCircle(cr, 0, -22 * s, 9 * s, {0.5, 0.33, 0.17});
            setRGB(cr, {0.9, 0.88, 0.8});
            // Six spikes stand 60 degrees apart around the club's head. Each is a triangle from
            // radius 8 out to 14 and back to 8 a little further round, and its base lies inside
            // the head's radius of 9, so no gap shows.
            for (int i = 0; i < 6; ++i) {
                double a = i * PI / 3;
                cairo_move_to(cr, std::cos(a) * 8 * s, -22 * s + std::sin(a) * 8 * s);
                cairo_line_to(cr, std::cos(a) * 14 * s, -22 * s + std::sin(a) * 14 * s);
                cairo_line_to(cr, std::cos(a + 0.3) * 8 * s, -22 * s + std::sin(a + 0.3) * 8 * s);
                cairo_fill(cr);
            }
            break;
        case Weapon::None: break;
    }
    cairo_restore(cr);
}

// Draws over a finished head with centre (x, y) and radius r; all the sizes are multiples of r, so
// the gear follows the head size that headRadius gives. Angles grow clockwise because y points
// down, so an arc from PI to 2 * PI is the upper half.
void headgear(cairo_t* cr, const Look& k, View v, double x, double y, double r) {
    switch (k.head) {
        case Head::Turban:
            setRGB(cr, {0.95, 0.93, 0.86});
            cairo_arc(cr, x, y - r * 0.3, r * 1.05, PI, 2 * PI);
            cairo_fill(cr);
            fillCircle(cr, x, y - r * 1.0, r * 0.55, {0.95, 0.93, 0.86});
            fillCircle(cr, x + (v == View::Side ? -r * 0.2 : 0), y - r * 0.6, r * 0.22, {0.8, 0.1, 0.15});
            break;
        case Head::Hood:
            setRGB(cr, darker(k.cloth, 0.2));
            cairo_arc(cr, x, y, r * 1.15, PI * 0.9, PI * 2.1);
            cairo_fill(cr);
            if (v != View::Up) {
                setRGB(cr, darker(k.cloth, 0.45));
                cairo_rectangle(cr, x - r * (v == View::Side ? 0.1 : 0.9), y + r * 0.15, r * 1.8, r * 0.55);
                cairo_fill(cr);
            }
            break;
        case Head::Bones:
            setRGB(cr, {0.95, 0.92, 0.8});
            cairo_set_line_width(cr, r * 0.3);
            cairo_arc(cr, x, y, r * 0.95, PI * 1.05, PI * 1.95);
            cairo_stroke(cr);
            fillCircle(cr, x - r * 0.9, y - r * 0.4, r * 0.25, {0.95, 0.92, 0.8});
            fillCircle(cr, x + r * 0.9, y - r * 0.4, r * 0.25, {0.95, 0.92, 0.8});
            break;
        case Head::Feather:
            for (int i = -1; i <= 1; ++i) {
                setRGB(cr, i == 0 ? RGB{0.9, 0.2, 0.15} : RGB{0.2, 0.55, 0.85});
                cairo_save(cr);
                cairo_translate(cr, x + i * r * 0.4, y - r * 0.9);
                // The feathers at -1, 0 and 1 lean by 0.35 radians each way and spread like a fan.
                // Scaling x to 0.3 turns the circle into a narrow ellipse; the restore comes
                // before the fill and the path stays.
                cairo_rotate(cr, i * 0.35);
                cairo_scale(cr, 0.3, 1.0);
                cairo_arc(cr, 0, -r * 0.8, r * 0.9, 0, 2 * PI);
                cairo_restore(cr);
                cairo_fill(cr);
            }
            break;
        case Head::Mask:
            setRGB(cr, {0.75, 0.45, 0.15});
            roundRect(cr, x - r * 1.0, y - r * 2.0, r * 2.0, r * 2.7, r * 0.4);
            cairo_fill(cr);
            // The mask's panel covers the face that figure has already drawn, so the eye holes and
            // teeth are painted anew here. From behind only the plain panel and its band appear.
            if (v != View::Up) {
                setRGB(cr, {0.1, 0.05, 0.05});
                cairo_rectangle(cr, x - r * 0.65, y - r * 0.6, r * 0.45, r * 0.35);
                cairo_rectangle(cr, x + r * 0.2, y - r * 0.6, r * 0.45, r * 0.35);
                cairo_fill(cr);
                setRGB(cr, {0.95, 0.95, 0.9});
                cairo_rectangle(cr, x - r * 0.5, y + r * 0.2, r * 1.0, r * 0.25);
                cairo_fill(cr);
            }
            setRGB(cr, {0.55, 0.2, 0.6});
            cairo_rectangle(cr, x - r * 1.0, y - r * 1.55, r * 2.0, r * 0.25);
            cairo_fill(cr);
            break;
        case Head::Executioner:
            setRGB(cr, {0.08, 0.08, 0.1});
            cairo_move_to(cr, x - r * 1.1, y + r * 0.7);
            cairo_line_to(cr, x - r * 0.9, y - r * 0.9);
            cairo_line_to(cr, x, y - r * 1.9);
            cairo_line_to(cr, x + r * 0.9, y - r * 0.9);
            cairo_line_to(cr, x + r * 1.1, y + r * 0.7);
            cairo_close_path(cr);
            cairo_fill(cr);
            if (v != View::Up) {
                // In the side view both eyes move forward by 0.45 of the radius, to the right,
                // which is the way the figures face. Without the shift the hood would look
                // straight out of the picture.
                const double ex = v == View::Side ? r * 0.45 : 0;
                fillCircle(cr, x - r * 0.38 + ex, y - r * 0.2, r * 0.18, {1.0, 0.25, 0.1});
                fillCircle(cr, x + r * 0.38 + ex, y - r * 0.2, r * 0.18, {1.0, 0.25, 0.1});
            }
            break;
        case Head::Horns:
            for (int side : {-1, 1}) {
                setRGB(cr, {0.92, 0.88, 0.75});
                cairo_move_to(cr, x + side * r * 0.6, y - r * 0.6);
                cairo_curve_to(cr, x + side * r * 1.6, y - r * 0.9, x + side * r * 1.7, y - r * 1.8,
                               x + side * r * 1.3, y - r * 2.2);
                cairo_curve_to(cr, x + side * r * 1.2, y - r * 1.5, x + side * r * 0.9, y - r * 1.2,
                               x + side * r * 0.3, y - r * 0.9);
                cairo_fill(cr);
            }
            // A gold crown.
            setRGB(cr, {0.98, 0.78, 0.15});
            cairo_move_to(cr, x - r * 0.7, y - r * 0.75);
            // Five points 0.35 r apart run from -0.7 r to 0.7 r. Even steps rise to 1.6 r and odd
            // ones dip to 1.1 r, giving three points with two notches between them.
            for (int i = 0; i <= 4; ++i) {
                cairo_line_to(cr, x - r * 0.7 + i * r * 0.35, y - r * (i % 2 ? 1.1 : 1.6));
            }
            cairo_line_to(cr, x + r * 0.7, y - r * 0.75);
            cairo_close_path(cr);
            cairo_fill(cr);
            fillCircle(cr, x, y - r * 1.05, r * 0.14, {0.9, 0.1, 0.2});
            break;
    }
}

// Bulkier figures get a larger head, so the big ones read as brutes, not giants.
double headRadius(const Look& k, double s) { return 10.5 * s * (1 + (k.bulk - 1) * 0.4); }

// A walking figure standing on (cx, ground), height h, at walk phase 0..1.
void figure(cairo_t* cr, const Look& k, View v, double phase, double cx, double ground, double h) {
    // All lengths below are written for a figure 60 units high and multiplied by s. The boss, 118
    // high, has s of about 1.97. Use s for new parts as well, or they won't grow with the monster.
    const double s = h / 60.0;
    const double swing = std::sin(phase * 2 * PI);
    // The body rises when swing is zero and the legs pass each other, and sinks at full stride, so
    // it bobs twice in a cycle. Hip and shoulder move together, which carries torso, arms and head
    // along while the feet stay on the ground.
    const double bob = std::fabs(std::cos(phase * 2 * PI)) * 1.5 * s;
    const double hip = ground - 19 * s - bob, shoulder = ground - 38 * s - bob;
    const double headR = headRadius(k, s), headY = shoulder - headR * 0.9;
    const double half = 10 * s * k.bulk;
    // Shadow.
    setRGB(cr, {0, 0, 0}, 0.25);
    cairo_save(cr);
    cairo_translate(cr, cx, ground);
    cairo_scale(cr, 1.0, 0.35);
    cairo_arc(cr, 0, 0, 14 * s * k.bulk, 0, 2 * PI);
    cairo_restore(cr);
    cairo_fill(cr);

    if (v == View::Side) {
        // Far leg and arm first.
        limb(cr, cx, hip, cx - swing * 9 * s, ground, 7 * s * k.bulk, darker(k.skin, 0.2));
        // Arms swing against the legs: the far foot goes to -swing and the far hand to +swing, and
        // the near pair does the opposite. Far limbs are darker and drawn before the torso, so the
        // body hides their upper ends.
        limb(cr, cx, shoulder + 2 * s, cx + swing * 8 * s, hip + 2 * s, 5.5 * s * k.bulk, darker(k.skin, 0.2));
        limb(cr, cx, hip, cx + swing * 9 * s, ground, 7 * s * k.bulk, k.skin);
        // Torso.
        setRGB(cr, k.cloth);
        roundRect(cr, cx - half * 0.85, shoulder, half * 1.7, hip - shoulder + 5 * s, 5 * s);
        cairo_fill(cr);
        setRGB(cr, k.accent);
        cairo_rectangle(cr, cx - half * 0.85, hip - 3 * s, half * 1.7, 3 * s);
        cairo_fill(cr);
        fillCircle(cr, cx + 1 * s, headY, headR, k.skin);
        fillCircle(cr, cx + headR * 0.55, headY - 1 * s, 2.0 * s, {0.05, 0.05, 0.05});
        headgear(cr, k, v, cx + 1 * s, headY, headR);
        const double hx = cx - swing * 8 * s + 4 * s, hy = hip - 1 * s;
        // The shield is drawn after the torso and the arm, squeezed to 0.45 of its width so that
        // it appears nearly edge on. The weapon branch lets the blade tilt with the swing.
        if (k.shield) {
            limb(cr, cx, shoulder + 2 * s, hx + 4 * s, hy - 4 * s, 4 * s, k.skin);
            cairo_save(cr);
            cairo_translate(cr, cx + 9 * s, (shoulder + hip) / 2);
            cairo_scale(cr, 0.45, 1.0);
            fillCircle(cr, 0, 0, 15 * s, {0.45, 0.28, 0.12});
            fillCircle(cr, 0, 0, 11 * s, {0.62, 0.42, 0.2});
            fillCircle(cr, 0, 0, 4 * s, {0.95, 0.92, 0.8});
            cairo_restore(cr);
        } else {
            limb(cr, cx, shoulder + 2 * s, hx, hy, 5.5 * s * k.bulk, k.skin);
            weapon(cr, k.weapon, hx, hy, s, 0.5 + swing * 0.2);
        }
        return;
    }
    // Front (down) or back (up) view: legs step in turn.
    const double lift = 3 * s;
    // Since swing is clipped at zero with opposite signs, at most one foot is off the ground. At
    // phase 0.25 the left foot is lifted by the full 3 units and the right one stands; at 0.75 it
    // is the reverse.
    limb(cr, cx - half * 0.5, hip, cx - half * 0.55, ground - std::max(0.0, swing) * lift, 7 * s * k.bulk, k.skin);
    limb(cr, cx + half * 0.5, hip, cx + half * 0.55, ground - std::max(0.0, -swing) * lift, 7 * s * k.bulk, k.skin);
    const bool back = v == View::Up;
    // Seen from behind, the weapon is in front of the body, away from the viewer, so it is drawn
    // before the torso and partly covered. The front view draws it last, on top, at the height of
    // the moving right hand.
    if (back) weapon(cr, k.weapon, cx + half + 2 * s, hip - 2 * s, s, 0.25);
    setRGB(cr, back ? darker(k.cloth, 0.15) : k.cloth);
    roundRect(cr, cx - half, shoulder, half * 2, hip - shoulder + 5 * s, 4 * s);
    cairo_fill(cr);
    setRGB(cr, k.accent);
    cairo_rectangle(cr, cx - half, hip - 3 * s, half * 2, 3 * s);
    cairo_fill(cr);
    limb(cr, cx - half, shoulder + 2 * s, cx - half - 3 * s, hip - swing * 3 * s, 5.5 * s * k.bulk, k.skin);
    limb(cr, cx + half, shoulder + 2 * s, cx + half + 3 * s, hip + swing * 3 * s, 5.5 * s * k.bulk, k.skin);
    fillCircle(cr, cx, headY, headR, back ? darker(k.skin, 0.25) : k.skin);
    if (!back) {
        fillCircle(cr, cx - headR * 0.35, headY - 1 * s, 2.0 * s, {0.05, 0.05, 0.05});
        fillCircle(cr, cx + headR * 0.35, headY - 1 * s, 2.0 * s, {0.05, 0.05, 0.05});
        setRGB(cr, darker(k.skin, 0.5));
        cairo_set_line_width(cr, 1.2 * s);
        cairo_move_to(cr, cx - 2.5 * s, headY + 4 * s);
        cairo_line_to(cr, cx + 2.5 * s, headY + 4 * s);
        cairo_stroke(cr);
    }
    headgear(cr, k, v, cx, headY, headR);
    if (!back) {
        if (k.shield) {
            fillCircle(cr, cx - 2 * s, (shoulder + hip) / 2 + 3 * s, 13 * s, {0.45, 0.28, 0.12});
            fillCircle(cr, cx - 2 * s, (shoulder + hip) / 2 + 3 * s, 10 * s, {0.62, 0.42, 0.2});
            setRGB(cr, {0.95, 0.92, 0.8});
            cairo_set_line_width(cr, 2 * s);
            cairo_move_to(cr, cx - 9 * s, (shoulder + hip) / 2 + 3 * s);
            cairo_line_to(cr, cx + 5 * s, (shoulder + hip) / 2 + 3 * s);
            cairo_stroke(cr);
        } else {
            weapon(cr, k.weapon, cx + half + 3 * s, hip + swing * 3 * s, s, 0.15);
        }
    }
}

// A big ape walking on knuckles.
void gorilla(cairo_t* cr, View v, double phase, double cx, double ground, double h) {
    // Uses the same 60 unit scale and swing as figure but a layout of its own, with hands reaching
    // the ground. In the side view the far limbs come first in a darker tone, then the body, then
    // the near limbs, with arm and leg on the same side moving in opposite directions.
    const double s = h / 60.0, swing = std::sin(phase * 2 * PI);
    const RGB fur{0.22, 0.2, 0.22}, face{0.45, 0.38, 0.36};
    setRGB(cr, {0, 0, 0}, 0.25);
    cairo_save(cr);
    cairo_translate(cr, cx, ground);
    cairo_scale(cr, 1.0, 0.3);
    cairo_arc(cr, 0, 0, 24 * s, 0, 2 * PI);
    cairo_restore(cr);
    cairo_fill(cr);
    if (v == View::Side) {
        limb(cr, cx - 8 * s, ground - 16 * s, cx - 8 * s - swing * 6 * s, ground, 7 * s, darker(fur, 0.2));
        limb(cr, cx + 10 * s, ground - 30 * s, cx + 14 * s + swing * 7 * s, ground, 8 * s, darker(fur, 0.2));
        fillCircle(cr, cx, ground - 26 * s, 17 * s, fur);
        fillCircle(cr, cx + 6 * s, ground - 34 * s, 14 * s, lighter(fur, 0.08));
        limb(cr, cx - 8 * s, ground - 16 * s, cx - 8 * s + swing * 6 * s, ground, 7 * s, fur);
        limb(cr, cx + 10 * s, ground - 30 * s, cx + 14 * s - swing * 7 * s, ground, 8 * s, fur);
        fillCircle(cr, cx + 18 * s, ground - 38 * s, 8 * s, fur);
        fillCircle(cr, cx + 21 * s, ground - 36 * s, 5 * s, face);
        fillCircle(cr, cx + 21 * s, ground - 40 * s, 1.5 * s, {0.9, 0.2, 0.1});
        return;
    }
    const bool back = v == View::Up;
    for (int side : {-1, 1}) {
        const double step = side * swing;
        limb(cr, cx + side * 9 * s, ground - 14 * s, cx + side * 10 * s, ground - std::max(0.0, step) * 3 * s, 7 * s,
             darker(fur, 0.1));
    }
    fillCircle(cr, cx, ground - 28 * s, 18 * s, fur);
    fillCircle(cr, cx, ground - 24 * s, 11 * s, back ? fur : lighter(fur, 0.2));
    // The arms use the opposite sign from the legs above, so while one foot is raised the hand
    // that lifts is on the other side, which gives a diagonal gait.
    for (int side : {-1, 1})
        limb(cr, cx + side * 16 * s, ground - 38 * s, cx + side * 22 * s, ground - std::max(0.0, -side * swing) * 3 * s,
             8 * s, fur);
    fillCircle(cr, cx, ground - 46 * s, 10 * s, fur);
    if (!back) {
        fillCircle(cr, cx, ground - 43 * s, 6.5 * s, face);
        fillCircle(cr, cx - 3.5 * s, ground - 48 * s, 1.6 * s, {0.9, 0.2, 0.1});
        fillCircle(cr, cx + 3.5 * s, ground - 48 * s, 1.6 * s, {0.9, 0.2, 0.1});
    }
}

// A striped flying insect queen.
void wasp(cairo_t* cr, View v, double phase, double cx, double ground, double h) {
    // The wings beat twice per walk cycle. The factor has to be a whole number, or the last pose
    // wouldn't lead back into the first. The body floats about 30 units up and drifts by 2, while
    // the shadow stays on the ground and so shows the height.
    const double s = h / 60.0, flap = std::sin(phase * 2 * PI * 2);
    const double y = ground - 30 * s + std::sin(phase * 2 * PI) * 2 * s;
    setRGB(cr, {0, 0, 0}, 0.2);
    cairo_save(cr);
    cairo_translate(cr, cx, ground);
    cairo_scale(cr, 1.0, 0.3);
    cairo_arc(cr, 0, 0, 12 * s, 0, 2 * PI);
    cairo_restore(cr);
    cairo_fill(cr);
    auto wing = [&](double dx, double a) {
        cairo_save(cr);
        cairo_translate(cr, cx + dx, y - 6 * s);
        cairo_rotate(cr, a);
        cairo_scale(cr, 0.45, 1.0);
        setRGB(cr, {0.85, 0.95, 1.0}, 0.65);
        cairo_arc(cr, 0, -12 * s, 12 * s, 0, 2 * PI);
        cairo_restore(cr);
        cairo_fill(cr);
    };
    const RGB yellow{0.98, 0.8, 0.1}, black{0.1, 0.08, 0.05};
    if (v == View::Side) {
        // The far wing goes down before the body and the near one after it, so the body sits
        // between them. The flap terms have opposite signs, which makes the two wings open and
        // close together.
        wing(-2 * s, -0.5 - flap * 0.5);
        // Abdomen behind, thorax, head in front.
        cairo_save(cr);
        cairo_translate(cr, cx - 10 * s, y + 4 * s);
        cairo_rotate(cr, 0.5);
        cairo_scale(cr, 1.4, 1.0);
        fillCircle(cr, 0, 0, 9 * s, yellow);
        setRGB(cr, black);
        for (int i = -1; i <= 1; ++i) cairo_rectangle(cr, i * 5 * s - 1.2 * s, -9 * s, 2.6 * s, 18 * s);
        cairo_fill(cr);
        cairo_restore(cr);
        setRGB(cr, black);
        cairo_move_to(cr, cx - 22 * s, y + 12 * s);
        cairo_line_to(cr, cx - 26 * s, y + 17 * s);
        cairo_line_to(cr, cx - 19 * s, y + 14 * s);
        cairo_fill(cr);
        fillCircle(cr, cx + 2 * s, y - 2 * s, 7 * s, darker(yellow, 0.3));
        fillCircle(cr, cx + 11 * s, y - 6 * s, 6 * s, yellow);
        fillCircle(cr, cx + 14 * s, y - 7 * s, 2.4 * s, {0.8, 0.1, 0.1});
        fillCircle(cr, cx + 9 * s, y - 13 * s, 2 * s, {0.95, 0.75, 0.1});  // crown
        wing(4 * s, 0.4 + flap * 0.5);
        return;
    }
    wing(-6 * s, -0.7 - flap * 0.4);
    wing(6 * s, 0.7 + flap * 0.4);
    cairo_save(cr);
    cairo_translate(cr, cx, y + 8 * s);
    cairo_scale(cr, 1.0, 1.3);
    fillCircle(cr, 0, 0, 9 * s, yellow);
    setRGB(cr, black);
    for (int i = -1; i <= 1; ++i) cairo_rectangle(cr, -9 * s, i * 5 * s - 1.2 * s, 18 * s, 2.6 * s);
    cairo_fill(cr);
    cairo_restore(cr);
    fillCircle(cr, cx, y - 4 * s, 7 * s, darker(yellow, 0.3));
    if (v == View::Down) {
        fillCircle(cr, cx, y - 12 * s, 6.5 * s, yellow);
        fillCircle(cr, cx - 3 * s, y - 13 * s, 2.2 * s, {0.8, 0.1, 0.1});
        fillCircle(cr, cx + 3 * s, y - 13 * s, 2.2 * s, {0.8, 0.1, 0.1});
    }
    setRGB(cr, {0.98, 0.78, 0.15});
    cairo_move_to(cr, cx - 5 * s, y - 17 * s);
    cairo_line_to(cr, cx - 3 * s, y - 22 * s);
    cairo_line_to(cr, cx, y - 18 * s);
    cairo_line_to(cr, cx + 3 * s, y - 22 * s);
    cairo_line_to(cr, cx + 5 * s, y - 17 * s);
    cairo_close_path(cr);
    cairo_fill(cr);
}

// A tribal rider on a great flapping bird.
void wingRider(cairo_t* cr, View v, double phase, double cx, double ground, double h) {
    // y grows downwards, so a flap of 1 lowers the bird by 2 units just as wingAt raises the wing
    // tips by 10: the body sinks when the wings go up. The shadow does not move.
    const double s = h / 60.0, flap = std::sin(phase * 2 * PI);
    const double y = ground - 22 * s + flap * 2 * s;
    const RGB plume{0.9, 0.45, 0.15}, belly{0.98, 0.85, 0.55};
    setRGB(cr, {0, 0, 0}, 0.2);
    cairo_save(cr);
    cairo_translate(cr, cx, ground);
    cairo_scale(cr, 1.0, 0.3);
    cairo_arc(cr, 0, 0, 20 * s, 0, 2 * PI);
    cairo_restore(cr);
    cairo_fill(cr);
    auto wingAt = [&](double side, double lift) {
        setRGB(cr, darker(plume, 0.15));
        cairo_move_to(cr, cx, y);
        cairo_curve_to(cr, cx + side * 14 * s, y - (10 + lift * 14) * s, cx + side * 30 * s, y - (6 + lift * 16) * s,
                       cx + side * 36 * s, y - lift * 10 * s);
        cairo_curve_to(cr, cx + side * 24 * s, y + 2 * s, cx + side * 12 * s, y + 4 * s, cx, y + 4 * s);
        cairo_fill(cr);
    };
    const Look rider{{0.42, 0.28, 0.18}, {0.2, 0.5, 0.3}, {0.9, 0.8, 0.2}, Head::Feather, Weapon::Spear, false, 0.9};
    if (v == View::Side) {
        wingAt(-0.4, flap);
        cairo_save(cr);
        cairo_translate(cr, cx, y);
        cairo_scale(cr, 1.5, 1.0);
        fillCircle(cr, 0, 0, 10 * s, plume);
        fillCircle(cr, 0, 3 * s, 6 * s, belly);
        cairo_restore(cr);
        fillCircle(cr, cx + 17 * s, y - 6 * s, 6 * s, plume);
        setRGB(cr, {0.95, 0.8, 0.2});
        cairo_move_to(cr, cx + 22 * s, y - 8 * s);
        cairo_line_to(cr, cx + 30 * s, y - 5 * s);
        cairo_line_to(cr, cx + 22 * s, y - 3 * s);
        cairo_fill(cr);
        fillCircle(cr, cx + 18 * s, y - 8 * s, 1.4 * s, {0, 0, 0});
        // The rider is an ordinary figure at 0.55 of the height, 31.9 of 58. Its phase is fixed at
        // 0.25, where swing is 1 and the bob is practically zero, so it holds one pose and moves
        // only with the bird.
        figure(cr, rider, View::Side, 0.25, cx - 2 * s, y - 2 * s, h * 0.55);
        wingAt(0.9, -flap);
        return;
    }
    wingAt(-1, flap);
    wingAt(1, flap);
    fillCircle(cr, cx, y, 11 * s, plume);
    fillCircle(cr, cx, y + 3 * s, 6 * s, belly);
    figure(cr, rider, v, 0.25, cx, y - 3 * s, h * 0.55);
    if (v == View::Down) {
        fillCircle(cr, cx, y + 8 * s, 5 * s, plume);
        setRGB(cr, {0.95, 0.8, 0.2});
        cairo_move_to(cr, cx - 3 * s, y + 10 * s);
        cairo_line_to(cr, cx, y + 16 * s);
        cairo_line_to(cr, cx + 3 * s, y + 10 * s);
        cairo_fill(cr);
    }
}

enum class Body { Figure, Gorilla, Wasp, WingRider };

// One row per monster. sheet is compared with the names asked for and is also the prefix of every
// frame name, so its spelling must stay. look is drawn for Body::Figure only. Sizes are design
// units, before FRAME_SCALE.
struct Kind {
    const char* sheet;
    int w, h;            // frame size
    double anchorY;      // where the feet stand, from the bottom
    double height;       // figure height in pixels
    Body body;
    Look look;
    // Four pairs of first and last frame number, both inclusive. The order in the array is fixed,
    // even where the side walk has the lowest numbers.
    int frames[8];       // up, side, down, death: first and last
    int poses;           // distinct walk pictures per direction
};

// Fills the look of kinds that have a drawing routine of their own, which doesn't read it. It must
// stand before KINDS, whose rows copy it.
const Look NO_LOOK{{0, 0, 0}, {0, 0, 0}, {0, 0, 0}, Head::Turban, Weapon::None, false, 1.0};

// Rows are filled by position. Each range should hold at least as many numbers as it has poses, as
// a shorter one would leave drawn poses without a frame name. For the first row, 84 high with an
// anchor of 0.3, the feet stand 58.8 units from the top, leaving 6.8 above a figure of 52.
const Kind KINDS[] = {
    {"desertThug", 72, 84, 0.3, 52, Body::Figure,
     {{0.85, 0.62, 0.42}, {0.78, 0.62, 0.38}, {0.55, 0.25, 0.15}, Head::Turban, Weapon::Scimitar, false, 1.0},
     {23, 44, 1, 22, 45, 66, 89, 106}, 8},
    {"desertRaider", 72, 84, 0.3, 54, Body::Figure,
     {{0.8, 0.58, 0.4}, {0.62, 0.12, 0.12}, {0.2, 0.2, 0.2}, Head::Hood, Weapon::Daggers, false, 1.15},
     {23, 44, 1, 22, 45, 66, 89, 106}, 8},
    {"desertExecutioner", 96, 104, 0.3, 70, Body::Figure,
     {{0.62, 0.36, 0.26}, {0.25, 0.2, 0.2}, {0.55, 0.45, 0.2}, Head::Executioner, Weapon::Axe, false, 1.45},
     {49, 72, 1, 24, 25, 48, 99, 118}, 8},
    {"CanibalShamanShield", 76, 84, 0.3, 52, Body::Figure,
     {{0.36, 0.55, 0.3}, {0.5, 0.36, 0.18}, {0.3, 0.65, 0.25}, Head::Bones, Weapon::None, true, 1.15},
     {23, 44, 1, 22, 45, 66, 100, 118}, 8},
    {"CanibalHunter", 72, 84, 0.3, 52, Body::Figure,
     {{0.45, 0.3, 0.2}, {0.7, 0.55, 0.25}, {0.85, 0.2, 0.15}, Head::Feather, Weapon::Spear, false, 0.95},
     {23, 44, 1, 22, 45, 66, 106, 138}, 8},
    {"CanibalShamanPriest", 76, 92, 0.3, 54, Body::Figure,
     {{0.55, 0.6, 0.72}, {0.45, 0.2, 0.55}, {0.95, 0.8, 0.2}, Head::Mask, Weapon::Staff, false, 1.1},
     {23, 44, 1, 22, 45, 66, 160, 176}, 8},
    {"CanibalWingRider", 100, 96, 0.3, 58, Body::WingRider, NO_LOOK, {15, 28, 1, 14, 29, 42, 57, 67}, 7},
    {"Gorilla", 100, 96, 0.2, 62, Body::Gorilla, NO_LOOK, {26, 49, 1, 25, 50, 72, 127, 160}, 8},
    {"wasp_queen", 80, 84, 0.3, 56, Body::Wasp, NO_LOOK, {15, 29, 1, 14, 30, 42, 43, 53}, 7},
    {"CanibalBoos", 170, 176, 0.25, 118, Body::Figure,
     {{0.78, 0.25, 0.2}, {0.35, 0.22, 0.1}, {0.98, 0.78, 0.15}, Head::Horns, Weapon::Club, false, 1.7},
     {1, 31, 1, 31, 33, 62, 251, 292}, 8},
};

void paintBody(cairo_t* cr, const Kind& k, View v, double phase, double cx, double ground) {
    switch (k.body) {
        case Body::Figure: figure(cr, k.look, v, phase, cx, ground, k.height); break;
        case Body::Gorilla: gorilla(cr, v, phase, cx, ground, k.height); break;
        case Body::Wasp: wasp(cr, v, phase, cx, ground, k.height); break;
        case Body::WingRider: wingRider(cr, v, phase, cx, ground, k.height); break;
    }
    // The std::string makes this compare the text; two char pointers would be compared by address.
    // The eyes go on after the whole figure so that no headgear covers them.
    if (std::string(k.sheet) == "CanibalBoos" && v != View::Up) {
        // The boss's glowing eyes and an aura so it stands out from the crowd.
        const double s = k.height / 60.0;
        // Repeats the head position from figure, without its bob, and relies on the same
        // headRadius. If the 38 or the 0.9 changes there, it must change here too or the eyes
        // leave the face.
        const double headY = ground - 38 * s - headRadius(k.look, s) * 0.9;
        const double dx = v == View::Side ? 4 * s : 0;
        fillCircle(cr, cx - 3 * s + dx, headY - 1 * s, 2.2 * s, {1.0, 0.85, 0.1});
        fillCircle(cr, cx + 3 * s + dx, headY - 1 * s, 2.2 * s, {1.0, 0.85, 0.1});
    }
}

// Frames are drawn larger than the kinds' design sizes so that a monster reads
// at the size the fitted battle shows it.
constexpr double FRAME_SCALE = 1.3;

Picture walkFrame(const Kind& k, View v, double phase) {
    // The size is cut down to whole pixels: 72 x 84 becomes 93 x 109, not 93.6 x 109.2. deathFrame
    // computes it the same way, so all the frames of a kind match in size. After the scale call
    // everything is in design units.
    return draw(int(k.w * FRAME_SCALE), int(k.h * FRAME_SCALE), [&](cairo_t* cr) {
        cairo_scale(cr, FRAME_SCALE, FRAME_SCALE);
        // anchorY counts from the bottom while cairo counts from the top, hence the 1 minus. For
        // the boss, 176 high with 0.25, the ground is at 132.
        const double ground = k.h * (1.0 - k.anchorY);
        // The red glow is painted first so that it lies behind the boss. It fades to nothing at
        // half the frame's width.
        if (std::string(k.sheet) == "CanibalBoos") {
            cairo_pattern_t* g = cairo_pattern_create_radial(k.w / 2.0, ground - k.height * 0.45, 5, k.w / 2.0,
                                                             ground - k.height * 0.45, k.w * 0.5);
            cairo_pattern_add_color_stop_rgba(g, 0, 0.9, 0.2, 0.1, 0.35);
            cairo_pattern_add_color_stop_rgba(g, 1, 0.9, 0.2, 0.1, 0);
            cairo_set_source(cr, g);
            cairo_paint(cr);
            cairo_pattern_destroy(g);
        }
        paintBody(cr, k, v, phase, k.w / 2.0, ground);
    });
}

// Falling over and fading, with a puff of dust at the end.
Picture deathFrame(const Kind& k, double t) {
    // t runs from 0, still standing, to 1, gone. The side view is held at phase 0.25, so the legs
    // stay still while the body falls.
    return draw(int(k.w * FRAME_SCALE), int(k.h * FRAME_SCALE), [&](cairo_t* cr) {
        cairo_scale(cr, FRAME_SCALE, FRAME_SCALE);
        const double ground = k.h * (1.0 - k.anchorY);
        // The fall is complete at t = 0.625, shortly after fading starts at 0.6. The full turn is
        // 0.9 of a right angle, 81 degrees, about the point on the ground between the feet; the
        // negative sign tips the body backwards, to the left.
        const double fall = std::min(1.0, t * 1.6);
        // The figure consists of many overlapping shapes. Drawing it into a group first lets it
        // fade as one picture; fading each shape would let the hidden ones show through. Popping
        // the group also undoes the rotation, so the dust below is placed upright.
        cairo_push_group(cr);
        cairo_translate(cr, k.w / 2.0, ground);
        cairo_rotate(cr, -fall * PI / 2 * 0.9);
        cairo_translate(cr, -k.w / 2.0, -ground);
        paintBody(cr, k, View::Side, 0.25, k.w / 2.0, ground);
        cairo_pop_group_to_source(cr);
        // With the seven poses that addKind draws, the alpha is 1 up to t = 0.5, then about 0.83,
        // 0.42 and 0. The dust also reaches zero at t = 1, so the last pose is completely
        // transparent.
        cairo_paint_with_alpha(cr, t < 0.6 ? 1.0 : std::max(0.0, 1.0 - (t - 0.6) / 0.4));
        if (t > 0.45) {
            const double a = std::max(0.0, 1.0 - t) * 1.2, r = (0.3 + t) * k.height * 0.35;
            for (int i = 0; i < 5; ++i)
                fillCircle(cr, k.w / 2.0 + (i - 2) * r * 0.45, ground - r * 0.3 - (i % 2) * r * 0.25, r * 0.4,
                           {0.85, 0.8, 0.7}, a * 0.6);
        }
    });
}

// A literal 0 and three padded digits make four: 7 gives 0007 and 138 gives 0138. A number of 1000
// or more would come out with five.
std::string frameName(const char* sheet, int n) { return fmt("%s_0%03d.png", sheet, n); }

// Keeps drawings and frame names apart so that many frames can share one drawing. The second part
// of every alias must equal the name of an entry in pictures, since writeMonsterSheet looks it up
// by that name.
struct SheetPlan {
    std::vector<Frame> pictures;  // distinct pictures under pose names
    std::vector<std::pair<std::string, std::string>> aliases;  // frame name -> pose name
};

// The frames of a direction share a few walking pictures in turn.
void addWalk(SheetPlan& plan, const Kind& k, View v, int first, int last, const char* tag) {
    // The first pose's name tells whether this direction has been drawn already. If so the
    // pictures are reused and only the aliases are added, which prevents duplicate names in the
    // sheet.
    const std::string pose0 = fmt("%s_%s_0", k.sheet, tag);
    bool have = false;
    for (const Frame& f : plan.pictures) have |= f.name == pose0;
    if (!have)
        for (int p = 0; p < k.poses; ++p)
            plan.pictures.push_back({fmt("%s_%s_%d", k.sheet, tag, p), walkFrame(k, v, double(p) / k.poses)});
    const int count = last - first + 1;
    for (int n = first; n <= last; ++n) {
        // Multiplying before the integer division spreads the poses evenly. With 22 frames and 8
        // poses, frames 1 to 3 give pose 0, frame 4 gives 24 / 22 = 1 and frame 22 gives 168 / 22
        // = 7. As n - first is less than count, the result stays below k.poses.
        const int pose = (n - first) * k.poses / count;
        plan.aliases.push_back({frameName(k.sheet, n), fmt("%s_%s_%d", k.sheet, tag, pose)});
    }
}

void addKind(SheetPlan& plan, const Kind& k) {
    // The boss's up and side frames are the same numbers: its side walk serves both.
    if (k.frames[0] != k.frames[2]) addWalk(plan, k, View::Up, k.frames[0], k.frames[1], "up");
    addWalk(plan, k, View::Side, k.frames[2], k.frames[3], "side");
    addWalk(plan, k, View::Down, k.frames[4], k.frames[5], "down");
    // Dividing by deathPoses - 1 makes t reach both 0 and 1, as a fall has a beginning and an end.
    // addWalk divides by the full number of poses instead, because phase 1 would repeat phase 0.
    const int deathPoses = 7, count = k.frames[7] - k.frames[6] + 1;
    for (int p = 0; p < deathPoses; ++p)
        plan.pictures.push_back({fmt("%s_death_%d", k.sheet, p), deathFrame(k, double(p) / (deathPoses - 1))});
    for (int n = k.frames[6]; n <= k.frames[7]; ++n) {
        const int pose = (n - k.frames[6]) * deathPoses / count;
        plan.aliases.push_back({frameName(k.sheet, n), fmt("%s_death_%d", k.sheet, pose)});
    }
}

bool writeMonsterSheet(const std::string& out, const std::string& name, const std::vector<std::string>& sheets) {
    // Only the distinct poses are packed; the plist then lists every frame name, many of them
    // pointing at the same place in the texture. For desertThug, 84 frame names share 31 pictures:
    // three walks of 8 and 7 of the death. A name that matches no row adds nothing.
    SheetPlan plan;
    for (const std::string& s : sheets)
        for (const Kind& k : KINDS)
            if (s == k.sheet) addKind(plan, k);
    PackedSheet packed = packFrames(plan.pictures);
    std::map<std::string, PlacedFrame> byPose;
    // The placements are copied into the map before the list is cleared and refilled under the
    // frame names. Clearing first would lose where each pose lies.
    for (const PlacedFrame& p : packed.placed) byPose[p.name] = p;
    packed.placed.clear();
    for (const auto& a : plan.aliases) {
        // operator[] would quietly make an empty placement for an unknown pose name. This relies
        // on addWalk and addKind building picture names and aliases with the same format.
        PlacedFrame f = byPose[a.second];
        f.name = a.first;
        packed.placed.push_back(f);
    }
    bool ok = writeText(out + "/png/" + name + ".plist", framePlist(packed, name + ".png"));
    // writePng stands before ok, so the texture is written even when the plist failed, and the
    // result is true only if both succeeded.
    return writePng(out + "/png/" + name + ".png", packed.texture) && ok;
}

// ---------------------------------------------------------------- HP bar

Picture hpBackground() {
    // Shown at (0.5, 0.21): a dark frame.
    return draw(120, 40, [](cairo_t* cr) {
        // The outline is 2 wide and centred on a rectangle one pixel in from the edge, so it
        // reaches the border without being cut. cairo_fill_preserve keeps the path for the stroke
        // that follows.
        roundRect(cr, 1, 1, 118, 38, 12);
        setRGB(cr, {0.12, 0.08, 0.06});
        cairo_fill_preserve(cr);
        setRGB(cr, {0.85, 0.75, 0.5});
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
    });
}

Picture hpBarPicture() {
    // Shown at (0.5, 0.25), a little inside the frame.
    return draw(112, 28, [](cairo_t* cr) {
        cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, 0, 28);
        cairo_pattern_add_color_stop_rgb(g, 0, 0.55, 0.95, 0.35);
        cairo_pattern_add_color_stop_rgb(g, 1, 0.15, 0.6, 0.1);
        cairo_set_source(cr, g);
        cairo_rectangle(cr, 0, 0, 112, 28);
        cairo_fill(cr);
        cairo_pattern_destroy(g);
    });
}

// ---------------------------------------------------------------- sounds

std::vector<float> seconds(double s) { return std::vector<float>(size_t(s * kSoundRate), 0.0f); }

std::vector<float> looseLife() {
    auto b = seconds(0.7);
    // Two falling tones, 72 to 67 and then 64 to 55, overlap slightly. The second ends at 0.67 s,
    // just inside the 0.7 s buffer. normalise comes after all the mixing, because it sets the
    // level of the finished sum.
    addTone(b, 0.0, 0.25, noteHz(72), noteHz(67), 0.5, 0.01, 0.15, kSquareish);
    addTone(b, 0.22, 0.45, noteHz(64), noteHz(55), 0.5, 0.01, 0.25, kSquareish);
    normalise(b, 0.8);
    return b;
}

std::vector<float> cash() {
    auto b = seconds(0.5);
    Rng rng(61);
    // A short burst of noise opens the sound, followed by two bell tones, 88 and then the higher
    // 93, starting 0.07 s apart so that they ring together.
    addNoise(b, 0.0, 0.06, 0.3, 0.02, 6000, rng);
    addTone(b, 0.02, 0.3, noteHz(88), noteHz(88), 0.5, 0.002, 0.1, kBell);
    addTone(b, 0.09, 0.35, noteHz(93), noteHz(93), 0.5, 0.002, 0.12, kBell);
    normalise(b, 0.8);
    return b;
}

// A deep "ha-ha-ha" falling in pitch; the death cry is slower and lower.
std::vector<float> laugh(bool death) {
    auto b = seconds(death ? 1.6 : 1.4);
    Rng rng(death ? 73 : 71);
    const int notes = death ? 4 : 6;
    for (int i = 0; i < notes; ++i) {
        // The laugh steps from 46 down to 41 in six notes. The death cry begins higher, at 50, but
        // drops three at a time and also reaches 41, in four notes spaced 0.32 s instead of 0.2 s.
        // Each note slides from 1.1 times its pitch down to it.
        const double t = i * (death ? 0.32 : 0.2), f = noteHz((death ? 50 : 46) - i * (death ? 3 : 1));
        addTone(b, t, 0.18, f * 1.1, f, 0.6, 0.01, 0.12, kSquareish);
        addNoise(b, t, 0.15, 0.15, 0.08, 900, rng);
    }
    normalise(b, 0.85);
    return b;
}

std::vector<float> jungleBattle() {
    // A drum loop with a low tribal melody, 8 s.
    auto b = seconds(8.0);
    Rng rng(79);
    const double beat = 0.25;
    // 32 steps of 0.25 s fill the 8 s exactly; change the tempo, the step count or the buffer
    // length only together. The drum falls on steps 0, 4 and 6 of every eight, and the noise on
    // the odd steps.
    for (int i = 0; i < 32; ++i) {
        const double t = i * beat;
        if (i % 4 == 0 || i % 8 == 6) addTone(b, t, 0.3, noteHz(36), noteHz(31), 0.7, 0.003, 0.12, kSoft, true);
        if (i % 2 == 1) addNoise(b, t, 0.08, 0.18, 0.03, 4000, rng, true);
    }
    // 16 notes at 0.5 s each span the same 8 s as the drums. A 0 is a rest, which the loop skips
    // instead of passing it to noteHz.
    const int melody[16] = {57, 0, 60, 62, 64, 0, 62, 60, 57, 0, 55, 57, 60, 0, 57, 0};
    for (int i = 0; i < 16; ++i)
        if (melody[i]) addTone(b, i * 0.5, 0.45, noteHz(melody[i]), noteHz(melody[i]), 0.3, 0.02, 0.3, kBell, true);
    normalise(b, 0.7);
    return b;
}

}  // namespace

void addCampaignBattleJobs(const std::string& out, std::vector<Job>& jobs) {
    // The folders are made while the jobs are being collected, not inside one, so they are in
    // place whichever job runs first.
    for (const char* sub : {"png", "wav", "fonts"}) makeDirs(out + "/" + sub);
    for (int stage = 1; stage <= 3; ++stage)
        jobs.push_back({fmt("campaign map %d", stage), [out, stage]() {
                            // out and stage are captured by value because the job runs after this
                            // function has returned. The seeds are 501 to 503, so each stage gets
                            // its own scatter of ground, pebbles and scenery.
                            return writePng(out + fmt("/png/map_%d.png", stage), mapPicture(stageLook(stage), 500 + stage));
                        }});
    // Maps each texture and plist name to the kinds packed into it. The kind names must match the
    // sheet field in KINDS exactly, since a misspelt one would simply be missing from the sheet.
    const std::vector<std::pair<std::string, std::vector<std::string>>> sheets = {
        {"enemies_desert-hd", {"desertThug", "desertRaider", "desertExecutioner"}},
        {"enemies_jungle-hd", {"CanibalShamanShield", "CanibalHunter", "CanibalShamanPriest", "CanibalWingRider"}},
        {"enemies_desert_3-hd", {"Gorilla", "wasp_queen"}},
        {"sprite_level10-hd", {"CanibalBoos"}},
    };
    // s is copied into the job as well: it refers to an entry of a local list that is gone when
    // the job runs.
    for (const auto& s : sheets)
        jobs.push_back({"campaign " + s.first, [out, s]() { return writeMonsterSheet(out, s.first, s.second); }});
    jobs.push_back({"campaign hp bar", [out]() {
                        // The && stops at the first failure, so the second picture isn't attempted
                        // if the first can't be written. The sounds below behave the same way, and
                        // one failed file makes the whole job report false.
                        return writePng(out + "/png/hp_bg.png", hpBackground()) &&
                               writePng(out + "/png/hpbar.png", hpBarPicture());
                    }});
    jobs.push_back({"campaign battle sounds", [out]() {
                        const std::string w = out + "/wav/";
                        return writeWav(w + "Sound_LooseLife.wav", looseLife(), kSoundRate) &&
                               writeWav(w + "inapp_cash.wav", cash(), kSoundRate) &&
                               writeWav(w + "boss_efreeti_evillaugh.wav", laugh(false), kSoundRate) &&
                               writeWav(w + "boss_efreeti_death.wav", laugh(true), kSoundRate) &&
                               writeWav(w + "savage_music_jungle_battle.wav", jungleBattle(), kSoundRate);
                    }});
}

}  // namespace assetgen
