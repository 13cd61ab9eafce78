/*
 * Checks the static random generator in two ways. Tests that need exact numbers set the seed first
 * and compare the draws or the state that follows. The others sample hundreds or thousands of
 * draws and check bounds, spread or letter patterns, which must hold wherever the sequence stands.
 * The state is static, so draws in one test move the same sequence that the next one reads.
 */
#include "support/GameTest.h"

#include "pim/Rndm.h"

#include <set>

using pim::Rndm;

class RndmTest : public GameTest {};

TEST_F(RndmTest, FollowsTheMinimalStandardSequence)
{
    Rndm::set_seed(1);
    // One draw multiplies the state by 16807 modulo 2147483647, so seed 1 becomes 16807, and the
    // result is that state over the modulus plus a tiny offset.
    EXPECT_DOUBLE_EQ(Rndm::random(), 16807 / 2147483647.0 + 2.33e-10);
    EXPECT_EQ(Rndm::get_currentSeed(), 16807);
    // Counting starts at 2 because the draw above was the first; the state below is the known
    // check value after 10000 draws from seed 1.
    for (int i = 2; i <= 10000; ++i)
        Rndm::random();
    EXPECT_EQ(Rndm::get_currentSeed(), 1043618065);
}

TEST_F(RndmTest, ResetReplaysFromTheLastSeed)
{
    Rndm::set_seed(42);
    const double a = Rndm::random(), b = Rndm::random();
    Rndm::reset();
    EXPECT_EQ(Rndm::random(), a);
    EXPECT_EQ(Rndm::random(), b);
}

TEST_F(RndmTest, ASeedOfZeroSeedsItselfFromTheClock)
{
    Rndm::set_seed(0);
    Rndm::random();
    // The seed keeps the large clock value, while the state after one draw is already reduced
    // below the modulus.
    EXPECT_GT(Rndm::get_seed(), 1e12);
    EXPECT_GE(Rndm::get_currentSeed(), 0);
    EXPECT_LT(Rndm::get_currentSeed(), 2147483647);
}

TEST_F(RndmTest, RangesKeepTheirBounds)
{
    // The bounds may come in either order; the lower one is included and the upper one is not, so
    // (3, 0) gives 0 to 2. Equal bounds give that value.
    const struct {
        double a, b;
        int low, high; // inclusive range of integer(a, b)
    } cases[] = {{3, 0, 0, 2}, {0, -360, -360, -1}, {-100, 100, -100, 99}, {1, 4, 1, 3}, {0, 0, 0, 0}};
    for (const auto& c : cases) {
        std::set<int> seen;
        for (int i = 0; i < 5000; ++i) {
            const int value = Rndm::integer(c.a, c.b);
            ASSERT_GE(value, c.low);
            ASSERT_LE(value, c.high);
            seen.insert(value);
        }
        // The widest case has 360 values, about 14 draws for each, so both ends should turn up.
        EXPECT_EQ(*seen.begin(), c.low);
        EXPECT_EQ(*seen.rbegin(), c.high);
    }
    for (int i = 0; i < 2000; ++i) {
        const double f = Rndm::float_(5);
        EXPECT_TRUE(f > 0 && f < 5);
        const double g = Rndm::float_(2, 5);
        EXPECT_TRUE(g > 2 && g < 5);
        // With one argument the other bound is 0, so -5 draws between -5 and 0.
        const double n = Rndm::float_(-5);
        EXPECT_TRUE(n > -5 && n < 0);
    }
    EXPECT_EQ(Rndm::float_(3, 3), 3);
}

TEST_F(RndmTest, StaticDiceIsOneUniformValue)
{
    std::map<int, int> counts;
    for (int i = 0; i < 12000; ++i) {
        // Two dice of six sides give one draw from 1 to 12, so 12000 rolls put about 1000 on each
        // value, the 1 included.
        const int roll = Rndm::staticDice(2, 6);
        ASSERT_EQ(Rndm::lastStaticDiceRoll, roll);
        ++counts[roll];
    }
    ASSERT_EQ(counts.size(), 12u);
    EXPECT_EQ(counts.begin()->first, 1);
    for (const auto& [face, count] : counts)
        EXPECT_NEAR(count, 1000, 150) << face; // uniform, not a bell of two dice
    EXPECT_EQ(Rndm::staticDice(0, 6), 1);
}

TEST_F(RndmTest, CoinsAndWords)
{
    for (int i = 0; i < 100; ++i) {
        EXPECT_FALSE(Rndm::bool_(0));
        EXPECT_TRUE(Rndm::bool_(1));
        EXPECT_EQ(Rndm::sign(1), 1);
        EXPECT_EQ(Rndm::bit(0), 0);
    }
    EXPECT_EQ(Rndm::charFromString(""), "");
    for (int i = 0; i < 50; ++i) {
        const std::string word = Rndm::generateWord();
        ASSERT_EQ(word.size(), 6u);
        const bool vowelFirst = Rndm::commonVowels.find(word[0]) != std::string::npos;
        for (std::size_t k = 0; k < word.size(); ++k) {
            // The first letter settles the pattern: after a vowel, positions 0, 2 and 4 must be
            // vowels; after a consonant, positions 1, 3 and 5.
            const bool wantVowel = (k % 2 == 0) == vowelFirst;
            EXPECT_NE((wantVowel ? Rndm::commonVowels : Rndm::commonConsonants).find(word[k]), std::string::npos) << word;
        }
    }
    const std::string password = Rndm::generatePassword(40, 1);
    EXPECT_EQ(password.size(), 40u);
}
