#include "platform/Storage.h"

#include "platform/Error.h"

#include <SDL.h>

#include <algorithm>
#include <atomic>
#include <charconv>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <string_view>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

std::string failure(const std::string& step, const std::filesystem::path& file, int code)
{
    return "Could not " + step + " " + file.string() + ": " + std::strerror(code);
}

[[noreturn]] void fail(const std::string& step, const std::filesystem::path& file, int code)
{
    throw Error(failure(step, file, code));
}

[[noreturn]] void failToRead(const std::filesystem::path& file, int code)
{
    throw UnreadFile(failure("read", file, code));
}

std::filesystem::path folderOf(const std::filesystem::path& file)
{
    return file.has_parent_path() ? file.parent_path() : std::filesystem::path(".");
}

// Temporaries of `file` are named "." + name + "." + pid + "-" + n + ".tmp".
std::string temporaryStem(const std::filesystem::path& file) { return "." + file.filename().string() + "."; }
const std::string temporaryEnd = ".tmp";

// The writer's pid in the name of a temporary of `file`; none for any other name.
std::optional<pid_t> writerOf(const std::string& name, const std::string& stem)
{
    if (!name.starts_with(stem) || !name.ends_with(temporaryEnd))
        return std::nullopt;
    const std::string_view rest(name.data() + stem.size(), name.size() - stem.size() - temporaryEnd.size());
    const auto dash = rest.find('-');
    const auto digits = [](std::string_view text) {
        return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
    };
    if (dash == std::string_view::npos || !digits(rest.substr(0, dash)) || !digits(rest.substr(dash + 1)))
        return std::nullopt;
    pid_t pid = 0;
    const auto [end, error] = std::from_chars(rest.data(), rest.data() + dash, pid);
    if (error != std::errc() || pid <= 0)
        return std::nullopt;
    return pid;
}

std::optional<std::string> programOf(const std::string& process)
{
    std::ifstream comm("/proc/" + process + "/comm");
    std::string name;
    if (!std::getline(comm, name))
        return std::nullopt;
    return name;
}

// A pid is given again once its process is gone, so the one that holds it now
// may be the writer only when it is a copy of this program. One that cannot be
// told apart counts as running.
bool mayBeWriting(pid_t pid)
{
    if (::kill(pid, 0) != 0 && errno == ESRCH)
        return false;
    const auto program = programOf(std::to_string(pid));
    const auto self = programOf("self");
    return !program || !self || program == self;
}

// A rename or a new name reaches the disk only with its folder.
void syncFolder(const std::filesystem::path& file)
{
    const int folder = ::open(folderOf(file).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0)
        fail("sync the folder of", file, errno);
    const int error = ::fsync(folder) == 0 ? 0 : errno;
    ::close(folder);
    if (error)
        fail("sync the folder of", file, error);
}

// A new file that no other writer can hold: -1 with errno when `path` exists
// or cannot be made. A folder removed while the game runs is made again.
int createExclusively(const std::filesystem::path& path)
{
    const auto create = [&] { return ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666); };
    const int descriptor = create();
    if (descriptor >= 0 || errno != ENOENT)
        return descriptor;
    std::error_code error;
    std::filesystem::create_directories(folderOf(path), error);
    if (error) {
        errno = error.value();
        return -1;
    }
    syncFolder(folderOf(path));
    return create();
}

// Writes the bytes into the new file `path`, syncs and closes it; on failure
// removes it and raises an error naming `file`.
void fill(int descriptor, const std::filesystem::path& path, const std::string& bytes, const std::filesystem::path& file)
{
    int error = 0;
    for (std::size_t done = 0; done < bytes.size() && !error;) {
        const auto n = ::write(descriptor, bytes.data() + done, bytes.size() - done);
        if (n >= 0)
            done += static_cast<std::size_t>(n);
        else if (errno != EINTR)
            error = errno;
    }
    if (!error && ::fsync(descriptor) != 0)
        error = errno;
    if (::close(descriptor) != 0 && !error)
        error = errno;
    if (error) {
        ::unlink(path.c_str());
        fail("write", file, error);
    }
}

} // namespace

std::optional<std::filesystem::path> Storage::folderOverride;

std::filesystem::path Storage::folder()
{
    if (folderOverride)
        return *folderOverride;
    // A failure is not kept: the next call asks again.
    static const std::filesystem::path prefs = [] {
        char* path = SDL_GetPrefPath("", "hatchling");
        if (!path)
            throw Error(std::string("No storage folder: ") + SDL_GetError());
        std::filesystem::path found(path);
        SDL_free(path);
        return found;
    }();
    return prefs;
}

void Storage::setFolder(std::filesystem::path folder)
{
    std::filesystem::create_directories(folder);
    folderOverride = std::move(folder);
}

std::optional<std::string> Storage::read(const std::filesystem::path& file)
{
    std::error_code error;
    const auto status = std::filesystem::status(file, error);
    if (status.type() == std::filesystem::file_type::not_found)
        return std::nullopt;
    if (error)
        failToRead(file, error.value());
    if (status.type() == std::filesystem::file_type::directory)
        throw Error(file.string() + " is a folder, not a file");
    if (status.type() != std::filesystem::file_type::regular)
        throw Error(file.string() + " is not a regular file");
    const int descriptor = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0)
        failToRead(file, errno);
    std::string bytes;
    char buffer[65536];
    for (;;) {
        const auto n = ::read(descriptor, buffer, sizeof buffer);
        if (n > 0) {
            bytes.append(buffer, static_cast<std::size_t>(n));
        } else if (n == 0) {
            break;
        } else if (errno != EINTR) {
            const int code = errno;
            ::close(descriptor);
            failToRead(file, code);
        }
    }
    ::close(descriptor);
    return bytes;
}

void Storage::writeAtomically(const std::filesystem::path& file, const std::string& bytes)
{
    // A name of this process and this write, created exclusively: no other
    // writer, in this process or another, can write into it meanwhile.
    static std::atomic<unsigned> writes = 0;
    const std::string stem = temporaryStem(file) + std::to_string(::getpid()) + "-";
    std::filesystem::path temporary;
    int descriptor = -1;
    while (descriptor < 0) {
        temporary = folderOf(file) / (stem + std::to_string(++writes) + temporaryEnd);
        descriptor = createExclusively(temporary);
        if (descriptor < 0 && errno != EEXIST)
            fail("write", file, errno);
    }
    fill(descriptor, temporary, bytes, file);
    if (std::rename(temporary.c_str(), file.c_str()) != 0) {
        const int code = errno;
        ::unlink(temporary.c_str());
        fail("replace", file, code);
    }
    syncFolder(file);
}

void Storage::removeStaleTemporaries(const std::filesystem::path& file)
{
    // Whatever cannot be listed or removed is tried again at the next start.
    const std::string stem = temporaryStem(file);
    std::error_code error;
    std::filesystem::directory_iterator entry(folderOf(file), error);
    for (; !error && entry != std::filesystem::directory_iterator(); entry.increment(error)) {
        const auto writer = writerOf(entry->path().filename().string(), stem);
        std::error_code ignored;
        if (writer && !mayBeWriting(*writer))
            std::filesystem::remove(entry->path(), ignored);
    }
}

bool Storage::writeNew(const std::filesystem::path& file, const std::string& bytes)
{
    const int descriptor = createExclusively(file);
    if (descriptor < 0) {
        if (errno == EEXIST)
            return false;
        fail("write", file, errno);
    }
    // A crash mid-way leaves a part of the copy, never a part of anything else.
    fill(descriptor, file, bytes, file);
    syncFolder(file);
    return true;
}

} // namespace platform
