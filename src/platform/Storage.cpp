#include "platform/Storage.h"

#include "platform/Error.h"

#include <SDL.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>
#include <unistd.h>

namespace platform {

std::optional<std::filesystem::path> Storage::folderOverride;

std::filesystem::path Storage::folder()
{
    if (folderOverride)
        return *folderOverride;
    static const std::filesystem::path prefs = [] {
        char* path = SDL_GetPrefPath("", "hatchling");
        if (!path)
            throw Error(std::string("No storage folder: ") + SDL_GetError());
        std::filesystem::path found(path);
        SDL_free(path);
        return found;
    }();
    return prefs;
}

void Storage::setFolder(std::filesystem::path folder)
{
    std::filesystem::create_directories(folder);
    folderOverride = std::move(folder);
}

std::optional<std::string> Storage::read(const std::filesystem::path& file)
{
    std::error_code error;
    if (!std::filesystem::exists(file, error))
        return std::nullopt;
    std::ifstream in(file, std::ios::binary);
    std::ostringstream bytes;
    if (in)
        bytes << in.rdbuf();
    if (!in || in.bad())
        throw Error("Could not read " + file.string() + ": " + std::strerror(errno));
    return std::move(bytes).str();
}

void Storage::writeAtomically(const std::filesystem::path& file, const std::string& bytes)
{
    const auto temporary = file.parent_path() / ("." + file.filename().string() + ".tmp");
    auto fail = [&](const char* step) {
        const std::string reason = std::strerror(errno);
        std::remove(temporary.c_str());
        throw Error("Could not " + std::string(step) + " " + file.string() + ": " + reason);
    };
    std::FILE* out = std::fopen(temporary.c_str(), "wb");
    if (!out)
        fail("write");
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), out) == bytes.size();
    const bool flushed = std::fflush(out) == 0 && ::fsync(fileno(out)) == 0;
    if (std::fclose(out) != 0 || !written || !flushed)
        fail("write");
    if (std::rename(temporary.c_str(), file.c_str()) != 0)
        fail("replace");
}

} // namespace platform
