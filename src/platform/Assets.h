#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace platform {

// The packaged asset tree, addressed by ids such as "config/config.json".
// It is the folder "assets" beside the executable, or the folder named by
// the environment variable HATCHLING_ASSETS.
class Assets {
public:
    static std::filesystem::path root();
    static void setRoot(std::filesystem::path folder);

    // The folder the executable runs from; files found here take the place
    // of packaged ones where the game allows it.
    static std::filesystem::path applicationFolder();
    static void setApplicationFolder(std::filesystem::path folder);

    // The file of an id in the asset tree; see fileIn.
    static std::optional<std::filesystem::path> pathOf(const std::string& id);
    // The file of an id (or a relative address) in a folder; none, reported
    // once, for one that would lead out of it: an absolute one, one that
    // climbs out with "..", or one holding a NUL byte. Every id or address
    // from data reaches a file through here.
    static std::optional<std::filesystem::path> fileIn(const std::filesystem::path& folder, const std::string& id);
    static bool exists(const std::string& id);
    // The bytes of a packaged asset; none when it is missing, unreadable or
    // outside the tree.
    static std::optional<std::string> readText(const std::string& id);

private:
    static std::optional<std::filesystem::path> rootOverride;
    static std::optional<std::filesystem::path> applicationOverride;
};

// Reads a whole file; none when it is missing or unreadable.
std::optional<std::string> readFile(const std::filesystem::path& path);

} // namespace platform
