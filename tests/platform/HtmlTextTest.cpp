/*
 * Parses font tags with good and bad colour attributes and checks that a bad one leaves the base
 * format's colour in place.
 */
#include "platform/HtmlText.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using platform::HtmlText;

TEST(HtmlTextTest, AColourReadsAsSixHexDigitsOrIsIgnored)
{
    struct Case {
        std::string color;
        std::uint32_t expected;
    };
    platform::TextFormat base;
    base.color = 0x123456;
    // Signs, a leading space and a 0x prefix are listed because common number parsers accept them,
    // though they are not six hex digits.
    const std::vector<Case> cases = {
        {"#12ab3F", 0x12AB3F}, {"#ffffff", 0xFFFFFF}, {"#zzzzzz", 0x123456}, {"#12345z", 0x123456},
        {"#-12345", 0x123456}, {"#+12345", 0x123456}, {"#0x1234", 0x123456}, {"# 12345", 0x123456},
        {"#fff", 0x123456},    {"red", 0x123456},
    };
    for (const auto& c : cases) {
        const auto runs = HtmlText::parse("<font color='" + c.color + "'>text</font>", base);
        ASSERT_EQ(runs.size(), 1u) << c.color;
        EXPECT_EQ(runs[0].text, "text") << c.color;
        EXPECT_EQ(runs[0].format.color, c.expected) << c.color;
    }
}
