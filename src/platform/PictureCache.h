#pragma once

#include "platform/BitmapData.h"

#include <memory>
#include <string>
#include <vector>

namespace platform {

// Packaged pictures by asset id, each decoded once and shared by everyone
// who shows it. A shared picture is never changed.
class PictureCache {
public:
    PictureCache() = delete;

    // None when the id names no picture that decodes.
    static std::shared_ptr<const BitmapData> get(const std::string& id);
    static bool has(const std::string& id);
    // Starts decoding the files of these pictures, one after the other in
    // this order, on a thread of their own, so that a later get() waits only
    // for what is left of the work.
    static void decodeAhead(const std::vector<std::string>& ids);
    // The ids of the picture files in a folder of the asset tree and its
    // subfolders, in name order.
    static std::vector<std::string> picturesIn(const std::string& folder);
};

} // namespace platform
