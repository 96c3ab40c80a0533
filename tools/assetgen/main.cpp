// vexo_assetgen: writes every picture, font, sound, effect and level file of the marble game.
//
//   vexo_assetgen --out DIR                   write the whole set under DIR
//   vexo_assetgen --contact-sheet SHEET OUT   draw one sheet's frames, labelled, into OUT (PNG);
//                                             SHEET:PREFIX draws only the frames starting with PREFIX,
//                                             map_tracks draws every track over a map picture,
//                                             map_strips the drawn strips of single-picture maps
#include "Art.h"
#include "Campaign.h"
#include "Common.h"
#include "Defence.h"
#include "Effects.h"
#include "ExtraGames.h"
#include "Fonts.h"
#include "Levels.h"
#include "Sheet.h"
#include "Sounds.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <functional>
#include <string>
#include <thread>
#include <vector>

using namespace assetgen;

// Fontconfig keeps its configuration until process exit; under the leak checker of sanitised
// builds that would fail the build step, so its allocations are not reported.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }

namespace {

// Returns 2 so that callers can pass it on as the exit code, distinct from 1 for failed work. The
// two map views are printed by hand because contact builds them itself.
int usage() {
    std::fprintf(stderr,
                 "usage: vexo_assetgen --out DIR\n"
                 "       vexo_assetgen --contact-sheet SHEET OUT.png\n"
                 "sheets:");
    for (const std::string& s : sheetNames()) std::fprintf(stderr, " %s", s.c_str());
    std::fprintf(stderr, " map_tracks map_strips\n");
    return 2;
}

// Workers share one counter and each claims the next job until none is left. A failure is reported
// and remembered, but the remaining jobs still run. Jobs overlap in time, so none may rely on
// another's output.
bool runJobs(const std::vector<std::pair<std::string, std::function<bool()>>>& jobs) {
    std::atomic<size_t> next{0};
    std::atomic<bool> ok{true};
    // hardware_concurrency may return 0 when the count is unknown, which becomes one thread; 16
    // cores are capped at 8.
    unsigned n = std::max(1u, std::min(8u, std::thread::hardware_concurrency()));
    std::vector<std::thread> pool;
    for (unsigned i = 0; i < n; ++i)
        pool.emplace_back([&]() {
            // The increment is atomic and yields the old value, so each index goes to exactly one
            // worker.
            for (size_t j = next++; j < jobs.size(); j = next++) {
                if (!jobs[j].second()) {
                    std::fprintf(stderr, "assetgen: %s failed\n", jobs[j].first.c_str());
                    ok = false;
                }
            }
        });
    // The workers hold references to next, ok and jobs, so all must finish before this function
    // returns.
    for (std::thread& t : pool) t.join();
    return ok;
}

// Sets the font machinery up once, before the workers start using it together.
void warmUpFonts() {
    // The picture is thrown away. Measuring a letter is enough to make cairo load a font, and it
    // is done for both values of setFont's flag.
    Picture scratch = draw(8, 8, [](cairo_t* cr) {
        setFont(cr, 12, true);
        cairo_text_extents_t ext;
        cairo_text_extents(cr, "A", &ext);
        setFont(cr, 12, false);
        cairo_text_extents(cr, "A", &ext);
    });
}

// Fonts and directories are prepared on this thread, then the whole job list is built before
// anything runs. Returns 0 only if every job succeeded, otherwise 1.
int generate(const std::string& out) {
    warmUpFonts();
    for (const char* sub : {"images", "fonts", "sounds", "effects", "paths", "level"}) makeDirs(out + "/" + sub);
    // The first member is the label printed when the job fails. Jobs run after the loops that add
    // them have ended, so the lambdas copy what they need.
    std::vector<std::pair<std::string, std::function<bool()>>> jobs;
    // Big jobs first so the pool stays busy.
    for (const std::string& s : sheetNames())
        jobs.push_back({"sheet " + s, [out, s]() { return writeSheet(out, s, sheetFrames(s)); }});
    jobs.push_back({"music menu", [out]() { return writeMusic(out, false); }});
    jobs.push_back({"music game", [out]() { return writeMusic(out, true); }});
    jobs.push_back({"loading", [out]() { return writeWebp(out + "/images/loading.webp", loadingPicture()); }});
    for (int i = 1; i <= 6; ++i)
        jobs.push_back({fmt("map %d", i), [out, i]() {
                            return writeWebp(out + fmt("/images/game_map_bg_%d.webp", i), mapBackground(i));
                        }});
    for (const TrackDesign& d : trackDesigns()) {
        // Only a pointer is captured, so the list behind trackDesigns must stay in place until
        // runJobs returns.
        const TrackDesign* dp = &d;
        jobs.push_back({"track picture " + d.id, [out, dp]() {
                            return writeWebp(out + "/images/game_map_track_" + dp->id + ".webp", trackPicture(*dp));
                        }});
    }
    jobs.push_back({"levels", [out]() { return writeLevels(out); }});
    jobs.push_back({"effects", [out]() { return writeEffects(out); }});
    jobs.push_back({"text table", [out]() { return writeTextTable(out); }});
    jobs.push_back({"extra games", [out]() { return writeExtraGames(out); }});
    for (const std::string& f : fontNames()) jobs.push_back({"font " + f, [out, f]() { return writeFont(out, f); }});
    for (const std::string& e : effectNames())
        jobs.push_back({"sound " + e, [out, e]() { return writeEffect(out, e); }});
    // These append to the same list, so they must come before runJobs, which reads it from several
    // threads without a lock.
    addDefenceJobs(out, jobs);
    addCampaignScreenJobs(out, jobs);
    addCampaignBattleJobs(out, jobs);
    addCampaignTowerJobs(out, jobs);
    bool ok = runJobs(jobs);
    // Cairo allows this reset only when nothing is using it any more, hence after the workers have
    // been joined.
    cairo_debug_reset_static_data();
    return ok ? 0 : 1;
}

// The strip the game draws on a single-picture map, drawn the same way for a look: offset lines
// through the segment midpoints of the control points, joined by quadratic curves.
void drawStrip(cairo_t* cr, const TrackDesign& d, int set) {
    const int offsets[11] = {2, 4, 6, 8, 10, 12, 14, 15, 17, 18, 19};
    for (const auto& control : d.control) {
        // The last control point is left out, so control must not be empty.
        std::vector<Pt> key(control.begin(), control.end() - 1);
        auto offsetLine = [&](double o, double side) {
            std::vector<Pt> line;
            for (size_t i = 0; i + 1 < key.size(); ++i) {
                Pt a = key[i], b = key[i + 1];
                double dx = b.x - a.x, dy = b.y - a.y, len = std::hypot(dx, dy);
                // Repeated points have no direction and would divide by zero below.
                if (len == 0) continue;
                // The midpoint is moved o units at right angles to the segment. From (0,0) to
                // (10,0) with o = 2, side 1 gives (5,2) and side -1 gives (5,-2).
                line.push_back({(a.x + b.x) / 2 - side * dy / len * o, (a.y + b.y) / 2 + side * dx / len * o});
            }
            if (line.size() > 3) {
                // Both ends are extended by mirroring the neighbouring point, so that the strip
                // reaches beyond the outer midpoints: x values 10 and 14 put a new point at 6. n
                // is read after this insertion.
                line.insert(line.begin(), Pt{2 * line[0].x - line[1].x, 2 * line[0].y - line[1].y});
                size_t n = line.size();
                line.push_back({2 * line[n - 1].x - line[n - 2].x, 2 * line[n - 1].y - line[n - 2].y});
            }
            return line;
        };
        auto stroke = [&](const std::vector<Pt>& line, RGB c, double width) {
            cairo_set_line_width(cr, width);
            setRGB(cr, c);
            // Each curve runs from point i to i + 2 with the one between as control, cut into four
            // straight pieces. Curves advance by one point and so overlap. Fewer than three points
            // draw nothing.
            for (size_t i = 0; i + 2 < line.size(); ++i) {
                cairo_new_path(cr);
                for (int k = 0; k <= 4; ++k) {
                    double t = k / 4.0, u = 1 - t;
                    double x = u * u * line[i].x + 2 * t * u * line[i + 1].x + t * t * line[i + 2].x;
                    double y = u * u * line[i].y + 2 * t * u * line[i + 1].y + t * t * line[i + 2].y;
                    // Track points have y going up while cairo's goes down, hence the flip by
                    // 1136, applied to the other track points in this file too.
                    if (k == 0) cairo_move_to(cr, x, 1136 - y); else cairo_line_to(cr, x, 1136 - y);
                }
                cairo_stroke(cr);
            }
        };
        // Lines go from the inside out and are wider than their spacing, so each covers part of
        // the one before. The eleventh reuses colour 10. The centre line comes last and lies on
        // top of the innermost ones.
        for (double side : {1.0, -1.0})
            for (int k = 1; k <= 11; ++k)
                stroke(offsetLine(offsets[k - 1], side), stripColour(set, std::min(k, 10)), k <= 9 ? 8 : k == 10 ? 3 : 2);
        stroke(key, stripColour(set, 0), 8);
    }
}

int contact(const std::string& sheet, const std::string& outPng) {
    std::vector<Frame> frames;
    if (sheet == "map_strips") {
        const std::vector<TrackDesign>& ds = trackDesigns();
        for (int map = 1; map <= 6; ++map) {
            const TrackDesign& d = ds[size_t(map * 2) % ds.size()];
            Picture p = mapBackground(map);
            drawOnto(p, [&](cairo_t* cr) { drawStrip(cr, d, stripSetForMap(map)); });
            frames.push_back({fmt("map %d, track %s", map, d.id.c_str()), p});
        }
    } else if (sheet == "map_tracks") {
        for (const TrackDesign& d : trackDesigns()) {
            // The id must begin with a number, or stoi throws. Tracks are spread over the six
            // maps: id 7 gives map 2, id 12 gives map 1.
            Picture p = mapBackground(1 + std::stoi(d.id) % 6);
            Picture t = trackPicture(d);
            drawOnto(p, [&](cairo_t* cr) {
                int stride = cairo_format_stride_for_width(CAIRO_FORMAT_ARGB32, t.w);
                // The surface uses t's pixels in place without copying them, so t must outlive the
                // drawing, and its rows must be packed to exactly this stride.
                cairo_surface_t* s = cairo_image_surface_create_for_data(
                    reinterpret_cast<unsigned char*>(t.px.data()), CAIRO_FORMAT_ARGB32, t.w, t.h, stride);
                cairo_set_source_surface(cr, s, 0, 0);
                cairo_paint(cr);
                cairo_surface_destroy(s);
                for (Pt c : d.shooterCentres) {
                    // Clearing the path first keeps cairo from joining this circle to an earlier
                    // one with a line.
                    cairo_new_path(cr);
                    cairo_set_source_rgba(cr, 1, 1, 1, 0.8);
                    cairo_arc(cr, c.x, 1136 - c.y, 60, 0, 6.2832);
                    cairo_stroke(cr);
                }
                for (Pt c : starSpots(d)) {
                    cairo_new_path(cr);
                    cairo_set_source_rgba(cr, 1, 0.85, 0.1, 0.9);
                    cairo_arc(cr, c.x, 1136 - c.y, 22, 0, 6.2832);
                    cairo_fill(cr);
                }
            });
            frames.push_back({"track " + d.id, p});
        }
    } else {
        // SHEET:PREFIX keeps only the frames whose names start with PREFIX
        size_t colon = sheet.find(':');
        // Without a colon the prefix is empty and matches every frame, and the substr below then
        // takes the whole argument as the sheet name.
        std::string prefix = colon == std::string::npos ? "" : sheet.substr(colon + 1);
        for (Frame& f : sheetFrames(sheet.substr(0, colon)))
            if (f.name.compare(0, prefix.size(), prefix) == 0) frames.push_back(std::move(f));
    }
    // A prefix that matches no frame ends here, with the list of sheets and exit code 2, before
    // any file is written.
    if (frames.empty()) return usage();
    bool ok = writePng(outPng, contactSheet(sheet, frames));
    cairo_debug_reset_static_data();
    return ok ? 0 : 1;
}

}  // namespace

// The argument count must match exactly, so extra arguments lead to the usage text rather than
// being ignored.
int main(int argc, char** argv) {
    if (argc == 3 && std::strcmp(argv[1], "--out") == 0) return generate(argv[2]);
    if (argc == 4 && std::strcmp(argv[1], "--contact-sheet") == 0) return contact(argv[2], argv[3]);
    return usage();
}
