#pragma once

#include "platform/EventLoop.h"
#include "platform/Lifetime.h"

#include <functional>
#include <string>
#include <vector>

// Reads "content/index.vix", the ordered list of script files.
class VeskManifest {
public:
    using OnLoad = std::function<void(const std::vector<std::string>& names)>;
    using OnText = std::function<void(const std::string& text)>;

    explicit VeskManifest(OnLoad onLoad);
    ~VeskManifest();
    VeskManifest(const VeskManifest&) = delete;
    VeskManifest& operator=(const VeskManifest&) = delete;

    // Stops a load still running; onLoad is not called any more.
    void kill();

    // Reads a content file beside the application, else its packaged copy.
    // A file found in neither place raises "Script file not found: " + path,
    // a fatal error: the tree is incomplete.
    // Nothing is called once `owner` has ended.
    static platform::EventLoop::TimerId readContent(const std::string& path, const platform::Lifetime& owner,
                                                    OnText onText);

    std::vector<std::string> manifest;
    std::vector<std::string> fileNames;
    std::vector<std::string> originalData;
    OnLoad onLoad;

private:
    void loaded(const std::string& text);

    platform::EventLoop::TimerId loading = 0;
    platform::Lifetime lifetime;
};
