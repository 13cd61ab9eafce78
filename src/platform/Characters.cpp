/*
 * Walks UTF-8 text one character at a time without rejecting malformed input, and changes the case
 * of ASCII letters. A lead byte announces a length, the bytes after it are checked, and utf8Length
 * turns a failed check into a step of one byte. utf8Count and utf8Prefix both advance by that
 * step, so they agree on where characters begin even in broken text.
 */
#include "platform/Characters.h"

namespace platform {

namespace {

// The length a lead byte announces; 0 for a byte that leads nothing.
std::size_t announcedLength(unsigned char lead)
{
    return lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
}

// Whether a whole sequence of the announced length follows.
bool complete(std::string_view text, std::size_t at, std::size_t length)
{
    // `at` must not exceed the size: past it the unsigned subtraction would wrap and the length
    // check would pass.
    if (length == 0 || length > text.size() - at)
        return false;
    for (std::size_t i = 1; i < length; ++i)
        if ((static_cast<unsigned char>(text[at + i]) & 0xC0) != 0x80)
            return false;
    return true;
}

} // namespace

std::int32_t upperAscii(std::int32_t code) { return code >= 'a' && code <= 'z' ? code - 'a' + 'A' : code; }

std::string upperCase(std::string_view text)
{
    std::string out(text);
    // Where char is signed, bytes from 0x80 up arrive as negative codes, fall outside 'a' to 'z'
    // and come back unchanged.
    for (char& c : out)
        c = static_cast<char>(upperAscii(c));
    return out;
}

std::string lowerCase(std::string_view text)
{
    std::string out(text);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return out;
}

std::size_t utf8Length(std::string_view text, std::size_t at)
{
    const std::size_t length = announcedLength(static_cast<unsigned char>(text[at]));
    // E2 82 at the end of a text announces 3 bytes with 2 left, so the step is 1 and the stray 82
    // counts as a character of its own.
    return complete(text, at, length) ? length : 1;
}

std::int32_t utf8Code(std::string_view text, std::size_t at)
{
    const auto lead = static_cast<unsigned char>(text[at]);
    const std::size_t length = announcedLength(lead);
    if (!complete(text, at, length))
        return -1;
    if (length == 1)
        return lead;
    // The shift leaves the payload bits of the lead. For C3 A9 the mask is 7F >> 2 = 1F, which
    // leaves 3, and (3 << 6) | 29 gives E9.
    std::int32_t code = lead & (0x7F >> length);
    for (std::size_t i = 1; i < length; ++i)
        code = (code << 6) | (static_cast<unsigned char>(text[at + i]) & 0x3F);
    return code;
}

std::size_t utf8Count(std::string_view text)
{
    std::size_t count = 0;
    for (std::size_t at = 0; at < text.size(); at += utf8Length(text, at))
        ++count;
    return count;
}

std::string_view utf8Prefix(std::string_view text, std::size_t count)
{
    std::size_t bytes = 0;
    for (std::size_t n = 0; n < count && bytes < text.size(); ++n)
        bytes += utf8Length(text, bytes);
    return text.substr(0, bytes);
}

} // namespace platform
