// WebP sheet -> PNG file through the engine's codec, against the reference
// command-line decoder (dwebp, PNG output) on the same file in the same run.
#include <benchmark/benchmark.h>
#include <webp/encode.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <string>
#include <vector>

#include <unistd.h>

#include "base/Log.h"
#include "media/Image.h"

using namespace fennel2d;

namespace {

// One generated sheet is encoded to WebP once, and both benchmarks then turn that same file into a
// PNG: one in this process through Image, the other by starting dwebp through the shell. setUp
// fills g_dir and g_webp, which both benchmarks read, so it has to run before them. RatioReporter
// picks the two medians out of the results on their way to the console, and main divides one by
// the other before it removes the folder.
const int kSide = 2048;
std::string g_dir;
std::string g_webp;

// Something like a sheet: shaded discs and boxes on transparency, with
// noise in every drawn pixel so that neither codec gets an easy ride.
std::vector<uint8_t> makeSheet() {
    // Zero bytes mean alpha 0, so a pixel the loops skip stays transparent.
    std::vector<uint8_t> px(size_t(kSide) * kSide * 4, 0);
    // The fixed seed repeats the same noise on every run, so figures from different runs belong to
    // the same picture.
    std::mt19937 rng(12345);
    std::uniform_int_distribution<int> noise(-24, 24);
    const int cell = 128;
    for (int cy = 0; cy < kSide / cell; ++cy)
        for (int cx = 0; cx < kSide / cell; ++cx) {
            const int r0 = 40 + (cx * 37) % 200, g0 = 40 + (cy * 53) % 200, b0 = 40 + ((cx + cy) * 29) % 200;
            const bool disc = (cx + cy) % 2 == 0;
            // The margin of 4 pixels on each side of a cell leaves transparent gaps 8 pixels wide
            // between neighbours.
            for (int y = 4; y < cell - 4; ++y)
                for (int x = 4; x < cell - 4; ++x) {
                    // Offsets from the cell's centre, scaled to the drawn area: x = 4 gives (4 -
                    // 64) / 60 = -1, x = 64 gives 0.
                    float dx = (x - cell / 2.0f) / (cell / 2.0f - 4), dy = (y - cell / 2.0f) / (cell / 2.0f - 4);
                    float d = std::sqrt(dx * dx + dy * dy);
                    if (disc && d > 1) continue;
                    float light = 1.1f - 0.5f * (disc ? d : std::fabs(dy));
                    uint8_t* p = &px[(size_t(cy * cell + y) * kSide + size_t(cx * cell + x)) * 4];
                    auto ch = [&](int base) {
                        // Clamped because a bright base can overshoot: 239 * 1.1 + 24 is about
                        // 286, which would wrap round in a byte.
                        int v = int(base * light) + noise(rng);
                        return uint8_t(v < 0 ? 0 : (v > 255 ? 255 : v));
                    };
                    p[0] = ch(r0);
                    p[1] = ch(g0);
                    p[2] = ch(b0);
                    // The rim of a disc is half transparent, so the alpha channel holds more than
                    // fully on and fully off.
                    p[3] = uint8_t(disc && d > 0.95f ? 128 : 255);
                }
        }
    return px;
}

void setUp() {
    g_dir = (std::filesystem::temp_directory_path() / ("vexo-decode-bench-" + std::to_string(getpid()))).string();
    std::filesystem::create_directories(g_dir);
    g_webp = g_dir + "/sheet.webp";
    std::vector<uint8_t> px = makeSheet();
    uint8_t* out = nullptr;
    // Sheets ship as quality 90 WebP with alpha.
    size_t n = WebPEncodeRGBA(px.data(), kSide, kSide, kSide * 4, 90.0f, &out);
    // The temporary stream closes at the end of this statement, so the file is complete before a
    // benchmark opens it.
    std::ofstream(g_webp, std::ios::binary).write(reinterpret_cast<const char*>(out), std::streamsize(n));
    WebPFree(out);
    std::printf("sheet: %dx%d, %zu bytes of WebP\n", kSide, kSide, n);
}

std::vector<uint8_t> readAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::vector<uint8_t>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

void BM_EngineDecodeAndSavePng(benchmark::State& state) {
    const std::string out = g_dir + "/engine.png";
    for (auto _ : state) {
        // Reading the file belongs to the timed work, since dwebp has to read it from disk on each
        // run as well.
        std::vector<uint8_t> bytes = readAll(g_webp);
        Image img;
        if (!img.initWithImageData(bytes) || !img.saveToFile(out)) {
            state.SkipWithError("decode or save failed");
            break;
        }
    }
    state.counters["png_bytes"] = double(std::filesystem::file_size(out));
}

void BM_DwebpToPng(benchmark::State& state) {
    const std::string out = g_dir + "/dwebp.png";
    // PNG is dwebp's default output; this release has no -png switch.
    const std::string cmd = "dwebp '" + g_webp + "' -quiet -o '" + out + "'";
    for (auto _ : state) {
        // The time covers starting the shell and the process, not just the decoding.
        if (std::system(cmd.c_str()) != 0) {
            state.SkipWithError("dwebp failed (Debian package webp)");
            break;
        }
    }
    if (std::filesystem::exists(out)) state.counters["png_bytes"] = double(std::filesystem::file_size(out));
}

// Real time is needed for a fair ratio: dwebp works in a child process, whose CPU time is not this
// process's own.
BENCHMARK(BM_EngineDecodeAndSavePng)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(7)->ReportAggregatesOnly(true);
BENCHMARK(BM_DwebpToPng)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(7)->ReportAggregatesOnly(true);

// Prints the ratio of the two medians after the usual table.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        // Keyed by the bare function name, without the suffixes the table adds, so that main can
        // look the medians up.
        for (const auto& r : runs)
            if (r.aggregate_name == "median") medians[r.run_name.function_name] = r.GetAdjustedRealTime();
    }
    std::map<std::string, double> medians;
};

} // namespace

int main(int argc, char** argv) {
    setLogToStderr(false);
    benchmark::Initialize(&argc, argv);
    setUp();
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    auto a = reporter.medians.find("BM_EngineDecodeAndSavePng"), b = reporter.medians.find("BM_DwebpToPng");
    // A benchmark filter can leave one of the two out, and then no ratio is printed.
    if (a != reporter.medians.end() && b != reporter.medians.end() && b->second > 0)
        std::printf("engine / dwebp median ratio: %.3f (goal <= 1.2)\n", a->second / b->second);
    std::error_code ec;
    std::filesystem::remove_all(g_dir, ec);
    benchmark::Shutdown();
    return 0;
}
