/*
 * Pins letter case to ASCII, so other bytes pass through unchanged, and UTF-8 reading to one
 * character per call, where a broken byte has length 1 and code -1.
 */
#include "platform/Characters.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

TEST(CharactersTest, OnlyAsciiLettersChangeCase)
{
    EXPECT_EQ(platform::upperCase("Intro.start_2 \xC3\xA9t\xC3\xA9"), "INTRO.START_2 \xC3\xA9T\xC3\xA9");
    EXPECT_EQ(platform::lowerCase("Coin UI/Fun-\xC3\x89T\xC3\x89.PNG"), "coin ui/fun-\xC3\x89t\xC3\x89.png");
    EXPECT_EQ(platform::upperAscii('v'), 'V');
    EXPECT_EQ(platform::upperAscii('V'), 'V');
    EXPECT_EQ(platform::upperAscii(0xE9), 0xE9);
    EXPECT_EQ(platform::upperAscii(-1), -1);
}

TEST(CharactersTest, Utf8CharactersStepByTheirLengthAndABrokenByteByOne)
{
    struct Case {
        std::string text;
        std::size_t length;
        std::int32_t code;
    };
    // The last text is two literals because A is a hex digit and would otherwise be read into the
    // \xC3 escape.
    const std::vector<Case> cases = {
        {"a", 1, 'a'},
        {"\xC3\xA9", 2, 0xE9},
        {"\xE2\x82\xAC", 3, 0x20AC},
        {"\xF0\x9F\x90\xA3", 4, 0x1F423},
        {"\x80", 1, -1},             // a continuation byte leads nothing
        {"\xFF", 1, -1},             // no such lead byte
        {"\xE2\x82", 1, -1},         // cut short by the end
        {"\xC3" "A", 1, -1},         // cut short by a plain character
    };
    for (const auto& c : cases) {
        EXPECT_EQ(platform::utf8Length(c.text, 0), c.length) << c.text;
        EXPECT_EQ(platform::utf8Code(c.text, 0), c.code) << c.text;
    }
    // The 14 bytes make 8 characters: six in the word and its space, then the three-byte and the
    // four-byte one.
    EXPECT_EQ(platform::utf8Count("h\xC3\xA9llo \xE2\x82\xAC\xF0\x9F\x90\xA3"), 8u);
    // A cut sequence counts byte by byte, so its two bytes are two characters.
    EXPECT_EQ(platform::utf8Count("\xE2\x82"), 2u);
    EXPECT_EQ(platform::utf8Count(""), 0u);
}
