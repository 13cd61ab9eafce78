#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace platform {

// The per-user storage folder of the application and safe whole-file writes.
// Every failure raises an error naming the file and the system's reason.
class Storage {
public:
    // SDL's preference folder for the game (it honours XDG_DATA_HOME), created
    // on first use; an error when it cannot be made.
    static std::filesystem::path folder();
    static void setFolder(std::filesystem::path folder);

    // None when the file does not exist; an UnreadFile when it exists but
    // cannot be read, another error when it is a folder or no regular file.
    static std::optional<std::string> read(const std::filesystem::path& file);
    // Writes to a temporary file of this write's own beside the target,
    // renames it over the target, then syncs the folder: a crash, a power loss
    // or a second writer leaves the old file or the new one, never a part.
    // On failure the temporary file goes and the target stays as it was.
    static void writeAtomically(const std::filesystem::path& file, const std::string& bytes);
    // Removes the temporaries of `file` that a killed writer left: those whose
    // pid no copy of this program runs under.
    static void removeStaleTemporaries(const std::filesystem::path& file);
    // Writes a file under a name that nothing holds yet; false, writing
    // nothing, when the name is taken.
    static bool writeNew(const std::filesystem::path& file, const std::string& bytes);

private:
    static std::optional<std::filesystem::path> folderOverride;
};

} // namespace platform
