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

    struct Read {
        // None for a file of another kind, and for a damaged one.
        std::shared_ptr<BitmapData> picture;
        // A file of its kind that is cut short, fails its checksums or holds
        // data that does not decode: no other decoder would do better.
        bool damaged = false;
    };

    static Read load(const std::filesystem::path& file);
};

} // namespace platform
