#pragma once

#include "platform/EventLoop.h"

#include <functional>
#include <string>

namespace platform {

// Loads a text file by its path relative to the application folder. The
// answer comes on a later turn: the text, or an input-output error message.
class TextLoader {
public:
    using OnText = std::function<void(const std::string& text)>;
    using OnError = std::function<void(const std::string& message)>;

    // Returns the loop task that will answer; cancelling it stops the load.
    static EventLoop::TimerId load(const std::string& relativePath, OnText onText, OnError onError);
};

} // namespace platform
