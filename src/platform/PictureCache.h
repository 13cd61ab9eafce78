#pragma once

#include "platform/BitmapData.h"

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace platform {

class PictureBitmap;
class Sprite;

// Packaged pictures by asset id, each decoded once and shared by everyone
// who shows it. A shared picture is never changed.
//
// The cache keeps every picture shown on a stage, and beside them others up
// to a byte budget; over it, those least recently on a stage or asked for go
// first. A picture let go is decoded again when it is asked for once more.
class PictureCache {
public:
    PictureCache() = delete;

    // None when the id names no picture that decodes; a missing or damaged
    // picture is reported once.
    static std::shared_ptr<const BitmapData> get(const std::string& id);
    // Asks without reporting a missing picture.
    static bool has(const std::string& id);
    // Starts decoding the files of these pictures, one after the other in
    // this order, on a thread of their own, so that a later get() waits only
    // for what is left of the work.
    static void decodeAhead(const std::vector<std::string>& ids);
    // The same for the pictures of a branch that were let go while it was
    // off the stage, so that it can come back without waiting for them.
    static void decodeAhead(const Sprite& branch);
    // The ids of the picture files in a folder of the asset tree and its
    // subfolders, in name order.
    static std::vector<std::string> picturesIn(const std::string& folder);

    // The bytes of decoded pictures kept beside those on a stage.
    static void setBudget(std::size_t bytes);
    static std::size_t budget();
    // The bytes of every decoded picture the cache keeps, on a stage or not.
    static std::size_t bytes();

private:
    friend class PictureBitmap;
    // The pictures on screen are those of watched bitmaps on a stage.
    static void watch(PictureBitmap* bitmap);
    static void unwatch(PictureBitmap* bitmap);
    // A bitmap leaving the stage was showing its picture until now.
    static void leave(const PictureBitmap* bitmap);
};

} // namespace platform
