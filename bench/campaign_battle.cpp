// Logic frames of a campaign battle, drawing left out: stage 3 in its last
// wave with all fifteen monsters of that wave walking the map.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "fennel2d.h"
#include "games/campaign/BaseBullet.h"
#include "games/campaign/BaseStage.h"
#include "games/campaign/BuildBlock.h"
#include "games/campaign/Game.h"
#include "games/campaign/Player.h"
#include "games/campaign/StageThree.h"
#include "games/campaign/Towers.h"
#include "games/campaign/TowerRules.h"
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

// A private settings folder and the engine on the generated assets for one
// benchmark, all of it torn down again when it goes.
class BenchEngine {
public:
    BenchEngine() {
        dir_ = (std::filesystem::temp_directory_path() / "vexo-bench-campaign-XXXXXX").string();
        ok_ = mkdtemp(dir_.data()) != nullptr;
        if (!ok_) return;
        setUpEngine(dir_ + "/");
        Director::getInstance()->setRenderer(nullptr);  // logic only
    }
    ~BenchEngine() {
        if (!ok_) return;
        Director::destroyInstance();
        AutoreleasePool::getInstance()->clear();
        SpriteFrameCache::destroyInstance();
        TextureCache::destroyInstance();
        UserDefault::destroyInstance();
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }
    bool ok() const { return ok_; }

private:
    std::string dir_;
    bool ok_ = false;
};

// The measured loop: one logic frame per iteration, a fresh battle from
// `make` every 240 frames and a look at it (`sample`) every 30, both off the
// clock. Within 4 s no monster of the last wave walks off its path.
template <typename Make, typename Sample>
void stepBattleFrames(benchmark::State& state, campaign::BaseStage*& stage, Make make, Sample sample) {
    constexpr int FRESH_EVERY = 240, SAMPLE_EVERY = 30;
    Director* director = Director::getInstance();
    int framesRun = 0;
    for (auto _ : state) {
        if (framesRun == FRESH_EVERY) {
            state.PauseTiming();
            stage = make();
            framesRun = 0;
            state.ResumeTiming();
        }
        director->stepFrame();
        if (++framesRun % SAMPLE_EVERY == 0) {
            state.PauseTiming();
            sample(stage);
            state.ResumeTiming();
        }
    }
}

static void BM_CampaignLastWave(benchmark::State& state) {
    BenchEngine engine;
    if (!engine.ok()) {
        state.SkipWithError("no temporary folder");
        return;
    }
    campaign::BaseStage* stage = lastWaveOnTheMap();
    if (!stage || stage->monsterList.size() != 15) {
        state.SkipWithError("the last wave did not reach the map");
        return;
    }
    stepBattleFrames(state, stage, lastWaveOnTheMap, [](campaign::BaseStage*) {});
    size_t onMap = 0;
    for (const campaign::MonsterHandle& m : stage->monsterList) onMap += m->isOnMap() ? 1 : 0;
    state.counters["monsters_on_map"] = double(onMap);
}
BENCHMARK(BM_CampaignLastWave)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// The same wave under fire: a tower on each of stage 3's ten places, the
// three kinds at all four levels, and monsters that cannot die so that the
// load stays the same from frame to frame.
campaign::BaseStage* lastWaveUnderFire() {
    campaign::BaseStage* stage = lastWaveOnTheMap();
    if (!stage) return nullptr;
    using Maker = campaign::BaseTower* (*)();
    const Maker makers[10] = {
        [] { return static_cast<campaign::BaseTower*>(campaign::ArrowTowerLv1::create()); },
        [] { return static_cast<campaign::BaseTower*>(campaign::CannonTowerLv2::create()); },
        [] { return static_cast<campaign::BaseTower*>(campaign::MagicTowerLv3::create()); },
        [] { return static_cast<campaign::BaseTower*>(campaign::ArrowTowerLv4::create()); },
        [] { return static_cast<campaign::BaseTower*>(campaign::CannonTowerLv1::create()); },
        [] { return static_cast<campaign::BaseTower*>(campaign::MagicTowerLv2::create()); },
        [] { return static_cast<campaign::BaseTower*>(campaign::ArrowTowerLv3::create()); },
        [] { return static_cast<campaign::BaseTower*>(campaign::CannonTowerLv4::create()); },
        [] { return static_cast<campaign::BaseTower*>(campaign::MagicTowerLv1::create()); },
        [] { return static_cast<campaign::BaseTower*>(campaign::ArrowTowerLv2::create()); },
    };
    const auto& places = stage->buildPlaces();
    for (size_t i = 0; i < places.size() && i < 10; ++i) {
        auto* place = dynamic_cast<campaign::BuildBlock*>(places[i]);
        campaign::BaseTower* tower = makers[i]();
        if (!place || !tower) return nullptr;
        tower->setSpriteLocation(place);
        place->addChild(tower);
        place->built = true;
        place->blockPicture->setVisible(false);
    }
    for (const campaign::MonsterHandle& m : stage->monsterList) {
        m->setMaxHp(1000000000);
        m->setCurHp(1000000000);
    }
    // The monsters walk into the towers' reach before the clock starts.
    Director::getInstance()->runFor(6.0f);
    return stage;
}

int bulletsInTheAir(campaign::BaseStage* stage) {
    int n = 0;
    for (Node* place : stage->buildPlaces())
        for (Node* child : place->getChildren()) n += dynamic_cast<campaign::BaseBullet*>(child) ? 1 : 0;
    return n;
}

static void BM_CampaignTowersFiring(benchmark::State& state) {
    BenchEngine engine;
    if (!engine.ok()) {
        state.SkipWithError("no temporary folder");
        return;
    }
    campaign::seedTowerRandom(1);
    campaign::BaseStage* stage = lastWaveUnderFire();
    if (!stage || stage->buildPlaces().size() != 10) {
        state.SkipWithError("the towers or the wave did not reach the map");
        return;
    }
    double inAir = 0;
    long samples = 0;
    stepBattleFrames(state, stage, lastWaveUnderFire, [&](campaign::BaseStage* s) {
        inAir += bulletsInTheAir(s);
        ++samples;
    });
    state.counters["bullets_in_air"] = samples ? inAir / double(samples) : 0;
}
BENCHMARK(BM_CampaignTowersFiring)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

BENCHMARK_MAIN();
