#pragma once
// Seeded random numbers of our own, so that one seed plays the same game on every platform.
// `Random` is the engine's shared generator (range draws); `SystemRandom` is the general-purpose
// generator object the game creates for shuffles and one-off draws.
#include <cstdint>

namespace engine {

// The engine's shared generator (xorshift128).
class Random {
public:
    static void InitState(uint32_t seed);
    // Integer in [minInclusive, maxExclusive); returns min when max <= min.
    static int Range(int minInclusive, int maxExclusive);
    // Float in [minInclusive, maxInclusive].
    static float Range(float minInclusive, float maxInclusive);
    // Float in [0, 1].
    static float Value();
    static uint32_t NextUInt();
    // A seed for a fresh SystemRandom, from a seed stream of its own: reproducible per seed, and
    // leaving the shared range draws untouched.
    static int32_t NextSeed();
};

// Subtractive generator with the classic integer interface: Next(), Next(max), Next(min, max), NextDouble().
class SystemRandom {
public:
    SystemRandom();                  // seeded from Random::NextSeed()
    explicit SystemRandom(int32_t seed);
    int Next();                      // [0, INT32_MAX)
    int Next(int maxExclusive);      // [0, max); 0 when max <= 0
    int Next(int minInclusive, int maxExclusive);  // [min, max); min when max <= min
    double NextDouble();             // [0, 1)

private:
    int InternalSample();
    int seedArray_[56] = {};
    int inext_ = 0;
    int inextp_ = 21;
};

} // namespace engine
