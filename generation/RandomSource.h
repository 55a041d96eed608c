// The one source of randomness, injectable so tests can seed it or script it.
#pragma once

#include <cstdint>

namespace nazorio {

class RandomSource {
public:
    virtual ~RandomSource() = default;
    // A uniform integer in 0..n-1, for n >= 1.
    virtual int RandomBelow(int n) = 0;
};

// Seeded once; the same seed gives the same numbers on every standard library
// because it samples by its own rejection, not through <random> distributions.
class SeededRandom final : public RandomSource {
public:
    explicit SeededRandom(std::uint64_t seed);
    static std::uint64_t SeedFromClock();
    int RandomBelow(int n) override;

private:
    std::uint64_t NextWord();
    std::uint64_t state_[4];
};

}  // namespace nazorio
