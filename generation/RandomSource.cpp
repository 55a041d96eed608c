/*
 * Expands a seed into four state words and turns the generator's 64-bit words into integers below
 * n by rejection; each draw advances the state, so the order of calls decides the numbers.
 */
#include "generation/RandomSource.h"

#include <chrono>
#include <stdexcept>

namespace nazorio {
namespace {

std::uint64_t SplitMix64(std::uint64_t& x) {
    std::uint64_t z = (x += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

std::uint64_t RotateLeft(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }

}  // namespace

// Each call advances the local seed, so the four words differ and cannot all be zero, a state
// xoshiro would never leave.
SeededRandom::SeededRandom(std::uint64_t seed) {
    for (auto& word : state_) word = SplitMix64(seed);
}

std::uint64_t SeededRandom::SeedFromClock() {
    return static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count()) ^
           static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
}

// xoshiro256**
std::uint64_t SeededRandom::NextWord() {
    const std::uint64_t result = RotateLeft(state_[1] * 5, 7) * 9;
    const std::uint64_t t = state_[1] << 17;
    state_[2] ^= state_[0];
    state_[3] ^= state_[1];
    state_[1] ^= state_[2];
    state_[0] ^= state_[3];
    state_[2] ^= t;
    state_[3] = RotateLeft(state_[3], 45);
    return result;
}

int SeededRandom::RandomBelow(int n) {
    if (n < 1) throw std::invalid_argument("RandomBelow needs n >= 1");
    const auto range = static_cast<std::uint64_t>(n);
    // Words below `threshold` would favour the low residues: draw again.
    const std::uint64_t threshold = (0 - range) % range;
    // The unsigned wrap makes threshold 2^64 mod n: for n = 3 it is 1, so just the word 0 is
    // redrawn; for n = 4 it is 0.
    std::uint64_t x = NextWord();
    while (x < threshold) x = NextWord();
    return static_cast<int>(x % range);
}

}  // namespace nazorio
