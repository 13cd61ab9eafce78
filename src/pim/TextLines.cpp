/*
 * Cuts text into lines and trims them; listEntries() chains both steps and then drops blank and
 * comment lines.
 */
#include "pim/TextLines.h"

namespace pim {

void TextLines::splitLines(std::string_view text, std::vector<std::string>& into)
{
    // The rest after the last CR LF is added even when empty: "a\r\nb\r\n" gives "a", "b" and "",
    // and an empty text gives one empty line.
    for (std::size_t start = 0;;) {
        const std::size_t end = text.find("\r\n", start);
        if (end == std::string_view::npos) {
            into.emplace_back(text.substr(start));
            return;
        }
        into.emplace_back(text.substr(start, end - start));
        start = end + 2;
    }
}

std::string_view TextLines::trim(std::string_view text)
{
    constexpr std::string_view blanks = " \t\r\n";
    const std::size_t first = text.find_first_not_of(blanks);
    // Text made only of blanks has no first position to cut from, so it ends here as an empty
    // view.
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

std::vector<std::string> TextLines::listEntries(std::string_view text)
{
    std::vector<std::string> lines;
    splitLines(text, lines);
    std::vector<std::string> entries;
    for (const auto& line : lines) {
        // Trimming comes before the test, so an indented "#" line is a comment too.
        const auto entry = trim(line);
        if (!entry.empty() && entry.front() != '#')
            entries.emplace_back(entry);
    }
    return entries;
}

} // namespace pim
