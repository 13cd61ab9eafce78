#pragma once

#include "platform/Diagnostics.h"

#include <linux/capability.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <csignal>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

// Storage that refuses writes in ways that stop root as well.

// A full disk: while it lasts, no file of the process grows past 0 bytes
// (writes fail with "File too large"); reading still works.
class FullDisk {
public:
    FullDisk()
    {
        ::getrlimit(RLIMIT_FSIZE, &saved);
        previous = std::signal(SIGXFSZ, SIG_IGN);
        rlimit none = saved;
        none.rlim_cur = 0;
        ::setrlimit(RLIMIT_FSIZE, &none);
    }
    ~FullDisk()
    {
        ::setrlimit(RLIMIT_FSIZE, &saved);
        std::signal(SIGXFSZ, previous);
    }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

private:
    rlimit saved{};
    void (*previous)(int) = nullptr;
};

// A file that is there but may not be read, as one of another user's: its
// mode refuses everyone, and root's right to pass over modes is set aside on
// this thread while this lasts. (Running out of descriptors would do too, but
// the sanitizers' own checks need descriptors.)
class UnreadableFile {
public:
    explicit UnreadableFile(std::filesystem::path file) : file(std::move(file))
    {
        std::filesystem::permissions(this->file, std::filesystem::perms::none);
        overrideModes(false);
    }
    ~UnreadableFile()
    {
        overrideModes(true);
        std::error_code gone;
        std::filesystem::permissions(file, std::filesystem::perms(0644), gone);
    }
    UnreadableFile(const UnreadableFile&) = delete;
    UnreadableFile& operator=(const UnreadableFile&) = delete;

private:
    static void overrideModes(bool on)
    {
        __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
        __user_cap_data_struct caps[2]{};
        ::syscall(SYS_capget, &header, caps);
        const std::uint32_t rights = (1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH);
        caps[0].effective = on ? caps[0].effective | (rights & caps[0].permitted) : caps[0].effective & ~rights;
        ::syscall(SYS_capset, &header, caps);
    }

    std::filesystem::path file;
};

// A file standing where the folder should be: nothing in it can be read or
// written. The folder comes back as it was when this goes.
class FileInPlaceOfFolder {
public:
    explicit FileInPlaceOfFolder(std::filesystem::path folder)
        : folder(std::move(folder)), aside(this->folder.string() + ".aside")
    {
        std::filesystem::rename(this->folder, aside);
        std::ofstream(this->folder) << "not a folder";
    }
    ~FileInPlaceOfFolder()
    {
        std::filesystem::remove(folder);
        std::filesystem::rename(aside, folder);
    }
    FileInPlaceOfFolder(const FileInPlaceOfFolder&) = delete;
    FileInPlaceOfFolder& operator=(const FileInPlaceOfFolder&) = delete;

private:
    std::filesystem::path folder;
    std::filesystem::path aside;
};

// The reported lines that name one of the two storage files, without the
// reports of whatever else a small test tree lacks.
inline std::vector<std::string> storageReports()
{
    std::vector<std::string> lines;
    for (const auto& line : platform::Diagnostics::lines())
        if (line.find("tavSettings.txt") != std::string::npos || line.find("tavCloudSave.txt") != std::string::npos)
            lines.push_back(line);
    return lines;
}
