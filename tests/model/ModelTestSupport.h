#pragma once
// Shared set-up of the model tests: the design-size layout, the model
// fixtures as the only asset folder, and a private temporary folder for
// files a test writes itself (placed before the fixtures).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "base/Ref.h"
#include "platform/FileUtils.h"
#include "services/Layout.h"

class ModelTest : public ::testing::Test {
protected:
    void SetUp() override {
        Layout::init(640, 1136);
        std::string pattern = (std::filesystem::temp_directory_path() / "vexo-model-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        tempDir = pattern;
        fennel2d::FileUtils::getInstance()->setSearchPaths({tempDir, std::string(VEXO_FIXTURES) + "/model"});
    }

    void TearDown() override {
        fennel2d::AutoreleasePool::getInstance()->clear();
        std::error_code ec;
        std::filesystem::remove_all(tempDir, ec);
    }

    // Writes `text` to `relativePath` inside the temporary asset folder.
    void writeAsset(const std::string& relativePath, const std::string& text) {
        const std::filesystem::path file = std::filesystem::path(tempDir) / relativePath;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << text;
    }

    std::string tempDir;
};
