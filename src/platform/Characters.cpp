#include "platform/Characters.h"

namespace platform {

std::int32_t upperAscii(std::int32_t code) { return code >= 'a' && code <= 'z' ? code - 'a' + 'A' : code; }

std::string upperCase(std::string_view text)
{
    std::string out(text);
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

} // namespace platform
