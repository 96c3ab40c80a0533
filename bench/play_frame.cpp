// The play frame of a generated level: the real play layer of the mode, its
// chains rolled in, a scripted player shooting every 12 frames, each frame
// timed around Director::stepFrame. The same script runs from a fresh start
// for every way of drawing, so the ways differ only in what they draw:
// logic only (no renderer), the null renderer, and the SDL software renderer
// offscreen at 384x682 and 640x1136. Drawn runs hide the track every other
// frame, so the track's cost is one ratio from one run.
//
//   play_frame [--mode adventure|arcade|puzzle] [--level N] [--frames N]
//   play_frame --all [--frames N]     every generated level at 640x1136, the worst five
//   play_frame --balls N [--frames N] a chain of N balls on a long made-up track
#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include <unistd.h>

#include "base/Director.h"
#include "base/Log.h"
#include "base/Ref.h"
#include "model/LevelFactory.h"
#include "nodes/Scene.h"
#include "platform/AudioEngine.h"
#include "platform/FileUtils.h"
#include "play/AdventureGameLayer.h"
#include "play/ArcadeGameLayer.h"
#include "play/PuzzleGameLayer.h"
#include "render/null/NullRenderer.h"
#include "render/sdl/SdlRenderer.h"
#include "services/AssetsHelper.h"
#include "services/Layout.h"

using namespace fennel2d;
namespace fs = std::filesystem;

namespace {

// Every figure comes from play, which tears the director down, builds a level with its layer,
// rolls the chains in, attaches the wanted renderer and then times frame after frame while it
// shoots by script. main sets up assets and folders once and picks one of three users of play:
// single compares renderers on one level, sweep draws every level and ranks them, and growth
// lengthens the chain on a made-up track. The director, the search paths and std::rand are shared
// by the whole process, so runs must follow one another, each resetting what it depends on.
const double FRAME_MS = 1000.0 / 60.0;
const int WARM_UP = 3;  // drawn frames before timing: uploads happen there

struct Figures {
    double median = 0, p90 = 0, mean = 0;
};

// Takes a copy because it sorts, which leaves the caller's frame order alone. Empty input gives
// zeros, which line and sweep's ratio treat as nothing to divide by. With 300 samples the median
// is element 150 and p90 element 270 of the sorted list.
Figures figuresOf(std::vector<double> v) {
    Figures f;
    if (v.empty()) return f;
    std::sort(v.begin(), v.end());
    f.median = v[v.size() / 2];
    f.p90 = v[std::min(v.size() - 1, v.size() * 9 / 10)];
    for (double x : v) f.mean += x / double(v.size());
    return f;
}

const char* modeName(GameModes mode) {
    switch (mode) {
    case MODE_ARCADE: return "arcade";
    case MODE_PUZZLE: return "puzzle";
    default: return "adventure";
    }
}

int levelCount(GameModes mode) {
    int n = 0;
    std::error_code ec;
    // With the error code a missing folder counts as 0 levels instead of throwing. sweep uses the
    // count as the last level number, so the files have to be numbered from 1 without gaps.
    for (const auto& e : fs::directory_iterator(fs::path(VEXO_ASSETS) / "level" / modeName(mode), ec))
        if (e.path().extension() == ".txt") ++n;
    return n;
}

MarblePlayCore* makeLayer(GameModes mode, Level* level) {
    switch (mode) {
    case MODE_ARCADE: return ArcadeGameLayer::create(level);
    case MODE_PUZZLE: return PuzzleGameLayer::create(level);
    default: return AdventureGameLayer::create(level);
    }
}

// The track drawn from strips on a single-picture map.
bool hasTrackStrips(Node* layer) { return layer->getChildByName("track") != nullptr; }

struct Run {
    GameModes mode = MODE_ADVENTURE;
    int level = 44;
    int frames = 300;
    int balls = 0;  // > 0: the first chain rolls in this long
};

// When no layer could be made both lists stay empty, and single and sweep take an empty ms to mean
// that the level cannot be played.
struct Result {
    std::vector<double> ms, msHidden;  // msHidden: the frames drawn with the track hidden
    bool singlePicture = false;
    int ballsAtStart = 0, balls = 0;
    int trackPoints = 0;
    bool ended = false;  // cleared or lost while timed
};

// One game from a fresh start; the roll-in runs without drawing.
Result play(const Run& run, Renderer* renderer, bool alternate = false) {
    // Clears whatever the previous run left in the director and the pool before anything new is
    // built.
    Director::destroyInstance();
    AutoreleasePool::getInstance()->clear();
    // Code that draws from std::rand gets the same sequence in each run; the script has a
    // generator of its own further down, so the two do not disturb each other.
    std::srand(7);
    Result out;
    Level* level = LevelFactory::createLevel(run.mode, run.level);
    // This reference keeps the level alive until the director and its scene are gone, and both
    // ways out of the function give it back.
    level->retain();
    MarblePlayCore* layer = makeLayer(run.mode, level);
    if (!layer) {
        level->release();
        return out;
    }
    // Has to be set before the first frame, as the roll-in starts with the scene.
    if (run.balls > 0) layer->rollInLength = run.balls;
    Scene* scene = Scene::create();
    scene->addChild(layer, 1);
    Director* director = Director::getInstance();
    director->setRenderer(nullptr);
    director->runWithScene(scene);
    // The first two frames run whatever getIsRollIn says, and the flag counts from the third on.
    // The cap of 20000 frames, about 333 s of play at 60 a second, ends the loop should a roll-in
    // never finish.
    for (int i = 0; i < 20000 && (i < 2 || layer->getIsRollIn()); ++i) director->stepFrame();
    out.singlePicture = hasTrackStrips(layer);
    Node* track = layer->getChildByName("track");
    for (auto& e : layer->chainByPath) out.ballsAtStart += e.second->count();
    // This is the path the balls follow; inside the if it hides the node of the same name, which
    // is the drawn track.
    if (Path* track = layer->path("path1")) out.trackPoints = track->getPointCount();
    // Attached only after the roll-in, so the renderer's first frame is frame 0 of the loop below
    // and falls within the warm-up.
    director->setRenderer(renderer);
    std::mt19937 rng(11);
    using Clock = std::chrono::steady_clock;
    // Warm-up frames are shot in and stepped like the others but not recorded: with 300 frames
    // asked for, frames 3 to 302 are timed.
    for (int frame = 0; frame < WARM_UP + run.frames; ++frame) {
        if (frame % 12 == 0 && !layer->chainByPath.empty()) {
            // Aim at a ball of the shooter's colour, now and then at empty space.
            std::vector<Ball*> same;
            // Candidates are collected afresh for each shot, because balls kept from an earlier
            // one may have been destroyed since. Balls within the first 30 units of the path are
            // left out.
            for (auto& e : layer->chainByPath)
                for (Ball* b : *e.second)
                    if (layer->currentBall && b->type == layer->currentBall->type && b->pathPosition > 30)
                        same.push_back(b);
            // A matching ball is the target seven times in eight. Otherwise, or when none matches,
            // the shot goes to a random x at height 1100.
            if (!same.empty() && rng() % 8) {
                Ball* target = same[rng() % same.size()];
                layer->shoot(target->mX, target->mY);
            } else {
                layer->shoot(float(rng() % 640), 1100);
            }
        }
        // Even frames show the track and odd ones hide it, so 300 timed frames split into 150 each
        // and both halves see the same game under the same machine load. On a map without a track
        // node the frames are still split, but both halves draw the same.
        const bool hidden = alternate && frame % 2 == 1;
        if (track) track->setVisible(!hidden);
        // Only the step lies between the two clock readings; aiming, shooting and switching the
        // track stay outside.
        auto a = Clock::now();
        director->stepFrame();
        auto b = Clock::now();
        if (frame >= WARM_UP)
            (hidden ? out.msHidden : out.ms).push_back(std::chrono::duration<double, std::milli>(b - a).count());
    }
    for (auto& e : layer->chainByPath) out.balls += e.second->count();
    out.ended = layer->m_isLevelCleared || layer->m_isGameLost;
    // The renderer belongs to the caller and serves further runs, so it is detached before the
    // director is destroyed.
    director->setRenderer(nullptr);
    Director::destroyInstance();
    AutoreleasePool::getInstance()->clear();
    level->release();
    return out;
}

// Made once in main and lent to one run after another. Either offscreen renderer can be null:
// single skips a missing one, and sweep gives up without the large one.
struct Renderers {
    NullRenderer null;
    std::unique_ptr<SdlRenderer> small = SdlRenderer::createOffscreen(384, 682);
    std::unique_ptr<SdlRenderer> large = SdlRenderer::createOffscreen(640, 1136);
};

// A hiddenMedian of 0 leaves the track ratio out. A drawn median of 6 ms against 4 ms hidden
// prints 0.36 of a frame and a track of 1.50x.
void line(const char* what, const Figures& f, bool drawn, double hiddenMedian = 0) {
    std::printf("  %-28s median %7.3f ms  p90 %7.3f ms", what, f.median, f.p90);
    if (drawn) std::printf("  %5.2f of a frame", f.median / FRAME_MS);
    if (hiddenMedian > 0) std::printf("  track %.2fx", f.median / hiddenMedian);
    std::printf("\n");
}

int single(const Run& run, Renderers& r) {
    // The run without a renderer comes first and doubles as the test whether the level can be
    // played at all.
    Result logic = play(run, nullptr);
    if (logic.ms.empty()) {
        std::printf("%s level %d cannot be played\n", modeName(run.mode), run.level);
        return 1;
    }
    std::printf("%s level %d (%s), %d frames, a shot every 12 frames\n", modeName(run.mode), run.level,
                logic.singlePicture ? "track drawn from strips" : "track in the map's pictures", run.frames);
    line("logic only", figuresOf(logic.ms), false);
    line("null renderer", figuresOf(play(run, &r.null).ms), false);
    for (auto* out : {r.small.get(), r.large.get()}) {
        if (!out) continue;
        char name[64];
        // One run supplies both lines, shown and hidden, so their ratio does not mix two states of
        // the machine.
        Result drawn = play(run, out, true);
        Figures shown = figuresOf(drawn.ms), hidden = figuresOf(drawn.msHidden);
        std::snprintf(name, sizeof name, "sdl %dx%d", out->getOutputWidth(), out->getOutputHeight());
        line(name, shown, true, hidden.median);
        std::snprintf(name, sizeof name, "sdl %dx%d, track hidden", out->getOutputWidth(), out->getOutputHeight());
        line(name, hidden, true);
    }
    std::printf("goal: 640x1136 median at most 8 ms, track at most 1.5x\n");
    return 0;
}

// Draws each level once, runs the worst again, then counts and prints. The order of rows changes
// with every sort, so nothing may hold on to an index across remeasure or print.
int sweep(const Run& base, Renderers& r) {
    if (!r.large) return 1;
    struct Row {
        GameModes mode;
        int level;
        Figures shown, hidden;
    };
    std::vector<Row> rows;
    for (GameModes mode : {MODE_ADVENTURE, MODE_ARCADE, MODE_PUZZLE}) {
        const int n = levelCount(mode);
        for (int level = 1; level <= n; ++level) {
            Run run = base;
            run.mode = mode;
            run.level = level;
            Result drawn = play(run, r.large.get(), true);
            // A level that gave no frames gets no row, so the total printed at the end can be
            // lower than the file counts.
            if (drawn.ms.empty()) continue;
            rows.push_back({mode, level, figuresOf(drawn.ms), figuresOf(drawn.msHidden)});
        }
        // Progress goes to stderr, so that stdout carries the report alone.
        std::fprintf(stderr, "%s: %d levels\n", modeName(mode), n);
    }
    // With no hidden median the ratio is 0, which sorts the level last instead of dividing by
    // zero.
    auto ratio = [](const Row& row) { return row.hidden.median > 0 ? row.shown.median / row.hidden.median : 0; };
    // A busy machine stalls whole runs: the worst ten each way run twice more,
    // and a level keeps its quickest run.
    auto remeasure = [&](std::function<bool(const Row&, const Row&)> worse) {
        std::sort(rows.begin(), rows.end(), worse);
        // rows is not sorted again inside this loop, so rows[i] stays the same level while its
        // figures change.
        for (size_t i = 0; i < rows.size() && i < 10; ++i)
            for (int again = 0; again < 2; ++again) {
                Run run = base;
                run.mode = rows[i].mode;
                run.level = rows[i].level;
                Result drawn = play(run, r.large.get(), true);
                const Figures shown = figuresOf(drawn.ms), hidden = figuresOf(drawn.msHidden);
                // Shown and hidden are replaced together, so a row's ratio still comes from a
                // single run.
                if (shown.median < rows[i].shown.median) {
                    rows[i].shown = shown;
                    rows[i].hidden = hidden;
                }
            }
    };
    remeasure([](const Row& a, const Row& b) { return a.shown.median > b.shown.median; });
    // Ranks by track cost using the figures the pass before may have replaced.
    remeasure([&](const Row& a, const Row& b) { return ratio(a) > ratio(b); });
    int slow = 0, heavyTrack = 0;
    for (const Row& row : rows) {
        slow += row.shown.median > 8;
        heavyTrack += ratio(row) > 1.5;
    }
    std::printf("%zu levels drawn at 640x1136, %d frames each, the track hidden every other frame "
                "(the worst ten each way run three times, the quickest kept): "
                "%d over 8 ms median, %d with the track over 1.5x\n",
                rows.size(), base.frames, slow, heavyTrack);
    auto print = [&](const char* title, std::function<bool(const Row&, const Row&)> worse) {
        std::sort(rows.begin(), rows.end(), worse);
        std::printf("%s\n", title);
        for (size_t i = 0; i < rows.size() && i < 5; ++i)
            std::printf("  %-9s %3d  median %6.3f ms  p90 %6.3f ms  track hidden %6.3f ms  track %.2fx\n",
                        modeName(rows[i].mode), rows[i].level, rows[i].shown.median, rows[i].shown.p90,
                        rows[i].hidden.median, ratio(rows[i]));
    };
    print("worst five by median:", [](const Row& a, const Row& b) { return a.shown.median > b.shown.median; });
    print("worst five by track cost:", [&](const Row& a, const Row& b) { return ratio(a) > ratio(b); });
    return 0;
}

// A level on a serpentine track long enough for the chain, written next to a
// copy of a generated level that uses it.
bool writeLongTrack(const fs::path& dir, int balls) {
    std::error_code ec;
    fs::create_directories(dir / "paths", ec);
    fs::create_directories(dir / "level" / "adventure", ec);
    // Rows across the screen, overlapping where they must: length counts, not looks.
    const int rows = balls / 10 + 6;
    std::ofstream p(dir / "paths" / "long.json");
    p << "{\"paths\": [{\"path_type\": \"path1\", \"path\": [";
    // 100 balls give rows = 16, and the loop writes 17 rows of 560 units, 9520 in all before the
    // steps between them.
    for (int i = 0; i <= rows; ++i) {
        // Each row lies 40 lower in y than the last, from 1100 to 140 at i = 24; i = 25 starts
        // again at 1100.
        const int y = 1100 - (i * 40) % 1000;
        // Direction alternates, so a row begins at the x where the one before ended: row 0 ends at
        // 600 and row 1 starts there.
        const int x0 = i % 2 ? 600 : 40, x1 = i % 2 ? 40 : 600;
        p << (i ? ", " : "") << "{\"x\": " << x0 << ", \"y\": " << y << "}, {\"x\": " << (x0 + x1) / 2
          << ", \"y\": " << y << "}, {\"x\": " << x1 << ", \"y\": " << y << "}";
    }
    p << "]}]}\n";
    std::ifstream in(fs::path(VEXO_ASSETS) / "level" / "adventure" / "30.txt");
    // A level file that cannot be opened gives an empty text, so the search below fails and the
    // function returns false.
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const size_t at = text.find("\"path_id\"");
    if (at == std::string::npos) return false;
    // Everything from the key up to the next comma is replaced and the comma kept, so the rest of
    // the level's text stays as it was.
    const size_t end = text.find(',', at);
    text.replace(at, end - at, "\"path_id\": \"long\"");
    // Saved as level 1, the number growth asks for.
    std::ofstream(dir / "level" / "adventure" / "1.txt") << text;
    return bool(p);
}

// Runs the chain at rising lengths to show how frame time grows with it. Counts below the
// requested one are taken in hundreds and the request comes last: 250 gives 100, 200 and 250,
// while 100 gives a single row.
int growth(const Run& base, Renderers& r) {
    const fs::path dir = fs::temp_directory_path() / ("vexo-play-frame-" + std::to_string(getpid()));
    std::printf("a chain on a long track, shots every 12 frames, %d frames; per frame:\n", base.frames);
    std::vector<int> counts;
    for (int n : {100, 200, 300, 400, 500})
        if (n < base.balls) counts.push_back(n);
    counts.push_back(base.balls);
    double lastMean = 0;
    int lastBalls = 0;
    for (int n : counts) {
        if (!writeLongTrack(dir, n)) return 1;
        // The made-up folder stands ahead of the packaged assets, which are still needed for
        // everything else.
        FileUtils::getInstance()->setSearchPaths({dir.string() + "/", VEXO_ASSETS});
        Run run = base;
        run.mode = MODE_ADVENTURE;
        run.level = 1;
        run.balls = n;
        Result logic = play(run, nullptr);
        Figures f = figuresOf(logic.ms), drawn = figuresOf(play(run, &r.null).ms);
        // The cost per ball divides by the balls counted after the roll-in, not by the number
        // asked for: 0.5 ms with 250 balls is 2 us a ball.
        std::printf("  %4d balls (%4d at the end%s, track of %d points)  logic median %6.3f ms  p90 %6.3f ms"
                    "  mean %6.3f ms (%.3f us a ball)  null renderer median %6.3f ms",
                    logic.ballsAtStart, logic.balls, logic.ended ? ", game over" : "", logic.trackPoints, f.median,
                    f.p90, f.mean, logic.ballsAtStart ? 1000 * f.mean / logic.ballsAtStart : 0, drawn.median);
        // Growth of the mean against the ball count since the last row: 1 is linear.
        if (lastBalls > 0 && lastMean > 0 && logic.ballsAtStart > lastBalls)
            std::printf("  exponent %.2f", std::log(f.mean / lastMean) / std::log(double(logic.ballsAtStart) / lastBalls));
        std::printf("\n");
        // Kept for the next row's exponent: going from 0.2 ms at 100 balls to 0.8 ms at 200 gives
        // log 4 / log 2 = 2.
        lastMean = f.mean;
        lastBalls = logic.ballsAtStart;
    }
    std::error_code ec;
    fs::remove_all(dir, ec);
    // The search path must not go on naming the folder just removed.
    FileUtils::getInstance()->setSearchPaths({VEXO_ASSETS});
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    Run run;
    bool all = false;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        // Takes the following argument and moves past it. A missing or non-numeric value reads as
        // 0, which --frames and --balls raise to 1.
        auto next = [&]() { return i + 1 < argc ? std::atoi(argv[++i]) : 0; };
        if (a == "--all") all = true;
        else if (a == "--level") run.level = next();
        else if (a == "--frames") run.frames = std::max(1, next());
        else if (a == "--balls") run.balls = std::max(1, next());
        else if (a == "--mode" && i + 1 < argc) {
            const std::string m = argv[++i];
            // A name other than arcade or puzzle means adventure.
            run.mode = m == "arcade" ? MODE_ARCADE : m == "puzzle" ? MODE_PUZZLE : MODE_ADVENTURE;
        } else {
            std::fprintf(stderr, "usage: %s [--mode M] [--level N] [--frames N] [--all] [--balls N]\n", argv[0]);
            return 2;
        }
    }
    setLogToStderr(false);
    Layout::init(640, 1136);
    const fs::path writable = fs::temp_directory_path() / ("vexo-play-frame-data-" + std::to_string(getpid()));
    fs::create_directories(writable);
    FileUtils::getInstance()->setSearchPaths({VEXO_ASSETS});
    FileUtils::getInstance()->setWritablePath(writable.string() + "/");
    AudioEngine::setInstance(nullptr);
    // The assets are loaded once, before any level is built; play resets the director but does not
    // load them again.
    AssetsHelper::init();
    AssetsHelper::loadGameScene();
    int rc;
    {
        Renderers r;
        // --all wins when --balls is given as well.
        if (all) {
            // A sweep runs every level, so the default length is cut: 80 timed frames leave 40
            // with the track shown and 40 hidden.
            if (run.frames == 300) run.frames = 80;
            rc = sweep(run, r);
        } else if (run.balls > 0) {
            rc = growth(run, r);
        } else {
            rc = single(run, r);
        }
        // Whatever the director and the pool still hold goes before the renderers, which are
        // destroyed at the end of this block.
        Director::destroyInstance();
        AutoreleasePool::getInstance()->clear();
    }
    std::error_code ec;
    fs::remove_all(writable, ec);
    return rc;
}
