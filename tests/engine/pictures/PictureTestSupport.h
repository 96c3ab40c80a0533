#pragma once
// Shared bits of the picture tests: a temporary folder and a clean slate of
// the picture caches.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "base/Ref.h"
#include "sprites/AnimationCache.h"
#include "sprites/SpriteFrameCache.h"
#include "sprites/TextureCache.h"

namespace picture_test {

class TempDir {
public:
    TempDir() {
        std::string tmpl = (std::filesystem::temp_directory_path() / "vexo-pictures-XXXXXX").string();
        char* made = mkdtemp(tmpl.data());
        if (made) _path = made;
    }
    ~TempDir() {
        std::error_code ec;
        if (!_path.empty()) std::filesystem::remove_all(_path, ec);
    }
    const std::string& path() const { return _path; }
    std::string file(const std::string& name) const { return _path + "/" + name; }

private:
    std::string _path;
};

inline std::string fixture(const std::string& name) { return std::string(VEXO_FIXTURES) + "/pictures/" + name; }

// Caches are process-wide; every test starts and ends with them empty.
class PictureTest : public ::testing::Test {
protected:
    void SetUp() override { reset(); }
    void TearDown() override { reset(); }
    static void reset() {
        fennel2d::AutoreleasePool::getInstance()->clear();
        fennel2d::AnimationCache::destroyInstance();
        fennel2d::SpriteFrameCache::destroyInstance();
        fennel2d::TextureCache::destroyInstance();
        fennel2d::AutoreleasePool::getInstance()->clear();
    }
};

} // namespace picture_test
