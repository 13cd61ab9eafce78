#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace pim {

// One UTF-8 text file in the storage folder, read and written synchronously.
class SaveFile {
public:
    explicit SaveFile(const std::string& fileName);
    virtual ~SaveFile() = default;

    // Replaces the whole file; a crash mid-write leaves the old file intact.
    void save(const std::optional<std::string>& text);
    // Calls back, before returning, with whether the file exists.
    void load(const std::function<void(bool found)>& callback);
    void close();

    // Copies the file's bytes, as `data` holds them since the last load or
    // save, to a new name beside it ("<name>.corrupt-<n>", never over an
    // older copy) and returns that path.
    std::filesystem::path keepCopy() const;

    std::optional<std::filesystem::path> fileReference;
    std::optional<std::string> data;
};

} // namespace pim
