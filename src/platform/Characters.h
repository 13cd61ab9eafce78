#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace platform {

// Case changes of ASCII letters only: every other byte or code, UTF-8
// included, stays as it is, whatever the locale.
std::int32_t upperAscii(std::int32_t code);
std::string upperCase(std::string_view text);
std::string lowerCase(std::string_view text);

// The UTF-8 character starting at byte `at` (within the text): its length in
// bytes, 1 for a byte that starts no complete sequence, so every byte steps on.
std::size_t utf8Length(std::string_view text, std::size_t at);
// Its code; -1 where the bytes there start no complete sequence.
std::int32_t utf8Code(std::string_view text, std::size_t at);
// The characters of a text, counted by those steps.
std::size_t utf8Count(std::string_view text);
// The first `count` characters of a text, by the same steps (all of a shorter text).
std::string_view utf8Prefix(std::string_view text, std::size_t count);

} // namespace platform
