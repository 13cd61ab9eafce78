/*
 * Holds one static generator state and the letter sets from which words and passwords are drawn.
 * Since all callers share the state, an added or dropped draw anywhere shifts every later result
 * until a reset or a new seed.
 */
#pragma once

#include <cstdint>
#include <string>

namespace pim {

// The one seeded generator of the program: the minimal-standard generator
// (multiplier 16807, modulus 2147483647). Seeded from the clock on first use.
class Rndm {
public:
    Rndm() = delete; // a module of static operations only

    static inline const std::string commonVowels = "aeio";
    // The full sets serve generatePassword(), the common ones generateWord().
    static inline const std::string allVowels = "aeiouy";
    static inline const std::string commonConsonants = "bcdglmnprst";
    static inline const std::string allConsonants = "bcdfghjklmnpqrstvwxz";
    static inline const std::string floats = "0123456789";
    static inline const std::string symbols = "!@#$%^&*()";

    static double random();
    // With `b` left at 0 the range runs between 0 and `a`.
    static double float_(double a, double b = 0);
    static std::int32_t integer(double a, double b = 0);
    static bool bool_(double p = 0.5);
    static int sign(double p = 0.5);
    static int bit(double p = 0.5);
    static std::string charFromString(const std::string& text);
    static std::string generateWordFromTwoSets(int length, const std::string& setA, const std::string& setB);
    static std::string generateWord(int length = 6);
    static std::string generatePassword(int length = 9, int mode = 0);
    static std::int32_t staticDice(std::int32_t count, std::int32_t sides);

    static void randomizeSeed();
    static double get_seed();
    static double set_seed(double value);
    static double get_currentSeed();
    static void reset();

    static inline std::int32_t lastStaticDiceRoll = 0;

private:
    // The seed that reset() returns to; `_currentSeed` moves with each draw. Zero in either means
    // not seeded yet.
    static inline double _seed = 0;
    static inline double _currentSeed = 0;
};

} // namespace pim
