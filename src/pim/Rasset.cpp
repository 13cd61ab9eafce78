/*
 * Finds sounds and pictures by id, looking first in repositories filled from a manifest and then
 * in the platform's own stores. A fill runs from readManifest to addToRepo, then takes the list's
 * front entry again and again through loadNextFile and nextItem until finish calls onComplete. The
 * state of a fill lives in manifestList, file and loader, so only one list can be worked on at a
 * time.
 */
#include "pim/Rasset.h"

#include "pim/Assert.h"
#include "pim/Manifest.h"
#include "platform/Assets.h"
#include "platform/Audio.h"
#include "platform/Characters.h"
#include "platform/PictureCache.h"

#include <algorithm>

namespace pim {

namespace {

// File name endings in any case.
bool endsWith(const std::string& id, std::string_view ending) { return platform::lowerCase(id).ends_with(ending); }

bool isPicture(const std::string& id) { return endsWith(id, ".png") || endsWith(id, ".jpg"); }

} // namespace

std::shared_ptr<platform::Sound> Rasset::getSound(const std::string& id)
{
    if (soundRepo)
        if (auto it = soundRepo->find(id); it != soundRepo->end())
            return it->second;
    return platform::Audio::sound(id);
}

std::shared_ptr<const platform::BitmapData> Rasset::getBitmapData(const std::string& id)
{
    if (artRepo)
        if (auto it = artRepo->find(id); it != artRepo->end())
            return it->second;
    // Asked quietly: a name that is not there is no fault while another may serve.
    if (platform::PictureCache::has(id))
        return platform::PictureCache::get(id);
    // Both picture endings are four characters long, so "img/a.png" is tried as "img/a.jpg" before
    // the 404 picture steps in.
    if (isPicture(id))
        if (const std::string asJpeg = id.substr(0, id.size() - 4) + ".jpg"; platform::PictureCache::has(asJpeg))
            return platform::PictureCache::get(asJpeg);
    return platform::PictureCache::get("img/404.png");
}

void Rasset::newRepo(const std::string& address, std::function<void()> callback)
{
    onComplete = std::move(callback);
    // Emptied at once, before the list arrives; until the entries are back, lookups fall through
    // to the platform.
    artRepo.emplace();
    soundRepo.emplace();
    readManifest(address);
}

// Keeps the present entries and sets no callback; one still waiting from newRepo runs when the
// next fill finishes.
void Rasset::appendRepo(const std::string& address) { readManifest(address); }

void Rasset::readManifest(const std::string& address)
{
    Manifest::read(address, lifetime.guard([this](std::optional<std::vector<std::string>> ids) {
        addToRepo(std::move(ids));
    }));
}

void Rasset::addToRepo(std::optional<std::vector<std::string>> list)
{
    // A list that arrives while another is being worked through raises an error instead of mixing
    // the two.
    Assert::isTrue(!file, "File currently in use");
    Assert::isTrue(!manifestList, "Manifest still in use");
    // An append before any newRepo fills repositories of its own.
    if (!artRepo)
        artRepo.emplace();
    if (!soundRepo)
        soundRepo.emplace();
    // No list at all means the fetch failed, and the folders are searched instead. A list that
    // came but is empty finishes straight away.
    if (list) {
        manifestList = std::move(list);
    } else {
        manifestList.emplace();
        getFilesRecursive("img/");
        getFilesRecursive("audio/");
    }
    if (manifestList->empty())
        finish();
    else
        loadNextFile();
}

void Rasset::loadNextFile()
{
    Assert::isTrue(manifestList && !manifestList->empty());
    // Refers into the list, and nextItem erases that entry, so id must not be used after it.
    const std::string& id = manifestList->front();
    const bool asset = endsWith(id, ".mp3") || isPicture(id);
    const auto path = asset ? platform::Assets::fileIn(platform::Assets::applicationFolder(), id) : std::nullopt;
    if (!path) {
        nextItem(); // another kind of file, or one outside the installation
    } else if (endsWith(id, ".mp3")) {
        // A sound is read when it first plays; the fill does not wait for it.
        (*soundRepo)[id] = platform::Audio::fromFile(*path);
        nextItem();
    } else {
        file = path;
        // Pictures load one per posted turn, while sounds and skipped entries move on within the
        // same turn.
        loader = platform::EventLoop::instance().post(lifetime.guard([this, path = *path] {
            loader.reset();
            if (auto picture = platform::BitmapData::load(path))
                readyToParseFile(std::move(picture));
            else
                error("the file is missing or is no picture: " + path.string());
        }));
    }
}

void Rasset::readyToParseFile(std::shared_ptr<platform::BitmapData> picture)
{
    (*artRepo)[manifestList->front()] = std::move(picture);
    loader.reset();
    // Cleared before moving on, because finish may run a callback that starts another fill.
    file.reset();
    nextItem();
}

void Rasset::nextItem()
{
    manifestList->erase(manifestList->begin());
    if (manifestList->empty())
        finish();
    else
        loadNextFile();
}

void Rasset::finish()
{
    // The list and the callback are both cleared before the call, so the callback may itself start
    // a new fill and set its own onComplete.
    manifestList.reset();
    auto done = std::move(onComplete);
    onComplete = nullptr;
    if (done)
        done();
}

// Because file stays set, addToRepo refuses any later list.
void Rasset::error(const std::string& message)
{
    // The fill stops here for good: the list and the file stay.
    Assert::isTrue(false, "IO Error: Failed to load supplied manifest filename: " + manifestList->front() +
                              " Error Was: " + message);
}

void Rasset::getFilesRecursive(const std::string& folder)
{
    const auto root = platform::Assets::applicationFolder();
    std::error_code failed;
    // A missing folder adds nothing and raises no error.
    if (!std::filesystem::is_directory(root / folder, failed))
        return;
    std::vector<std::filesystem::directory_entry> entries;
    for (const auto& entry : std::filesystem::directory_iterator(root / folder, failed))
        entries.push_back(entry);
    // Listing order differs between file systems; name order keeps fills alike.
    std::sort(entries.begin(), entries.end());
    for (const auto& entry : entries) {
        // Written from the application folder with forward slashes, such as "img/ui/a.png", the
        // form manifest ids have. Files of other kinds are listed too and skipped in loadNextFile.
        const auto relative = entry.path().lexically_relative(root);
        if (entry.is_directory(failed))
            getFilesRecursive(relative.generic_string() + "/");
        else
            manifestList->push_back(relative.generic_string());
    }
}

} // namespace pim
