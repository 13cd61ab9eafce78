/*
 * Passes each report through one function that writes it to stderr, appends it to a bounded log
 * and then calls the watcher, which so finds the new line last in the log. The state is static and
 * has no lock, so calls belong on one thread.
 */
#include "platform/Diagnostics.h"

#include "platform/Error.h"

#include <iostream>

namespace platform {

std::vector<std::string> Diagnostics::log;
std::set<std::string> Diagnostics::reported;
bool Diagnostics::strictMode = false;
std::function<void()> Diagnostics::watcher;

void Diagnostics::report(const std::string& line)
{
    // A write that failed once (stderr a file on a full disk) leaves the
    // stream failed; each report tries again.
    std::cerr.clear();
    std::cerr << line << '\n';
    log.push_back(line);
    // At 301 lines, end - 300 is the second line, so just the oldest goes.
    if (log.size() > keptLines)
        log.erase(log.begin(), log.end() - keptLines);
    if (watcher)
        watcher();
}

void Diagnostics::reportOnce(const std::string& line)
{
    // The set is not trimmed with the log: a line pushed out of the log still counts as reported
    // until clear().
    if (reported.insert(line).second)
        report(line);
}

void Diagnostics::reportError(const std::exception& error) { report(describe(error)); }

std::string Diagnostics::describe(const std::exception& error)
{
    std::string line = error.what();
    if (const auto* ours = dynamic_cast<const Error*>(&error); ours && !ours->where.empty())
        line += " (at " + ours->where + ")";
    return line;
}

const std::vector<std::string>& Diagnostics::lines() { return log; }

void Diagnostics::clear()
{
    // Emptied before the watcher runs, since an empty log is how it can tell a clearing from a
    // report.
    log.clear();
    reported.clear();
    if (watcher)
        watcher();
}

void Diagnostics::watch(std::function<void()> w) { watcher = std::move(w); }

void Diagnostics::setStrict(bool strict) { strictMode = strict; }

bool Diagnostics::strict() { return strictMode; }

} // namespace platform
