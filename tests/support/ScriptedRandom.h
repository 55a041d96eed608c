// Random sources for tests: one that returns queued numbers and checks the n asked
// for, and one that records what a seeded source gave so it can be replayed.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <deque>
#include <utility>
#include <vector>

#include "generation/RandomSource.h"

namespace nazorio::testing {

struct Draw {
    int n;
    int value;
    friend bool operator==(const Draw&, const Draw&) = default;
};

class ScriptedRandom final : public RandomSource {
public:
    ScriptedRandom() = default;
    explicit ScriptedRandom(std::vector<Draw> draws) : queue_(draws.begin(), draws.end()) {}
    void Push(int n, int value) { queue_.push_back({n, value}); }
    int RandomBelow(int n) override {
        ++asked_;
        if (queue_.empty()) {
            ADD_FAILURE() << "RandomBelow(" << n << ") asked after the script ended (draw " << asked_ << ")";
            return 0;
        }
        const Draw d = queue_.front();
        queue_.pop_front();
        EXPECT_EQ(n, d.n) << "draw " << asked_ << " asked for another range than scripted";
        return d.value;
    }
    std::size_t Left() const { return queue_.size(); }
    int Asked() const { return asked_; }

private:
    std::deque<Draw> queue_;
    int asked_ = 0;
};

class RecordingRandom final : public RandomSource {
public:
    explicit RecordingRandom(std::uint64_t seed) : inner_(seed) {}
    int RandomBelow(int n) override {
        const int v = inner_.RandomBelow(n);
        draws_.push_back({n, v});
        return v;
    }
    const std::vector<Draw>& Draws() const { return draws_; }

private:
    SeededRandom inner_;
    std::vector<Draw> draws_;
};

}  // namespace nazorio::testing
