#pragma once

#include "platform/EventLoop.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class VeskDialogue;
class VeskManifest;

// The scripts: reads the files the list names, keeps their lines and the
// label index, and answers label requests with script nodes.
class Vesk {
public:
    explicit Vesk(std::function<void()> onLoad);
    ~Vesk();

    std::shared_ptr<VeskDialogue> getFromLabel(const std::optional<std::string>& label,
                                               const std::optional<std::string>& scope = std::nullopt);
    std::string getNearestLabel(int line) const;
    std::optional<std::string> getLabelAtLine(int line) const;
    void kill();

    // "file:line" of a stored line, for error reports.
    std::string whereIs(int line) const;

    std::vector<std::string> textData;
    std::vector<int> tabData;
    std::map<std::string, int> labelIndex;
    std::string firstLabel;
    std::vector<std::string> originalData;
    std::vector<std::string> fileNames;
    std::function<void()> onLoad;

    static inline std::vector<int> usedOnces;
    static inline std::optional<std::string> returnTo;
};
