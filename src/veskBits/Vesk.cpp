#include "veskBits/Vesk.h"

#include "pim/Assert.h"
#include "veskBits/VeskDialogue.h"
#include "veskBits/VeskManifest.h"

#include <algorithm>

namespace {

const std::string listPath = "content/index.vix";

std::string upperCase(std::string_view text)
{
    std::string upper(text);
    for (char& c : upper)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    return upper;
}

// Raises through Assert (an empty message gives its default), marked with where.
[[noreturn]] void raiseAt(std::string where, const std::string& message = "")
{
    try {
        pim::Assert::noRun(message);
    } catch (platform::Error& error) {
        error.where = std::move(where);
        throw;
    }
}

} // namespace

Vesk::Vesk(std::function<void()> onLoad) : onLoad(std::move(onLoad))
{
    usedOnces.clear();
    manifest = std::make_unique<VeskManifest>(
        lifetime.guard([this](const std::vector<std::string>& names) { listLoaded(names); }));
}

Vesk::~Vesk() { platform::EventLoop::instance().cancel(loading); }

void Vesk::kill()
{
    onLoad = nullptr;
    usedOnces.clear();
    returnTo.reset();
    platform::EventLoop::instance().cancel(loading);
    loading = 0;
    lifetime.end();
    if (manifest)
        manifest->kill();
}

void Vesk::listLoaded(const std::vector<std::string>& names)
{
    if (names.empty())
        raiseAt(listPath);
    fileNames = names;
    nextFile = 0;
    readNextFile();
}

void Vesk::readNextFile()
{
    loading = VeskManifest::readContent("content/" + fileNames[nextFile], lifetime,
                                        [this](const std::string& text) { fileLoaded(text); });
}

void Vesk::fileLoaded(const std::string& text)
{
    loading = 0;
    fileStarts.push_back(originalData.size());
    VeskManifest::splitLines(text, originalData);
    if (++nextFile < fileNames.size())
        readNextFile();
    else
        parse();
}

void Vesk::parse()
{
    struct Open {
        int indent;
        std::string fullName;
    };
    std::vector<Open> open;
    textData.reserve(originalData.size());
    tabData.reserve(originalData.size());
    origins.reserve(originalData.size());

    for (std::size_t file = 0; file < fileStarts.size(); ++file) {
        const std::size_t first = fileStarts[file];
        const std::size_t end = file + 1 < fileStarts.size() ? fileStarts[file + 1] : originalData.size();
        for (std::size_t raw = first; raw < end; ++raw) {
            std::string& line = originalData[raw];
            if (line.empty())
                continue;
            const int indent = static_cast<int>(std::min(line.find_first_not_of('\t'), line.size()));
            while (!open.empty() && open.back().indent >= indent)
                open.pop_back();
            std::string_view text = VeskManifest::trim(line);
            if (text.empty() || text.front() == '#')
                continue;

            const int stored = static_cast<int>(textData.size());
            const int lineInFile = static_cast<int>(raw - first + 1);
            const std::size_t close = text.front() == '{' ? text.rfind('}') : std::string_view::npos;
            const bool isLabel = close != std::string_view::npos && close >= 2;
            if (isLabel) {
                const std::string_view name = text.substr(1, close - 1);
                if (name.find('.') != std::string_view::npos)
                    raiseAt(whereIs(static_cast<int>(file), lineInFile),
                            "Cannot use periods in label names. It auto-scopes, dummy");
                std::string fullName = open.empty() ? std::string(name) : open.back().fullName + "." + std::string(name);
                std::string key = upperCase(fullName);
                if (!labelIndex.try_emplace(key, stored).second)
                    raiseAt(whereIs(static_cast<int>(file), lineInFile), "Duplicate label, error: " + key);
                scopedIndex.try_emplace(key.substr(0, key.find('.')) + "." + upperCase(name), stored);
                if (labels.empty())
                    firstLabel = fullName;
                labels.push_back({stored, std::move(key)});
                open.push_back({indent, std::move(fullName)});
                text = VeskManifest::trim(text.substr(close + 1));
            }

            // The raw line becomes the stored text in place: no copy per line.
            if (text.empty()) {
                line.clear();
            } else {
                const std::size_t from = static_cast<std::size_t>(text.data() - line.data());
                line.erase(from + text.size());
                line.erase(0, from);
            }
            textData.push_back(std::move(line));
            tabData.push_back(indent);
            origins.push_back({static_cast<int>(file), lineInFile, isLabel});
        }
    }

    if (labels.empty())
        raiseAt(listPath);
    originalData.clear();
    originalData.shrink_to_fit();
    fileStarts.clear();
    loading = 0;
    auto done = std::move(onLoad);
    onLoad = nullptr;
    if (done)
        done();
}

int Vesk::findLabel(const std::optional<std::string>& label, const std::optional<std::string>& scope) const
{
    const std::string wanted = upperCase(label ? *label : firstLabel);
    if (auto found = labelIndex.find(wanted); found != labelIndex.end())
        return found->second;
    if (scope) {
        const std::string top = upperCase(std::string_view(*scope).substr(0, scope->find('.')));
        if (auto found = scopedIndex.find(top + "." + wanted); found != scopedIndex.end())
            return found->second;
        pim::Assert::noRun("Label not found: " + wanted +
                           ". If the top level label isn't the same, you have to use a full namespace.");
    }
    pim::Assert::noRun("Couldn't find label: " + wanted + ". No top level label was available for comparison.");
}

std::shared_ptr<VeskDialogue> Vesk::getFromLabel(const std::optional<std::string>& label,
                                                 const std::optional<std::string>& scope)
{
    const int start = findLabel(label, scope);
    const int indent = tabData[start];
    const int count = static_cast<int>(textData.size());
    int end = start + 1;
    for (; end < count; ++end) {
        if (tabData[end] > indent || VeskDialogue::conditionOf(textData[end]))
            continue;
        if (origins[end].label || tabData[end] < indent)
            break;
        raiseAt(whereIs(end), "Nextline was same tabstop, but not a {Label} or an [If]. UNPOSSIBLE. Occured after label " +
                                  getLabelAtLine(start).value_or("") + " this text: " + textData[end]);
    }
    return VeskDialogue::create({textData.begin() + start, textData.begin() + end},
                                {tabData.begin() + start, tabData.begin() + end}, nullptr, start);
}

std::string Vesk::getNearestLabel(int line) const
{
    const auto after = std::upper_bound(labels.begin(), labels.end(), line,
                                        [](int wanted, const Label& label) { return wanted < label.line; });
    pim::Assert::isTrue(after != labels.begin(), "Nearest label doesn't exist");
    return std::prev(after)->key;
}

std::optional<std::string> Vesk::getLabelAtLine(int line) const
{
    const auto at = std::lower_bound(labels.begin(), labels.end(), line,
                                     [](const Label& label, int wanted) { return label.line < wanted; });
    if (at == labels.end() || at->line != line)
        return std::nullopt;
    return at->key;
}

std::string Vesk::whereIs(int line) const
{
    if (line < 0 || line >= static_cast<int>(origins.size()))
        return "";
    return whereIs(origins[line].file, origins[line].line);
}

std::string Vesk::whereIs(int file, int line) const
{
    return "content/" + fileNames[file] + ":" + std::to_string(line);
}
