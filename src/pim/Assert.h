#pragma once

#include <string>

namespace pim {

// The one way a broken invariant is reported: an error carrying the message.
class Assert {
public:
    Assert() = delete;

    static void isTrue(bool condition, const std::string& message = "");
    // Marks a branch that must never run.
    [[noreturn]] static void noRun(const std::string& message = "");
};

} // namespace pim
