// One flush of a settings store holding 200 keys, as the arcade mode does
// after every award.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "base/Log.h"
#include "platform/FileUtils.h"
#include "platform/UserDefault.h"

namespace {

// 170 numbers, 20 switches and 10 texts make the 200 keys that the benchmark checks for; the three
// prefixes keep the names apart.
void fillStore(fennel2d::UserDefault* ud) {
    // A mix like the game's: counters, switches, a few record texts.
    for (int i = 0; i < 170; ++i) ud->setIntegerForKey(("max_adventure_level_" + std::to_string(i)).c_str(), i * 37);
    for (int i = 0; i < 20; ++i) ud->setBoolForKey(("switch_" + std::to_string(i)).c_str(), i % 2 == 0);
    // An array of 20 records, with a comma before each but the first. The ten text keys share it.
    std::string records = "[";
    for (int i = 0; i < 20; ++i)
        records += std::string(i ? "," : "") + "{\"level\":" + std::to_string(i + 1) + ",\"score\":" +
                   std::to_string(100000 + i * 977) + ",\"time\":1700000000}";
    records += "]";
    for (int i = 0; i < 10; ++i) ud->setStringForKey(("achivement_" + std::to_string(i)).c_str(), records);
}

void BM_SettingsFlush200Keys(benchmark::State& state) {
    fennel2d::setLogToStderr(false);
    std::string pattern = (std::filesystem::temp_directory_path() / "vexo-bench-XXXXXX").string();
    // mkdtemp replaces the X's in place, so pattern holds the real folder name afterwards.
    if (!mkdtemp(&pattern[0])) {
        state.SkipWithError("no temporary folder");
        return;
    }
    fennel2d::FileUtils::getInstance()->setWritablePath(pattern);
    // Drops a store made before the path was set, so the next one is created after it.
    fennel2d::UserDefault::destroyInstance();
    auto* ud = fennel2d::UserDefault::getInstance();
    fillStore(ud);
    // An error set before the loop makes it run zero times, and the cleanup below still happens.
    if (ud->size() != 200) state.SkipWithError("store does not hold 200 keys");
    int score = 0;
    for (auto _ : state) {
        // A new value each time, so no flush finds the store unchanged. The first pass adds this
        // as key 201.
        ud->setIntegerForKey("arcade_current_score", ++score);
        if (!ud->flush()) state.SkipWithError("flush failed");
    }
    fennel2d::UserDefault::destroyInstance();
    std::filesystem::remove_all(pattern);
}
BENCHMARK(BM_SettingsFlush200Keys)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

} // namespace

BENCHMARK_MAIN();
