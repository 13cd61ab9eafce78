#include "platform/Assets.h"

#include "platform/Diagnostics.h"
#include "platform/Json.h"

#include <SDL.h>

#include <cstdlib>
#include <fstream>

namespace platform {

std::optional<std::filesystem::path> Assets::rootOverride;
std::optional<std::filesystem::path> Assets::applicationOverride;

std::filesystem::path Assets::applicationFolder()
{
    if (applicationOverride)
        return *applicationOverride;
    static const std::filesystem::path folder = [] {
        char* base = SDL_GetBasePath();
        std::filesystem::path found = base ? std::filesystem::path(base) : std::filesystem::current_path();
        SDL_free(base);
        return found;
    }();
    return folder;
}

void Assets::setApplicationFolder(std::filesystem::path folder) { applicationOverride = std::move(folder); }

std::filesystem::path Assets::root()
{
    if (rootOverride)
        return *rootOverride;
    if (const char* env = std::getenv("HATCHLING_ASSETS"); env && *env)
        return env;
    return applicationFolder() / "assets";
}

void Assets::setRoot(std::filesystem::path folder) { rootOverride = std::move(folder); }

std::optional<std::filesystem::path> Assets::pathOf(const std::string& id) { return fileIn(root(), id); }

std::optional<std::filesystem::path> Assets::fileIn(const std::filesystem::path& folder, const std::string& id)
{
    // The system ends a file name at a NUL, so what follows one is never
    // judged below: "..\0/x" would read as a name and open the folder above.
    // The id is shown escaped, as a data file writes it.
    if (id.find('\0') != std::string::npos) {
        Diagnostics::reportOnce("The asset id " + Json(id).dump(-1, ' ', false, Json::error_handler_t::replace) +
                                " holds a NUL byte, so it names no file in " + folder.string() +
                                "; nothing is loaded for it");
        return std::nullopt;
    }
    // Judged by the names alone: a link inside the folder may lead anywhere,
    // as the one who installed it meant.
    const std::filesystem::path relative(id);
    const std::filesystem::path normal = relative.lexically_normal();
    if (relative.has_root_path() || (!normal.empty() && *normal.begin() == "..")) {
        Diagnostics::reportOnce("The asset id \"" + id + "\" leads out of " + folder.string() +
                                "; nothing is loaded for it");
        return std::nullopt;
    }
    return folder / relative;
}

bool Assets::exists(const std::string& id)
{
    const auto file = pathOf(id);
    std::error_code error;
    return file && std::filesystem::is_regular_file(*file, error);
}

std::optional<std::string> Assets::readText(const std::string& id)
{
    const auto file = pathOf(id);
    return file ? readFile(*file) : std::nullopt;
}

std::optional<std::string> readFile(const std::filesystem::path& path)
{
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error))
        return std::nullopt;
    // Read at once into a text of the file's size: pictures come this way.
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    const std::streamoff size = in ? static_cast<std::streamoff>(in.tellg()) : -1;
    if (size < 0)
        return std::nullopt;
    std::string bytes(static_cast<std::size_t>(size), '\0');
    in.seekg(0);
    if (!in.read(bytes.data(), size))
        return std::nullopt;
    return bytes;
}

} // namespace platform
