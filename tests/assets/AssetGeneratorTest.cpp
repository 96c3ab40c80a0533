// The generator writes the same bytes on every run, so the build's asset folder only changes when
// the generator does.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

namespace fs = std::filesystem;

namespace {

std::string readAll(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::set<std::string> filesUnder(const fs::path& root) {
    std::set<std::string> out;
    for (const auto& e : fs::recursive_directory_iterator(root))
        if (e.is_regular_file() && e.path().filename() != ".stamp") out.insert(fs::relative(e.path(), root).string());
    return out;
}

TEST(AssetGenerator, ASecondRunWritesTheSameFiles) {
    const fs::path tool = fs::path(VEXO_BINARY_DIR) / "vexo_assetgen";
    ASSERT_TRUE(fs::exists(tool)) << tool;
    std::string pattern = (fs::temp_directory_path() / "vexo-assets-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    const fs::path out = pattern;

    auto start = std::chrono::steady_clock::now();
    std::string command = "'" + tool.string() + "' --out '" + out.string() + "' 2>/dev/null";
    ASSERT_EQ(std::system(command.c_str()), 0);
    double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("generation took %.1f s\n", seconds);

    // A build folder may keep files an older generator wrote; every file of this run must be
    // there, byte for byte.
    std::set<std::string> again = filesUnder(out), built = filesUnder(VEXO_ASSETS);
    EXPECT_GT(again.size(), 900u);
    for (const std::string& f : again) {
        ASSERT_TRUE(built.count(f)) << f << " missing from the build's assets";
        EXPECT_TRUE(readAll(out / f) == readAll(fs::path(VEXO_ASSETS) / f)) << f << " differs";
    }
    std::error_code ec;
    fs::remove_all(out, ec);
}

}  // namespace
