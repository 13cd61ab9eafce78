#pragma once

#include <exception>
#include <string>
#include <vector>

namespace platform {

// The log of errors that handlers raised. Every line also goes to stderr; the
// game can show the lines and clear them.
class Diagnostics {
public:
    static void report(const std::string& line);
    // Reports an error, adding the place it came from when it carries one.
    static void reportError(const std::exception& error);

    static const std::vector<std::string>& lines();
    static void clear();

    // Strict mode rethrows from the loop's handler boundary, so a test can
    // see an error where it happens.
    static void setStrict(bool strict);
    static bool strict();

private:
    static std::vector<std::string> log;
    static bool strictMode;
};

} // namespace platform
