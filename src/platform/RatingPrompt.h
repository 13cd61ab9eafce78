#pragma once

#include <string>

namespace platform {

// The app store's "rate this game" prompt. Desktops have none, so it is
// never available here and configuring it does nothing.
class RatingPrompt {
public:
    RatingPrompt() = delete;

    struct Texts {
        std::string title;
        std::string message;
        std::string accept;
        std::string later;
        std::string never;
    };

    static bool available() { return false; }
    // The store's product id, the prompt's texts and the store's four
    // numbers for when to ask, passed through as they are.
    static void configure(const std::string&, const Texts&, int, int, int, int) {}
};

} // namespace platform
