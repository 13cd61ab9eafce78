#pragma once

#include "platform/EventLoop.h"

#include <functional>
#include <string>
#include <vector>

// Reads "content/index.vix", the ordered list of script files.
class VeskManifest {
public:
    using OnLoad = std::function<void(const std::vector<std::string>& names)>;

    explicit VeskManifest(OnLoad onLoad);
    ~VeskManifest();
    void kill();

    std::vector<std::string> manifest;
    std::vector<std::string> fileNames;
    std::vector<std::string> originalData;
    OnLoad onLoad;

private:
    platform::EventLoop::TimerId loading = 0;
};
