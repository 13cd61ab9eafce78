/*
 * Turns marked-up or plain text into a flat list of runs, each in one format, with separate runs
 * for line breaks. The parser walks from tag to tag, hands the text between them to a Builder and
 * keeps a stack of formats there, whose top applies to the text being added. An opening tag pushes
 * a changed copy of the current format, and its closing tag pops back to the one before. Malformed
 * markup raises no error: it is kept as text, skipped or partly read.
 */
#include "platform/HtmlText.h"

#include "platform/Characters.h"
#include "platform/NumberText.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <map>

namespace platform {

namespace {

// Name and attribute keys are in lower case, values as written. The name is empty when the body
// does not start with a letter or digit, so such a tag matches nothing in parse().
struct Tag {
    std::string name;
    bool closing = false;
    std::map<std::string, std::string> attributes;
};

// Reads the inside of <...>.
Tag readTag(const std::string& body)
{
    Tag tag;
    std::size_t i = 0;
    auto skipBlanks = [&] {
        while (i < body.size() && std::isspace(static_cast<unsigned char>(body[i])))
            ++i;
    };
    skipBlanks();
    if (i < body.size() && body[i] == '/') {
        tag.closing = true;
        ++i;
    }
    const std::size_t nameStart = i;
    while (i < body.size() && std::isalnum(static_cast<unsigned char>(body[i])))
        ++i;
    tag.name = lowerCase(body.substr(nameStart, i - nameStart));
    for (;;) {
        skipBlanks();
        const std::size_t keyStart = i;
        while (i < body.size() && (std::isalnum(static_cast<unsigned char>(body[i])) || body[i] == '-'))
            ++i;
        // Ends the loop at the end of the body and also at a character that cannot start a key,
        // such as the slash of <br/>.
        if (i == keyStart)
            break;
        const std::string key = lowerCase(body.substr(keyStart, i - keyStart));
        skipBlanks();
        std::string value;
        if (i < body.size() && body[i] == '=') {
            ++i;
            skipBlanks();
            if (i < body.size() && (body[i] == '"' || body[i] == '\'')) {
                const char quote = body[i++];
                const std::size_t end = body.find(quote, i);
                // Without a closing quote, the rest of the body is the value.
                value = body.substr(i, end == std::string::npos ? std::string::npos : end - i);
                i = end == std::string::npos ? body.size() : end + 1;
            } else {
                const std::size_t valueStart = i;
                // Stops at a slash too, so size=12/ gives 12.
                while (i < body.size() && !std::isspace(static_cast<unsigned char>(body[i])) && body[i] != '/')
                    ++i;
                value = body.substr(valueStart, i - valueStart);
            }
        }
        // A key without '=' gets an empty value, and of a repeated key the last value wins.
        tag.attributes[key] = value;
    }
    return tag;
}

// Changes just the parts of the format that the tag names; the rest stays inherited from the
// enclosing text.
void applyFont(const Tag& tag, TextFormat& format)
{
    if (auto it = tag.attributes.find("size"); it != tag.attributes.end() && !it->second.empty()) {
        const double n = parseFloat(it->second);
        if (!std::isnan(n)) {
            const char sign = it->second.find_first_not_of(" ") != std::string::npos
                                  ? it->second[it->second.find_first_not_of(" ")]
                                  : ' ';
            // A signed size is relative and n already carries the sign: from size 20, "-3" gives
            // 17 and "+3" gives 23, while "3" gives 3.
            format.size = (sign == '+' || sign == '-') ? format.size + n : n;
        }
    }
    if (auto it = tag.attributes.find("color"); it != tag.attributes.end() && it->second.size() == 7 &&
                                                it->second[0] == '#') {
        const std::string& value = it->second;
        std::uint32_t rgb = 0;
        const auto [end, error] = std::from_chars(value.data() + 1, value.data() + value.size(), rgb, 16);
        // Digits must fill the value to its end: "#FF8000" sets the colour, but "#12G456" stops at
        // the G and leaves it unchanged.
        if (error == std::errc() && end == value.data() + value.size())
            format.color = rgb;
    }
    if (auto it = tag.attributes.find("face"); it != tag.attributes.end())
        format.font = it->second;
}

// Collects runs under a stack of formats. The base format sits at the bottom and is never popped,
// so current() has something to return at any time.
class Builder {
public:
    explicit Builder(const TextFormat& base) { formats.push_back(base); }

    void add(const std::string& text)
    {
        if (text.empty())
            return;
        // Text in an unchanged format extends the last run, so dropped tags and decoded pieces do
        // not split it. Break runs are left alone, as their text stays empty.
        if (!runs.empty() && !runs.back().lineBreak && runs.back().format == formats.back())
            runs.back().text += text;
        else
            runs.push_back({text, formats.back(), false});
    }
    // The break keeps the format in force, although it has no text of its own.
    void lineBreak() { runs.push_back({"", formats.back(), true}); }
    void push(const TextFormat& format) { formats.push_back(format); }
    void pop()
    {
        if (formats.size() > 1)
            formats.pop_back();
    }
    const TextFormat& current() const { return formats.back(); }

    // Adds text, breaking lines at CR, LF and CR LF.
    void addWithBreaks(const std::string& text)
    {
        std::string pending;
        for (std::size_t i = 0; i < text.size(); ++i) {
            const char c = text[i];
            if (c == '\r' || c == '\n') {
                add(pending);
                pending.clear();
                lineBreak();
                // Skips the LF of a CR LF pair, which would otherwise count as a second break.
                if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
                    ++i;
            } else {
                pending += c;
            }
        }
        add(pending);
    }

    std::vector<TextRun> runs;

private:
    std::vector<TextFormat> formats;
};

// Replaces the five known entities in a single pass, so the output is not decoded again:
// "&amp;lt;" becomes "&lt;" and not "<". Unknown or unfinished entities stay as they are.
std::string decodeEntities(const std::string& text)
{
    static const std::map<std::string, std::string> entities = {
        {"amp", "&"}, {"lt", "<"}, {"gt", ">"}, {"quot", "\""}, {"apos", "'"}};
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '&') {
            const std::size_t end = text.find(';', i);
            // The longest known entities, such as "&quot;", have their semicolon 5 places after
            // the ampersand; the limit avoids cutting out long stretches of text for a lookup.
            if (end != std::string::npos && end - i <= 6) {
                if (auto it = entities.find(text.substr(i + 1, end - i - 1)); it != entities.end()) {
                    out += it->second;
                    i = end;
                    continue;
                }
            }
        }
        out += text[i];
    }
    return out;
}

} // namespace

std::vector<TextRun> HtmlText::parse(const std::string& markup, const TextFormat& base)
{
    Builder builder(base);
    // Grows and shrinks in step with the builder's formats, which hold one more entry for the
    // base.
    std::vector<std::string> open; // names of the tags that pushed a format
    std::size_t i = 0;
    while (i < markup.size()) {
        const std::size_t lt = markup.find('<', i);
        // Entities are decoded after the text has been cut at '<', so a decoded "&lt;" cannot open
        // a tag.
        builder.addWithBreaks(decodeEntities(markup.substr(i, lt == std::string::npos ? std::string::npos : lt - i)));
        if (lt == std::string::npos)
            break;
        const std::size_t gt = markup.find('>', lt);
        if (gt == std::string::npos) {
            // An unfinished tag is no tag.
            builder.add(markup.substr(lt));
            break;
        }
        const Tag tag = readTag(markup.substr(lt + 1, gt - lt - 1));
        if (tag.name == "br") {
            builder.lineBreak();
        } else if (tag.name == "font" || tag.name == "b") {
            if (tag.closing) {
                // Looks for the innermost open tag of this name; a closing tag without a partner
                // changes nothing. In "<b><font>x</b>" the match lies second from the top, so
                // depth is 2 and both formats go.
                for (auto it = open.rbegin(); it != open.rend(); ++it)
                    if (*it == tag.name) {
                        // Closes this tag and any left open inside it.
                        const auto depth = static_cast<std::size_t>(it - open.rbegin()) + 1;
                        for (std::size_t k = 0; k < depth; ++k) {
                            open.pop_back();
                            builder.pop();
                        }
                        // Must leave the loop here: the pops above have invalidated the iterator.
                        break;
                    }
            } else {
                TextFormat format = builder.current();
                if (tag.name == "b")
                    format.bold = true;
                else
                    applyFont(tag, format);
                builder.push(format);
                open.push_back(tag.name);
            }
        }
        i = gt + 1;
    }
    // A member is not moved by a plain return, so without std::move the list would be copied.
    return std::move(builder.runs);
}

std::vector<TextRun> HtmlText::plain(const std::string& text, const TextFormat& base)
{
    Builder builder(base);
    builder.addWithBreaks(text);
    return std::move(builder.runs);
}

} // namespace platform
