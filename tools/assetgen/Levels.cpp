#include "Levels.h"

#include "Art.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <mutex>
#include <sstream>

namespace assetgen {

namespace {

const double kW = 640, kH = 1136;
const int kShooterSize = 120;   // the shooter frames' side
const int kLargeStar = 100;     // the landing star's side

double dist(Pt a, Pt b) { return std::hypot(a.x - b.x, a.y - b.y); }

// A polyline drawn with straight runs and arcs, later cut into evenly spaced control points.
struct Poly {
    std::vector<Pt> pts;
    void moveTo(Pt p) { pts = {p}; }
    void lineTo(Pt p) {
        Pt a = pts.back();
        int n = std::max(1, int(dist(a, p) / 4));
        for (int i = 1; i <= n; ++i) pts.push_back({a.x + (p.x - a.x) * i / n, a.y + (p.y - a.y) * i / n});
    }
    // Arc about c from angle a0 to a1 (radians, y up), joined to the current end.
    void arc(Pt c, double r, double a0, double a1) {
        int n = std::max(2, int(std::fabs(a1 - a0) * r / 4));
        for (int i = 0; i <= n; ++i) {
            double a = a0 + (a1 - a0) * i / n;
            pts.push_back({c.x + r * std::cos(a), c.y + r * std::sin(a)});
        }
    }
};

std::vector<Pt> resample(const std::vector<Pt>& poly, double spacing) {
    std::vector<Pt> out = {poly.front()};
    double carry = 0;
    for (size_t i = 1; i < poly.size(); ++i) {
        Pt a = poly[i - 1], b = poly[i];
        double seg = dist(a, b);
        double pos = spacing - carry;
        while (pos <= seg) {
            out.push_back({a.x + (b.x - a.x) * pos / seg, a.y + (b.y - a.y) * pos / seg});
            pos += spacing;
        }
        carry = seg - (pos - spacing);
    }
    if (dist(out.back(), poly.back()) > spacing * 0.4) out.push_back(poly.back());
    else out.back() = poly.back();
    for (Pt& p : out) {  // the files hold whole numbers
        p.x = std::round(p.x);
        p.y = std::round(p.y);
    }
    return out;
}

// Elliptic spiral about c, radius r0 -> r1 over the given turns; dir -1 turns clockwise (y up).
std::vector<Pt> spiral(Pt c, double r0, double r1, double turns, double a0, int dir, bool leadIn, bool fromLeft) {
    const double sx = 0.95, sy = 1.4;
    Poly p;
    Pt start{c.x + r0 * sx * std::cos(a0), c.y + r0 * sy * std::sin(a0)};
    if (leadIn) {
        p.moveTo({fromLeft ? -70.0 : kW + 70.0, start.y});
        p.lineTo(start);
    } else {
        p.moveTo(start);
    }
    int n = int(turns * 400);
    for (int i = 1; i <= n; ++i) {
        double t = double(i) / n;
        double a = a0 + dir * t * turns * 2 * M_PI;
        double r = r0 + (r1 - r0) * t;
        p.pts.push_back({c.x + r * sx * std::cos(a), c.y + r * sy * std::sin(a)});
    }
    return resample(p.pts, 44);
}

// Horizontal rows joined by half turns, entering off a side edge; the last row stops at endX.
std::vector<Pt> serpentine(const std::vector<double>& rows, bool fromLeft, double endX, double wave) {
    const double xa = 80, xb = 560;
    Poly p;
    bool right = fromLeft;  // direction of travel on the current row
    p.moveTo({fromLeft ? -70.0 : kW + 70.0, rows[0]});
    for (size_t i = 0; i < rows.size(); ++i) {
        double y = rows[i];
        double target = (i + 1 == rows.size()) ? endX : (right ? xb : xa);
        Pt a = p.pts.back();
        int n = std::max(1, int(std::fabs(target - a.x) / 4));
        for (int k = 1; k <= n; ++k) {
            double x = a.x + (target - a.x) * k / n;
            double w = wave * std::sin((x - xa) / (xb - xa) * 2 * M_PI) * (i + 1 == rows.size() ? 0.5 : 1.0);
            if (x < xa || x > xb) w = 0;
            p.pts.push_back({x, y + w});
        }
        if (i + 1 < rows.size()) {
            double r = (rows[i] - rows[i + 1]) / 2;
            Pt c{target, y - r};
            if (right) p.arc(c, r, M_PI / 2, -M_PI / 2);
            else p.arc(c, r, M_PI / 2, 1.5 * M_PI);
            right = !right;
        }
    }
    return resample(p.pts, 44);
}

// Columns from the top edge down, one half turn, and back up.
std::vector<Pt> hook(double x0, double x1, double bottom, double endY) {
    Poly p;
    p.moveTo({x0, kH + 70});
    p.lineTo({x0, bottom});
    double r = std::fabs(x1 - x0) / 2, cx = (x0 + x1) / 2;
    if (x1 > x0) p.arc({cx, bottom}, r, M_PI, 2 * M_PI);
    else p.arc({cx, bottom}, r, 0, -M_PI);
    p.lineTo({x1, endY});
    return resample(p.pts, 44);
}

std::vector<Pt> mirrored(const std::vector<Pt>& pts) {
    std::vector<Pt> out = pts;
    for (Pt& p : out) p.x = kW - p.x;
    return out;
}

// Numeric arc length of a quadratic piece and the point at a fraction of it.
struct Piece {
    Pt p0, p1, p2;
    std::vector<double> table;  // cumulative length at 256 even parameter steps
    Pt at(double t) const {
        double u = 1 - t;
        return {u * u * p0.x + 2 * t * u * p1.x + t * t * p2.x, u * u * p0.y + 2 * t * u * p1.y + t * t * p2.y};
    }
    void build() {
        table.assign(257, 0.0);
        Pt prev = p0;
        for (int i = 1; i <= 256; ++i) {
            Pt q = at(i / 256.0);
            table[i] = table[i - 1] + dist(prev, q);
            prev = q;
        }
    }
    Pt atLength(double s) const {
        auto it = std::lower_bound(table.begin(), table.end(), s);
        size_t i = std::min<size_t>(size_t(it - table.begin()), 256);
        if (i == 0) return p0;
        double f = (s - table[i - 1]) / std::max(1e-12, table[i] - table[i - 1]);
        return at((i - 1 + f) / 256.0);
    }
};

void checkTrack(const TrackDesign& d) {
    for (size_t k = 0; k < d.points.size(); ++k) {
        const std::vector<Pt>& pts = d.points[k];
        if (pts.size() < 400) {
            std::fprintf(stderr, "assetgen: track %s/%zu too short (%zu points)\n", d.id.c_str(), k, pts.size());
            std::exit(1);
        }
        for (size_t i = 0; i < pts.size(); ++i) {
            for (Pt s : d.shooterCentres) {
                if (dist(pts[i], s) < 110) {
                    std::fprintf(stderr, "assetgen: track %s crosses a shooter\n", d.id.c_str());
                    std::exit(1);
                }
            }
            // Anything on screen stays above the score bar and inside the sides.
            bool onScreen = pts[i].x > -20 && pts[i].x < kW + 20 && pts[i].y > -20 && pts[i].y < kH + 20;
            if (onScreen && (pts[i].y < 150 || pts[i].y > kH - 40) && i > 60) {
                std::fprintf(stderr, "assetgen: track %s leaves the play area at %zu\n", d.id.c_str(), i);
                std::exit(1);
            }
        }
        // Arms of a track, and the two tracks, keep a ball's width apart.
        for (size_t m = k; m < d.points.size(); ++m) {
            const std::vector<Pt>& other = d.points[m];
            for (size_t i = 0; i < pts.size(); i += 3)
                for (size_t j = (m == k ? i + 60 : 0); j < other.size(); j += 3)
                    if (dist(pts[i], other[j]) < 56) {
                        std::fprintf(stderr, "assetgen: track %s touches itself near %zu/%zu\n", d.id.c_str(), i, j);
                        std::exit(1);
                    }
        }
    }
}

std::vector<TrackDesign> buildDesigns() {
    std::vector<TrackDesign> ds;
    // A stored-backwards design is written from its exit to its entry; the levels that use it
    // turn it round ("reverse": 1), so it still enters off the edge when played.
    auto add = [&](std::vector<std::vector<Pt>> control, std::vector<Pt> shooters, bool storedBackwards = false) {
        TrackDesign d;
        d.id = fmt("%d", int(ds.size()) + 1);
        d.storedBackwards = storedBackwards;
        d.shooterCentres = std::move(shooters);
        for (auto& c : control) {
            if (storedBackwards) std::reverse(c.begin(), c.end());
            std::vector<Pt> pts = sampleTrack(c);
            if (storedBackwards) std::reverse(pts.begin(), pts.end());
            d.points.push_back(std::move(pts));
        }
        d.control = std::move(control);
        checkTrack(d);
        ds.push_back(std::move(d));
    };
    Pt centre{320, 640};
    // Spirals around a centred shooter.
    add({spiral(centre, 300, 160, 1.55, M_PI / 2, -1, true, true)}, {centre});
    add({spiral(centre, 300, 160, 1.55, M_PI / 2, +1, true, false)}, {centre});
    add({spiral(centre, 300, 165, 1.35, -M_PI / 2, -1, true, false)}, {centre});
    add({spiral(centre, 300, 165, 1.35, -M_PI / 2, +1, true, true)}, {centre});
    // Rows above a shooter near the bottom, which can move between three places.
    std::vector<Pt> low = {{320, 270}, {160, 300}, {480, 300}};
    add({serpentine({1050, 920, 790, 660, 530}, true, 330, 0)}, low);
    add({serpentine({1050, 920, 790, 660, 530}, false, 310, 0)}, low);
    add({serpentine({1040, 900, 760, 620}, true, 300, 22)}, low);
    add({serpentine({1040, 900, 760, 620}, false, 340, 22)}, low);
    // Two tracks: rows above and below a shooter in the middle.
    std::vector<Pt> mid = {{320, 565}, {170, 565}, {470, 565}};
    std::vector<Pt> upper = serpentine({1050, 930, 810}, true, 360, 0);
    // The lower track takes the start chain of the upper one (the roll-in length comes from the
    // first track), so it winds up three rows to be about as long and keep its exit clear.
    std::vector<Pt> lower;
    {
        Poly p;
        p.moveTo({kW + 70, 200});
        p.lineTo({80, 200});
        p.arc({80, 260}, 60, -M_PI / 2, -1.5 * M_PI);
        p.lineTo({560, 320});
        p.arc({560, 380}, 60, -M_PI / 2, M_PI / 2);
        p.lineTo({300, 440});
        lower = resample(p.pts, 44);
    }
    add({upper, lower}, mid);
    add({mirrored(upper), mirrored(lower)}, mid);
    // Two hooks down the sides.
    add({hook(60, 175, 260, 900), hook(580, 465, 260, 900)}, {{320, 600}, {320, 420}});
    // A spiral that starts at an entrance on the map instead of off the edge.
    add({spiral(centre, 290, 160, 1.5, M_PI / 2, -1, false, true)}, {centre});
    // Wavy rows entering from the right, shooter low.
    add({serpentine({1060, 940, 820, 700, 580}, false, 330, 16)}, low);
    add({spiral({320, 660}, 300, 150, 1.7, M_PI / 2, -1, true, true)}, {{320, 660}});
    // Played reversed.
    add({spiral(centre, 300, 165, 1.45, M_PI / 2, +1, true, false)}, {centre}, true);
    add({serpentine({1050, 920, 790, 660, 530}, false, 320, 12)}, low, true);
    return ds;
}

std::string trackJson(const TrackDesign& d) {
    std::ostringstream o;
    o << "{\n  \"paths\": [\n";
    for (size_t k = 0; k < d.control.size(); ++k) {
        o << "    {\n      \"path_type\": \"path" << (k + 1) << "\",\n      \"path\": [";
        for (size_t i = 0; i < d.control[k].size(); ++i) {
            if (i % 6 == 0) o << "\n        ";
            o << "{\"x\": " << int(d.control[k][i].x) << ", \"y\": " << int(d.control[k][i].y) << "}";
            if (i + 1 < d.control[k].size()) o << ", ";
        }
        o << "\n      ]\n    }" << (k + 1 < d.control.size() ? "," : "") << "\n";
    }
    o << "  ]\n}\n";
    return o.str();
}

std::string stripJson() {
    auto col = [](RGB c) { return fmt("%.3f,%.3f,%.3f,1", c.r, c.g, c.b); };
    std::ostringstream o;
    o << "{\n  \"bgs\": [\n";
    for (int s = 0; s < kStripSets; ++s) {
        o << "    {\"linewidth\": 8, \"pathM\": \"" << col(stripColour(s, 0)) << "\"";
        for (int k = 1; k <= 10; ++k) {
            std::string c = col(stripColour(s, k));
            o << ", \"pathR" << k << "\": \"" << c << "\", \"pathL" << k << "\": \"" << c << "\"";
        }
        o << "}" << (s + 1 < kStripSets ? "," : "") << "\n";
    }
    o << "  ]\n}\n";
    return o.str();
}

bool clearOfTracks(const TrackDesign& d, Pt p, double margin) {
    for (const auto& track : d.points)
        for (size_t i = 0; i < track.size(); i += 2)
            if (dist(track[i], p) < margin) return false;
    return true;
}

// Whether a shot from the first shooter place reaches p without crossing a track.
bool inSight(const TrackDesign& d, Pt p) {
    Pt s = d.shooterCentres.front();
    double len = dist(s, p);
    for (double t = 70; t < len - 30; t += 12)
        if (!clearOfTracks(d, {s.x + (p.x - s.x) * t / len, s.y + (p.y - s.y) * t / len}, 34)) return false;
    return true;
}

// Spots far from every track and shooter, spread out by farthest-point choice; no spot comes
// within avoidRadius of an avoided point, nor two spots within minApart of each other, along
// either axis (the pictures are boxes). Star spots are in the first shooter's sight, so a landed
// star can be shot.
std::vector<Pt> freeSpots(const TrackDesign& d, int count, double margin, bool sight, const std::vector<Pt>& avoid,
                          double avoidRadius, double minApart) {
    std::vector<Pt> candidates;
    for (double y = 220; y <= 1040; y += 20)
        for (double x = 70; x <= 570; x += 20) {
            Pt p{x, y};
            bool ok = clearOfTracks(d, p, margin);
            for (Pt s : d.shooterCentres)
                if (dist(s, p) < 120) ok = false;
            for (Pt a : avoid)
                if (std::max(std::fabs(a.x - p.x), std::fabs(a.y - p.y)) < avoidRadius) ok = false;
            if (ok && sight) ok = inSight(d, p);
            if (ok) candidates.push_back(p);
        }
    std::vector<Pt> chosen;
    while (int(chosen.size()) < count && !candidates.empty()) {
        size_t best = 0;
        double bestScore = -1;
        for (size_t i = 0; i < candidates.size(); ++i) {
            double s = 1e9;
            for (Pt c : chosen) s = std::min(s, dist(c, candidates[i]));
            if (chosen.empty()) s = candidates[i].y + candidates[i].x * 0.01;  // start near the top
            if (s > bestScore) {
                bestScore = s;
                best = i;
            }
        }
        chosen.push_back(candidates[best]);
        candidates.erase(candidates.begin() + long(best));
        // square pictures: what keeps them apart is the larger of the two offsets
        Pt last = chosen.back();
        candidates.erase(std::remove_if(candidates.begin(), candidates.end(),
                                        [&](Pt c) { return std::max(std::fabs(c.x - last.x), std::fabs(c.y - last.y)) < minApart; }),
                         candidates.end());
    }
    return chosen;
}

struct ModeInfo {
    const char* dir;
    int count;
    int salt;
    int firstScore, lastScore;  // targets of the first and the last level
    bool reverses;              // the mode's play layer honours "reverse"
};

double trackAngle(const std::vector<Pt>& pts, size_t i) {
    Pt a = pts[i], b = pts[std::min(i + 1, pts.size() - 1)];
    if (i + 1 >= pts.size()) a = pts[i - 1], b = pts[i];
    // same convention as the game: travel towards -y is 0, towards +x is -90
    return std::atan2(a.y - b.y, a.x - b.x) * (-57.29578) + 90;
}

// A track index near `preferred` whose stretch of `half` points either way runs straight enough
// for an overlay w wide and kTunnelLength long to cover it, with the whole overlay on the play
// area and clear of the entry; 0 when there is none.
size_t overlaySpot(const std::vector<Pt>& pts, size_t preferred, int half, int w) {
    const size_t h = size_t(half);
    auto fits = [&](size_t c) {
        if (c < h + 60 || c + h + 30 >= pts.size()) return false;
        Pt a = pts[c - h], b = pts[c + h];
        double len = dist(a, b);
        if (len < 1) return false;
        Pt t{(b.x - a.x) / len, (b.y - a.y) / len}, nrm{-t.y, t.x};
        for (size_t i = c - h; i <= c + h; ++i) {
            double side = (pts[i].x - pts[c].x) * nrm.x + (pts[i].y - pts[c].y) * nrm.y;
            if (std::fabs(side) > 8) return false;
        }
        for (int sx : {-1, 1})
            for (int sy : {-1, 1}) {
                double x = pts[c].x + sx * t.x * kTunnelLength / 2 + sy * nrm.x * w / 2;
                double y = pts[c].y + sx * t.y * kTunnelLength / 2 + sy * nrm.y * w / 2;
                if (x < 0 || x > kW || y < 140 || y > kH) return false;
            }
        return true;
    };
    for (size_t step = 0; step < pts.size(); step += 4) {
        if (preferred + step < pts.size() && fits(preferred + step)) return preferred + step;
        if (step <= preferred && fits(preferred - step)) return preferred - step;
    }
    return 0;
}

std::string levelJson(const ModeInfo& mode, int n) {
    const std::vector<TrackDesign>& designs = trackDesigns();
    double t = mode.count > 1 ? double(n - 1) / (mode.count - 1) : 0.0;
    Rng rng(uint64_t(n) * 7919 + uint64_t(mode.salt) * 104729);
    // Adventure and Puzzle play some levels on tracks stored backwards; Arcade never reverses.
    bool reversed = mode.reverses && n % 10 == 7;
    std::vector<const TrackDesign*> pool;
    for (const TrackDesign& td : designs)
        if (td.storedBackwards == reversed) pool.push_back(&td);
    const TrackDesign& d = *pool[size_t((n * 5 + mode.salt) % int(pool.size()))];
    bool twoImages = (n % 3 == 0);
    int bg = 1 + (n + mode.salt) % 6;

    std::ostringstream o;
    o << "{\n  \"id\": " << n << ",\n";
    o << "  \"textures\": [{\"name\": \"" << fmt("game_map_bg_%d", bg) << "\"}";
    if (twoImages) o << ", {\"name\": \"" << fmt("game_map_track_%s", d.id.c_str()) << "\"}";
    o << "],\n";
    if (n % 7 == 4) o << "  \"shootertextures\": [{\"name\": \"" << fmt("shooter%d.png", 2 + n % 3) << "\"}],\n";

    // Tunnels or bridges over a middle stretch of the first track, where it runs straight and the
    // whole picture stands on the play area.
    std::vector<Pt> covered;
    if (n % 4 == 2 && n > 2) {
        const std::vector<Pt>& pts = d.points[0];
        const bool bridge = n % 8 == 2;
        const int half = int((kTunnelLength / 2 - 12) / 1.92);
        const int w = bridge ? 104 : 96;
        size_t preferred = pts.size() * (40 + (n * 3) % 20) / 100;
        size_t c = overlaySpot(pts, preferred, half, w);
        if (c) {
            int angle = int(std::lround(trackAngle(pts, c)));
            o << "  \"npc\": [{\"name\": \"" << (bridge ? kBridgeFrame : kTunnelFrame) << "\", \"x\": "
              << int(std::lround(pts[c].x - w / 2)) << ", \"y\": " << int(std::lround(pts[c].y + kTunnelLength / 2))
              << ", \"z\": 1, \"npc_up\": " << (c + size_t(half)) << ", \"npc_down\": " << (c - size_t(half))
              << ", \"angle\": " << angle << ", \"beCoveredPathName\": \"path1\"}],\n";
            covered.push_back(pts[c]);
        }
    }

    // Four of the design's star spots, a different choice per level, none by the overlay.
    std::vector<Pt> stars;
    const std::vector<Pt>& spots = starSpots(d);
    std::vector<Pt> byOverlay;
    for (size_t k = 0; k < spots.size() && stars.size() < 4; ++k) {
        Pt p = spots[(k + size_t(n)) % spots.size()];
        bool nearOverlay = false;
        for (Pt c : covered) nearOverlay = nearOverlay || dist(c, p) < 110;
        (nearOverlay ? byOverlay : stars).push_back(p);
    }
    // the play layers need three points; a star beside the overlay is still clear of the track
    for (size_t k = 0; k < byOverlay.size() && stars.size() < 3; ++k) stars.push_back(byOverlay[k]);
    std::vector<Pt> decorations;
    if (n % 5 == 1) {
        // clear of the stars, the overlay and every shooter place with its marker
        std::vector<Pt> avoid = stars;
        avoid.insert(avoid.end(), covered.begin(), covered.end());
        avoid.insert(avoid.end(), d.shooterCentres.begin(), d.shooterCentres.end());
        decorations = freeSpots(d, 2, 100, false, avoid, 130, 0);
    }
    if (!decorations.empty()) {
        o << "  \"widget\": [";
        for (size_t i = 0; i < decorations.size(); ++i) {
            const std::string& name = kWidgetFrames[size_t(n + int(i)) % kWidgetFrames.size()];
            int w = 0, h = 0;
            widgetSize(name, w, h);
            o << (i ? ", " : "") << "{\"name\": \"" << name << "\", \"x\": " << int(decorations[i].x) - w / 2
              << ", \"y\": " << int(decorations[i].y) + h / 2 << ", \"angle\": " << fmt("%.1f", rng.range(-12, 12))
              << ", \"flipX\": " << rng.irange(0, 1) << "}";
        }
        o << "],\n";
    }

    o << "  \"shooter\": [";
    for (size_t i = 0; i < d.shooterCentres.size(); ++i) {
        Pt s = d.shooterCentres[i];
        o << (i ? ", " : "") << "{\"x\": " << int(s.x) - kShooterSize / 2 << ", \"y\": " << int(s.y) + kShooterSize / 2
          << "}";
    }
    o << "],\n  \"star\": [";
    for (size_t i = 0; i < stars.size(); ++i)
        o << (i ? ", " : "") << "{\"x\": " << int(stars[i].x) - kLargeStar / 2 << ", \"y\": "
          << int(stars[i].y) + kLargeStar / 2 << "}";
    o << "],\n";

    // Colours: four at the start, up to all seven; the set turns with the level.
    int colours = std::min(7, 4 + int(t * 3.999));
    int first = rng.irange(0, 6);
    o << "  \"props\": [";
    int left = 100;
    for (int i = 0; i < colours; ++i) {
        int p = (i + 1 == colours) ? left : 100 / colours;
        left -= p;
        o << (i ? ", " : "") << "{\"percent\": " << p << ", \"type\": " << 1 + (first + i) % 7 << "}";
    }
    o << "],\n";

    // Skills: rarer as the levels get harder; the early levels know fewer of them.
    static const int kSkills[] = {1, 2, 3, 4, 5, 7};
    int skillKinds = std::min(6, 2 + n / 12);
    int each = std::max(1, int(std::lround(3.0 - 1.5 * t)));
    o << "  \"skills\": [";
    for (int i = 0; i < skillKinds; ++i)
        o << (i ? ", " : "") << "{\"percent\": " << each << ", \"skill_type\": " << kSkills[(i + n) % 6] << "}";
    o << "],\n";

    int speed = int(std::lround(36 - 18 * t));
    int score = int(std::lround((mode.firstScore + (mode.lastScore - mode.firstScore) * t) / 50)) * 50;
    int normalTime = int(std::lround(90 + 90 * t));
    o << "  \"speed\": " << speed << ",\n  \"reverse\": " << (reversed ? 1 : 0) << ",\n";
    // Whole-number ids exercise the reader's number form; the rest are strings.
    if (n % 2) o << "  \"path_id\": " << d.id << ",\n";
    else o << "  \"path_id\": \"" << d.id << "\",\n";
    o << "  \"level_score\": " << score << ",\n  \"normal_time\": " << normalTime;
    // One limit per level, so the HUD shows one tip in its place. A level needs about target / 20
    // balls cleared; the time limit gives half as much again as the chain needs to bring them,
    // and the shot limit 25 points a shot (a run of three every other shot scores 30).
    if (n % 6 == 3) {
        bool shots = n % 12 == 3;
        double balls = score / 20.0;
        int maxTime = shots ? 0 : int(std::lround((balls * 24 * speed / 1000.0 * 1.5 + 30) / 10)) * 10;
        int maxShots = shots ? int(std::lround(score / 25.0 / 10)) * 10 + 20 : 0;
        o << ",\n  \"max_time\": " << maxTime << ",\n  \"max_shoots\": " << maxShots;
    }
    o << "\n}\n";
    return o.str();
}

}  // namespace

// Star spots of a design, worked out once: the sight test is the slow part.
const std::vector<Pt>& starSpots(const TrackDesign& d) {
    static std::mutex lock;
    static std::map<std::string, std::vector<Pt>> cache;
    std::lock_guard<std::mutex> hold(lock);
    auto it = cache.find(d.id);
    if (it == cache.end()) {
        // Clear of the exit mouths and the entrances, and apart so that two stars never overlap.
        std::vector<Pt> marks;
        for (const auto& pts : d.points) {
            marks.push_back(pts[pts.size() - 10]);
            marks.push_back(pts[0]);
            marks.push_back(pts[24]);
        }
        std::vector<Pt> spots = freeSpots(d, 8, 80, true, marks, 95, kLargeStar);
        if (spots.size() < 3) {  // the third star takes the first point the other two left
            std::fprintf(stderr, "assetgen: track %s leaves too few star spots in sight\n", d.id.c_str());
            std::exit(1);
        }
        it = cache.emplace(d.id, spots).first;
    }
    return it->second;
}

RGB stripColour(int set, int k) {
    // The game picks sets 5, 9, 4, 14, 2 and 3 for the maps 1 to 6; those contrast with their ground.
    static const RGB bases[kStripSets] = {
        {0.55, 0.4, 0.25},  {0.4, 0.4, 0.5},   {0.45, 0.42, 0.45},  // 2: map 5, basalt on lava
        {0.65, 0.65, 0.75},                                         // 3: map 6 and others, silver
        {0.72, 0.66, 0.55},                                         // 4: map 3, stone in the jungle
        {0.72, 0.55, 0.35},                                         // 5: map 1, sand on the meadow
        {0.6, 0.3, 0.3},    {0.3, 0.5, 0.6},   {0.5, 0.5, 0.3},
        {0.5, 0.3, 0.2},                                            // 9: map 2, clay on the desert
        {0.3, 0.35, 0.45},  {0.55, 0.3, 0.5},  {0.25, 0.45, 0.45}, {0.6, 0.55, 0.5},
        {0.22, 0.32, 0.62},                                         // 14: map 4, deep blue on ice
        {0.5, 0.35, 0.2},
    };
    RGB b = bases[((set % kStripSets) + kStripSets) % kStripSets];
    if (k <= 0) return lighter(b, 0.45);
    if (k >= 10) return darker(b, 0.7);
    // light next to the middle, darker towards the rim
    return mix(lighter(b, 0.35), darker(b, 0.35), (k - 1) / 9.0);
}

int stripSetForMap(int mapIndex) {
    switch (mapIndex) {
        case 1: return 5;
        case 2: return 9;
        case 3: return 4;
        case 4: return 14;
        case 5: return 2;
        default: return 3;
    }
}

std::vector<Pt> sampleTrack(const std::vector<Pt>& c) {
    std::vector<Pt> samples;
    size_t n = c.size();
    if (n < 3) return {};
    auto mid = [](Pt a, Pt b) { return Pt{(a.x + b.x) * 0.5, (a.y + b.y) * 0.5}; };
    for (size_t j = 0; j + 2 < n; ++j) {
        Piece pc;
        pc.p0 = j == 0 ? c[0] : mid(c[j], c[j + 1]);
        pc.p1 = c[j + 1];
        pc.p2 = j + 3 == n ? c[n - 1] : mid(c[j + 1], c[j + 2]);
        pc.build();
        double len = pc.table.back();
        int steps = int(std::floor(len / 0.96));
        if (std::fmod(len, 0.96) > 0.48) ++steps;
        for (int k = 1; k <= steps; ++k) samples.push_back(pc.atLength(len * k / steps));
    }
    std::vector<Pt> kept;
    for (size_t i = 0; i + 1 < samples.size(); i += 2) kept.push_back(samples[i]);
    return kept;
}

const std::vector<TrackDesign>& trackDesigns() {
    static const std::vector<TrackDesign> designs = buildDesigns();
    return designs;
}

Picture trackPicture(const TrackDesign& d) {
    return draw(int(kW), int(kH), [&](cairo_t* cr) {
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        struct Layer { double width; RGB c; double a; };
        const Layer layers[] = {{58, {0.1, 0.07, 0.05}, 0.5}, {52, {0.35, 0.25, 0.18}, 1.0},
                                {44, {0.55, 0.42, 0.3}, 1.0}, {30, {0.68, 0.55, 0.42}, 1.0},
                                {10, {0.78, 0.68, 0.56}, 0.8}};
        for (const Layer& l : layers) {
            for (const auto& pts : d.points) {
                cairo_new_path(cr);
                for (size_t i = 0; i < pts.size(); ++i) {
                    double x = pts[i].x, y = kH - pts[i].y;
                    if (i == 0) cairo_move_to(cr, x, y); else cairo_line_to(cr, x, y);
                }
                setRGB(cr, l.c, l.a);
                cairo_set_line_width(cr, l.width);
                cairo_stroke(cr);
            }
        }
    });
}

bool writeLevels(const std::string& out) {
    bool ok = true;
    makeDirs(out + "/paths");
    makeDirs(out + "/level/adventure");
    makeDirs(out + "/level/puzzle");
    makeDirs(out + "/level/arcade");
    for (const TrackDesign& d : trackDesigns()) ok = writeText(out + "/paths/" + d.id + ".json", trackJson(d)) && ok;
    ok = writeText(out + "/level/pc.json", stripJson()) && ok;
    // Arcade pays less per run of balls, so its targets are lower.
    const ModeInfo modes[] = {{"adventure", 300, 0, 1500, 12000, true}, {"puzzle", 500, 3, 1500, 12000, true},
                              {"arcade", 100, 7, 1000, 6000, false}};
    for (const ModeInfo& m : modes)
        for (int n = 1; n <= m.count; ++n)
            ok = writeText(out + "/level/" + m.dir + fmt("/%d.txt", n), levelJson(m, n)) && ok;
    return ok;
}

}  // namespace assetgen
