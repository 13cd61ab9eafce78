#pragma once

#include "platform/BitmapData.h"

#include <memory>
#include <string>

namespace platform {

// Packaged pictures by asset id, each decoded once and shared by everyone
// who shows it. A shared picture is never changed.
class PictureCache {
public:
    PictureCache() = delete;

    // None when the id names no picture that decodes.
    static std::shared_ptr<const BitmapData> get(const std::string& id);
    static bool has(const std::string& id);
};

} // namespace platform
