#pragma once
// A fresh folder per test, removed afterwards, used as the writable folder.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/FileUtils.h"
#include "platform/UserDefault.h"

namespace fennel2d_test {

class TempFolder {
public:
    TempFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "vexo-test-XXXXXX").string();
        char* made = mkdtemp(&pattern[0]);
        _path = std::string(made ? made : "") + "/";
    }
    ~TempFolder() {
        std::error_code ec;
        std::filesystem::remove_all(_path, ec);
    }
    const std::string& path() const { return _path; }
    std::string operator/(const std::string& name) const { return _path + name; }

    void write(const std::string& name, const std::string& content) const {
        std::filesystem::create_directories(std::filesystem::path(_path + name).parent_path());
        std::ofstream(_path + name, std::ios::binary) << content;
    }
    std::string read(const std::string& name) const {
        std::ifstream in(_path + name, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

private:
    std::string _path;
};

// The writable folder pointed at a temporary one, and a settings store that
// starts from whatever that folder holds.
class WritableFolder : public TempFolder {
public:
    WritableFolder() {
        fennel2d::UserDefault::destroyInstance();
        fennel2d::FileUtils::getInstance()->setWritablePath(path());
    }
    ~WritableFolder() {
        fennel2d::UserDefault::destroyInstance();
        fennel2d::FileUtils::destroyInstance();
    }
    // As if the program started again: the store reads its file anew.
    fennel2d::UserDefault* restart() const {
        fennel2d::UserDefault::destroyInstance();
        return fennel2d::UserDefault::getInstance();
    }
};

} // namespace fennel2d_test
