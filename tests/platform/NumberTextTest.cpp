/*
 * Checks the conversions between doubles, text and 32-bit integers, and the JSON writer and
 * parser. Tables pair inputs with exact results, and a round trip feeds written numbers back
 * through the parser.
 */
#include "platform/Json.h"
#include "platform/NumberText.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace platform;

TEST(NumberTextTest, WritesNumbersAsECMAScriptDoes)
{
    const double inf = std::numeric_limits<double>::infinity();
    // Plain digits give way to an exponent at 1e21 and below 0.000001, so the table holds values
    // on both sides of each limit. Negative zero loses its sign.
    const struct {
        double value;
        const char* text;
    } cases[] = {
        {0, "0"}, {-0.0, "0"}, {1, "1"}, {-5, "-5"}, {0.75, "0.75"}, {0.1 + 0.2, "0.30000000000000004"},
        {1234.5, "1234.5"}, {123e18, "123000000000000000000"}, {1e21, "1e+21"}, {1.5e21, "1.5e+21"},
        {0.000001, "0.000001"}, {0.0000001, "1e-7"}, {1.25e-7, "1.25e-7"}, {2147483647, "2147483647"},
        {1e300, "1e+300"}, {5e-324, "5e-324"}, {std::nan(""), "NaN"}, {inf, "Infinity"}, {-inf, "-Infinity"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(numberToText(c.value), c.text) << c.text;
}

TEST(NumberTextTest, ParseFloatReadsTheLongestDecimalPrefix)
{
    // An exponent counts only if it has digits, so "1e+" reads as 1. Hexadecimal is not
    // understood: "0x10" stops at the x and gives 0.
    const struct {
        const char* text;
        double value;
    } cases[] = {
        {"0.5 loud", 0.5}, {"  \t1.5", 1.5}, {"-3", -3}, {"+2", 2}, {".5", 0.5}, {"5.", 5}, {"1e3", 1000},
        {"1e", 1}, {"1e+", 1}, {"2.5E-1x", 0.25}, {"7\r", 7}, {"0x10", 0}, {"Infinity", std::numeric_limits<double>::infinity()},
        {"1e400", std::numeric_limits<double>::infinity()}, {"1e-400", 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(parseFloat(c.text), c.value) << c.text;
    for (const char* text : {"", "abc", ".", "-", " .e5", "e5"})
        EXPECT_TRUE(std::isnan(parseFloat(text))) << text;
}

TEST(NumberTextTest, EveryKnobVolumeReadsBackExactly)
{
    for (int step = 0; step <= 1000; ++step) {
        const double volume = step / 1000.0;
        EXPECT_EQ(parseFloat(numberToText(volume)), volume);
        // Multiplying by 0.5925 yields long fractions that would not survive rounding to a few
        // digits.
        const double dragged = 237.0 / 400.0 * step / 1000.0;
        EXPECT_EQ(parseFloat(numberToText(dragged)), dragged);
    }
}

TEST(NumberTextTest, ToInt32CutsTowardZeroAndWraps)
{
    EXPECT_EQ(toInt32(28.9), 28);
    EXPECT_EQ(toInt32(-28.9), -28);
    EXPECT_EQ(toInt32(std::nan("")), 0);
    EXPECT_EQ(toInt32(std::numeric_limits<double>::infinity()), 0);
    // Values wrap modulo 2^32: 2^31 becomes 2^31 - 2^32, and 2^32 + 1 becomes 1.
    EXPECT_EQ(toInt32(2147483648.0), -2147483648);
    EXPECT_EQ(toInt32(4294967297.0), 1);
}

TEST(JsonTest, WritesCompactTextWithECMAScriptNumbers)
{
    Json value = Json::object();
    value["b"] = 42.0;
    value["a"] = Json::array({0.5, std::nan(""), 3, "x\"y\n"});
    value["c"] = Json::object();
    // Members keep the order of insertion, b before a, and NaN turns into null as JSON has no such
    // number.
    EXPECT_EQ(jsonToText(value), R"({"b":42,"a":[0.5,null,3,"x\"y\n"],"c":{}})");
}

TEST(JsonTest, ABrokenFileNamesItsSource)
{
    try {
        parseJson("{\"a\":", "config/x.json");
        FAIL();
    } catch (const std::exception& error) {
        EXPECT_NE(std::string(error.what()).find("config/x.json is not valid JSON"), std::string::npos);
    }
}
