#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace platform {

// A number as ECMAScript writes it: the shortest decimal that reads back as
// the same value, whole numbers without a point, exponent form below 1e-6
// and from 1e21 on.
std::string numberToText(double value);

// ECMAScript parseFloat: leading white space skipped, the longest decimal
// prefix read, NaN when there is none.
double parseFloat(std::string_view text);

// A number cut toward zero to a 32-bit integer, wrapping as ECMAScript's ToInt32.
std::int32_t toInt32(double value);

} // namespace platform
