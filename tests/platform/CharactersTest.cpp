#include "platform/Characters.h"

#include <gtest/gtest.h>

TEST(CharactersTest, OnlyAsciiLettersChangeCase)
{
    EXPECT_EQ(platform::upperCase("Intro.start_2 \xC3\xA9t\xC3\xA9"), "INTRO.START_2 \xC3\xA9T\xC3\xA9");
    EXPECT_EQ(platform::lowerCase("Coin UI/Fun-\xC3\x89T\xC3\x89.PNG"), "coin ui/fun-\xC3\x89t\xC3\x89.png");
    EXPECT_EQ(platform::upperAscii('v'), 'V');
    EXPECT_EQ(platform::upperAscii('V'), 'V');
    EXPECT_EQ(platform::upperAscii(0xE9), 0xE9);
    EXPECT_EQ(platform::upperAscii(-1), -1);
}
