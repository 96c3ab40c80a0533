// Saved fuzz inputs replayed through the very functions libFuzzer runs: the
// inputs that once found a fault (tests/fixtures/fuzz-regressions/<harness>/)
// and the hand-made seeds (fuzz/corpus/<harness>/).
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "engine/platform/TempFolder.h"

namespace fs = std::filesystem;

namespace {

const fs::path kRegressions = fs::path(VEXO_FIXTURES) / "fuzz-regressions";
const fs::path kSeeds = VEXO_FUZZ_CORPUS;

// Lists the regular files directly in the folder, leaving out dot files. A missing or unreadable
// folder gives an empty list, so a harness with no saved inputs passes.
std::vector<fs::path> filesIn(const fs::path& folder) {
    std::vector<fs::path> files;
    std::error_code ec;
    // The error_code forms end the loop on failure where the plain forms would throw.
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
        if (it->is_regular_file() && it->path().filename().string()[0] != '.') files.push_back(it->path());
    // Directory order is unspecified; sorting makes the replay order repeatable.
    std::sort(files.begin(), files.end());
    return files;
}

// Stream buffer iterators copy raw bytes without skipping whitespace, as binary inputs need.
std::vector<uint8_t> bytesOf(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::vector<std::string> harnessNames() {
    std::vector<std::string> names;
    for (const auto& h : vexo_fuzz::harnesses()) names.push_back(h.name);
    return names;
}

// Runs once per harness name. While a test runs, a failed check throws CheckFailed instead of
// taking its usual course, and TearDown switches that off again for the tests that follow.
class FuzzReplay : public ::testing::TestWithParam<std::string> {
protected:
    void SetUp() override { vexo_fuzz::setThrowOnFailure(true); }
    void TearDown() override { vexo_fuzz::setThrowOnFailure(false); }
    fennel2d_test::WritableFolder folder;
};

}  // namespace

TEST_P(FuzzReplay, SavedInputsPassTheHarness) {
    const vexo_fuzz::Harness* harness = vexo_fuzz::findHarness(GetParam());
    ASSERT_NE(harness, nullptr);
    for (const fs::path& folder : {kRegressions / GetParam(), kSeeds / GetParam()}) {
        for (const fs::path& file : filesIn(folder)) {
            const std::vector<uint8_t> bytes = bytesOf(file);
            try {
                harness->run(bytes.data(), bytes.size());
            } catch (const vexo_fuzz::CheckFailed& e) {
                // Records a failure without leaving the loop, so one bad input does not hide the
                // files after it. Other exception types are not caught here.
                ADD_FAILURE() << file << ": " << e.what();
            }
        }
    }
}

// The harness name becomes the test's suffix, so it must be unique and made of characters
// GoogleTest accepts in names.
INSTANTIATE_TEST_SUITE_P(Fuzz, FuzzReplay, ::testing::ValuesIn(harnessNames()),
                         [](const ::testing::TestParamInfo<std::string>& info) { return info.param; });

// A folder named after no harness would never be replayed.
TEST(FuzzReplayFolders, EveryFolderNamesAHarness) {
    for (const fs::path& root : {kRegressions, kSeeds}) {
        std::error_code ec;
        for (fs::directory_iterator it(root, ec), end; !ec && it != end; it.increment(ec))
            if (it->is_directory()) {
                EXPECT_NE(vexo_fuzz::findHarness(it->path().filename().string()), nullptr) << it->path();
            }
    }
}
