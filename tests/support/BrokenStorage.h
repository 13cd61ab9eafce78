#pragma once

#include "platform/Diagnostics.h"

#include <sys/resource.h>

#include <csignal>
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
