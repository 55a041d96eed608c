// Internal to generation: what the placement search and the filling step both keep of
// a grid, a small number per character that a word brings and 64-bit masks of one line
// of cells (bit c for cell c, 0-based; a grid line has at most GridMaxCells cells).
#pragma once

#include <array>
#include <bit>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

namespace nazorio::detail {

constexpr std::uint64_t Bit(int n) { return std::uint64_t{1} << n; }
constexpr std::uint64_t LowBits(int n) { return n >= 64 ? ~std::uint64_t{0} : (std::uint64_t{1} << n) - 1; }
inline int Lowest(std::uint64_t m) { return std::countr_zero(m); }
inline int Highest(std::uint64_t m) { return 63 - std::countl_zero(m); }

// The character of a cell as one number: its byte, or its two bytes high byte first.
inline std::uint16_t CodeAt(std::string_view bytes, std::size_t at, int cellBytes) {
    const auto byte = [&](std::size_t i) { return static_cast<std::uint16_t>(static_cast<unsigned char>(bytes[i])); };
    return cellBytes == 1 ? byte(at) : static_cast<std::uint16_t>((byte(at) << 8) | byte(at + 1));
}

// Character code -> Id, numbered from 1 in the order the characters are added; 0 for a
// character never added. Pages of 256 codes are made when a character first brings one;
// until then a code's page is the empty page, so that finding an id takes no test (the
// placement search finds one per character of every word it tries).
class CharIds {
public:
    using Id = std::uint16_t;

    CharIds() { pageOf_.fill(none_.data()); }
    // The index points into the object itself.
    CharIds(const CharIds&) = delete;
    CharIds& operator=(const CharIds&) = delete;

    Id Find(std::uint16_t code) const { return pageOf_[code >> 8][code & 0xFF]; }
    Id Add(std::uint16_t code) {
        Id*& page = pageOf_[code >> 8];
        if (page == none_.data()) {
            pages_.push_back(std::make_unique<std::array<Id, 256>>());  // value-initialised: all 0
            page = pages_.back()->data();
        }
        Id& slot = page[code & 0xFF];
        if (slot == 0) slot = static_cast<Id>(++count_);
        return slot;
    }
    // The ids given so far are 1..Count().
    int Count() const { return count_; }

private:
    std::array<Id, 256> none_{};  // never written
    std::array<Id*, 256> pageOf_;
    std::vector<std::unique_ptr<std::array<Id, 256>>> pages_;
    int count_ = 0;
};

}  // namespace nazorio::detail
