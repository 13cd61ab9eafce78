#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace pim {

// The line rules of the game's text lists and scripts: lines end at CR LF
// only, and a cut-out text loses blanks, TABs, CR and LF at both ends.
class TextLines {
public:
    TextLines() = delete;

    static void splitLines(std::string_view text, std::vector<std::string>& into);
    static std::string_view trim(std::string_view text);
    // Trimmed lines that are neither empty nor "#" comments, in order.
    static std::vector<std::string> listEntries(std::string_view text);
};

} // namespace pim
