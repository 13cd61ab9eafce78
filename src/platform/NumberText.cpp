/*
 * Converts between doubles and text, and from doubles to 32-bit integers, by the rules of
 * ECMAScript. The functions keep no state and do not throw on unreadable numbers: parseFloat
 * answers NaN, and toInt32 answers 0 for what is not finite.
 */
#include "platform/NumberText.h"

#include <charconv>
#include <cstdlib>
#include <cmath>
#include <limits>

namespace platform {

std::string numberToText(double value)
{
    if (std::isnan(value))
        return "NaN";
    if (std::isinf(value))
        return value > 0 ? "Infinity" : "-Infinity";
    // Catches negative zero as well, which is written without a sign.
    if (value == 0)
        return "0";

    std::string sign;
    if (value < 0) {
        sign = "-";
        value = -value;
    }
    // Shortest round-trip digits, then ECMAScript's layout rules around them.
    char buffer[64];
    auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific);
    (void)error;
    const std::string scientific(buffer, end);
    const auto e = scientific.find('e');
    std::string digits = scientific.substr(0, e);
    if (digits.size() > 1)
        digits.erase(1, 1); // the point
    // The digits stand for 0.digits times ten to the power n, with k digits: 1234.5 is
    // "1.2345e+03", so digits are "12345", k = 5 and n = 4.
    const int exponent = std::stoi(scientific.substr(e + 1));
    const int k = static_cast<int>(digits.size());
    const int n = exponent + 1;

    std::string out;
    // Whole numbers are padded with zeros: 1500 has digits "15" and n = 4, so two zeros follow.
    if (k <= n && n <= 21) {
        out = digits + std::string(static_cast<std::size_t>(n - k), '0');
    } else if (0 < n && n <= 21) {
        out = digits.substr(0, static_cast<std::size_t>(n)) + "." + digits.substr(static_cast<std::size_t>(n));
    } else if (-6 < n && n <= 0) {
        out = "0." + std::string(static_cast<std::size_t>(-n), '0') + digits;
    } else {
        // Beyond those ranges comes the exponent form: 1e21 has n = 22 and gives "1e+21", and
        // 0.00000015 gives "1.5e-7".
        const std::string power = (n - 1 >= 0 ? "+" : "-") + std::to_string(std::abs(n - 1));
        out = digits.substr(0, 1) + (k > 1 ? "." + digits.substr(1) : "") + "e" + power;
    }
    return sign + out;
}

namespace {

bool isJsWhiteSpace(unsigned char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }

} // namespace

// Reads the longest number at the start and ignores what follows: "12.5px" gives 12.5.
double parseFloat(std::string_view text)
{
    std::size_t i = 0;
    while (i < text.size() && isJsWhiteSpace(static_cast<unsigned char>(text[i])))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    if (text.substr(i).starts_with("Infinity"))
        return negative ? -std::numeric_limits<double>::infinity() : std::numeric_limits<double>::infinity();

    const std::size_t numberStart = i;
    std::size_t intDigits = 0, fracDigits = 0;
    while (i < text.size() && isDigit(text[i])) {
        ++i;
        ++intDigits;
    }
    if (i < text.size() && text[i] == '.') {
        std::size_t j = i + 1;
        while (j < text.size() && isDigit(text[j])) {
            ++j;
            ++fracDigits;
        }
        // The point counts as read only with a digit on either side: "5." and ".5" are numbers,
        // "." is not.
        if (intDigits + fracDigits > 0)
            i = j;
    }
    if (intDigits + fracDigits == 0)
        return std::numeric_limits<double>::quiet_NaN();
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        std::size_t j = i + 1;
        if (j < text.size() && (text[j] == '+' || text[j] == '-'))
            ++j;
        const std::size_t expStart = j;
        while (j < text.size() && isDigit(text[j]))
            ++j;
        // An exponent without digits is left out, so "2em" reads as 2.
        if (j > expStart)
            i = j;
    }
    // strtod reads the literal we cut out; the program never changes the C locale.
    const std::string literal(text.substr(numberStart, i - numberStart));
    const double value = std::strtod(literal.c_str(), nullptr);
    return negative ? -value : value;
}

std::int32_t toInt32(double value)
{
    if (!std::isfinite(value))
        return 0;
    const double truncated = std::trunc(value);
    const double two32 = 4294967296.0;
    // Wraps modulo 2^32 and then reinterprets the bits as signed: 4294967295 gives -1 and
    // 2147483648 gives -2147483648.
    double wrapped = std::fmod(truncated, two32);
    // fmod keeps the sign of its input; the shift makes the value fit the unsigned type, since
    // casting a negative double to it would be undefined.
    if (wrapped < 0)
        wrapped += two32;
    const auto bits = static_cast<std::uint32_t>(wrapped);
    return static_cast<std::int32_t>(bits);
}

} // namespace platform
