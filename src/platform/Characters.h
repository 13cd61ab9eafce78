#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace platform {

// Case changes of ASCII letters only: every other byte or code, UTF-8
// included, stays as it is, whatever the locale.
std::int32_t upperAscii(std::int32_t code);
std::string upperCase(std::string_view text);
std::string lowerCase(std::string_view text);

} // namespace platform
