#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <sys/types.h>
#include <vector>

// The game's executable run as a player would start it, its standard error
// read as it comes. A process still running when this goes is killed.
class GameProcess {
public:
    using Clock = std::chrono::steady_clock;

    // `environment` changes the test's own: "NAME=value" sets, "NAME" unsets.
    GameProcess(const std::vector<std::string>& arguments, const std::vector<std::string>& environment);
    ~GameProcess();
    GameProcess(const GameProcess&) = delete;
    GameProcess& operator=(const GameProcess&) = delete;

    // The wait status once it has ended; none when the deadline came first.
    std::optional<int> waitUntil(Clock::time_point deadline);
    // Whether it has a handler of its own for the signal (Linux only).
    bool catches(int signal) const;
    void send(int signal) const;
    // Lifts the limit on the size of the files it writes, as when a full
    // disk it was started on (RLIMIT_FSIZE 0) has room again.
    void letFilesGrow() const;

    // What it wrote to standard error so far.
    std::string errors;

private:
    void readErrors(int waitMs);

    pid_t pid = -1;
    int errorPipe = -1;
    std::optional<int> status;
};
