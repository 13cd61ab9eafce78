#pragma once

#include "platform/EventDispatcher.h"

#include <memory>
#include <optional>
#include <string>

namespace platform {

// The running program as a whole: keys at application level (heard before
// the stage's), activation and deactivation, and the request to exit.
class Application : public EventDispatcher {
public:
    static Application& instance();

    // Sends a key press to the application's listeners; false when one of
    // them stopped it from reaching the stage.
    bool keyDown(int keyCode, int charCode);
    // The window gained or lost focus (or the device put the program aside).
    void activate();
    void deactivate();

    void exit() { exitWanted = true; }
    // The window's close button, an interrupt or a termination: the
    // listeners of `exiting` keep what must outlive the program, then the
    // loop stops as after exit().
    void closeRequested();
    bool exitRequested() const { return exitWanted; }
    // Ends the program because it cannot go on: the reason is reported, and
    // the loop stops as after exit(). Only the first reason is kept.
    void fail(const std::string& reason);
    // Why the program ended, when it failed.
    const std::optional<std::string>& failure() const { return failed; }

private:
    Application() = default;
    void reset();

    bool exitWanted = false;
    std::optional<std::string> failed;
};

} // namespace platform
