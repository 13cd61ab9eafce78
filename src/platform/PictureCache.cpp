#include "platform/PictureCache.h"

#include "platform/Assets.h"
#include "platform/EventLoop.h"

#include <SDL_image.h>

#include <future>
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

// Files being decoded on other threads; only the decoding runs there.
using Decoding = std::future<SDL_Surface*>;

std::map<std::filesystem::path, Decoding>& decoding()
{
    static std::map<std::filesystem::path, Decoding> pending;
    static const bool hooked = (EventLoop::instance().addResetHook([] {
                                    for (auto& [file, surface] : pending)
                                        SDL_FreeSurface(surface.get());
                                    pending.clear();
                                }),
                                true);
    (void)hooked;
    return pending;
}

} // namespace

std::shared_ptr<const BitmapData> PictureCache::get(const std::string& id)
{
    auto& pictures = cache();
    const std::filesystem::path file = Assets::pathOf(id);
    if (auto it = pictures.find(file); it != pictures.end())
        return it->second;
    std::shared_ptr<const BitmapData> picture;
    if (auto ahead = decoding().find(file); ahead != decoding().end()) {
        if (SDL_Surface* surface = ahead->second.get()) {
            picture = BitmapData::fromSurface(surface);
            SDL_FreeSurface(surface);
        }
        decoding().erase(ahead);
    } else if (Assets::exists(id)) {
        picture = BitmapData::load(file);
    }
    pictures.emplace(file, picture);
    return picture;
}

void PictureCache::decodeAhead(const std::vector<std::string>& ids)
{
    // The decoders load their libraries here, not racing on the threads.
    IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
    for (const std::string& id : ids) {
        const std::filesystem::path file = Assets::pathOf(id);
        if (cache().contains(file) || decoding().contains(file) || !Assets::exists(id))
            continue;
        decoding().emplace(file, std::async(std::launch::async, [path = file.string()] { return IMG_Load(path.c_str()); }));
    }
}

bool PictureCache::has(const std::string& id) { return get(id) != nullptr; }

} // namespace platform
