#pragma once

#include <exception>
#include <functional>
#include <set>
#include <string>
#include <vector>

namespace platform {

// The log of errors that handlers raised. Every line also goes to stderr; the
// game can show the lines and clear them. Only the latest lines are kept, so
// an error met again and again cannot grow the log without end.
class Diagnostics {
public:
    static constexpr std::size_t keptLines = 300;

    static void report(const std::string& line);
    // Reports a line unless it was reported since the log was last cleared:
    // for a fault met again and again, such as a missing file.
    static void reportOnce(const std::string& line);
    // Reports an error, adding the place it came from when it carries one.
    static void reportError(const std::exception& error);
    // The line that reports the error.
    static std::string describe(const std::exception& error);

    static const std::vector<std::string>& lines();
    static void clear();
    // Told after every line reported and after every clearing; one watcher
    // at a time, null for none.
    static void watch(std::function<void()> watcher);

    // Strict mode rethrows from the loop's handler boundary, so a test can
    // see an error where it happens.
    static void setStrict(bool strict);
    static bool strict();

private:
    static std::vector<std::string> log;
    static std::set<std::string> reported;
    static bool strictMode;
    static std::function<void()> watcher;
};

} // namespace platform
