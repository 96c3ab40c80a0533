// Logic frames of a campaign battle, drawing left out: stage 3 in its last
// wave with all fifteen monsters of that wave walking the map.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "fennel2d.h"
#include "games/campaign/BaseStage.h"
#include "games/campaign/Game.h"
#include "games/campaign/Player.h"
#include "games/campaign/StageThree.h"
#include "games/campaign/UtilTool.h"
#include "platform/UserDefault.h"

using namespace fennel2d;

namespace {

// A private settings folder and the generated assets with the monster sheets.
void setUpEngine(const std::string& writable) {
    setLogToStderr(false);
    FileUtils::getInstance()->setSearchPaths({VEXO_ASSETS});
    FileUtils::getInstance()->setWritablePath(writable);
    for (const char* sheet : {"enemies_jungle-hd", "enemies_desert_3-hd", "sprite_level10-hd", "enemies_desert-hd"})
        SpriteFrameCache::getInstance()->addSpriteFramesWithFile(std::string("png/") + sheet + ".plist",
                                                                std::string("png/") + sheet + ".png");
}

// A fresh stage 3 battle with its fifth wave all out on the map.
campaign::BaseStage* lastWaveOnTheMap() {
    Director* director = Director::getInstance();
    Scene* scene = campaign::Game::createScene(3);
    if (director->getRunningScene()) director->replaceScene(scene);
    else director->runWithScene(scene);
    director->stepFrame();
    auto* stage = dynamic_cast<campaign::StageThree*>(campaign::UtilTool::getLayerByTag(campaign::STAGE_LAYER));
    if (!stage) return nullptr;
    for (int w = 0; w < campaign::WAVE_COUNT; ++w) stage->addNextWave();
    // The five spawn steps at once, each as if its 2 s had gathered.
    for (int step = 0; step < campaign::SPAWN_STEPS; ++step) stage->addMonster(campaign::BaseStage::SPAWN_GAP + 0.5f);
    director->runFrames(2);  // pool drained, clocks started
    return stage;
}

}  // namespace

static void BM_CampaignLastWave(benchmark::State& state) {
    std::string dir = (std::filesystem::temp_directory_path() / "vexo-bench-campaign-XXXXXX").string();
    if (!mkdtemp(dir.data())) {
        state.SkipWithError("no temporary folder");
        return;
    }
    setUpEngine(dir + "/");
    Director* director = Director::getInstance();
    director->setRenderer(nullptr);  // logic only
    campaign::BaseStage* stage = lastWaveOnTheMap();
    if (!stage || stage->monsterList.size() != 15) {
        state.SkipWithError("the last wave did not reach the map");
        return;
    }
    // Within 4 s no monster of the wave walks off its path, so every
    // measured frame has all fifteen on the map.
    constexpr int FRESH_EVERY = 240;
    int framesRun = 0;
    for (auto _ : state) {
        if (framesRun == FRESH_EVERY) {
            state.PauseTiming();
            stage = lastWaveOnTheMap();
            framesRun = 0;
            state.ResumeTiming();
        }
        director->stepFrame();
        ++framesRun;
    }
    size_t onMap = 0;
    for (const campaign::MonsterHandle& m : stage->monsterList) onMap += m->isOnMap() ? 1 : 0;
    state.counters["monsters_on_map"] = double(onMap);
    Director::destroyInstance();
    AutoreleasePool::getInstance()->clear();
    SpriteFrameCache::destroyInstance();
    TextureCache::destroyInstance();
    UserDefault::destroyInstance();
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
}
BENCHMARK(BM_CampaignLastWave)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// Benchmarks of the battle with towers on the map go here.

BENCHMARK_MAIN();
