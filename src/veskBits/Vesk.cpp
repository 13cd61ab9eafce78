/*
 * Loads the listed script files one after another and turns them into stored lines that can be
 * looked up by label. The manifest's callback starts the chain: each file read leads to the next,
 * the last one to parsing, and parsing ends with the load callback. After that a label request is
 * resolved to a line, its block is cut out and a dialogue node is built from it. The text, indent
 * and origin lists run in parallel, one entry per stored line, and the labels stay in line order,
 * which the binary searches rely on.
 */
#include "veskBits/Vesk.h"

#include "pim/Assert.h"
#include "pim/TextLines.h"
#include "platform/Characters.h"
#include "veskBits/VeskDialogue.h"
#include "veskBits/VeskManifest.h"

#include <algorithm>
#include <span>

namespace {

const std::string listPath = "content/index.vix";

// Raises through Assert (an empty message gives its default), marked with where.
[[noreturn]] void raiseAt(std::string where, const std::string& message = "")
{
    // The error is caught by reference and rethrown with a bare throw, so the place set here
    // travels on with the same object.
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
    // This list is static and holds line numbers, which would point at the wrong responses once
    // other scripts are loaded.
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
    // Reading starts at the first name without a check, so an empty list has to stop here.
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
    // Noted before the lines are appended: files of 3 and 2 lines start at 0 and 3.
    fileStarts.push_back(originalData.size());
    pim::TextLines::splitLines(text, originalData);
    if (++nextFile < fileNames.size())
        readNextFile();
    else
        parse();
}

void Vesk::parse()
{
    // A label whose scope encloses the current line. The stack holds them outermost first, with
    // indents rising toward the back.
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
            // Counts leading tabs. A line of nothing but tabs has no other character to find, so
            // its length is the count.
            const int indent = static_cast<int>(std::min(line.find_first_not_of('\t'), line.size()));
            // Runs before the comment check, so a comment line also closes the scopes at its
            // indent or deeper.
            while (!open.empty() && open.back().indent >= indent)
                open.pop_back();
            std::string_view text = pim::TextLines::trim(line);
            if (text.empty() || text.front() == '#')
                continue;

            const int stored = static_cast<int>(textData.size());
            const int lineInFile = static_cast<int>(raw - first + 1);
            // The closing brace must leave room for a name, so "{}" is ordinary text. In "{Intro}
            // Hello" it stands at 6, the name is "Intro" and "Hello" becomes the stored text.
            const std::size_t close = text.front() == '{' ? text.rfind('}') : std::string_view::npos;
            const bool isLabel = close != std::string_view::npos && close >= 2;
            if (isLabel) {
                const std::string_view name = text.substr(1, close - 1);
                if (name.find('.') != std::string_view::npos)
                    raiseAt(whereIs(static_cast<int>(file), lineInFile),
                            "Cannot use periods in label names. It auto-scopes, dummy");
                // "Yes" inside the open label "Intro" becomes "Intro.Yes". Keys are upper case, so
                // names that differ only in case collide.
                std::string fullName = open.empty() ? std::string(name) : open.back().fullName + "." + std::string(name);
                std::string key = platform::upperCase(fullName);
                if (!labelIndex.try_emplace(key, stored).second)
                    raiseAt(whereIs(static_cast<int>(file), lineInFile), "Duplicate label, error: " + key);
                // "Intro.Mid.Yes" is also entered as "INTRO.YES", its top level and last name. A
                // later label with the same pair leaves the first entry in place.
                scopedIndex.try_emplace(key.substr(0, key.find('.')) + "." + platform::upperCase(name), stored);
                if (labels.empty())
                    firstLabel = fullName;
                labels.push_back({stored, std::move(key), 0});
                open.push_back({indent, std::move(fullName)});
                text = pim::TextLines::trim(text.substr(close + 1));
            }

            // The raw line becomes the stored text in place: no copy per line.
            if (text.empty()) {
                line.clear();
            } else {
                // The text is a view into this very line. Its offset is taken before any erasing,
                // and the tail goes first because cutting the front would shift it.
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
    findBlockEnds();
    originalData.clear();
    originalData.shrink_to_fit();
    fileStarts.clear();
    loading = 0;
    // Set before the callback, which may then request labels at once. The callback is moved out
    // first, so that a kill during the call does not destroy the running function.
    ready = true;
    auto done = std::move(onLoad);
    onLoad = nullptr;
    if (done)
        done();
}

// A block runs from its label to the first later line that is no deeper and
// does not open with a bracket. Blocks may run far (a label line that opens
// with a condition joins the block above), so each end is found once here.
// From the last line up, a stack keeps the lines that may still end a block
// above; a line hides the farther ones that are deeper than itself.
void Vesk::findBlockEnds()
{
    std::vector<int> enders; // nearest last; indents rise toward the back
    auto label = labels.rbegin();
    for (int line = static_cast<int>(textData.size()) - 1; line >= 0; --line) {
        const int indent = tabData[line];
        if (label != labels.rend() && label->line == line) {
            // The entry just before the first deeper one is the nearest line that is no deeper
            // than the label.
            const auto deeper = std::upper_bound(enders.begin(), enders.end(), indent,
                                                 [this](int wanted, int ender) { return wanted < tabData[ender]; });
            label->blockEnd = deeper == enders.begin() ? static_cast<int>(textData.size()) : *std::prev(deeper);
            ++label;
        }
        // Comes after the lookup, because a label's own text may open with a condition and its
        // block still needs an end.
        if (VeskDialogue::conditionOf(textData[line]))
            continue;
        while (!enders.empty() && tabData[enders.back()] > indent)
            enders.pop_back();
        enders.push_back(line);
    }
}

// Tries the full name first, then the name under the scope's top level: "yes" asked for from
// "INTRO.MID" finds "INTRO.YES". An absent label means the first one in the scripts.
int Vesk::findLabel(const std::optional<std::string>& label, const std::optional<std::string>& scope) const
{
    pim::Assert::isTrue(ready, "The scripts are not loaded yet");
    const std::string wanted = platform::upperCase(label ? *label : firstLabel);
    if (auto found = labelIndex.find(wanted); found != labelIndex.end())
        return found->second;
    if (scope) {
        const std::string top = platform::upperCase(std::string_view(*scope).substr(0, scope->find('.')));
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
    // Both indexes hold only lines that are in the label list, so the lookup cannot give null.
    const Label& found = *labelAt(start);
    const int end = found.blockEnd;
    // A block may be followed by a label or by a shallower line; plain text at the label's own
    // indent is an error in the script.
    if (end < static_cast<int>(textData.size()) && !origins[end].label && tabData[end] == tabData[start])
        raiseAt(whereIs(end), "Nextline was same tabstop, but not a {Label} or an [If]. UNPOSSIBLE. Occured after label " +
                                  found.key + " this text: " + textData[end]);
    return VeskDialogue::create(std::span(textData).subspan(start, end - start),
                                std::span(tabData).subspan(start, end - start), nullptr, start);
}

std::string Vesk::getNearestLabel(int line) const
{
    const auto after = std::upper_bound(labels.begin(), labels.end(), line,
                                        [](int wanted, const Label& label) { return wanted < label.line; });
    pim::Assert::isTrue(after != labels.begin(), "Nearest label doesn't exist");
    return std::prev(after)->key;
}

const Vesk::Label* Vesk::labelAt(int line) const
{
    const auto at = std::lower_bound(labels.begin(), labels.end(), line,
                                     [](const Label& label, int wanted) { return label.line < wanted; });
    return at == labels.end() || at->line != line ? nullptr : &*at;
}

std::optional<std::string> Vesk::getLabelAtLine(int line) const
{
    const Label* label = labelAt(line);
    if (!label)
        return std::nullopt;
    return label->key;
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
