// One 640x1136 frame offscreen through SDL's software renderer: a full-screen
// background, 300 sprites from one sheet (a third stored rotated in it) and
// 10 TrueType labels. Drawn once through fennel2d (scene graph, Director frame,
// SdlRenderer) and once with plain SDL calls as a hand-written game would:
// the floor.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstdio>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "base/Director.h"
#include "base/Log.h"
#include "labels/Label.h"
#include "labels/sdl/SdlFontRasterizer.h"
#include "media/Image.h"
#include "nodes/Scene.h"
#include "render/Texture2D.h"
#include "render/sdl/SdlRenderer.h"
#include "sprites/Sprite.h"
#include "sprites/SpriteBatchNode.h"
#include "sprites/SpriteFrameCache.h"

using namespace fennel2d;

namespace {

// The sheet's 30 frames of 64 pixels sit on a 72-pixel grid, 7 to a row. That takes 7 * 72 = 504
// of the sheet's 512 pixels across and leaves 8 empty pixels between neighbours.
const int kW = 640, kH = 1136, kSprites = 300, kLabels = 10;
const int kFrameSide = 64, kFrames = 30;

// Rows run from the top down without padding, 4 bytes a pixel in R, G, B, A order, so the pitch is
// w * 4. Both drawing paths start from this layout.
struct Picture {
    int w = 0, h = 0;
    std::vector<uint8_t> rgba;
};

Picture background() {
    Picture p{kW, kH, std::vector<uint8_t>(size_t(kW) * kH * 4)};
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) {
            // The size_t cast comes first so that the whole index is computed in size_t rather
            // than int.
            uint8_t* q = &p.rgba[(size_t(y) * kW + x) * 4];
            q[0] = uint8_t(30 + y * 100 / kH);
            q[1] = uint8_t(60 + x * 80 / kW);
            q[2] = uint8_t(150 + (x + y) % 50);
            q[3] = 255;
        }
    return p;
}

// A shaded disc with soft alpha, in one of ten colours.
void drawDisc(std::vector<uint8_t>& px, int stride, int x0, int y0, int n, int colour) {
    // The factors spread the ten colours within the byte range: colour 3 gives r = 60 + 57 = 117,
    // g = 40 + 159 = 199 and b = 50 + 291 % 200 = 141.
    const int r = 60 + colour * 19 % 190, g = 40 + colour * 53 % 200, b = 50 + colour * 97 % 200;
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            // Pixel centres are mapped to -1..1 across the square, so d is 0 in the middle and 1
            // on the disc's edge. With n = 64 the first column lies at 0.5 / 64 * 2 - 1 = -0.984.
            float dx = (x + 0.5f) / n * 2 - 1, dy = (y + 0.5f) / n * 2 - 1, d = std::sqrt(dx * dx + dy * dy);
            uint8_t* q = &px[(size_t(y0 + y) * stride + x0 + x) * 4];
            // Even in a corner, where d is about 1.39, light stays near 0.26, so the casts below
            // get no negative value. In the middle it is above 1, which is why fmin caps the
            // channels at 255.
            float light = 1.1f - 0.6f * d;
            q[0] = uint8_t(std::fmin(255.0f, r * light));
            q[1] = uint8_t(std::fmin(255.0f, g * light));
            q[2] = uint8_t(std::fmin(255.0f, b * light));
            // Opaque up to d = 0.9, then a linear fade to nothing at 1: d = 0.95 gives 0.05 * 10 *
            // 255, about 127. These half-transparent rims make the blits really blend.
            q[3] = uint8_t(d >= 1 ? 0 : (d > 0.9f ? (1 - d) * 10 * 255 : 255));
        }
}

// The sheet: 30 frames in a 512x512 texture, every third stored turned
// clockwise (the picture is not square, so the turn matters).
struct SheetFrame {
    SDL_Rect region;  // in the texture
    bool rotated;
};
// Fills frames in step with the picture: entry i describes cell i, and Placement::frame indexes
// that list.
Picture sheet(std::vector<SheetFrame>& frames) {
    const int S = 512;
    Picture p{S, S, std::vector<uint8_t>(size_t(S) * S * 4, 0)};
    frames.clear();
    for (int i = 0; i < kFrames; ++i) {
        int x = (i % 7) * 72, y = (i / 7) * 72;
        // Frames 2, 5, 8 and so on are the turned ones, 10 of the 30. The disc looks the same
        // either way up, so drawDisc needs no turned variant.
        bool rotated = i % 3 == 2;
        drawDisc(p.rgba, S, x, y, kFrameSide, i % 10);
        // A bar on the picture's right side (its bottom when stored turned) keeps the turn visible.
        for (int yy = 0; yy < kFrameSide; ++yy)
            for (int xx = 0; xx < 8; ++xx) {
                // Upright, the bar covers columns 56 to 63 of the cell over its full height. A
                // clockwise turn takes the right side to the bottom, so a turned cell has it in
                // rows 56 to 63 over the full width.
                int px = rotated ? x + yy : x + kFrameSide - 8 + xx;
                int py = rotated ? y + kFrameSide - 8 + xx : y + yy;
                uint8_t* q = &p.rgba[(size_t(py) * S + px) * 4];
                q[0] = 255; q[1] = 255; q[2] = 255; q[3] = 255;
            }
        frames.push_back({SDL_Rect{x, y, kFrameSide, kFrameSide}, rotated});
    }
    return p;
}

const char* kLabelTexts[kLabels] = {"Score 1234567", "Level 12", "Best 98765", "Combo x4", "Stars 3 / 3",
                                    "Time 01:23", "Lives 2", "Arcade", "Adventure", "Puzzle 7-12"};

// Both paths get their text here, so font, size and colour cannot drift apart between them.
Label* makeLabel(int i) {
    Label* l = Label::createWithTTF(kLabelTexts[i], VEXO_TTF_FONT, 30);
    l->setTextColor(Color4B(255, 240, 200, 255));
    return l;
}

// What a hand-written game gets from its text renderer: the same rasterised
// picture the label draws.
Picture label(int index) {
    Label* l = makeLabel(index);
    Texture2D* t = l->getTextTexture();
    // Without a text texture the label becomes one transparent pixel, which still uploads as a
    // valid 1x1 surface and draws nothing visible.
    if (!t) return Picture{1, 1, std::vector<uint8_t>(4, 0)};
    return Picture{t->getPixelsWide(), t->getPixelsHigh(), t->getPixels()};
}

// Height of a label's centre with y pointing up: label 0 lies at 1036 and label 9 at 136.
float labelY(int i) { return float(kH - 100 - i * 100); }

struct Placement {
    float x, y;  // design units, centre
    int frame;
};

// The fixed seed gives the same layout to both paths and to each repetition. The margin of 32 is
// half a frame side, so no sprite crosses the frame's edge, and rounding to whole numbers means
// that the int casts in PlainSdl::draw lose nothing. With i % kFrames each sheet frame is used ten
// times, so 100 of the 300 sprites are turned.
std::vector<Placement> placements() {
    std::mt19937 rng(7);
    std::uniform_real_distribution<float> px(32, kW - 32), py(32, kH - 32);
    std::vector<Placement> out;
    for (int i = 0; i < kSprites; ++i) out.push_back({std::round(px(rng)), std::round(py(rng)), i % kFrames});
    return out;
}

// Filled once by prepare() and only read afterwards by both drawing paths.
Picture g_background, g_sheet;
std::vector<SheetFrame> g_frames;
std::vector<Picture> g_labels;
std::vector<Placement> g_place;
// The last frame of each, RGBA, to check that both drew the same picture.
std::vector<uint8_t> g_plainFrame, g_fennelFrame;
// Stays at zero when the paired benchmark did not run, which main() uses to leave out its line.
std::pair<double, double> g_paired;  // fennel2d, plain medians in ms

void prepare() {
    // g_place is filled last and is never empty afterwards, so it doubles as the mark that
    // everything is ready. Running the rest twice would append the ten labels to g_labels again.
    if (!g_place.empty()) return;
    installSdlFontRasterizer();
    g_background = background();
    g_sheet = sheet(g_frames);
    for (int i = 0; i < kLabels; ++i) g_labels.push_back(label(i));
    g_place = placements();
}

// Plain SDL: textures made from surfaces the usual way, copies one by one.
struct PlainSdl {
    // The software renderer draws into target but does not own it, so both are kept and freed
    // here.
    SDL_Surface* target = nullptr;
    SDL_Renderer* r = nullptr;
    SDL_Texture* bg = nullptr;
    SDL_Texture* sh = nullptr;
    std::vector<SDL_Texture*> labels;

    PlainSdl() {
        prepare();
        target = SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, SDL_PIXELFORMAT_ARGB8888);
        r = SDL_CreateSoftwareRenderer(target);
        bg = upload(g_background);
        sh = upload(g_sheet);
        for (const auto& l : g_labels) labels.push_back(upload(l));
    }
    ~PlainSdl() {
        // Textures go before their renderer, because destroying the renderer frees them too and
        // would leave these pointers dangling. The surface goes last, since the renderer draws
        // into it.
        for (auto* t : labels) SDL_DestroyTexture(t);
        SDL_DestroyTexture(sh);
        SDL_DestroyTexture(bg);
        SDL_DestroyRenderer(r);
        SDL_FreeSurface(target);
    }
    SDL_Texture* upload(const Picture& p) {
        // This surface borrows the picture's pixels without copying them, so p has to stay alive
        // until it is freed below. RGBA32 names the byte order in memory, whatever the machine's
        // endianness.
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(p.rgba.data()), p.w, p.h, 32,
                                                            p.w * 4, SDL_PIXELFORMAT_RGBA32);
        // In the target's own pixel format, as a careful game would, so that
        // blits need no channel shuffling: the fastest plain SDL can do.
        SDL_Surface* native = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
        SDL_Texture* t = SDL_CreateTextureFromSurface(r, native);
        // The texture has its own copy of the pixels, so both surfaces can go at once.
        SDL_FreeSurface(native);
        SDL_FreeSurface(s);
        SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
        return t;
    }
    void draw() {
        SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
        SDL_RenderClear(r);
        SDL_RenderCopy(r, bg, nullptr, nullptr);
        for (const auto& p : g_place) {
            const SheetFrame& f = g_frames[size_t(p.frame)];
            // Placements give the centre with y up, SDL wants the top left corner with y down. A
            // sprite at y = 1000 starts at row 1136 - 1000 - 32 = 104.
            SDL_Rect dst{int(p.x) - kFrameSide / 2, kH - int(p.y) - kFrameSide / 2, kFrameSide, kFrameSide};
            // SDL counts angles clockwise, so -90 undoes the stored turn and brings the bar from
            // the bottom back to the right. The cells are square, so dst needs no swap of width
            // and height.
            if (f.rotated)
                SDL_RenderCopyEx(r, sh, &f.region, &dst, -90.0, nullptr, SDL_FLIP_NONE);
            else
                SDL_RenderCopy(r, sh, &f.region, &dst);
        }
        for (int i = 0; i < kLabels; ++i) {
            const Picture& p = g_labels[size_t(i)];
            // Centred on x = 320, half the design width. Halves are cut to whole pixels here, and
            // the Fennel2d constructor repeats the same arithmetic.
            SDL_Rect dst{320 - p.w / 2, kH - int(labelY(i)) - p.h / 2, p.w, p.h};
            SDL_RenderCopy(r, labels[size_t(i)], nullptr, &dst);
        }
        // SDL may queue the copies; the flush carries them out, so their cost falls inside the
        // timed call.
        SDL_RenderFlush(r);
        benchmark::DoNotOptimize(target->pixels);
    }
    // Converts from the target's format to RGBA bytes, the layout in which main() compares the two
    // frames.
    void read(std::vector<uint8_t>& out) {
        out.resize(size_t(kW) * kH * 4);
        SDL_RenderReadPixels(r, nullptr, SDL_PIXELFORMAT_RGBA32, out.data(), kW * 4);
    }
};

Texture2D* texture(const Picture& p) { return Texture2D::createWithPixels(p.w, p.h, p.rgba); }

// The same picture as a fennel2d scene, drawn by Director frames.
struct Fennel2d {
    std::unique_ptr<SdlRenderer> renderer;

    // Builds the scene in the order the plain loop copies: background, sprites, labels. Positions
    // go in unflipped, as the scene's y axis points up like the placements' own.
    Fennel2d() {
        prepare();
        renderer = SdlRenderer::createOffscreen(kW, kH);
        Director* director = Director::getInstance();
        director->setRenderer(renderer.get());
        Scene* scene = Scene::create();
        Sprite* bg = Sprite::createWithTexture(texture(g_background));
        bg->setAnchorPoint(Vec2::ANCHOR_BOTTOM_LEFT);
        scene->addChild(bg);
        Texture2D* sheetTex = texture(g_sheet);
        // The 300 sprites share the sheet texture and hang under one batch node.
        SpriteBatchNode* batch = SpriteBatchNode::createWithTexture(sheetTex, 100);
        scene->addChild(batch);
        std::vector<SpriteFrame*> frames;
        for (const auto& f : g_frames)
            frames.push_back(SpriteFrame::createWithTexture(
                sheetTex, Rect(float(f.region.x), float(f.region.y), float(kFrameSide), float(kFrameSide)),
                f.rotated, Vec2::ZERO, Size(float(kFrameSide), float(kFrameSide))));
        for (const auto& p : g_place) {
            Sprite* s = Sprite::createWithSpriteFrame(frames[size_t(p.frame)]);
            s->setPosition(Vec2(p.x, p.y));
            batch->addChild(s);
        }
        for (int i = 0; i < kLabels; ++i) {
            Label* l = makeLabel(i);
            // Whole pixels, as the plain loop places them.
            const Picture& p = g_labels[size_t(i)];
            // The corner is set instead of the centre because half of an odd size is not a whole
            // pixel. For label 0 with a height of 35 the plain loop's top row is 100 - 17 = 83,
            // which gives a bottom edge of 1136 - 83 - 35 = 1018 here, while a centre anchor would
            // put it at 1018.5.
            l->setAnchorPoint(Vec2::ANCHOR_BOTTOM_LEFT);
            l->setPosition(Vec2(float(320 - p.w / 2), float(kH - (kH - int(labelY(i)) - p.h / 2) - p.h)));
            scene->addChild(l);
        }
        director->runWithScene(scene);
        director->stepFrame();  // uploads happen here, outside the timing
    }
    ~Fennel2d() {
        // The Director was given a bare pointer to the renderer, so it has to go first.
        Director::destroyInstance();
        renderer.reset();
    }
    void draw() { Director::getInstance()->stepFrame(); }
};

void BM_PlainSdl(benchmark::State& state) {
    PlainSdl plain;
    for (auto _ : state) plain.draw();
    // Read after the loop, so it adds nothing to the time. Later repetitions overwrite the frame,
    // and the last one remains for main().
    plain.read(g_plainFrame);
}

void BM_Fennel2d(benchmark::State& state) {
    Fennel2d f;
    for (auto _ : state) f.draw();
    int w = 0, h = 0;
    f.renderer->readPixels(g_fennelFrame, w, h);
    state.counters["copies"] = double(f.renderer->getStats().copies);
    state.counters["geometry"] = double(f.renderer->getStats().geometry);
}

// Both in turn, frame by frame, so a busy machine slows both alike; the
// medians of each and their ratio are the figures to compare.
void BM_PairedFrames(benchmark::State& state) {
    PlainSdl plain;
    Fennel2d f;
    std::vector<double> tp, tf;
    using Clock = std::chrono::steady_clock;
    for (auto _ : state) {
        // The middle reading ends the plain frame and starts the fennel2d one, so two intervals
        // need three readings. Storing the samples falls outside both, though the benchmark's own
        // reported time includes it.
        auto a = Clock::now();
        plain.draw();
        auto b = Clock::now();
        f.draw();
        auto c = Clock::now();
        tp.push_back(std::chrono::duration<double, std::milli>(b - a).count());
        tf.push_back(std::chrono::duration<double, std::milli>(c - b).count());
    }
    // Takes a copy, so sorting leaves the samples in order. An even count yields the upper of the
    // two middle values: of 400 samples, v[200].
    auto median = [](std::vector<double> v) {
        std::sort(v.begin(), v.end());
        return v.empty() ? 0.0 : v[v.size() / 2];
    };
    double mp = median(tp), mf = median(tf);
    state.counters["plain_ms"] = mp;
    state.counters["fennel2d_ms"] = mf;
    state.counters["ratio"] = mp > 0 ? mf / mp : 0;
    g_paired = {mf, mp};
}

BENCHMARK(BM_PlainSdl)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_Fennel2d)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_PairedFrames)->Unit(benchmark::kMillisecond)->Iterations(400);

// Prints as the console reporter does and also keeps the median of each benchmark for the summary
// in main().
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        // Median rows exist because of Repetitions(5). The key is the bare function name without
        // suffixes such as the repeat count, so main() can look it up directly, and the time is in
        // the benchmark's own unit, milliseconds.
        for (const auto& r : runs)
            if (r.aggregate_name == "median") medians[r.run_name.function_name] = r.GetAdjustedRealTime();
    }
    std::map<std::string, double> medians;
};

} // namespace

int main(int argc, char** argv) {
    setLogToStderr(false);
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    // Either may be missing when a filter on the command line left that benchmark out.
    auto f = reporter.medians.find("BM_Fennel2d"), p = reporter.medians.find("BM_PlainSdl");
    if (f != reporter.medians.end() && p != reporter.medians.end() && p->second > 0)
        std::printf("separate runs: fennel2d %.2f ms, plain SDL %.2f ms: ratio %.3f\n", f->second, p->second,
                    f->second / p->second);
    if (g_paired.second > 0)
        std::printf("paired frames: fennel2d %.2f ms, plain SDL %.2f ms: ratio %.3f (goals: <= 1.15, < 16.7 ms)\n",
                    g_paired.first, g_paired.second, g_paired.first / g_paired.second);
    // The two separate benchmarks fill these frames and the paired one does not, so the comparison
    // needs both of them to have run.
    if (g_plainFrame.size() == g_fennelFrame.size() && !g_plainFrame.empty()) {
        size_t differing = 0;
        // Steps pixel by pixel and ignores alpha. A channel may be off by up to 2, so 100 against
        // 102 passes and 100 against 103 counts; the break counts a pixel once however many
        // channels differ. The result is printed and does not change the exit status.
        for (size_t i = 0; i < g_plainFrame.size(); i += 4)
            for (int c = 0; c < 3; ++c)
                if (std::abs(int(g_plainFrame[i + c]) - int(g_fennelFrame[i + c])) > 2) {
                    ++differing;
                    break;
                }
        if (const char* dir = std::getenv("VEXO_BENCH_FRAMES")) {
            Image::savePng(std::string(dir) + "/plain.png", g_plainFrame.data(), kW, kH);
            Image::savePng(std::string(dir) + "/fennel2d.png", g_fennelFrame.data(), kW, kH);
        }
        std::printf("pixels that differ between the two frames: %zu of %d\n", differing, kW * kH);
    }
    benchmark::Shutdown();
    return 0;
}
