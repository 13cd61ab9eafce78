#include "platform/PictureCache.h"

#include "platform/Assets.h"
#include "platform/Characters.h"
#include "platform/Diagnostics.h"
#include "platform/EventLoop.h"
#include "platform/PictureBitmap.h"
#include "platform/Sprite.h"

#include <SDL_image.h>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <algorithm>
#include <future>
#include <map>
#include <set>
#include <unordered_set>

namespace platform {

namespace {

std::size_t bytesOf(const BitmapData& picture)
{
    return static_cast<std::size_t>(picture.width()) * static_cast<std::size_t>(picture.height()) * 4;
}

struct Entry {
    // None once let go, and for a picture that does not decode.
    std::shared_ptr<const BitmapData> pixels;
    // Taken back without decoding while anyone else still holds it.
    std::weak_ptr<const BitmapData> lent;
    bool missing = false;
    // When it was last asked for or left a stage; a picture still on a
    // stage counts as newer than any.
    std::uint64_t shown = 0;
};

std::uint64_t showings = 0;
constexpr std::size_t defaultBudget = 32u << 20; // about eight pictures of the whole window
std::size_t budgetBytes = defaultBudget;

// A picture let go must give its memory back to the system. After the first
// large block is freed, glibc raises the size it maps blocks from the system
// at, and keeps the larger blocks that follow in a heap it seldom shrinks.
void returnLargeBlocks()
{
#ifdef __GLIBC__
    mallopt(M_MMAP_THRESHOLD, 256 * 1024);
#endif
}

// Keyed by the resolved file, so a change of asset root never mixes trees.
std::map<std::filesystem::path, Entry>& cache()
{
    static std::map<std::filesystem::path, Entry> pictures;
    static const bool hooked = (returnLargeBlocks(), EventLoop::instance().addResetHook([] {
                                    pictures.clear();
                                    budgetBytes = defaultBudget;
                                }),
                                true);
    (void)hooked;
    return pictures;
}

// Every picture bitmap alive. Never destroyed: bitmaps held by statics let
// go of it at exit, after the cache's own statics are gone.
std::unordered_set<PictureBitmap*>& watched()
{
    static auto* bitmaps = new std::unordered_set<PictureBitmap*>();
    return *bitmaps;
}

// Lets go of the pictures off the stage least recently on one or asked for
// until those left there fit the budget.
void keepWithinBudget()
{
    // By file: a bitmap coming onto the stage asks for its pixels only then.
    std::set<std::filesystem::path> onStage;
    for (const PictureBitmap* bitmap : watched())
        if (bitmap->stage())
            if (const auto file = Assets::pathOf(bitmap->picture()))
                onStage.insert(*file);
    std::vector<Entry*> others;
    std::size_t total = 0;
    for (auto& [file, entry] : cache()) {
        if (entry.pixels && !onStage.contains(file)) {
            others.push_back(&entry);
            total += bytesOf(*entry.pixels);
        }
    }
    if (total <= budgetBytes)
        return;
    std::sort(others.begin(), others.end(), [](const Entry* a, const Entry* b) { return a->shown < b->shown; });
    std::vector<std::shared_ptr<const BitmapData>> letGo;
    for (Entry* entry : others) {
        if (total <= budgetBytes)
            break;
        total -= bytesOf(*entry->pixels);
        letGo.push_back(std::move(entry->pixels));
        entry->pixels.reset();
    }
    for (PictureBitmap* bitmap : watched())
        if (bitmap->bitmapData && std::find(letGo.begin(), letGo.end(), bitmap->bitmapData) != letGo.end())
            bitmap->bitmapData.reset();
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

// Whether the picture is decoded, or known not to decode.
bool settled(const std::filesystem::path& file)
{
    const auto it = cache().find(file);
    return it != cache().end() && (it->second.pixels || it->second.missing || !it->second.lent.expired());
}

} // namespace

std::shared_ptr<const BitmapData> PictureCache::get(const std::string& id)
{
    const auto found = Assets::pathOf(id);
    if (!found)
        return nullptr;
    const std::filesystem::path& file = *found;
    Entry& entry = cache()[file];
    entry.shown = ++showings;
    if (entry.pixels || entry.missing)
        return entry.pixels;
    // Still held elsewhere since it was let go: taken back, not decoded twice.
    std::shared_ptr<const BitmapData> picture = entry.lent.lock();
    if (auto ahead = decoding().find(file); !picture && ahead != decoding().end()) {
        picture = ahead->second.get();
        decoding().erase(ahead);
    } else if (!picture && Assets::exists(id)) {
        picture = BitmapData::load(file);
    }
    if (!picture) {
        entry.missing = true;
        Diagnostics::reportOnce("The picture \"" + id + "\" " +
                                (Assets::exists(id) ? "is damaged or no picture: " : "is missing: ") + file.string() +
                                "; it shows nothing");
        return nullptr;
    }
    entry.pixels = picture;
    entry.lent = picture;
    keepWithinBudget();
    return picture;
}

void PictureCache::decodeAhead(const std::vector<std::string>& ids)
{
    // The decoders load their libraries here, not racing on the threads.
    IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
    std::vector<std::pair<std::filesystem::path, std::promise<std::shared_ptr<BitmapData>>>> work;
    for (const std::string& id : ids) {
        // The file is looked at last: a fade asks ahead for pictures mostly decoded already.
        const auto file = Assets::pathOf(id);
        if (!file || settled(*file) || decoding().contains(*file) || !Assets::exists(id))
            continue;
        work.emplace_back(*file, std::promise<std::shared_ptr<BitmapData>>());
        decoding().emplace(*file, work.back().second.get_future());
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
        SDL_TLSCleanup(); // the error text a failed decode leaves on this thread
    }));
}

void PictureCache::decodeAhead(const Sprite& branch)
{
    std::vector<std::string> ids;
    for (const PictureBitmap* bitmap : watched())
        if (!bitmap->bitmapData && branch.contains(bitmap))
            ids.push_back(bitmap->picture());
    // In a fixed order, whatever the order of the bitmaps in memory.
    std::sort(ids.begin(), ids.end());
    ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
    decodeAhead(ids);
}

void PictureCache::setBudget(std::size_t bytes)
{
    budgetBytes = bytes;
    keepWithinBudget();
}

std::size_t PictureCache::budget() { return budgetBytes; }

std::size_t PictureCache::bytes()
{
    std::size_t total = 0;
    for (const auto& [file, entry] : cache())
        if (entry.pixels)
            total += bytesOf(*entry.pixels);
    return total;
}

void PictureCache::watch(PictureBitmap* bitmap) { watched().insert(bitmap); }

void PictureCache::unwatch(PictureBitmap* bitmap) { watched().erase(bitmap); }

void PictureCache::leave(const PictureBitmap* bitmap)
{
    if (const auto file = Assets::pathOf(bitmap->picture()))
        if (const auto it = cache().find(*file); it != cache().end())
            it->second.shown = ++showings;
}

std::vector<std::string> PictureCache::picturesIn(const std::string& folder)
{
    std::vector<std::string> ids;
    std::error_code error;
    const std::filesystem::path root = Assets::root();
    const auto start = Assets::pathOf(folder);
    if (!start)
        return ids;
    for (auto it = std::filesystem::recursive_directory_iterator(*start, error);
         !error && it != std::filesystem::recursive_directory_iterator(); it.increment(error)) {
        const std::string ending = lowerCase(it->path().extension().string());
        if (it->is_regular_file(error) && (ending == ".png" || ending == ".jpg"))
            ids.push_back(it->path().lexically_relative(root).generic_string());
    }
    std::sort(ids.begin(), ids.end());
    return ids;
}

bool PictureCache::has(const std::string& id) { return Assets::exists(id) && get(id) != nullptr; }

} // namespace platform
