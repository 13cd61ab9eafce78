/*
 * Fetches a list of ids and reports it through a single callback; success and failure both end in
 * answer.
 */
#include "pim/Manifest.h"

#include "pim/TextLines.h"

#include "platform/TextLoader.h"

#include <string_view>

namespace pim {

std::shared_ptr<Manifest> Manifest::read(const std::string& address, Callback callback)
{
    // The constructor is private, which rules out make_shared.
    std::shared_ptr<Manifest> manifest(new Manifest(std::move(callback)));
    // The fetch holds the manifest until it answers.
    manifest->loader = platform::TextLoader::load(
        address, [manifest](const std::string& text) { manifest->readyToParseFile(text); },
        [manifest](const std::string& message) { manifest->error(message); });
    return manifest;
}

Manifest::Ids Manifest::parse(const std::string& text) { return TextLines::listEntries(text); }

void Manifest::readyToParseFile(const std::string& text) { answer(parse(text)); }

void Manifest::error(const std::string&) { answer(std::nullopt); }

void Manifest::answer(std::optional<Ids> ids)
{
    loader.reset();
    // Taken out and cleared before the call, so a second answer, even one made from inside the
    // callback, finds nothing to run.
    auto callback = std::move(onComplete);
    onComplete = nullptr;
    if (callback)
        callback(std::move(ids));
}

} // namespace pim
