#pragma once

#include <filesystem>
#include <memory>

namespace platform {

class Sound;

// Where sounds are decoded and played: the sound device, or a stand-in.
class AudioBackend {
public:
    virtual ~AudioBackend() = default;

    // A sound of the file, decoded when first needed. Made even when the
    // file is missing or broken: such a sound has no length and never plays.
    virtual std::shared_ptr<Sound> open(const std::filesystem::path& file) = 0;
};

} // namespace platform
