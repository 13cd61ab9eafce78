#include "platform/PictureCache.h"

#include "platform/Assets.h"
#include "platform/Characters.h"
#include "platform/EventLoop.h"

#include <SDL_image.h>

#include <algorithm>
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

// Pictures being decoded on other threads.
using Decoding = std::future<std::shared_ptr<BitmapData>>;

std::map<std::filesystem::path, Decoding>& decoding()
{
    static std::map<std::filesystem::path, Decoding> pending;
    static const bool hooked = (EventLoop::instance().addResetHook([] { pending.clear(); }), true);
    (void)hooked;
    return pending;
}

// The decoding threads; each is waited for when it is let go, at the latest
// when the program ends.
std::vector<std::future<void>>& decoders()
{
    static std::vector<std::future<void>> threads;
    return threads;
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
        picture = ahead->second.get();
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
    std::vector<std::pair<std::filesystem::path, std::promise<std::shared_ptr<BitmapData>>>> work;
    for (const std::string& id : ids) {
        const std::filesystem::path file = Assets::pathOf(id);
        if (cache().contains(file) || decoding().contains(file) || !Assets::exists(id))
            continue;
        work.emplace_back(file, std::promise<std::shared_ptr<BitmapData>>());
        decoding().emplace(file, work.back().second.get_future());
    }
    if (work.empty())
        return;
    auto& threads = decoders();
    std::erase_if(threads, [](const std::future<void>& done) {
        return done.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    });
    threads.push_back(std::async(std::launch::async, [work = std::move(work)]() mutable {
        for (auto& [file, picture] : work)
            picture.set_value(BitmapData::load(file));
    }));
}

std::vector<std::string> PictureCache::picturesIn(const std::string& folder)
{
    std::vector<std::string> ids;
    std::error_code error;
    const std::filesystem::path root = Assets::root();
    for (auto it = std::filesystem::recursive_directory_iterator(Assets::pathOf(folder), error);
         !error && it != std::filesystem::recursive_directory_iterator(); it.increment(error)) {
        const std::string ending = lowerCase(it->path().extension().string());
        if (it->is_regular_file(error) && (ending == ".png" || ending == ".jpg"))
            ids.push_back(it->path().lexically_relative(root).generic_string());
    }
    std::sort(ids.begin(), ids.end());
    return ids;
}

bool PictureCache::has(const std::string& id) { return get(id) != nullptr; }

} // namespace platform
