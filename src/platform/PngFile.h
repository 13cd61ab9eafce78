#pragma once

#include "platform/BitmapData.h"

#include <filesystem>
#include <memory>

namespace platform {

// A fast decoder for the PNG files the asset tree is made of: 8-bit RGB and
// RGBA, not interlaced. Their pixels come out as SDL_image gives them, in
// about half its time. Any other kind of file is left to SDL_image.
class PngFile {
public:
    PngFile() = delete;

    // The pixels of a file of a kind it decodes; none for any other file,
    // and for a damaged one.
    static std::shared_ptr<BitmapData> load(const std::filesystem::path& file);
};

} // namespace platform
