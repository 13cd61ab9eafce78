#pragma once

#include "platform/AudioBackend.h"

#include <memory>
#include <string>
#include <vector>

namespace platform {

// A stand-in for the sound device, for tests. A file whose text starts with
// a number is a sound of that many milliseconds; any other file, a real MP3
// too, does not decode, so a test of the bundled tree plays nothing.
// Playback follows the loop's clock, so a test sees what would be heard at
// any moment.
class FakeAudio : public AudioBackend {
public:
    // One playback that was started.
    struct Play {
        std::string id;  // the file, relative to the asset root when it lies there
        bool music = false;
        double startMs = 0;
        int loops = 1;
        double volume = 0;
        double startedAt = 0; // on the loop's clock
        double endsAt = 0;    // when it plays out, or when it was stopped
        bool stopped = false;
    };

    // Puts a new stand-in in place of the current backend.
    static FakeAudio& install();

    std::shared_ptr<Sound> open(const std::filesystem::path& file) override;

    using Plays = std::vector<std::shared_ptr<Play>>;

    // Every playback, in the order started.
    const Plays& plays() const { return *started; }
    // Those that would be heard now.
    Plays audible() const;

private:
    // Shared with the sounds, which play nothing once their stand-in is gone.
    std::shared_ptr<Plays> started = std::make_shared<Plays>();
};

} // namespace platform
