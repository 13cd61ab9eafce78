#pragma once

#include "platform/Error.h"
#include "platform/EventLoop.h"
#include "platform/Lifetime.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

class VeskDialogue;
class VeskManifest;

// The scripts: reads the files the list names, keeps their lines and the
// label index, and answers label requests with script nodes.
class Vesk {
public:
    explicit Vesk(std::function<void()> onLoad);
    ~Vesk();
    Vesk(const Vesk&) = delete;
    Vesk& operator=(const Vesk&) = delete;

    std::shared_ptr<VeskDialogue> getFromLabel(const std::optional<std::string>& label,
                                               const std::optional<std::string>& scope = std::nullopt);
    std::string getNearestLabel(int line) const;
    std::optional<std::string> getLabelAtLine(int line) const;
    void kill();
    // Every script file is read and indexed.
    bool isReady() const { return ready; }

    // "content/<file>:<line>" of a stored line, for error reports; empty for
    // a line that is not stored.
    std::string whereIs(int line) const;

    // Runs f; an error it raises that names no place yet is marked with the
    // file and line of the stored line.
    template <class F>
    decltype(auto) atLine(int line, F&& f) const
    {
        try {
            return std::forward<F>(f)();
        } catch (platform::Error& error) {
            if (error.where.empty())
                error.where = whereIs(line);
            throw;
        }
    }

    std::vector<std::string> textData;
    std::vector<int> tabData;
    std::unordered_map<std::string, int> labelIndex;
    std::string firstLabel;
    // The raw lines while loading; parsing moves them into textData.
    std::vector<std::string> originalData;
    // The listed scripts; those from the one being read on are still to load.
    std::vector<std::string> fileNames;
    std::function<void()> onLoad;

    static inline std::vector<int> usedOnces;
    static inline std::optional<std::string> returnTo;

private:
    struct Origin {
        int file;
        int line; // from 1, in its file
        bool label;
    };
    struct Label {
        int line;
        std::string key;
        int blockEnd; // the first later line that is deeper no more and opens no branch
    };

    void listLoaded(const std::vector<std::string>& names);
    void readNextFile();
    void fileLoaded(const std::string& text);
    void parse();
    void findBlockEnds();
    const Label* labelAt(int line) const;
    std::string whereIs(int file, int line) const;
    int findLabel(const std::optional<std::string>& label, const std::optional<std::string>& scope) const;

    std::vector<Origin> origins;        // one per stored line
    std::vector<Label> labels;          // in line order
    std::unordered_map<std::string, int> scopedIndex; // "TOP.LAST" -> first line with them
    std::vector<std::size_t> fileStarts; // where each file's lines begin in originalData
    std::size_t nextFile = 0;
    bool ready = false; // parsed completely
    std::unique_ptr<VeskManifest> manifest;
    platform::EventLoop::TimerId loading = 0;
    platform::Lifetime lifetime;
};
