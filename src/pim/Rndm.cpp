/*
 * Each result comes from random(), which advances one shared state and scales it to a fraction;
 * ranges, signs, letters, words and dice are all shaped from that fraction. A repeatable sequence
 * therefore needs the same seed and the same order of calls, whoever makes them. A state of zero
 * counts as unseeded and is replaced from the clock at the next draw.
 */
#include "pim/Rndm.h"

#include "platform/Characters.h"
#include "platform/EventLoop.h"

#include <cmath>

namespace pim {

double Rndm::random()
{
    const double state = get_currentSeed();
    // fmod keeps the dividend's sign; a clock seed makes the first product
    // round to a double before the remainder, as intended.
    _currentSeed = std::fmod(state * 16807.0, 2147483647.0);
    // The small addend keeps the result above zero; with a whole positive seed below the modulus
    // the result also stays under 1. Seed 1 gives state 16807 and returns about 0.0000078.
    return _currentSeed / 2147483647.0 + 2.33e-10;
}

double Rndm::float_(double a, double b)
{
    const double r = random();
    // A zero `b` makes `a` the far end: float_(5) lies between 0 and 5, and float_(-3, 0) still
    // lies between -3 and 0.
    if (b == 0)
        return r * a;
    return r * (b - a) + a;
}

// Rounding down leaves out the upper bound: integer(1, 7) gives 1 to 6.
std::int32_t Rndm::integer(double a, double b) { return static_cast<std::int32_t>(std::floor(float_(a, b))); }

bool Rndm::bool_(double p) { return random() < p; }

int Rndm::sign(double p) { return random() < p ? 1 : -1; }

int Rndm::bit(double p) { return random() < p ? 1 : 0; }

std::string Rndm::charFromString(const std::string& text)
{
    // Returns before drawing, so an empty set leaves the sequence where it was.
    if (text.empty())
        return "";
    return text.substr(static_cast<std::size_t>(integer(0, static_cast<double>(text.size()))), 1);
}

std::string Rndm::generateWordFromTwoSets(int length, const std::string& setA, const std::string& setB)
{
    std::string word;
    // One draw picks the set that starts, then the sets alternate; this draw is spent even when
    // `length` is 0.
    bool fromA = bool_();
    for (int i = 0; i < length; ++i) {
        word += charFromString(fromA ? setA : setB);
        fromA = !fromA;
    }
    return word;
}

std::string Rndm::generateWord(int length) { return generateWordFromTwoSets(length, commonVowels, commonConsonants); }

std::string Rndm::generatePassword(int length, int mode)
{
    std::string first = allVowels;
    std::string second = allConsonants;
    switch (mode) {
    case 1:
        first += platform::upperCase(allVowels);
        second += platform::upperCase(allConsonants);
        break;
    case 2:
        first += floats;
        break;
    case 3:
        second += symbols;
        break;
    case 4:
        first += symbols;
        second += floats;
        break;
    default:
        break;
    }
    return generateWordFromTwoSets(length, first, second);
}

std::int32_t Rndm::staticDice(std::int32_t count, std::int32_t sides)
{
    // 32-bit product as the generator's users expect; wraps like int arithmetic.
    const auto product = static_cast<std::int32_t>(static_cast<std::uint32_t>(count) * static_cast<std::uint32_t>(sides));
    // One even draw over 1 to the product, not a sum of rolls: staticDice(2, 6) gives 1 to 12 with
    // equal chance. The +1 makes the product itself reachable.
    lastStaticDiceRoll = integer(1, static_cast<double>(product) + 1);
    return lastStaticDiceRoll;
}

void Rndm::randomizeSeed() { set_seed(platform::EventLoop::wallClockMs()); }

double Rndm::get_seed()
{
    if (_seed == 0)
        randomizeSeed();
    return _seed;
}

double Rndm::set_seed(double value)
{
    _seed = value;
    // Setting a seed also restarts the sequence, so draws made before it have no influence.
    _currentSeed = value;
    return value;
}

double Rndm::get_currentSeed()
{
    if (_currentSeed == 0)
        randomizeSeed();
    return _currentSeed;
}

// Rewinds to the stored seed, after which the same calls give the same results.
void Rndm::reset() { _currentSeed = _seed; }

} // namespace pim
