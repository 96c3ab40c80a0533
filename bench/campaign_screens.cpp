// Frames of the campaign's still screens drawn at 1136x640 offscreen through
// SDL's software renderer, as the desktop window draws them: the title, the
// stage map and the tower tech screen (a choice described, nothing moving),
// and the tech screen once more drawn node by node every frame, as it was
// before it kept one cached picture. One run prints each screen's median and
// its ratio to the title's.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <utility>
#include <memory>
#include <string>
#include <vector>

#include "base/Director.h"
#include "base/GLView.h"
#include "base/Log.h"
#include "draw/CachedGroup.h"
#include "games/campaign/MainMap.h"
#include "games/campaign/Player.h"
#include "games/campaign/StartGame.h"
#include "games/campaign/UpLayer.h"
#include "labels/FontRasterizer.h"
#include "labels/sdl/SdlFontRasterizer.h"
#include "nodes/Scene.h"
#include "platform/FileUtils.h"
#include "platform/UserDefault.h"
#include "render/sdl/SdlRenderer.h"
#include "sprites/SpriteFrameCache.h"
#include "sprites/TextureCache.h"
#include "ui/MenuItemSprite.h"

using namespace fennel2d;

namespace {

const int kW = 1136, kH = 640;

// A private settings folder, the generated assets and the shipped font, and
// a landscape window of the campaign's size; all of it gone again after.
class Workspace {
public:
    Workspace() {
        dir_ = (std::filesystem::temp_directory_path() / "vexo-bench-screens-XXXXXX").string();
        if (!mkdtemp(dir_.data())) return;
        setLogToStderr(false);
        FileUtils::getInstance()->setSearchPaths({VEXO_ASSETS});
        FileUtils::getInstance()->setWritablePath(dir_ + "/");
        installSdlFontRasterizer();
        setDefaultFontFile(VEXO_TTF_FONT);
        renderer_ = SdlRenderer::createOffscreen(kW, kH);
        if (!renderer_) return;
        renderer_->setDesignSize(Size(kW, kH));
        GLView* view = GLView::createWithRect("Vexo", Rect(0, 0, kW, kH));
        view->setDesignResolutionSize(kW, kH, ResolutionPolicy::SHOW_ALL);
        Director::getInstance()->setOpenGLView(view);
        Director::getInstance()->setRenderer(renderer_.get());
        // A slot with stars to spend, so the tech screen has prices to show.
        campaign::Player* player = campaign::Player::getInstance();
        player->startSaveSlot(1);
        for (int stage = 1; stage <= 3; ++stage) player->setScore(1, stage, 3);
    }
    ~Workspace() {
        campaign::Player::destroyInstance();
        Director::destroyInstance();
        AutoreleasePool::getInstance()->clear();
        SpriteFrameCache::destroyInstance();
        TextureCache::destroyInstance();
        UserDefault::destroyInstance();
        renderer_.reset();
        std::error_code ec;
        if (!dir_.empty()) std::filesystem::remove_all(dir_, ec);
    }
    bool ok() const { return renderer_ != nullptr; }

private:
    std::string dir_;
    std::unique_ptr<SdlRenderer> renderer_;
};

Workspace& workspace() {
    static Workspace w;
    return w;
}

template <typename L>
L* layerOf(Scene* scene) {
    for (Node* child : scene->getChildren())
        if (auto* l = dynamic_cast<L*>(child)) return l;
    return nullptr;
}

// Runs the scene and steps frames until what it starts with has settled.
Scene* show(Scene* scene) {
    Director* director = Director::getInstance();
    if (director->getRunningScene()) director->replaceScene(scene);
    else director->runWithScene(scene);
    director->runFor(1.0f);
    return scene;
}

double median(std::vector<double> v) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

double percentile99(std::vector<double> v) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v[std::min(v.size() - 1, v.size() * 99 / 100)];
}

std::vector<std::pair<std::string, double>> g_medians;  // ms, in the order run

// Frame after frame of whatever runs now, each timed; `beforeFrame` runs
// untimed ahead of each.
template <typename F>
void timeFrames(benchmark::State& state, const char* name, F beforeFrame) {
    using Clock = std::chrono::steady_clock;
    std::vector<double> ms;
    for (auto _ : state) {
        beforeFrame();
        const auto a = Clock::now();
        Director::getInstance()->stepFrame();
        ms.push_back(std::chrono::duration<double, std::milli>(Clock::now() - a).count());
    }
    state.counters["median_ms"] = median(ms);
    state.counters["p99_ms"] = percentile99(ms);
    g_medians.emplace_back(name, median(ms));
}

void BM_Title(benchmark::State& state) {
    if (!workspace().ok()) return state.SkipWithError("no offscreen renderer");
    show(campaign::StartGame::createScene());
    timeFrames(state, "title", [] {});
}

void BM_StageMap(benchmark::State& state) {
    if (!workspace().ok()) return state.SkipWithError("no offscreen renderer");
    show(campaign::MainMap::createScene());
    timeFrames(state, "stage map", [] {});
}

// The tech screen with arrow force described and its price showing.
campaign::UpLayer* techScreen() {
    Scene* scene = show(campaign::UpLayer::createScene());
    auto* layer = layerOf<campaign::UpLayer>(scene);
    if (layer) layer->showDes(1);
    Director::getInstance()->runFrames(3);
    return layer;
}

void BM_TechScreen(benchmark::State& state) {
    if (!workspace().ok()) return state.SkipWithError("no offscreen renderer");
    if (!techScreen()) return state.SkipWithError("no tech screen");
    timeFrames(state, "tech screen", [] {});
}

// The picture given up every frame: each frame draws the nodes one by one.
void BM_TechScreenNodeByNode(benchmark::State& state) {
    if (!workspace().ok()) return state.SkipWithError("no offscreen renderer");
    campaign::UpLayer* layer = techScreen();
    if (!layer) return state.SkipWithError("no tech screen");
    timeFrames(state, "tech screen node by node", [layer] { layer->getContent()->invalidate(); });
}

BENCHMARK(BM_Title)->Unit(benchmark::kMillisecond)->Iterations(600);
BENCHMARK(BM_StageMap)->Unit(benchmark::kMillisecond)->Iterations(600);
BENCHMARK(BM_TechScreen)->Unit(benchmark::kMillisecond)->Iterations(600);
BENCHMARK(BM_TechScreenNodeByNode)->Unit(benchmark::kMillisecond)->Iterations(600);

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    const double title = g_medians.empty() ? 0 : g_medians.front().second;
    if (title > 0)
        for (const auto& [name, ms] : g_medians)
            std::printf("%-26s median %.2f ms, %.2f x the title\n", name.c_str(), ms, ms / title);
    for (const auto& [name, ms] : g_medians)
        if (name == "tech screen") std::printf("tech screen still: %.2f ms (goal: <= 1.5 ms at %dx%d)\n", ms, kW, kH);
    benchmark::Shutdown();
    return 0;
}
