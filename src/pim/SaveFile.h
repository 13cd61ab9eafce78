#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace pim {

// One UTF-8 text file in the storage folder, read and written synchronously.
// A storage failure never stops the game: it is reported on one line naming
// the file and the reason (once while the same failure lasts), and the file
// stays as it was.
class SaveFile {
public:
    explicit SaveFile(const std::string& fileName);
    virtual ~SaveFile() = default;

    // Replaces the whole file; a crash mid-write leaves the old file intact.
    // False when the file could not be written; `data` then stays as it was.
    bool save(const std::optional<std::string>& text);
    // Calls back, before returning, with whether the file was read; the
    // temporaries of the file that killed writers left go first. One that
    // exists but cannot be read is reported and counts as not found; no save
    // replaces it until it reads again and its bytes are kept beside it.
    void load(const std::function<void(bool found)>& callback);
    void close();

    // Sets the bytes of the last load aside beside the file ("<name>.corrupt-<n>",
    // never over an older copy) and returns the copy's path. When the copy
    // cannot be made, none: every save then tries the copy again first and
    // leaves the file alone until the copy is made.
    std::optional<std::filesystem::path> keepCopy();

    // The file in the storage folder, found on first use.
    std::optional<std::filesystem::path> fileReference;
    std::optional<std::string> data;

private:
    const std::filesystem::path& file();
    bool readAgain();
    std::optional<std::filesystem::path> makePendingCopy();
    void reportFailure(const std::string& line);

    std::optional<std::string> name;
    // Bytes to set aside before the file may be replaced.
    std::optional<std::string> unkept;
    // The file is there but its bytes could not be read yet.
    bool unread = false;
    // The failure reported last, until a write succeeds.
    std::string failing;
};

} // namespace pim
