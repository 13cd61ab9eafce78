#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace platform {

// The per-user storage folder of the application and safe whole-file writes.
class Storage {
public:
    // SDL's preference folder for the game (it honours XDG_DATA_HOME), created
    // on first use.
    static std::filesystem::path folder();
    static void setFolder(std::filesystem::path folder);

    // None when the file does not exist; an error when it exists but cannot be read.
    static std::optional<std::string> read(const std::filesystem::path& file);
    // Writes to a temporary file beside the target and renames it over the
    // target, so a crash leaves the old file or the new one, never a part.
    static void writeAtomically(const std::filesystem::path& file, const std::string& bytes);

private:
    static std::optional<std::filesystem::path> folderOverride;
};

} // namespace platform
