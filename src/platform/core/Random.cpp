/*
 * Two xorshift streams serve the engine: one for the shared draws, one that only hands out seeds
 * for SystemRandom objects. InitState seeds both from one number, so a run can be replayed as long
 * as draws happen in the same order. SystemRandom keeps its own table and touches the shared state
 * only when it is constructed without a seed.
 */
#include "platform/core/Random.h"

#include <climits>
#include <cstdlib>

#include "platform/core/Statics.h"

namespace engine {

namespace {
struct Xorshift {
    uint32_t x = 123456789, y = 362436069, z = 521288629, w = 88675123;
    void Seed(uint32_t seed) {
        // Spread the seed over the four words (a small LCG, as is customary for xorshift seeding).
        x = seed;
        y = x * 1812433253u + 1;
        z = y * 1812433253u + 1;
        w = z * 1812433253u + 1;
        // Xorshift can never leave an all-zero state: it would return 0 forever.
        if ((x | y | z | w) == 0) w = 1;
    }
    uint32_t Next() {
        uint32_t t = x ^ (x << 11);
        x = y;
        y = z;
        z = w;
        w = w ^ (w >> 19) ^ t ^ (t >> 8);
        return w;
    }
};
Xorshift& Gen() {
    static Xorshift g = [] {
        Xorshift x;
        x.Seed(1);
        return x;
    }();
    return g;
}
// Seeds of fresh SystemRandom objects come from a stream of their own, so making one never moves the
// engine's shared draws, while one seed still replays the same game.
Xorshift& SeedGen() {
    static Xorshift g = [] {
        Xorshift x;
        x.Seed(1 ^ 0x9E3779B9u);
        return x;
    }();
    return g;
}
StaticReset reset_("engine::Random", [] {
    Gen().Seed(1);
    SeedGen().Seed(1 ^ 0x9E3779B9u);
});
} // namespace

void Random::InitState(uint32_t seed) {
    Gen().Seed(seed);
    SeedGen().Seed(seed ^ 0x9E3779B9u);
}
uint32_t Random::NextUInt() { return Gen().Next(); }

int Random::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    // Computed in 64 bits because the width of an int range can exceed INT_MAX. Range(-2, 3) has
    // span 5, so a draw of 13 gives 13 % 5 = 3 and returns 1. An empty range returns above without
    // using up a draw.
    uint64_t span = uint64_t(int64_t(maxExclusive) - int64_t(minInclusive));
    return int(int64_t(minInclusive) + int64_t(uint64_t(Gen().Next()) % span));
}

// Keeps 23 bits and divides by their largest value, so both 0 and exactly 1 can come out.
float Random::Value() { return float(double(Gen().Next() & 0x7FFFFF) / double(0x7FFFFF)); }

float Random::Range(float minInclusive, float maxInclusive) {
    return minInclusive + (maxInclusive - minInclusive) * Value();
}

int32_t Random::NextSeed() { return int32_t(SeedGen().Next() & 0x7FFFFFFF); }

SystemRandom::SystemRandom() : SystemRandom(Random::NextSeed()) {}

SystemRandom::SystemRandom(int32_t seed) {
    // abs(INT_MIN) does not fit an int, hence the special case. Seeds 5 and -5 give the same
    // sequence.
    int subtraction = (seed == INT_MIN) ? INT_MAX : std::abs(seed);
    int mj = 161803398 - subtraction;
    seedArray_[55] = mj;
    int mk = 1;
    for (int i = 1; i < 55; i++) {
        // 21 and 55 share no factor, so the steps 21, 42, 8, ... fill each slot from 1 to 54 once.
        // Slot 0 stays unused.
        int ii = (21 * i) % 55;
        seedArray_[ii] = mk;
        mk = int(uint32_t(mj) - uint32_t(mk));
        if (mk < 0) mk += INT_MAX;
        mj = seedArray_[ii];
    }
    for (int k = 1; k < 5; k++) {
        for (int i = 1; i < 56; i++) {
            // Wrapping subtraction, done unsigned so it is defined behaviour.
            seedArray_[i] = int(uint32_t(seedArray_[i]) - uint32_t(seedArray_[1 + (i + 30) % 55]));
            if (seedArray_[i] < 0) seedArray_[i] += INT_MAX;
        }
    }
    inext_ = 0;
    inextp_ = 21;
}

int SystemRandom::InternalSample() {
    int locINext = inext_ + 1;
    if (locINext >= 56) locINext = 1;
    int locINextp = inextp_ + 1;
    if (locINextp >= 56) locINextp = 1;
    int retVal = seedArray_[locINext] - seedArray_[locINextp];
    // The result must stay below INT_MAX, or NextDouble could return 1 and Next(max) could return
    // max.
    if (retVal == INT_MAX) retVal--;
    if (retVal < 0) retVal += INT_MAX;
    seedArray_[locINext] = retVal;
    inext_ = locINext;
    inextp_ = locINextp;
    return retVal;
}

double SystemRandom::NextDouble() { return InternalSample() * (1.0 / INT_MAX); }
int SystemRandom::Next() { return InternalSample(); }
int SystemRandom::Next(int maxExclusive) {
    if (maxExclusive <= 0) return 0;
    return int(NextDouble() * maxExclusive);
}
int SystemRandom::Next(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    int64_t range = int64_t(maxExclusive) - minInclusive;
    return int(int64_t(NextDouble() * double(range)) + minInclusive);
}

} // namespace engine
