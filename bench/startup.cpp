// Launch to the first frame of the main menu, with the decoded PNGs already in
// the writable folder (every start after the first). The frames are stepped
// headless without waiting, so the fixed half-second splash and half-second
// fade cost only the work done during them.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

#include "app/AppDelegate.h"
#include "app/MenuScene.h"
#include "base/Director.h"
#include "base/Log.h"
#include "nodes/Scene.h"
#include "platform/AudioEngine.h"
#include "platform/FileUtils.h"
#include "platform/HostBridge.h"
#include "platform/UserDefault.h"
#include "render/null/NullRenderer.h"
#include "render/sdl/SdlRenderer.h"
#include "sprites/SpriteFrameCache.h"
#include "sprites/TextureCache.h"

using namespace fennel2d;
namespace fs = std::filesystem;

namespace {

const int HOST_VERSION = 5;

bool menuShown() {
    Director* director = Director::getInstance();
    Scene* scene = director->getRunningScene();
    if (!scene || director->isInTransition()) return false;
    for (Node* child : scene->getChildren()) {
        if (dynamic_cast<MenuScene*>(child)) return true;
    }
    return false;
}

// One launch on a fresh engine; returns the frames it took.
int launchToMenu(Renderer& renderer) {
    Director* director = Director::getInstance();
    director->setRenderer(&renderer);
    AppDelegate app;
    app.initGLContextAttrs();
    app.applicationDidFinishLaunching();
    int frames = 0;
    while (!menuShown() && frames < 2000) {
        director->stepFrame();
        ++frames;
    }
    return frames;
}

void resetEngine() {
    Director::destroyInstance();
    AutoreleasePool::getInstance()->clear();
    SpriteFrameCache::destroyInstance();
    TextureCache::destroyInstance();
}

struct Workspace {
    std::string root;
    Workspace() {
        std::string pattern = (fs::temp_directory_path() / "vexo-startup-XXXXXX").string();
        std::vector<char> buffer(pattern.begin(), pattern.end());
        buffer.push_back('\0');
        root = mkdtemp(buffer.data()) ? buffer.data() : "";
        setLogToStderr(false);
        FileUtils::getInstance()->setSearchPaths({VEXO_ASSETS});
        FileUtils::getInstance()->setWritablePath(root + "/");
        HostBridge::registerStaticMethod("com/quinor/brundo/TarvolinMainActivity", "getPlatformVersion", "(I)I",
                                         [](const std::vector<int>&) { return HOST_VERSION; });
        // The first start decodes the sheets; the measured ones find them.
        NullRenderer renderer;
        launchToMenu(renderer);
        resetEngine();
    }
    ~Workspace() {
        std::error_code ec;
        fs::remove_all(root, ec);
    }
};

} // namespace

static void BM_LaunchToMainMenu(benchmark::State& state) {
    static Workspace workspace;
    NullRenderer renderer;
    int frames = 0;
    for (auto _ : state) {
        frames = launchToMenu(renderer);
        state.PauseTiming();
        resetEngine();
        state.ResumeTiming();
    }
    state.counters["frames"] = frames;
    state.counters["decoded_pngs"] = fs::exists(workspace.root + "/bubbles.png") ? 1 : 0;
}
BENCHMARK(BM_LaunchToMainMenu)->Unit(benchmark::kMillisecond)->Iterations(20)->Repetitions(3)->ReportAggregatesOnly(true);

// The same with every frame drawn by the SDL software renderer into an
// offscreen frame of the desktop window's default size.
static void BM_LaunchToMainMenuDrawn(benchmark::State& state) {
    static Workspace workspace;
    std::unique_ptr<SdlRenderer> renderer = SdlRenderer::createOffscreen(384, 682);
    if (!renderer) {
        state.SkipWithError("no offscreen renderer");
        return;
    }
    renderer->setDesignSize(Size(640, 1136));
    int frames = 0;
    for (auto _ : state) {
        frames = launchToMenu(*renderer);
        state.PauseTiming();
        resetEngine();
        state.ResumeTiming();
    }
    state.counters["frames"] = frames;
}
BENCHMARK(BM_LaunchToMainMenuDrawn)->Unit(benchmark::kMillisecond)->Iterations(10)->Repetitions(3)->ReportAggregatesOnly(true);

BENCHMARK_MAIN();
