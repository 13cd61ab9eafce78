#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

// A clean world for each test: a manual clock, strict error reports, empty
// storage, asset and application folders of its own, and every setting and
// shared record at its starting value.
class GameTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Writes a packaged asset, such as "config/config.json".
    void writeAsset(const std::string& id, const std::string& text);
    // Writes a file beside the application, such as "content/index.vix".
    void writeBesideApp(const std::string& path, const std::string& text);
    // Writes a file into the storage folder.
    void writeStored(const std::string& name, const std::string& text);
    std::string readStored(const std::string& name) const;

    void advance(double ms);

    std::filesystem::path root;
    std::filesystem::path assets;
    std::filesystem::path application;
    std::filesystem::path storage;
};
