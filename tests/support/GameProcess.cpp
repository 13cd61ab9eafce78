/*
 * Starts the game as a child process, collects its standard error through a pipe and waits for its
 * end against a deadline. The constructor builds arguments and environment, spawns the child and
 * keeps the reading end of the pipe. waitUntil then alternates between asking for the exit status
 * and draining the pipe. The stored status also tells the destructor whether the child still has
 * to be killed and reaped.
 */
#include "support/GameProcess.h"

#include <algorithm>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <poll.h>
#include <spawn.h>
#include <stdexcept>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

// The test's environment with the changes applied.
std::vector<std::string> environmentWith(const std::vector<std::string>& changes)
{
    std::vector<std::string> result;
    for (char** entry = environ; *entry; ++entry)
        result.emplace_back(*entry);
    for (const std::string& change : changes) {
        // Without '=' find gives npos, so the whole text is the name and the entry is only
        // removed. Matching on the name plus "=" keeps HOMEPAGE=x when HOME is changed.
        const std::string name = change.substr(0, change.find('='));
        std::erase_if(result, [&](const std::string& e) { return e.compare(0, name.size() + 1, name + "=") == 0; });
        if (change.find('=') != std::string::npos)
            result.push_back(change);
    }
    return result;
}

// The pointers lead into the given strings, which must stay alive and unchanged while the list is
// in use. The closing null is how posix_spawn finds the end.
std::vector<char*> pointers(std::vector<std::string>& texts)
{
    std::vector<char*> list;
    for (std::string& text : texts)
        list.push_back(text.data());
    list.push_back(nullptr);
    return list;
}

} // namespace

GameProcess::GameProcess(const std::vector<std::string>& arguments, const std::vector<std::string>& environment)
{
    std::vector<std::string> argv{HATCHLING_EXECUTABLE};
    argv.insert(argv.end(), arguments.begin(), arguments.end());
    std::vector<std::string> envp = environmentWith(environment);
    int ends[2];
    // Close-on-exec keeps both ends out of the started program. The copy made as descriptor 2 does
    // not inherit that flag, so standard error stays open there.
    if (pipe2(ends, O_CLOEXEC) != 0)
        throw std::runtime_error(std::string("no pipe: ") + std::strerror(errno));
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, ends[1], 2);
    // As from a terminal: whatever the test runner ignores or blocks, the
    // game starts with every signal at its default.
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t none, interrupts;
    sigemptyset(&none);
    sigemptyset(&interrupts);
    sigaddset(&interrupts, SIGINT);
    sigaddset(&interrupts, SIGTERM);
    // The empty mask unblocks all signals, while the reset to default is asked for SIGINT and
    // SIGTERM.
    posix_spawnattr_setsigmask(&attributes, &none);
    posix_spawnattr_setsigdefault(&attributes, &interrupts);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
    auto args = pointers(argv);
    auto env = pointers(envp);
    const int failed = posix_spawn(&pid, argv[0].c_str(), &actions, &attributes, args.data(), env.data());
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
    // The parent must give up its writing end, or reading would never come to the end of the
    // stream.
    close(ends[1]);
    errorPipe = ends[0];
    if (failed) {
        // The destructor does not run for an object whose constructor throws, so the pipe is
        // closed here. posix_spawn returns its error number, hence no errno in the message.
        close(errorPipe);
        throw std::runtime_error("the game did not start: " + std::string(std::strerror(failed)));
    }
}

GameProcess::~GameProcess()
{
    // No status means the child was never reaped, so the pid still belongs to it.
    if (!status) {
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
    }
    if (errorPipe >= 0)
        close(errorPipe);
}

void GameProcess::readErrors(int waitMs)
{
    if (errorPipe < 0) {
        // Nothing left to read: only the end of the process is awaited.
        poll(nullptr, 0, waitMs);
        return;
    }
    pollfd entry{errorPipe, POLLIN, 0};
    if (poll(&entry, 1, waitMs) <= 0)
        return;
    char buffer[4096];
    const ssize_t n = read(errorPipe, buffer, sizeof buffer);
    if (n > 0) {
        errors.append(buffer, static_cast<std::size_t>(n));
    } else if (n == 0) {
        close(errorPipe);
        errorPipe = -1;
    }
}

std::optional<int> GameProcess::waitUntil(Clock::time_point deadline)
{
    while (!status) {
        int wstatus = 0;
        if (waitpid(pid, &wstatus, WNOHANG) == pid) {
            status = wstatus;
            break;
        }
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
        if (left <= 0)
            return std::nullopt;
        // Slices of at most 20 ms bring the loop back to waitpid soon, and reading meanwhile keeps
        // a talkative child from blocking on a full pipe.
        readErrors(static_cast<int>(std::min<long long>(left, 20)));
    }
    // What it wrote just before it ended.
    for (std::size_t before = errors.size() + 1; errorPipe >= 0 && before != errors.size();) {
        // The count starts one above the size so that the loop runs at least once; it ends when a
        // read adds nothing.
        before = errors.size();
        readErrors(0);
    }
    return status;
}

bool GameProcess::catches(int signal) const
{
    std::ifstream in("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    // The line holds a hexadecimal mask with signal n at bit n - 1: SIGTERM, 15, is bit 14, or
    // 4000 in hexadecimal.
    while (std::getline(in, line))
        if (line.rfind("SigCgt:", 0) == 0)
            return (std::stoull(line.substr(7), nullptr, 16) >> (signal - 1)) & 1;
    return false;
}

void GameProcess::send(int signal) const { kill(pid, signal); }

void GameProcess::letFilesGrow() const
{
    const rlimit unlimited{RLIM_INFINITY, RLIM_INFINITY};
    // This raises the hard limit too, which needs privilege if it had been lowered.
    if (prlimit(pid, RLIMIT_FSIZE, &unlimited, nullptr) != 0)
        throw std::runtime_error(std::string("the game's file size limit stays: ") + std::strerror(errno));
}
