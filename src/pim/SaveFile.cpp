#include "pim/SaveFile.h"

#include "pim/Assert.h"
#include "platform/Diagnostics.h"
#include "platform/Error.h"
#include "platform/Storage.h"

namespace pim {

SaveFile::SaveFile(const std::string& fileName) : name(fileName) {}

const std::filesystem::path& SaveFile::file()
{
    Assert::isTrue(name.has_value(), "Save file used after close");
    // A folder that cannot be made fails each use, not the construction.
    if (!fileReference) {
        try {
            fileReference = platform::Storage::folder() / *name;
        } catch (const platform::Error& error) {
            throw platform::Error(*name + ": " + error.what());
        }
    }
    return *fileReference;
}

bool SaveFile::save(const std::optional<std::string>& text)
{
    Assert::isTrue(text.has_value(), "No data to save, delete instead");
    Assert::isTrue(name.has_value(), "Save file used after close");
    if (unkept && !makePendingCopy())
        return false;
    try {
        platform::Storage::writeAtomically(file(), *text);
    } catch (const platform::Error& error) {
        reportFailure(std::string(error.what()) + "; the file stays as it was");
        return false;
    }
    failing.clear();
    data = text;
    return true;
}

void SaveFile::load(const std::function<void(bool found)>& callback)
{
    Assert::isTrue(name.has_value(), "Save file used after close");
    std::optional<std::string> text;
    try {
        text = platform::Storage::read(file());
    } catch (const platform::Error& error) {
        reportFailure(std::string(error.what()) + "; the game goes on without it");
    }
    const bool found = text.has_value();
    if (found)
        data = std::move(text);
    callback(found);
}

void SaveFile::close()
{
    name.reset();
    fileReference.reset();
    data.reset();
    unkept.reset();
}

std::optional<std::filesystem::path> SaveFile::keepCopy()
{
    Assert::isTrue(name.has_value(), "Save file used after close");
    unkept = data.value_or("");
    return makePendingCopy();
}

std::optional<std::filesystem::path> SaveFile::makePendingCopy()
{
    try {
        const auto& original = file();
        for (int n = 1;; ++n) {
            auto copy = original.parent_path() / (original.filename().string() + ".corrupt-" + std::to_string(n));
            if (platform::Storage::writeNew(copy, *unkept)) {
                unkept.reset();
                failing.clear();
                return copy;
            }
        }
    } catch (const platform::Error& error) {
        reportFailure(std::string(error.what()) + "; the file stays as it is until its bytes are kept");
        return std::nullopt;
    }
}

void SaveFile::reportFailure(const std::string& line)
{
    if (line == failing)
        return;
    failing = line;
    platform::Diagnostics::report(line);
}

} // namespace pim
