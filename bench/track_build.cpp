// Building the tracks of the largest track file: parse, smooth, sample and
// reduce. Uses the generated assets when they exist, else the test fixture.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "base/Log.h"
#include "base/Ref.h"
#include "model/PathFactory.h"
#include "platform/FileUtils.h"
#include "services/Layout.h"

namespace fs = std::filesystem;

namespace {

// The asset folder and the name of its largest track file.
std::pair<std::string, std::string> largestTrackFile() {
    // The roots are tried in order and the first with a usable file wins, even if the second holds
    // a larger one.
    for (const std::string& root : {std::string(VEXO_ASSETS), std::string(VEXO_FIXTURES) + "/model"}) {
        std::error_code ec;
        fs::path best;
        uintmax_t bestSize = 0;
        // With ec a missing folder gives an empty range instead of an exception, and the search
        // moves on to the next root.
        for (const auto& entry : fs::directory_iterator(fs::path(root) / "paths", ec)) {
            if (entry.path().extension() != ".json") continue;
            const uintmax_t size = entry.file_size(ec);
            // A file whose size cannot be read is passed over, and so is an empty one, as bestSize
            // starts at 0.
            if (!ec && size > bestSize) {
                bestSize = size;
                best = entry.path();
            }
        }
        if (!best.empty()) return {root, best.stem().string()};
    }
    return {};
}

void BM_TrackBuild(benchmark::State& state) {
    const auto [root, name] = largestTrackFile();
    if (name.empty()) {
        state.SkipWithError("no track file found");
        return;
    }
    fennel2d::setLogToStderr(false);
    Layout::init(640, 1136);
    fennel2d::FileUtils::getInstance()->setSearchPaths({root});
    size_t points = 0;
    for (auto _ : state) {
        PathManager* manager = PathFactory::create(name);
        // Reset on each pass, so the counter reports the points of one build.
        points = 0;
        for (const auto& entry : manager->getPaths())
            for (const Path* path : *entry.second) points += static_cast<size_t>(path->getPointCount());
        benchmark::DoNotOptimize(points);
        // Empties the pool on each pass so that autoreleased objects do not pile up. It is part of
        // the measured time, and manager is not used after it.
        fennel2d::AutoreleasePool::getInstance()->clear();
    }
    state.SetLabel(root == VEXO_ASSETS ? "assets/paths/" + name + ".json" : "fixture " + name + ".json");
    state.counters["points"] = static_cast<double>(points);
}
BENCHMARK(BM_TrackBuild)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
