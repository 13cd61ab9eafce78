#pragma once

#include "platform/AudioBackend.h"

#include <memory>

namespace platform {

// The sound device through SDL_mixer. Without a device the game plays into
// SDL's dummy driver, so it runs the same, only silent; should even that
// fail, sounds still load but never play.
class SdlAudio : public AudioBackend {
public:
    SdlAudio();
    ~SdlAudio() override;
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    bool opened() const;

    std::shared_ptr<Sound> open(const std::filesystem::path& file) override;

    struct Device;

private:
    std::shared_ptr<Device> device;
};

} // namespace platform
