/*
 * Loads one text file and turns it into a list of names: the constructor starts the read, loaded()
 * fills the public vectors and then hands the list to the callback once. readContent() is static,
 * so other owners can load their own files through the same two-place lookup.
 */
#include "veskBits/VeskManifest.h"

#include "pim/TextLines.h"
#include "platform/Assets.h"
#include "platform/Error.h"
#include "platform/TextLoader.h"

VeskManifest::VeskManifest(OnLoad onLoad) : fileNames{"content/index.vix"}, onLoad(std::move(onLoad))
{
    loading = readContent(fileNames.front(), lifetime, [this](const std::string& text) { loaded(text); });
}

VeskManifest::~VeskManifest() { platform::EventLoop::instance().cancel(loading); }

void VeskManifest::kill()
{
    platform::EventLoop::instance().cancel(loading);
    lifetime.end();
    onLoad = nullptr;
}

void VeskManifest::loaded(const std::string& text)
{
    loading = 0;
    pim::TextLines::splitLines(text, originalData);
    fileNames.clear();
    manifest = pim::TextLines::listEntries(text);
    // Emptied before the call, so kill() run from inside the callback cannot destroy the function
    // being executed.
    auto done = std::move(onLoad);
    onLoad = nullptr;
    if (done)
        done(manifest);
}

platform::EventLoop::TimerId VeskManifest::readContent(const std::string& path, const platform::Lifetime& owner,
                                                       OnText onText)
{
    auto fromPackage = [path, onText](const std::string&) {
        const auto packaged = platform::Assets::readText(path);
        if (!packaged)
            throw platform::FatalError("Script file not found: " + path);
        onText(*packaged);
    };
    return platform::TextLoader::load(path, owner.guard(onText), owner.guard(std::move(fromPackage)));
}
