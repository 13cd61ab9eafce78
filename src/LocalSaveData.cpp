/*
 * Reads and writes the device settings as lines of text. The values are static, but loading and
 * saving go through the one instance that selfRef names, so a LocalSaveData must exist before
 * either is called. A load ends in processData, which takes over the whole file or nothing and
 * then reports which it was.
 */
#include "LocalSaveData.h"

#include "pim/Assert.h"
#include "platform/NumberText.h"

#include <algorithm>
#include <cmath>
#include <string_view>
#include <utility>
#include <vector>

namespace {

constexpr const char* fileName = "tavSettings.txt";
constexpr std::size_t lineCount = 7;
constexpr double defaultVolume = 0.75;

// A volume line we did not write: no number reads as the default (NaN would
// hide the knob and be written back), any other is kept inside 0 to 1.
double volume(std::string_view line)
{
    // "1.4" reads as 1 and "-0.2" as 0, while an infinite value falls back to 0.75 like a NaN.
    const double value = platform::parseFloat(line);
    return std::isfinite(value) ? std::clamp(value, 0.0, 1.0) : defaultVolume;
}

LocalSaveData& instance()
{
    pim::Assert::isTrue(LocalSaveData::selfRef != nullptr, std::string(fileName) + ": the settings file is not open");
    return *LocalSaveData::selfRef;
}

std::vector<std::string_view> splitLines(std::string_view text)
{
    std::vector<std::string_view> lines;
    // The text after the last line break counts as a line, even when empty. A file ending in a
    // line break would thus have eight lines and be refused, which is why saveData writes none at
    // the end.
    for (std::size_t start = 0;;) {
        const auto end = text.find('\n', start);
        lines.push_back(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos)
            return lines;
        start = end + 1;
    }
}

} // namespace

LocalSaveData::LocalSaveData() : SaveFile(fileName)
{
    soundVol = defaultVolume;
    musicVol = defaultVolume;
    bounds = {};
    fullScreen = true;
    selfRef = this;
}

LocalSaveData::~LocalSaveData()
{
    if (selfRef == this)
        selfRef = nullptr;
}

void LocalSaveData::loadData(std::function<void(bool)> onComplete)
{
    auto& file = instance();
    file.onComplete = std::move(onComplete);
    file.load([&file](bool found) { file.processData(found); });
}

void LocalSaveData::saveData()
{
    using platform::numberToText;
    instance().save(numberToText(soundVol) + "\n" + numberToText(musicVol) + "\n" + numberToText(bounds.x) + "\n" +
                    numberToText(bounds.y) + "\n" + numberToText(bounds.width) + "\n" +
                    numberToText(bounds.height) + "\n" + (fullScreen ? "1" : "0"));
}

void LocalSaveData::processData(bool found)
{
    bool result = false;
    // Any other line count means a file we did not write: keep every default.
    if (found) {
        if (const auto lines = splitLines(*data); lines.size() == lineCount) {
            using platform::parseFloat;
            soundVol = volume(lines[0]);
            musicVol = volume(lines[1]);
            bounds = {parseFloat(lines[2]), parseFloat(lines[3]), parseFloat(lines[4]), parseFloat(lines[5])};
            fullScreen = lines[6] == "1";
            result = true;
        }
    }
    // The member is emptied before the call, so a callback that starts another load does not lose
    // its new callback.
    if (auto done = std::exchange(onComplete, nullptr))
        done(result);
}
