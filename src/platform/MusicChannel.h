#pragma once

#include <functional>

namespace platform {

// The music stream. There is one at a time: a new one stops the old.
class MusicChannel {
public:
    explicit MusicChannel(double lengthMs) : lengthMs(lengthMs) {}
    virtual ~MusicChannel() = default;

    // Milliseconds into the loop now playing; where it was once it has
    // stopped, and the sound's length once it has played out.
    double position() const { return over ? endedAt : livePosition(); }
    bool playing() const { return !over; }
    // Ends the stream. No completion follows.
    void stop();

    // Runs on the loop's thread once the last loop has played; an empty
    // handler unbinds.
    void onComplete(std::function<void()> handler) { completion = std::move(handler); }

protected:
    virtual double livePosition() const = 0;
    virtual void halt() = 0;
    // For backends, on the loop's thread: the stream has played out.
    void complete();

    const double lengthMs;

private:
    bool over = false;
    double endedAt = 0;
    std::function<void()> completion;
};

} // namespace platform
