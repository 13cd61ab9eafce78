#pragma once

#include "platform/BitmapData.h"
#include "platform/EventLoop.h"
#include "platform/Lifetime.h"

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform {
class Sound;
}

namespace pim {

// Pictures and sounds loaded at run time from files of the installation,
// keyed by asset id, in two repositories shared by every Rasset. A fill reads
// the ids from an asset manifest, or scans the installation's "img/" and
// "audio/" folders when the manifest cannot be read. The getters prefer the
// repositories and fall back to the packaged assets.
class Rasset {
public:
    using ArtRepo = std::map<std::string, std::shared_ptr<const platform::BitmapData>>;
    using SoundRepo = std::map<std::string, std::shared_ptr<platform::Sound>>;

    // Absent until the first newRepo.
    static inline std::optional<ArtRepo> artRepo;
    static inline std::optional<SoundRepo> soundRepo;

    // None when neither a repository nor the package has the sound.
    static std::shared_ptr<platform::Sound> getSound(const std::string& id);
    // A ".png" or ".jpg" id missing everywhere is looked for as ".jpg", then
    // as the packaged "img/404.png"; none when that is missing too.
    static std::shared_ptr<const platform::BitmapData> getBitmapData(const std::string& id);

    // Empties both repositories and fills them from the manifest at an
    // address relative to the application; the callback runs once at the end.
    void newRepo(const std::string& address, std::function<void()> callback);
    // Adds a manifest's assets to the repositories; the callback of a newRepo
    // whose fill has not ended runs at the end, if there is one.
    void appendRepo(const std::string& address);

    // The steps of a fill.
    void addToRepo(std::optional<std::vector<std::string>> list);
    void loadNextFile();
    void readyToParseFile(std::shared_ptr<platform::BitmapData> picture);
    void nextItem();
    void error(const std::string& message);
    void getFilesRecursive(const std::string& folder);

    std::function<void()> onComplete;
    // The ids still to load, the current one first; absent while no fill runs.
    std::optional<std::vector<std::string>> manifestList;
    // The picture load under way, and its file.
    std::optional<platform::EventLoop::TimerId> loader;
    std::optional<std::filesystem::path> file;

private:
    void readManifest(const std::string& address);
    void finish();

    platform::Lifetime lifetime;
};

} // namespace pim
