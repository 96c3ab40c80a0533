/*
 * Generates the data of a tower defence game: JSON tables, tile maps, sprite frames, interface
 * pictures, sound effects and a music loop. addDefenceJobs creates the output directories at once
 * and queues jobs that later call the writers. The constant tables MONSTERS and TOWERS tie the
 * parts together, since an entry's index picks its drawing and its key names its files. Rows in
 * the JSON therefore name pictures that the picture job writes, and both sides must change
 * together. Maps and waves are linked by level number in the same way. Random details come from
 * locally seeded generators, so the jobs share no changing state.
 */
#include "Defence.h"

#include "Common.h"
#include "Sounds.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <functional>
#include <iterator>
#include <set>
#include <sstream>

namespace assetgen {

namespace {

constexpr double PI = 3.14159265358979323846;
// The grid spans 32 * 40 = 1280 by 18 * 40 = 720 pixels. Cell rows count upwards from the bottom,
// while the map files count downwards, so writeMaps and objectGroup flip y.
constexpr int COLS = 32, ROWS = 18, CELL = 40;

struct Cell {
    // Used in two ways: as a tile index, and as a grid corner for waypoints and build spots. A
    // corner may have x 32, which is not a valid tile column.
    int x, y;
};

// ---------------------------------------------------------------- tables

struct MonsterKind {
    // The key serves as row name in the tables and as stem of the frame file names.
    const char* key;
    int speed, hp, w, h, frames, ms;
    RGB colour;
};
// The position in this array is the kind number. It is used in levelWaves, as a single digit in
// waveRow and as the case in monsterFrame, so reordering changes waves and drawings.
const MonsterKind MONSTERS[6] = {
    {"big_eye", 45, 100, 64, 64, 4, 160, {0.55, 0.30, 0.75}},
    {"small_eye", 75, 45, 44, 44, 4, 120, {0.30, 0.70, 0.35}},
    {"many_legs", 60, 75, 60, 48, 4, 100, {0.60, 0.40, 0.20}},
    {"few_legs", 90, 40, 48, 48, 4, 110, {0.95, 0.55, 0.15}},
    {"big_mouse", 40, 120, 72, 64, 4, 180, {0.80, 0.20, 0.25}},
    {"small_mouse", 105, 30, 40, 40, 4, 100, {0.95, 0.85, 0.25}},
};

struct TowerKind {
    // The same key names the tower's row and frames and, with "ammo_" in front, the row of its
    // ammunition.
    const char* key;
    int intervalMs, cost, muzzleY;
    // ammunition: delay, damage, speed, extra, life, wave, range; picture size and frames
    int delay, damage, speed, extra, life, wave, range, aw, ah, aframes, ams;
};
// Entries come in threes: index / 3 selects the family and index % 3 the upgrade level, so index 5
// is family 1, level 2. An aframes of 0 means one unnumbered ammunition picture.
const TowerKind TOWERS[9] = {
    {"plasma", 600, 100, 30, 0, 10, 420, 0, 2, 0, 0, 18, 18, 4, 80},
    {"plasma_up", 450, 150, 32, 0, 14, 460, 0, 2, 0, 0, 20, 20, 4, 70},
    {"plasma_up_up", 350, 200, 34, 0, 16, 500, 2, 2, 0, 0, 22, 22, 4, 60},
    {"cannon", 1400, 150, 26, 0, 28, 320, 2, 3, 0, 0, 22, 22, 0, 0},
    {"cannon_up", 1200, 200, 28, 0, 38, 340, 2, 3, 0, 0, 24, 24, 0, 0},
    {"cannon_up_up", 1500, 250, 28, 1, 12, 110, 1, 4, 0, 0, 26, 26, 0, 0},
    {"boardcast", 2400, 200, 22, 0, 2, 90, 0, 2, 1, 110, 64, 64, 4, 100},
    {"boardcast_up", 2100, 250, 22, 0, 3, 90, 0, 2, 1, 125, 64, 64, 4, 90},
    {"boardcast_up_up", 1800, 300, 22, 0, 3, 90, 1, 2, 1, 140, 64, 64, 4, 80},
};

// Items are not escaped, so they must hold no quotes or backslashes. An empty list gives "[]".
std::string quoteList(const std::vector<std::string>& items) {
    std::string s = "[";
    for (size_t i = 0; i < items.size(); ++i) s += (i ? ", \"" : "\"") + items[i] + "\"";
    return s + "]";
}

std::string intList(const std::vector<int>& items) {
    std::string s = "[";
    for (size_t i = 0; i < items.size(); ++i) s += (i ? ", " : "") + std::to_string(items[i]);
    return s + "]";
}

// The second string of a row is inserted as it stands and must already be valid JSON. The last row
// gets no comma, which JSON would reject.
std::string table(const std::vector<std::pair<std::string, std::string>>& rows) {
    std::string s = "{\n";
    for (size_t i = 0; i < rows.size(); ++i)
        s += "  \"" + rows[i].first + "\": " + rows[i].second + (i + 1 < rows.size() ? ",\n" : "\n");
    return s + "}\n";
}

std::string s(int v) { return std::to_string(v); }

// One group of a wave: `count` monsters of `kind` on path `path`, queued in list order.
struct Group {
    // kind and path must stay below 10 and count below 100, because waveRow gives them one, one
    // and two digits.
    int kind, path, count;
};

// The four strings of a wave row: the first group sits in the lowest digits.
std::vector<std::string> waveRow(const std::vector<Group>& groups, bool final) {
    // The loop runs from the last group to the first, so the first ends up in the lowest digits.
    // Two groups {5, 0, 5} and {3, 1, 6} give kinds "935", paths "10" and counts "0605". The
    // leading 9 keeps a highest kind of 0 from becoming a leading zero.
    std::string kinds = "9", paths, counts;
    for (size_t i = groups.size(); i-- > 0;) {
        kinds += char('0' + groups[i].kind);
        paths += char('0' + groups[i].path);
        counts += fmt("%02d", groups[i].count);
    }
    // stoi drops leading zeros, so "0605" becomes "605". Four groups make at most eight digits,
    // which fit an int; five could overflow it. An empty group list would make stoi throw.
    return {kinds, s(std::stoi(paths)), s(std::stoi(counts)), final ? "1" : "0"};
}

// Must name exactly the entries of mapDesigns with a second path, or monsters would be assigned to
// a path that the map lacks.
bool twoPaths(int level) { return level == 2 || level == 4 || level == 5; }

// Waves rise with the level and the wave number: more groups, more and
// tougher monsters; two-path maps share them out.
std::vector<std::vector<Group>> levelWaves(int level) {
    const int order[6] = {5, 1, 3, 2, 0, 4};  // weakest kinds first
    // Levels 0 to 5 get 5, 6, 7, 8, 9 and 9 waves.
    int n = std::min(5 + level, 9);
    std::vector<std::vector<Group>> waves;
    for (int w = 0; w < n; ++w) {
        // One level counts as much as two waves, so wave 2 of level 0 is as hard as wave 0 of
        // level 1.
        int d = level * 2 + w;
        // Between one and four groups; four is the most that waveRow can pack.
        int groups = 1 + std::min(d / 3, 3);
        std::vector<Group> g;
        for (int k = 0; k < groups; ++k) {
            int tier = std::min(5, (d + k * 2) / 3);
            // The last group gets the full tier and each earlier one drops a step further, so a
            // wave opens with its weaker kinds. Level 5, wave 8 has d = 18 and tier 5 throughout,
            // which picks kinds 3, 2, 0 and 4. The max keeps low tiers from indexing below zero.
            int kind = order[std::max(0, tier - (groups - 1 - k))];
            int count = std::min(99, 3 + d / 2 + k);
            // Alternates by group and by wave, so the first group doesn't take the same road each
            // time.
            int path = twoPaths(level) ? (k + w) % 2 : 0;
            g.push_back({kind, path, count});
        }
        waves.push_back(g);
    }
    return waves;
}

bool writeTables(const std::string& out) {
    // Results are gathered with &=, which doesn't short-circuit: after a failed write the
    // remaining files are still attempted.
    bool ok = true;
    std::vector<std::pair<std::string, std::string>> mi, mf, ti, tf, ai, af;
    for (const MonsterKind& m : MONSTERS) {
        std::string k = m.key;
        mi.push_back({k, intList({m.speed, m.hp})});
        // Values are identified by position alone, so inserting one shifts the rest. The picture
        // names must match those built in writePictures.
        mf.push_back({k, quoteList({k, s(m.w), s(m.h), s(m.frames), s(m.ms), "0", s(m.h / 2 + 8),
                                    "Monster/" + k + "0.png", "Monster/" + k, "Monster/hp.png", "Monster/hp_frame.png"})});
    }
    for (int i = 0; i < 9; ++i) {
        const TowerKind& t = TOWERS[i];
        std::string k = t.key;
        ti.push_back({k, intList({t.intervalMs, t.cost, 0, t.muzzleY})});
        // 72, 96 and 4 repeat the size drawn by towerFrame and the number of frames writePictures
        // saves. The last value is the tower's index.
        tf.push_back({k, quoteList({"72", "96", "4", "150", "Tower/" + k + "0.png", "Tower/" + k, s(i)})});
        ai.push_back({"ammo_" + k, intList({t.delay, t.damage, t.speed, t.extra, t.life, t.wave, t.range})});
        // Animated ammunition lists a first frame with a number, such as "Ammo/plasma0.png", and a
        // name prefix; a still one lists "Ammo/cannon.png". writePictures branches on the same
        // field.
        if (t.aframes > 0) {
            af.push_back({"ammo_" + k, quoteList({s(t.aw), s(t.ah), "Ammo/" + k + "0.png", "1", s(t.aframes), s(t.ams),
                                                  "Ammo/" + k})});
        } else {
            af.push_back({"ammo_" + k, quoteList({s(t.aw), s(t.ah), "Ammo/" + k + ".png", "0"})});
        }
    }
    ok &= writeText(out + "/Info/monster.json", table(mi));
    ok &= writeText(out + "/Info/monster_file.json", table(mf));
    ok &= writeText(out + "/Info/tower.json", table(ti));
    ok &= writeText(out + "/Info/tower_file.json", table(tf));
    ok &= writeText(out + "/Info/ammo.json", table(ai));
    ok &= writeText(out + "/Info/ammo_file.json", table(af));
    // Six levels, matching the six designs in mapDesigns.
    for (int level = 0; level < 6; ++level) {
        std::vector<std::vector<Group>> waves = levelWaves(level);
        std::vector<std::pair<std::string, std::string>> rows;
        // Row names are the wave numbers from 0, and the last wave alone carries the final flag
        // "1".
        for (size_t w = 0; w < waves.size(); ++w) rows.push_back({s(int(w)), quoteList(waveRow(waves[w], w + 1 == waves.size()))});
        ok &= writeText(out + fmt("/Info/level%d.json", level), table(rows));
    }
    return ok;
}

// ---------------------------------------------------------------- maps

struct MapDesign {
    // Waypoints are grid corners. Neighbours must share x or y, because roadTiles fills the whole
    // rectangle between them. path1 stays empty on maps with one road.
    std::vector<Cell> path, path1;
};

std::vector<MapDesign> mapDesigns() {
    // Roads run from x 0 to x 32, edge to edge. Where there are two, they join before the right
    // edge and share the last stretch.
    return {
        {{{0, 9}, {8, 9}, {8, 4}, {16, 4}, {16, 12}, {24, 12}, {24, 7}, {32, 7}}, {}},
        {{{0, 13}, {10, 13}, {10, 6}, {4, 6}, {4, 2}, {20, 2}, {20, 10}, {28, 10}, {28, 4}, {32, 4}}, {}},
        {{{0, 12}, {12, 12}, {12, 8}, {32, 8}}, {{0, 3}, {16, 3}, {16, 8}, {32, 8}}},
        {{{0, 14}, {6, 14}, {6, 4}, {14, 4}, {14, 13}, {22, 13}, {22, 4}, {32, 4}}, {}},
        {{{0, 11}, {10, 11}, {10, 14}, {20, 14}, {20, 9}, {32, 9}}, {{0, 4}, {12, 4}, {12, 7}, {20, 7}, {20, 9}, {32, 9}}},
        {{{0, 13}, {8, 13}, {8, 9}, {16, 9}, {16, 13}, {26, 13}, {26, 8}, {32, 8}},
         {{0, 2}, {12, 2}, {12, 5}, {26, 5}, {26, 8}, {32, 8}}},
    };
}

// Tiles the road covers: two tiles wide, centred on the grid lines between waypoints.
std::vector<std::vector<bool>> roadTiles(const MapDesign& d) {
    // Indexed by x first, then y.
    std::vector<std::vector<bool>> road(COLS, std::vector<bool>(ROWS, false));
    for (const std::vector<Cell>* p : {&d.path, &d.path1}) {
        for (size_t i = 0; i + 1 < p->size(); ++i) {
            Cell a = (*p)[i], b = (*p)[i + 1];
            // Grid line n lies between tiles n - 1 and n, so the low end reaches one tile back.
            // The stretch {0, 9} to {8, 9} covers columns 0 to 8 in rows 8 and 9, including the
            // full corner square where the road turns.
            int x0 = std::min(a.x, b.x) - 1, x1 = std::max(a.x, b.x);
            int y0 = std::min(a.y, b.y) - 1, y1 = std::max(a.y, b.y);
            // Clamping is needed because waypoints on the map edge reach column -1 and column 32.
            for (int x = std::max(x0, 0); x <= std::min(x1, COLS - 1); ++x)
                for (int y = std::max(y0, 0); y <= std::min(y1, ROWS - 1); ++y) road[x][y] = true;
        }
    }
    return road;
}

double segmentDistance(double px, double py, Cell a, Cell b) {
    double ax = a.x * CELL, ay = a.y * CELL, bx = b.x * CELL, by = b.y * CELL;
    double dx = bx - ax, dy = by - ay, l2 = dx * dx + dy * dy;
    // Projects the point onto the segment and clamps to its ends, so beyond an end the distance is
    // to that end. A segment of zero length is treated as a point, which avoids dividing by zero.
    double t = l2 > 0 ? std::max(0.0, std::min(1.0, ((px - ax) * dx + (py - ay) * dy) / l2)) : 0;
    return std::hypot(px - (ax + t * dx), py - (ay + t * dy));
}

double pathDistance(const MapDesign& d, double px, double py) {
    // The distance is in pixels. An empty path1 has no segments and leaves the result untouched.
    double best = 1e9;
    for (const std::vector<Cell>* p : {&d.path, &d.path1})
        for (size_t i = 0; i + 1 < p->size(); ++i) best = std::min(best, segmentDistance(px, py, (*p)[i], (*p)[i + 1]));
    return best;
}

// Build spots beside the road: off it, close enough to cover it, apart from each other.
std::vector<Cell> baseCells(const MapDesign& d, const std::vector<std::vector<bool>>& road, int seed) {
    // Holds at most ten spots, and fewer when the candidates run out.
    std::vector<Cell> bases;
    Rng rng(uint64_t(seed) * 31 + 7);
    std::vector<Cell> candidates;
    // Kept below the HUD row and clear of the pause button, with room for the panel above.
    for (int x = 2; x <= COLS - 3; ++x)
        for (int y = 2; y <= 12; ++y) candidates.push_back({x, y});
    // A Fisher-Yates shuffle on the seeded generator: the last open position swaps with a random
    // one at or before it. The greedy pass below then spreads its picks over the map instead of
    // filling it from the left.
    for (size_t i = candidates.size(); i > 1; --i) std::swap(candidates[i - 1], candidates[size_t(rng.irange(0, int(i) - 1))]);
    for (Cell c : candidates) {
        if (bases.size() >= 10) break;
        bool free = true;
        // A spot is a grid corner, and its base covers the four tiles around it. Candidates start
        // at 2, so the - 1 stays inside the grid.
        for (int x = c.x - 1; x <= c.x; ++x)
            for (int y = c.y - 1; y <= c.y; ++y) free = free && !road[x][y];
        if (!free) continue;
        double dist = pathDistance(d, c.x * CELL, c.y * CELL);
        // Measured in pixels from the middle of the road. Beside a straight stretch, a corner one
        // cell off is 40 away and too close, two or three cells give 80 or 120 and pass, and four
        // give 160, too far.
        if (dist < 70 || dist > 140) continue;
        bool apart = true;
        // Four cells of separation on one axis are enough.
        for (Cell b : bases) apart = apart && (std::abs(b.x - c.x) >= 4 || std::abs(b.y - c.y) >= 4);
        if (apart) bases.push_back(c);
    }
    // Puts the spots in map order, left to right and then bottom to top, in place of the shuffled
    // order.
    std::sort(bases.begin(), bases.end(), [](Cell a, Cell b) { return a.x != b.x ? a.x < b.x : a.y < b.y; });
    return bases;
}

// id is shared with the caller and goes on counting, so objects in different groups don't get the
// same number.
std::string objectGroup(const std::string& name, const std::vector<Cell>& cells, int& id) {
    std::string s = " <objectgroup name=\"" + name + "\">\n";
    // Points at the cell's own corner plus half a cell, so each reads back as that cell.
    for (Cell c : cells) {
        // Turns a row counted from the bottom into a y counted from the top. Cell {4, 11} becomes
        // x 180 and y (18 - 11) * 40 - 20 = 260, which is 460 from the bottom, and 460 / 40 gives
        // row 11 again.
        int px = c.x * CELL + CELL / 2, pyTop = (ROWS - c.y) * CELL - CELL / 2;
        s += fmt("  <object id=\"%d\" x=\"%d\" y=\"%d\"/>\n", id++, px, pyTop);
    }
    return s + " </objectgroup>\n";
}

// Tileset: 4 grass tiles, then 16 road tiles by which sides have road (1 up, 2 right, 4 down, 8 left).
Picture tilesetPicture() {
    return draw(5 * CELL, 4 * CELL, [](cairo_t* cr) {
        // One generator runs through all the tiles, so an added draw changes the look of the tiles
        // after it.
        Rng rng(99);
        for (int t = 0; t < 20; ++t) {
            double ox = (t % 5) * CELL, oy = (t / 5) * CELL;
            cairo_save(cr);
            cairo_translate(cr, ox, oy);
            cairo_rectangle(cr, 0, 0, CELL, CELL);
            // Without the clip, blades and road rims would spill into neighbouring tiles of the
            // sheet.
            cairo_clip(cr);
            RGB grass = mix({0.30, 0.55, 0.25}, {0.36, 0.62, 0.28}, (t % 4) / 3.0);
            setRGB(cr, grass);
            cairo_paint(cr);
            for (int k = 0; k < 10; ++k) {
                setRGB(cr, darker(grass, 0.25), 0.8);
                double x = rng.range(2, 38), y = rng.range(4, 38);
                cairo_move_to(cr, x, y);
                cairo_line_to(cr, x + rng.range(-2, 2), y - rng.range(3, 6));
                cairo_set_line_width(cr, 1.2);
                cairo_stroke(cr);
            }
            if (t == 3) {
                setRGB(cr, {0.95, 0.9, 0.4});
                cairo_arc(cr, 12, 14, 2.5, 0, 2 * PI);
                cairo_arc(cr, 28, 28, 2.5, 0, 2 * PI);
                cairo_fill(cr);
            }
            // Tile t shows the road with mask t - 4. Map ids start at 1, which is why writeMaps
            // uses 5 + mask.
            if (t >= 4) {
                int mask = t - 4;
                RGB dirt = {0.72, 0.58, 0.38};
                // A side that continues as road reaches the tile edge; a closed side stops 5
                // pixels short and leaves a strip of grass.
                double l = (mask & 8) ? 0 : 5, r = (mask & 2) ? CELL : CELL - 5;
                double u = (mask & 1) ? 0 : 5, dn = (mask & 4) ? CELL : CELL - 5;
                setRGB(cr, darker(dirt, 0.35));
                // This darker rectangle is 2 pixels larger all round. On closed sides it shows as
                // a rim, and on open sides the clip cuts it off, so joined tiles have no seam.
                cairo_rectangle(cr, l - 2, u - 2, r - l + 4, dn - u + 4);
                cairo_fill(cr);
                setRGB(cr, dirt);
                cairo_rectangle(cr, l, u, r - l, dn - u);
                cairo_fill(cr);
                for (int k = 0; k < 6; ++k) {
                    setRGB(cr, darker(dirt, 0.15), 0.7);
                    cairo_arc(cr, rng.range(l + 3, r - 3), rng.range(u + 3, dn - 3), rng.range(1, 2.5), 0, 2 * PI);
                    cairo_fill(cr);
                }
            }
            cairo_restore(cr);
        }
    });
}

bool writeMaps(const std::string& out) {
    bool ok = writePng(out + "/Maps/tiles.png", tilesetPicture());
    std::vector<MapDesign> designs = mapDesigns();
    for (size_t m = 0; m < designs.size(); ++m) {
        const MapDesign& d = designs[m];
        std::vector<std::vector<bool>> road = roadTiles(d);
        // Seeded by map number, and used for both the grass and the objects below, so a change in
        // the number of grass draws moves fungus and airships too.
        Rng rng(uint64_t(m) + 500);
        std::string csv;
        for (int rowTop = 0; rowTop < ROWS; ++rowTop) {
            // The tile list starts with the top row, while road counts rows from the bottom.
            int y = ROWS - 1 - rowTop;
            for (int x = 0; x < COLS; ++x) {
                int gid;
                if (road[x][y]) {
                    auto at = [&](int cx, int cy) {
                        // Outside the grid counts as road, so a road leaves the map without a rim
                        // at the edge.
                        return cx < 0 || cx >= COLS || cy < 0 || cy >= ROWS ? true : bool(road[cx][cy]);
                    };
                    // The bits must match those read in tilesetPicture. A lower-row tile of a
                    // horizontal road has road above, right and left: 1 + 2 + 8 = 11, so its id is
                    // 16.
                    int mask = (at(x, y + 1) ? 1 : 0) | (at(x + 1, y) ? 2 : 0) | (at(x, y - 1) ? 4 : 0) | (at(x - 1, y) ? 8 : 0);
                    gid = 5 + mask;
                } else {
                    // About one grass tile in ten is the flowered one, id 4; the others share ids
                    // 1 to 3.
                    gid = 1 + (rng.irange(0, 9) == 0 ? 3 : rng.irange(0, 2));
                }
                csv += std::to_string(gid);
                // Commas separate the rows as well; only the very last tile goes without.
                if (!(rowTop == ROWS - 1 && x == COLS - 1)) csv += ",";
            }
            csv += "\n";
        }
        std::vector<Cell> bases = baseCells(d, road, int(m));
        std::vector<Cell> fungus, airships;
        // Draws cells until six pass, so a design must leave enough open ground for the loop to
        // end.
        while (fungus.size() < 6) {
            // Braces fix the order in which the two numbers are drawn, which ordinary function
            // arguments would not. Starting at 1 keeps the - 1 lookups below inside the grid.
            Cell c{rng.irange(1, COLS - 2), rng.irange(1, 15)};
            bool clear = !road[c.x][c.y] && !road[c.x - 1][c.y - 1] && pathDistance(d, c.x * CELL, c.y * CELL) > 60;
            for (Cell b : bases) clear = clear && (std::abs(b.x - c.x) > 2 || std::abs(b.y - c.y) > 2);
            if (clear) fungus.push_back(c);
        }
        // One airship in each third of the map: columns 4 to 7, 14 to 17 and 24 to 27.
        for (int i = 0; i < 3; ++i) airships.push_back({4 + i * 10 + rng.irange(0, 3), rng.irange(3, 14)});
        int id = 1;
        std::string tmx = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
        tmx += fmt("<map version=\"1.2\" orientation=\"orthogonal\" renderorder=\"right-down\" width=\"%d\" height=\"%d\" "
                   "tilewidth=\"%d\" tileheight=\"%d\">\n",
                   COLS, ROWS, CELL, CELL);
        tmx += fmt(" <tileset firstgid=\"1\" name=\"ground\" tilewidth=\"%d\" tileheight=\"%d\">\n", CELL, CELL);
        tmx += fmt("  <image source=\"tiles.png\" width=\"%d\" height=\"%d\"/>\n </tileset>\n", 5 * CELL, 4 * CELL);
        tmx += fmt(" <layer name=\"ground\" width=\"%d\" height=\"%d\">\n  <data encoding=\"csv\">\n", COLS, ROWS);
        // Appended directly because the tile list is far longer than the buffer in fmt.
        tmx += csv + "</data>\n </layer>\n";
        tmx += objectGroup("towerbase", bases, id);
        tmx += objectGroup("fungus", fungus, id);
        tmx += objectGroup("airship", airships, id);
        // Waypoints sit on grid corners: written a little inside so they read back as that corner's cell.
        auto pathGroup = [&](const std::string& name, const std::vector<Cell>& cells) {
            std::string g = " <objectgroup name=\"" + name + "\">\n";
            // Corner {8, 9} is written as x 321 and y 359. Counted from the bottom that is 361, so
            // dividing by 40 gives 8 and 9 again. An end at x 32 becomes 1281, just past the map.
            for (Cell c : cells) g += fmt("  <object id=\"%d\" x=\"%d\" y=\"%d\"/>\n", id++, c.x * CELL + 1, (ROWS - c.y) * CELL - 1);
            return g + " </objectgroup>\n";
        };
        tmx += pathGroup("path", d.path);
        // The group is left out when there is no second road, so its presence tells the two sorts
        // of map apart.
        if (!d.path1.empty()) tmx += pathGroup("path1", d.path1);
        tmx += "</map>\n";
        ok &= writeText(out + fmt("/Maps/map%d.tmx", int(m)), tmx);
    }
    return ok;
}

// ---------------------------------------------------------------- pictures

void glow(cairo_t* cr, double cx, double cy, double r, RGB c, double alpha) {
    // The colour fades from alpha at the centre to nothing at radius r. The circle is added to the
    // current path, so callers must have no unfinished path when they call this.
    cairo_pattern_t* g = cairo_pattern_create_radial(cx, cy, 0, cx, cy, r);
    cairo_pattern_add_color_stop_rgba(g, 0, c.r, c.g, c.b, alpha);
    cairo_pattern_add_color_stop_rgba(g, 1, c.r, c.g, c.b, 0);
    cairo_set_source(cr, g);
    cairo_arc(cr, cx, cy, r, 0, 2 * PI);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
}

void eye(cairo_t* cr, double cx, double cy, double r, double look) {
    setRGB(cr, {1, 1, 1});
    cairo_arc(cr, cx, cy, r, 0, 2 * PI);
    cairo_fill(cr);
    setRGB(cr, {0.1, 0.1, 0.15});
    // With look between -1 and 1 the pupil reaches at most 0.4 + 0.45 = 0.85 of the radius and
    // stays inside the white.
    cairo_arc(cr, cx + look * r * 0.4, cy, r * 0.45, 0, 2 * PI);
    cairo_fill(cr);
}

Picture monsterFrame(int kind, int f) {
    const MonsterKind& m = MONSTERS[kind];
    return draw(m.w, m.h, [&](cairo_t* cr) {
        // A quarter turn per frame makes four frames a full cycle: the sine runs 0, 1, 0, -1 and
        // then starts again without a jump.
        double w = m.w, h = m.h, ph = f * PI / 2;
        RGB c = m.colour;
        cairo_set_line_width(cr, 2);
        switch (kind) {
        case 0:
        case 1: {  // eyes on a blob, hopping
            double bob = std::sin(ph) * h * 0.05;
            for (int k = 0; k < 2; ++k) {
                setRGB(cr, darker(c, 0.4));
                // The two feet take turns being lifted by 2 pixels, by the parity of the frame.
                cairo_arc(cr, w * (0.33 + 0.34 * k), h * 0.88 - (k == f % 2 ? 2 : 0), w * 0.1, 0, 2 * PI);
                cairo_fill(cr);
            }
            setRGB(cr, c);
            cairo_arc(cr, w / 2, h * 0.52 + bob, w * 0.4, 0, 2 * PI);
            cairo_fill(cr);
            setRGB(cr, darker(c, 0.4));
            cairo_arc(cr, w / 2, h * 0.52 + bob, w * 0.4, 0, 2 * PI);
            cairo_stroke(cr);
            eye(cr, w / 2, h * 0.46 + bob, w * (kind == 0 ? 0.22 : 0.16), std::sin(ph));
            break;
        }
        case 2:
        case 3: {  // legs stepping under a round body
            int legs = kind == 2 ? 6 : 2;
            setRGB(cr, darker(c, 0.45));
            for (int k = 0; k < legs; ++k) {
                // Spreads the legs evenly from 20 to 80 percent of the width. The test for a
                // single leg guards the division by legs - 1.
                double x = w * (0.2 + 0.6 * (legs == 1 ? 0.5 : double(k) / (legs - 1)));
                // Neighbouring legs are a quarter cycle apart, so the steps run along the body as
                // a ripple.
                double swing = std::sin(ph + k * PI / 2) * 5;
                cairo_move_to(cr, x, h * 0.55);
                cairo_line_to(cr, x + swing, h * 0.95);
                cairo_set_line_width(cr, 3);
                cairo_stroke(cr);
            }
            int segments = kind == 2 ? 3 : 1;
            for (int k = 0; k < segments; ++k) {
                double x = segments == 1 ? w / 2 : w * (0.25 + 0.25 * k);
                setRGB(cr, k % 2 ? lighter(c, 0.15) : c);
                cairo_arc(cr, x, h * 0.48, segments == 1 ? w * 0.34 : w * 0.2, 0, 2 * PI);
                cairo_fill(cr);
            }
            // On the body of three segments the eye sits at the right end; a single round body
            // gets a second eye on the next line.
            eye(cr, segments == 1 ? w * 0.5 : w * 0.78, h * 0.42, w * 0.09, 1);
            if (segments == 1) eye(cr, w * 0.66, h * 0.42, w * 0.08, 1);
            break;
        }
        default: {  // a mouth opening and closing
            // The mouth's half-height moves between 0.15 and 0.39 of the picture height, passing
            // 0.27 on the even frames.
            double open = 0.15 + 0.12 * (1 + std::sin(ph));
            setRGB(cr, c);
            cairo_arc(cr, w / 2, h / 2, w * 0.42, 0, 2 * PI);
            cairo_fill(cr);
            setRGB(cr, {0.25, 0.05, 0.05});
            cairo_save(cr);
            cairo_translate(cr, w * 0.55, h * 0.6);
            cairo_scale(cr, w * 0.3, h * open);
            cairo_arc(cr, 0, 0, 1, 0, 2 * PI);
            // Restoring before the fill drops the scaling but keeps the path, so the unit circle
            // becomes an ellipse and the teeth are drawn unscaled.
            cairo_restore(cr);
            cairo_fill(cr);
            setRGB(cr, {1, 1, 1});
            for (int k = 0; k < 4; ++k) {
                double x = w * (0.35 + 0.1 * k);
                // The teeth hang from the upper edge of the mouth and move with it, because they
                // use the same value of open.
                cairo_move_to(cr, x, h * (0.6 - open) + 1);
                cairo_line_to(cr, x + 3, h * (0.6 - open) + 7);
                cairo_line_to(cr, x + 6, h * (0.6 - open) + 1);
                cairo_fill(cr);
            }
            eye(cr, w * 0.4, h * 0.3, w * 0.1, 1);
            eye(cr, w * 0.62, h * 0.28, w * 0.08, 1);
            break;
        }
        }
    });
}

Picture towerFrame(int n, int f) {
    return draw(72, 96, [&](cairo_t* cr) {
        // Relies on the order of TOWERS, three entries to a family.
        int family = n / 3, level = n % 3;
        RGB metal = mix({0.45, 0.48, 0.55}, {0.75, 0.65, 0.3}, level / 2.0);
        // foot on the base
        setRGB(cr, darker(metal, 0.3));
        roundRect(cr, 14, 62, 44, 18, 5);
        cairo_fill(cr);
        setRGB(cr, metal);
        roundRect(cr, 24, 24, 24, 44, 4);
        cairo_fill(cr);
        // One stripe more per level, 7 pixels higher each time: level 2 has them at y 58, 51 and
        // 44.
        for (int k = 0; k <= level; ++k) {
            setRGB(cr, {0.9, 0.85, 0.3});
            cairo_rectangle(cr, 24, 58 - k * 7, 24, 3);
            cairo_fill(cr);
        }
        // Over the four frames this gives 0.6, 1.0, 0.6 and 0.2, so it never goes negative where
        // it is used as an alpha.
        double pulse = 0.6 + 0.4 * std::sin(f * PI / 2);
        if (family == 0) {
            RGB orb = {0.3, 0.7, 1.0};
            glow(cr, 36, 18, 16 + 2 * level, orb, 0.5 * pulse);
            setRGB(cr, lighter(orb, 0.3));
            cairo_arc(cr, 36, 18, 7 + level, 0, 2 * PI);
            cairo_fill(cr);
        } else if (family == 1) {
            setRGB(cr, darker(metal, 0.45));
            roundRect(cr, 28, 4 + f % 2, 16, 26, 3);
            cairo_fill(cr);
            setRGB(cr, {0.15, 0.15, 0.15});
            cairo_arc(cr, 36, 8 + f % 2, 5, 0, 2 * PI);
            cairo_fill(cr);
            if (level == 2) glow(cr, 36, 8, 10, {0.5, 0.8, 1.0}, 0.6 * pulse);
        } else {
            setRGB(cr, lighter(metal, 0.2));
            cairo_save(cr);
            cairo_translate(cr, 36, 18);
            cairo_scale(cr, 1, 0.45);
            cairo_arc(cr, 0, 0, 18, 0, 2 * PI);
            cairo_restore(cr);
            cairo_fill(cr);
            for (int k = 0; k < 3; ++k) {
                cairo_new_path(cr);
                cairo_set_source_rgba(cr, 0.6, 1.0, 0.6, pulse * (1 - k * 0.3));
                cairo_set_line_width(cr, 2);
                // Angles grow clockwise from the right because y points down, so this range is an
                // arc opening around straight up. The radius grows by 1.5 per frame, and the rings
                // seem to travel outwards.
                cairo_arc(cr, 36, 14, 6 + k * 6 + f * 1.5, PI * 1.15, PI * 1.85);
                cairo_stroke(cr);
            }
        }
    });
}

Picture ammoFrame(int n, int f) {
    // The picture size comes from the table, so it agrees with the size written to ammo_file.json.
    const TowerKind& t = TOWERS[n];
    return draw(t.aw, t.ah, [&](cairo_t* cr) {
        double cx = t.aw / 2.0, cy = t.ah / 2.0, r = t.aw / 2.0;
        int family = n / 3;
        if (family == 0) {
            RGB c = n == 2 ? RGB{1.0, 0.55, 0.2} : RGB{0.35, 0.75, 1.0};
            glow(cr, cx, cy, r, c, 0.9);
            setRGB(cr, lighter(c, 0.6));
            cairo_arc(cr, cx, cy, r * (0.3 + 0.1 * (f % 2)), 0, 2 * PI);
            cairo_fill(cr);
        } else if (family == 1) {
            RGB c = n == 5 ? RGB{0.55, 0.85, 1.0} : RGB{0.2, 0.2, 0.22};
            setRGB(cr, c);
            cairo_arc(cr, cx, cy, r * 0.8, 0, 2 * PI);
            cairo_fill(cr);
            setRGB(cr, lighter(c, 0.5));
            cairo_arc(cr, cx - r * 0.25, cy - r * 0.25, r * 0.25, 0, 2 * PI);
            cairo_fill(cr);
        } else {
            for (int k = 0; k < 2; ++k) {
                cairo_new_path(cr);
                cairo_set_source_rgba(cr, 0.5, 1.0, 0.55, 0.8 - 0.3 * k);
                cairo_set_line_width(cr, 3);
                // For a 64-pixel picture the outer ring grows from 14.4 to 25.92 over four frames,
                // and the inner one is 8 smaller. A much smaller picture would push the inner
                // radius below zero.
                cairo_arc(cr, cx, cy, r * (0.45 + 0.12 * f) - k * 8, 0, 2 * PI);
                cairo_stroke(cr);
            }
        }
    });
}

// One-shot effects, frame f of 7.
Picture effectFrame(const std::string& kind, int size, int f) {
    return draw(size, size, [&](cairo_t* cr) {
        // Progress runs from 1/7 on frame 0 to exactly 1 on frame 6, so the first frame already
        // shows something.
        double c = size / 2.0, t = (f + 1) / 7.0;
        // The seed is f plus 100, 200 or 300, so an effect looks the same on each run while its
        // frames differ.
        Rng rng(uint64_t(f) + (kind == "boom" ? 1 : kind == "fire" ? 2 : 3) * 100);
        if (kind == "boom") {
            glow(cr, c, c, c * (0.3 + 0.7 * t), {1.0, 0.6, 0.15}, 1.0 - t * 0.8);
            for (int k = 0; k < 10; ++k) {
                // Ten puffs move outwards with a slight random turn. Their alpha falls to 0 on the
                // last frame, where only the fading glow is left.
                double a = k * 2 * PI / 10 + rng.range(-0.2, 0.2), d = c * t * 0.9;
                cairo_set_source_rgba(cr, 0.35, 0.3, 0.3, 0.8 * (1 - t));
                cairo_arc(cr, c + std::cos(a) * d, c + std::sin(a) * d, size * 0.05, 0, 2 * PI);
                cairo_fill(cr);
            }
        } else if (kind == "fire") {
            for (int k = 0; k < 6; ++k) {
                // Positions are drawn anew for each frame, which makes the flames flicker; the t
                // term lifts them on average as the effect goes on.
                double x = c + rng.range(-c * 0.5, c * 0.5), y = c + c * 0.4 - t * c * rng.range(0.3, 0.8);
                glow(cr, x, y, c * rng.range(0.25, 0.45), mix({1.0, 0.9, 0.3}, {0.9, 0.2, 0.05}, t), 0.9 * (1 - t * 0.7));
            }
        } else {
            for (int k = 0; k < 8; ++k) {
                // Reached for a kind other than "boom" and "fire". On the last frame of a
                // 160-pixel picture the shards sit 64 from the centre and their tips reach 78,
                // just inside the edge at 80.
                double a = k * 2 * PI / 8, d = c * (0.2 + 0.6 * t);
                cairo_save(cr);
                cairo_translate(cr, c + std::cos(a) * d, c + std::sin(a) * d);
                // Turns the local x axis outwards, so the long point at x 14 faces away from the
                // centre.
                cairo_rotate(cr, a);
                cairo_move_to(cr, -10, 0);
                cairo_line_to(cr, 0, -5);
                cairo_line_to(cr, 14, 0);
                cairo_line_to(cr, 0, 5);
                cairo_close_path(cr);
                cairo_set_source_rgba(cr, 0.7, 0.9, 1.0, 0.9 * (1 - t * 0.6));
                cairo_fill(cr);
                cairo_restore(cr);
            }
            glow(cr, c, c, c * 0.5, {0.8, 0.95, 1.0}, 0.6 * (1 - t));
        }
    });
}

Picture panelPicture(int w, int h, RGB fill, RGB border, double shimmer) {
    return draw(w, h, [&](cairo_t* cr) {
        // The inset of 2 is half the border width of 4, so the stroke is not cut off at the
        // picture edge.
        roundRect(cr, 2, 2, w - 4, h - 4, 12);
        setRGB(cr, fill, 0.92);
        cairo_fill_preserve(cr);
        cairo_set_line_width(cr, 4);
        setRGB(cr, border);
        cairo_stroke(cr);
        // A negative shimmer means no glints. From 0 to 1, one glint moves right along the top
        // while the other moves left along the bottom; at width 200 and 0.5 both are at x 100.
        if (shimmer >= 0) {
            double x = 10 + shimmer * (w - 20);
            glow(cr, x, 4, 18, {1, 1, 0.8}, 0.8);
            glow(cr, w - x, h - 4, 18, {1, 1, 0.8}, 0.8);
        }
    });
}

Picture textPicture(int w, int h, const std::string& text, RGB top, RGB bottom, double size, bool plate) {
    return draw(w, h, [&](cairo_t* cr) {
        if (plate) {
            roundRect(cr, 3, 3, w - 6, h - 6, h / 3.0);
            setRGB(cr, {0.12, 0.15, 0.25}, 0.85);
            cairo_fill_preserve(cr);
            cairo_set_line_width(cr, 3);
            setRGB(cr, top);
            cairo_stroke(cr);
        }
        // Leaves 12 pixels on each side. The font size shrinks to fit but never grows beyond size.
        outlinedText(cr, text, w / 2.0, h / 2.0, fitFontSize(cr, text, size, w - 24), top, bottom, {0.1, 0.05, 0.0}, 4);
    });
}

Picture iconPicture(int n) {
    return draw(44, 44, [&](cairo_t* cr) {
        roundRect(cr, 1, 1, 42, 42, 8);
        setRGB(cr, {0.15, 0.2, 0.3});
        cairo_fill(cr);
        // The surface below borrows these pixels, so t has to outlive it.
        Picture t = towerFrame(n, 0);
        cairo_surface_t* s = cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(t.px.data()),
                                                                 CAIRO_FORMAT_ARGB32, t.w, t.h, t.w * 4);
        cairo_save(cr);
        // Scaled by 0.4 the tower is 28.8 wide, so starting at 7.6 centres it in 44. Its height of
        // 38.4 ends at 41.4.
        cairo_translate(cr, 22 - 72 * 0.4 / 2, 3);
        cairo_scale(cr, 0.4, 0.4);
        cairo_set_source_surface(cr, s, 0, 0);
        cairo_paint(cr);
        // Also drops the context's reference to the surface, so that the destroy call below is the
        // last release.
        cairo_restore(cr);
        cairo_surface_destroy(s);
    });
}

bool writePictures(const std::string& out) {
    bool ok = true;
    for (int k = 0; k < 6; ++k)
        for (int f = 0; f < MONSTERS[k].frames; ++f)
            ok &= writePng(out + fmt("/Monster/%s%d.png", MONSTERS[k].key, f), monsterFrame(k, f));
    ok &= writePng(out + "/Monster/hp.png", draw(80, 6, [](cairo_t* cr) {
                       cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, 0, 6);
                       cairo_pattern_add_color_stop_rgb(g, 0, 0.5, 1.0, 0.4);
                       cairo_pattern_add_color_stop_rgb(g, 1, 0.1, 0.6, 0.1);
                       cairo_set_source(cr, g);
                       cairo_paint(cr);
                       cairo_pattern_destroy(g);
                   }));
    ok &= writePng(out + "/Monster/hp_frame.png", draw(80, 8, [](cairo_t* cr) {
                       cairo_rectangle(cr, 0.5, 0.5, 79, 7);
                       cairo_set_line_width(cr, 1.5);
                       setRGB(cr, {0.05, 0.05, 0.05});
                       cairo_stroke(cr);
                   }));
    // File names follow the same keys and the same aframes test as writeTables, which lists them
    // for the game.
    for (int n = 0; n < 9; ++n) {
        for (int f = 0; f < 4; ++f) ok &= writePng(out + fmt("/Tower/%s%d.png", TOWERS[n].key, f), towerFrame(n, f));
        if (TOWERS[n].aframes > 0) {
            for (int f = 0; f < TOWERS[n].aframes; ++f) ok &= writePng(out + fmt("/Ammo/%s%d.png", TOWERS[n].key, f), ammoFrame(n, f));
        } else {
            ok &= writePng(out + fmt("/Ammo/%s.png", TOWERS[n].key), ammoFrame(n, 0));
        }
        ok &= writePng(out + fmt("/UI/icon_tower%d.png", n), iconPicture(n));
    }
    // Seven frames, the number effectFrame divides by.
    for (int f = 0; f < 7; ++f) {
        ok &= writePng(out + fmt("/Anim/boom%d.png", f), effectFrame("boom", 160, f));
        ok &= writePng(out + fmt("/Anim/fire%d.png", f), effectFrame("fire", 80, f));
        ok &= writePng(out + fmt("/Anim/ice%d.png", f), effectFrame("ice", 160, f));
        ok &= writePng(out + fmt("/Maps/towerbase%d.png", f), draw(80, 80, [f](cairo_t* cr) {
                           setRGB(cr, {0.35, 0.33, 0.32});
                           roundRect(cr, 6, 14, 68, 58, 10);
                           cairo_fill(cr);
                           setRGB(cr, {0.55, 0.52, 0.5});
                           roundRect(cr, 6, 8, 68, 56, 10);
                           cairo_fill(cr);
                           for (int k = 0; k < 4; ++k) {
                               // Four lights a quarter turn apart advance by PI / 14 per frame.
                               // Seven frames add up to PI / 2, where each light reaches the next
                               // one's place, so the loop has no jump.
                               double a = k * PI / 2 + f * PI / 14;
                               glow(cr, 40 + std::cos(a) * 22, 36 + std::sin(a) * 18, 8, {0.4, 0.9, 1.0}, 0.9);
                           }
                       }));
    }
    for (int f = 0; f < 6; ++f) {
        ok &= writePng(out + fmt("/Maps/fungus_fat%d.png", f), draw(40, 40, [f](cairo_t* cr) {
                           // Six steps of PI / 3 make a full turn, so the sway repeats smoothly;
                           // the airship's bob below uses the same step.
                           double sway = std::sin(f * PI / 3) * 2;
                           setRGB(cr, {0.9, 0.88, 0.75});
                           cairo_rectangle(cr, 16 + sway / 2, 20, 8, 16);
                           cairo_fill(cr);
                           setRGB(cr, {0.75, 0.2, 0.55});
                           cairo_save(cr);
                           cairo_translate(cr, 20 + sway, 19);
                           cairo_scale(cr, 1, 0.6 + 0.04 * std::sin(f * PI / 3));
                           // Half a circle from PI to 2 * PI is the upper half, since y points
                           // down. The changing scale makes the cap swell slightly.
                           cairo_arc(cr, 0, 0, 15, PI, 2 * PI);
                           cairo_restore(cr);
                           cairo_fill(cr);
                           setRGB(cr, {1, 1, 1});
                           cairo_arc(cr, 14 + sway, 14, 2.5, 0, 2 * PI);
                           cairo_arc(cr, 25 + sway, 13, 2, 0, 2 * PI);
                           cairo_fill(cr);
                       }));
        ok &= writePng(out + fmt("/Maps/airship%d.png", f), draw(80, 80, [f](cairo_t* cr) {
                           double bob = std::sin(f * PI / 3) * 3;
                           cairo_set_source_rgba(cr, 0, 0, 0, 0.2);
                           cairo_save(cr);
                           // The shadow stays at a fixed height while hull and cabin bob, which
                           // makes the ship look airborne.
                           cairo_translate(cr, 44, 70);
                           cairo_scale(cr, 1, 0.3);
                           cairo_arc(cr, 0, 0, 22, 0, 2 * PI);
                           cairo_restore(cr);
                           cairo_fill(cr);
                           setRGB(cr, {0.85, 0.7, 0.35});
                           cairo_save(cr);
                           cairo_translate(cr, 40, 30 + bob);
                           cairo_scale(cr, 1, 0.5);
                           cairo_arc(cr, 0, 0, 28, 0, 2 * PI);
                           cairo_restore(cr);
                           cairo_fill(cr);
                           setRGB(cr, {0.45, 0.3, 0.2});
                           roundRect(cr, 30, 44 + bob, 20, 8, 3);
                           cairo_fill(cr);
                           setRGB(cr, {0.9, 0.9, 0.9});
                           cairo_move_to(cr, 68, 30 + bob);
                           // The blade points down on odd frames and up on even ones.
                           cairo_line_to(cr, 76, 30 + bob + (f % 2 ? 6 : -6));
                           cairo_set_line_width(cr, 2);
                           cairo_stroke(cr);
                       }));
    }
    for (int f = 0; f < 11; ++f)
        ok &= writePng(out + fmt("/UI/panel_tower%d.png", f), panelPicture(200, 80, {0.1, 0.14, 0.22}, {0.5, 0.8, 1.0}, f / 10.0));
    // Passing -1 leaves out the moving glints.
    ok &= writePng(out + "/UI/panel_endgame.png", panelPicture(400, 300, {0.1, 0.12, 0.2}, {0.9, 0.75, 0.3}, -1));
    ok &= writePng(out + "/UI/mask.png", draw(16, 16, [](cairo_t* cr) {
                       cairo_set_source_rgba(cr, 0, 0, 0, 0.35);
                       cairo_paint(cr);
                   }));
    const RGB gold = {1.0, 0.9, 0.4}, orange = {0.95, 0.55, 0.1};
    ok &= writePng(out + "/UI/button_restart.png", textPicture(180, 60, "Restart", gold, orange, 30, true));
    ok &= writePng(out + "/UI/button_back.png", textPicture(180, 60, "Back", gold, orange, 30, true));
    ok &= writePng(out + "/UI/button_next.png", textPicture(180, 60, "Next", gold, orange, 30, true));
    // The position sets the file number, so "Core lost!" is tip4, the one drawn in red.
    const char* tips[5] = {"Wave incoming!", "Final wave!", "Victory!", "Not enough money", "Core lost!"};
    for (int i = 0; i < 5; ++i)
        ok &= writePng(out + fmt("/Tip/tip%d.png", i), textPicture(460, 100, tips[i], {1, 1, 0.85}, i == 4 ? RGB{0.9, 0.2, 0.1} : orange, 54, false));
    // The HUD labels sit at x 160 (money) and 140 (core) of these plates.
    ok &= writePng(out + "/UI/money.png", draw(190, 34, [](cairo_t* cr) {
                       roundRect(cr, 1, 1, 188, 32, 14);
                       cairo_set_source_rgba(cr, 0.05, 0.08, 0.15, 0.75);
                       cairo_fill(cr);
                       setRGB(cr, {1.0, 0.8, 0.2});
                       cairo_arc(cr, 30, 17, 12, 0, 2 * PI);
                       cairo_fill(cr);
                       // With an outline width of 0 the stroke is skipped and the outline colour
                       // has no effect.
                       outlinedText(cr, "$", 30, 17, 18, {0.6, 0.4, 0.0}, {0.5, 0.3, 0.0}, {0, 0, 0}, 0);
                       outlinedText(cr, "Money", 78, 17, 18, {1, 1, 1}, {0.8, 0.8, 0.8}, {0, 0, 0}, 2);
                   }));
    ok &= writePng(out + "/UI/core.png", draw(170, 34, [](cairo_t* cr) {
                       roundRect(cr, 1, 1, 168, 32, 14);
                       cairo_set_source_rgba(cr, 0.05, 0.08, 0.15, 0.75);
                       cairo_fill(cr);
                       glow(cr, 28, 17, 16, {1.0, 0.3, 0.5}, 1.0);
                       outlinedText(cr, "Core", 72, 17, 18, {1, 1, 1}, {0.8, 0.8, 0.8}, {0, 0, 0}, 2);
                   }));
    auto roundButton = [](const std::function<void(cairo_t*)>& glyph) {
        return draw(60, 60, [&](cairo_t* cr) {
            // A null glyph asks for the bare disc. With a glyph only the white symbol is drawn, on
            // a transparent ground of the same size, so it can be laid over the disc.
            if (!glyph) {
                cairo_arc(cr, 30, 30, 28, 0, 2 * PI);
                setRGB(cr, {0.15, 0.2, 0.35});
                cairo_fill_preserve(cr);
                setRGB(cr, {0.5, 0.8, 1.0});
                cairo_set_line_width(cr, 3);
                cairo_stroke(cr);
                return;
            }
            setRGB(cr, {1, 1, 1});
            glyph(cr);
        });
    };
    ok &= writePng(out + "/UI/pause.png", roundButton(nullptr));
    ok &= writePng(out + "/UI/pause1.png", roundButton([](cairo_t* cr) {
                       cairo_rectangle(cr, 20, 18, 7, 24);
                       cairo_rectangle(cr, 33, 18, 7, 24);
                       cairo_fill(cr);
                   }));
    ok &= writePng(out + "/UI/continue.png", roundButton([](cairo_t* cr) {
                       cairo_move_to(cr, 23, 17);
                       cairo_line_to(cr, 43, 30);
                       cairo_line_to(cr, 23, 43);
                       cairo_close_path(cr);
                       cairo_fill(cr);
                   }));
    Picture destroy = draw(44, 44, [](cairo_t* cr) {
        roundRect(cr, 1, 1, 42, 42, 8);
        setRGB(cr, {0.35, 0.1, 0.1});
        cairo_fill(cr);
        setRGB(cr, {1, 0.4, 0.35});
        cairo_set_line_width(cr, 6);
        cairo_move_to(cr, 12, 12);
        cairo_line_to(cr, 32, 32);
        cairo_move_to(cr, 32, 12);
        cairo_line_to(cr, 12, 32);
        cairo_stroke(cr);
    });
    ok &= writePng(out + "/UI/icon_destroy.png", destroy);
    ok &= writePng(out + "/TestUI/icon_tower.png", destroy);
    return ok;
}

// ---------------------------------------------------------------- sounds

constexpr int RATE = 22050;

std::vector<float> effectSound(const std::string& name) {
    // Mixes the name into the seed, giving a sound its own noise that comes out the same on each
    // run. Only "fire" draws from it.
    uint64_t seed = 17;
    for (char ch : name) seed = seed * 131 + uint8_t(ch);
    Rng rng(seed);
    // Lengths are in seconds; "fire" and "wave" take the final 0.45.
    double len = name == "click1" ? 0.06 : name == "zizi" || name == "zizi1" ? 0.16 : name == "monster" ? 0.4 : 0.45;
    std::vector<float> out(size_t(len * RATE));
    double phase = 0, low = 0;
    for (size_t i = 0; i < out.size(); ++i) {
        double t = double(i) / RATE, u = t / len, env = std::pow(1 - u, 2);
        double v = 0;
        if (name == "click1") {
            v = std::sin(2 * PI * 1800 * t) * std::exp(-t * 120);
        } else if (name == "zizi" || name == "zizi1") {
            // Falls to 40 percent of the starting pitch: "zizi" goes from 1400 to 560 Hz.
            double f = (name == "zizi" ? 1400 : 2000) * (1 - 0.6 * u);
            // The pitch changes over time, so the phase is summed sample by sample. Computing
            // sin(2 * PI * f * t) from the current f would bend the pitch wrongly.
            phase += 2 * PI * f / RATE;
            v = (std::sin(phase) > 0 ? 0.5 : -0.5) * env;
        } else if (name == "monster") {
            double f = 110 + 25 * std::sin(2 * PI * 9 * t);
            phase += 2 * PI * f / RATE;
            // Turns the fraction of the current cycle into a sawtooth from -1 to 1. The sine
            // envelope is zero at both ends, so the sound starts and stops without a click.
            v = (std::fmod(phase / (2 * PI), 1.0) * 2 - 1) * 0.5 * std::sin(PI * u);
        } else if (name == "fire") {
            // A one-pole low-pass: low moves 8 percent of the way towards new noise at each
            // sample, leaving a dull rumble. The factor 3 below makes up for the lost level.
            low += (rng.range(-1, 1) - low) * 0.08;
            v = low * 3 * std::exp(-t * 8) + std::sin(2 * PI * 60 * t) * std::exp(-t * 10);
        } else {
            double f = 300 + 500 * u;
            phase += 2 * PI * f / RATE;
            // Glides from 300 to 800 Hz, with a 20 Hz tremolo that moves the volume between 0.2
            // and 1.
            v = std::sin(phase) * std::sin(PI * u) * (0.6 + 0.4 * std::sin(2 * PI * 20 * t));
        }
        out[i] = float(v * 0.7);
    }
    return out;
}

std::vector<float> battleMusic() {
    // MIDI note numbers, where 69 is 440 Hz; 45 is two octaves lower, 110 Hz.
    const int bass[8] = {45, 45, 48, 48, 43, 43, 47, 47};
    const int arp[4] = {0, 7, 12, 15};
    double beat = 0.25, len = 8.0;
    std::vector<float> out(size_t(len * RATE));
    for (size_t i = 0; i < out.size(); ++i) {
        double t = double(i) / RATE;
        // There are 8 / 0.25 = 32 steps. A bass note lasts four of them, so the eight notes fill
        // the loop exactly once and the repeat falls on the beat.
        int step = int(t / beat);
        double tb = t - step * beat;
        int root = bass[(step / 4) % 8];
        double fb = 440 * std::pow(2.0, (root - 69) / 12.0);
        // Two octaves above the bass, plus the arpeggio offset in semitones.
        double fa = 440 * std::pow(2.0, (root + 24 + arp[step % 4] - 69) / 12.0);
        double v = 0.35 * std::sin(2 * PI * fb * t) * std::exp(-tb * 3);
        // A square wave with a quick decay, which restarts with tb at each step.
        v += 0.15 * (std::sin(2 * PI * fa * t) > 0 ? 1 : -1) * std::exp(-tb * 10);
        // A low thump on every second step. The three layers together peak at no more than 0.35 +
        // 0.15 + 0.2 = 0.7.
        if (step % 2 == 0) v += 0.2 * std::sin(2 * PI * 55 * tb) * std::exp(-tb * 25);
        // fade the loop's seam
        double edge = std::min(t, len - t);
        // Ramps the first and last 10 milliseconds to zero, so the jump back to the start makes no
        // click.
        if (edge < 0.01) v *= edge / 0.01;
        out[i] = float(v);
    }
    return out;
}

}  // namespace

// Directories are made here, before a job can run, because the writers don't create them. No job
// reads what another has written, so their order doesn't matter.
void addDefenceJobs(const std::string& out, std::vector<Job>& jobs) {
    for (const char* sub : {"Info", "Maps", "Monster", "Tower", "Ammo", "Anim", "UI", "TestUI", "Tip", "Audio", "fonts"})
        makeDirs(out + "/" + sub);
    // The path is captured by value: the job runs later, when the caller's string may be gone.
    jobs.push_back({"defence tables", [out]() { return writeTables(out); }});
    jobs.push_back({"defence maps", [out]() { return writeMaps(out); }});
    jobs.push_back({"defence pictures", [out]() { return writePictures(out); }});
    jobs.push_back({"defence music", [out]() { return writeWav(out + "/Audio/battle.wav", battleMusic(), RATE); }});
    jobs.push_back({"defence sounds", [out]() {
                        bool ok = true;
                        for (const char* n : {"click1", "monster", "zizi", "zizi1", "fire", "wave"})
                            ok &= writeWav(out + "/Audio/" + n + ".wav", effectSound(n), RATE);
                        return ok;
                    }});
    // The HUD font is the bold TrueType face the build ships.
    jobs.push_back({"defence font", [out]() { return copyFile(VEXO_TTF_FONT_BOLD, out + "/fonts/LuckiestGuy.ttf"); }});
}

}  // namespace assetgen
