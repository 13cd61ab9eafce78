#include "veskBits/VeskManifest.h"

#include "pim/Assert.h"
#include "platform/Assets.h"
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
    splitLines(text, originalData);
    fileNames.clear();
    for (const auto& line : originalData) {
        const auto name = trim(line);
        if (!name.empty() && name.front() != '#')
            manifest.emplace_back(name);
    }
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
        pim::Assert::isTrue(packaged.has_value(), "Script file not found: " + path);
        onText(*packaged);
    };
    return platform::TextLoader::load(path, owner.guard(onText), owner.guard(std::move(fromPackage)));
}

void VeskManifest::splitLines(std::string_view text, std::vector<std::string>& into)
{
    for (std::size_t start = 0;;) {
        const std::size_t end = text.find("\r\n", start);
        if (end == std::string_view::npos) {
            into.emplace_back(text.substr(start));
            return;
        }
        into.emplace_back(text.substr(start, end - start));
        start = end + 2;
    }
}

std::string_view VeskManifest::trim(std::string_view text)
{
    constexpr std::string_view blanks = " \t\r\n";
    const std::size_t first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}
