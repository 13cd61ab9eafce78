/*
 * Loads, replaces and sets aside one file, turning storage errors into reported lines and a false
 * or empty result. Two states guard the old bytes: `unread` after a load that could not read them,
 * and `unkept` for bytes still waiting for their copy. A save settles both before it writes.
 */
#include "pim/SaveFile.h"

#include "pim/Assert.h"
#include "platform/Diagnostics.h"
#include "platform/Error.h"
#include "platform/Storage.h"

namespace pim {

namespace {

// Shared by load() and readAgain(), so the same error builds the same line and reportFailure() can
// drop the repeat.
const std::string untilRead = "; the file stays as it is until it can be read and its bytes are kept";

} // namespace

SaveFile::SaveFile(const std::string& fileName) : name(fileName) {}

const std::filesystem::path& SaveFile::file()
{
    Assert::isTrue(name.has_value(), "Save file used after close");
    // A folder that cannot be made fails each use, not the construction.
    if (!fileReference) {
        // On failure `fileReference` stays empty, so the next use tries the folder again.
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
    // Comes before the `unkept` check because readAgain() may itself fill `unkept` with the bytes
    // it recovers.
    if (unread && !readAgain())
        return false;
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
    unread = false;
    try {
        platform::Storage::removeStaleTemporaries(file());
        text = platform::Storage::read(file());
    } catch (const platform::UnreadFile& error) {
        // Only this kind of error blocks later saves; after other storage errors the next save may
        // replace the file.
        unread = true;
        reportFailure(error.what() + untilRead);
    } catch (const platform::Error& error) {
        reportFailure(std::string(error.what()) + "; the game goes on without it");
    }
    const bool found = text.has_value();
    // When nothing was read, `data` keeps what it held before.
    if (found)
        data = std::move(text);
    callback(found);
}

void SaveFile::close()
{
    // Without a name, a later save, load or keepCopy fails its assertion; bytes still waiting for
    // a copy are dropped below.
    name.reset();
    fileReference.reset();
    data.reset();
    unkept.reset();
    unread = false;
}

std::optional<std::filesystem::path> SaveFile::keepCopy()
{
    Assert::isTrue(name.has_value(), "Save file used after close");
    // With no data loaded the copy is made with empty contents.
    unkept = data.value_or("");
    return makePendingCopy();
}

bool SaveFile::readAgain()
{
    std::optional<std::string> bytes;
    try {
        bytes = platform::Storage::read(file());
    } catch (const platform::Error& error) {
        reportFailure(error.what() + untilRead);
        return false;
    }
    unread = false;
    // No bytes came back, so there is nothing to set aside and the save may go on.
    if (!bytes)
        return true;
    unkept = std::move(bytes);
    const auto copy = makePendingCopy();
    if (copy)
        platform::Diagnostics::report(file().string() + " can be read again; its bytes are kept in " + copy->string());
    return copy.has_value();
}

std::optional<std::filesystem::path> SaveFile::makePendingCopy()
{
    try {
        const auto& original = file();
        // Counts up until writeNew() accepts a name: with copies 1 and 2 present, the bytes go to
        // ".corrupt-3".
        for (int n = 1;; ++n) {
            auto copy = original.parent_path() / (original.filename().string() + ".corrupt-" + std::to_string(n));
            if (platform::Storage::writeNew(copy, *unkept)) {
                // Cleared only once the copy is written; after an error the bytes stay here for
                // the next save to try again.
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
    // Only the latest line is remembered, so two alternating failures are each reported every
    // time.
    failing = line;
    platform::Diagnostics::report(line);
}

} // namespace pim
