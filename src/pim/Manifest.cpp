#include "pim/Manifest.h"

#include "platform/TextLoader.h"

#include <string_view>

namespace pim {

std::shared_ptr<Manifest> Manifest::read(const std::string& address, Callback callback)
{
    std::shared_ptr<Manifest> manifest(new Manifest(std::move(callback)));
    // The fetch holds the manifest until it answers.
    manifest->loader = platform::TextLoader::load(
        address, [manifest](const std::string& text) { manifest->readyToParseFile(text); },
        [manifest](const std::string& message) { manifest->error(message); });
    return manifest;
}

Manifest::Ids Manifest::parse(const std::string& text)
{
    constexpr std::string_view blanks = " \t\r\n";
    Ids ids;
    const std::string_view all = text;
    for (std::size_t start = 0; start <= all.size();) {
        std::size_t end = all.find("\r\n", start);
        if (end == std::string_view::npos)
            end = all.size();
        std::string_view line = all.substr(start, end - start);
        const std::size_t first = line.find_first_not_of(blanks);
        line = first == std::string_view::npos ? std::string_view{}
                                               : line.substr(first, line.find_last_not_of(blanks) - first + 1);
        if (!line.empty() && line.front() != '#')
            ids.emplace_back(line);
        start = end + 2;
    }
    return ids;
}

void Manifest::readyToParseFile(const std::string& text) { answer(parse(text)); }

void Manifest::error(const std::string&) { answer(std::nullopt); }

void Manifest::answer(std::optional<Ids> ids)
{
    loader.reset();
    auto callback = std::move(onComplete);
    onComplete = nullptr;
    if (callback)
        callback(std::move(ids));
}

} // namespace pim
