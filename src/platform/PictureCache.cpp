#include "platform/PictureCache.h"

#include "platform/Assets.h"
#include "platform/EventLoop.h"

#include <map>

namespace platform {

namespace {

// Keyed by the resolved file, so a change of asset root never mixes trees.
std::map<std::filesystem::path, std::shared_ptr<const BitmapData>>& cache()
{
    static std::map<std::filesystem::path, std::shared_ptr<const BitmapData>> pictures;
    static const bool hooked = (EventLoop::instance().addResetHook([] { pictures.clear(); }), true);
    (void)hooked;
    return pictures;
}

} // namespace

std::shared_ptr<const BitmapData> PictureCache::get(const std::string& id)
{
    auto& pictures = cache();
    const std::filesystem::path file = Assets::pathOf(id);
    if (auto it = pictures.find(file); it != pictures.end())
        return it->second;
    std::shared_ptr<const BitmapData> picture;
    if (Assets::exists(id))
        picture = BitmapData::load(file);
    pictures.emplace(file, picture);
    return picture;
}

bool PictureCache::has(const std::string& id) { return get(id) != nullptr; }

} // namespace platform
