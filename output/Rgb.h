// A colour as the canvas and the grid font take it.
#pragma once

#include <cstdint>

namespace nazorio {

struct Rgb {
    std::uint8_t r = 0, g = 0, b = 0;
    friend bool operator==(const Rgb&, const Rgb&) = default;
};

constexpr Rgb Black{0, 0, 0};
constexpr Rgb White{255, 255, 255};

}  // namespace nazorio
