#include "pim/SaveFile.h"

#include "pim/Assert.h"
#include "platform/Storage.h"

namespace pim {

SaveFile::SaveFile(const std::string& fileName) : fileReference(platform::Storage::folder() / fileName) {}

void SaveFile::save(const std::optional<std::string>& text)
{
    Assert::isTrue(text.has_value(), "No data to save, delete instead");
    Assert::isTrue(fileReference.has_value(), "Save file used after close");
    platform::Storage::writeAtomically(*fileReference, *text);
    data = text;
}

void SaveFile::load(const std::function<void(bool found)>& callback)
{
    Assert::isTrue(fileReference.has_value(), "Save file used after close");
    auto text = platform::Storage::read(*fileReference);
    const bool found = text.has_value();
    if (found)
        data = std::move(text);
    callback(found);
}

void SaveFile::close()
{
    fileReference.reset();
    data.reset();
}

std::filesystem::path SaveFile::keepCopy() const
{
    Assert::isTrue(fileReference.has_value(), "Save file used after close");
    const auto& file = *fileReference;
    std::filesystem::path copy;
    for (int n = 1;; ++n) {
        copy = file.parent_path() / (file.filename().string() + ".corrupt-" + std::to_string(n));
        if (!std::filesystem::exists(copy))
            break;
    }
    platform::Storage::writeAtomically(copy, data.value_or(""));
    return copy;
}

} // namespace pim
