#pragma once

#include "platform/TextFormat.h"

#include <string>
#include <vector>

namespace platform {

// A stretch of text in one format; a run with `lineBreak` set ends a line.
struct TextRun {
    std::string text;
    TextFormat format;
    bool lineBreak = false;
};

// The markup subset of text fields: <font size="±n" color="#rrggbb"
// face="id">, <b>, <br>, a literal line end, and the entities &amp; &lt;
// &gt; &quot; &apos;. Other tags are dropped; attribute values take single
// or double quotes, and a size or colour that does not read is ignored.
class HtmlText {
public:
    HtmlText() = delete;

    static std::vector<TextRun> parse(const std::string& markup, const TextFormat& base);
    // Plain text: every character as it is, line ends breaking lines.
    static std::vector<TextRun> plain(const std::string& text, const TextFormat& base);
};

} // namespace platform
