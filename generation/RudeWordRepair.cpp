#include "RudeWordRepair.h"

namespace nazorio::filling {
namespace {

constexpr std::array<std::array<int, 2>, 4> kWays{{{0, 1}, {1, 0}, {1, 1}, {1, -1}}};  // across, down, both diagonals

}  // namespace

RudeWordRepair::RudeWordRepair(FillingGrid& grid, KindOfCharacter kind)
    : grid_(grid), table_(detail::RudeWordTableOf(kind)) {
    for (int ch = 0; ch < table_.charCount; ++ch) {
        const auto i = static_cast<std::size_t>(ch);
        id_[i] = grid.AddCharacter(table_.codes[i]);
        // A Latin word matches in either case; the other case is only in the teacher's words.
        const Id other = table_.otherCase[i] == table_.codes[i] ? 0 : grid.FindCharacter(table_.otherCase[i]);
        otherId_[i] = other != 0 ? other : id_[i];
        folded_ = folded_ || other != 0;
    }
}

bool RudeWordRepair::Spells(int w, int row, int col, int dr, int dc, int skip) const {
    const int from = table_.wordBegin[static_cast<std::size_t>(w)], length = table_.wordBegin[static_cast<std::size_t>(w) + 1] - from;
    if (!grid_.Inside(row, col) || !grid_.Inside(row + (length - 1) * dr, col + (length - 1) * dc)) return false;
    for (int k = 0; k < length; ++k) {
        if (k != skip && !Matches(table_.letters[static_cast<std::size_t>(from + k)], row + k * dr, col + k * dc)) return false;
    }
    return true;
}

void RudeWordRepair::Collect(int first, int row, std::uint64_t starts, int dr, int dc) {
    for (; starts != 0; starts &= starts - 1) {
        const int col = detail::Lowest(starts);
        for (int w = table_.firstWords[static_cast<std::size_t>(first)]; w < table_.firstWords[static_cast<std::size_t>(first) + 1]; ++w) {
            if (!Spells(w, row, col, dr, dc, -1)) continue;
            const int length = table_.wordBegin[static_cast<std::size_t>(w) + 1] - table_.wordBegin[static_cast<std::size_t>(w)];
            for (int k = 0; k < length; ++k) {
                if (grid_.IsFiller(row + k * dr, col + k * dc)) {
                    found_.push_back({w, row, col, dr, dc});
                    break;
                }
            }
        }
    }
}

// The words of one first character: the starts whose next cell, across or on the row
// below, holds one of their second characters are found on all rows at once; in the few
// rows with such a start, the third characters narrow them, and what remains is checked
// cell by cell.
template <bool Folded>
void RudeWordRepair::Scan(int first) {
    const auto f = static_cast<std::size_t>(first);
    const int R = grid_.Rows();
    const auto maskOf = [&](std::size_t ch, int r) {
        std::uint64_t m = rows_[ch][r];
        if constexpr (Folded) m |= otherRows_[ch][r];
        return m;
    };
    // Per row, the cells holding a second character; 0 below the grid.
    std::array<std::uint64_t, GridMaxCells + 1> second;
    second[static_cast<std::size_t>(R)] = 0;
    const auto* followers = table_.followers.data();
    {
        const auto ch = static_cast<std::size_t>(followers[table_.followerBegin[f]]);
        for (int r = 0; r < R; ++r) second[static_cast<std::size_t>(r)] = maskOf(ch, r);
    }
    for (int j = table_.followerBegin[f] + 1; j < table_.followerBegin[f + 1]; ++j) {
        const auto ch = static_cast<std::size_t>(followers[j]);
        for (int r = 0; r < R; ++r) second[static_cast<std::size_t>(r)] |= maskOf(ch, r);
    }
    const auto ch = static_cast<std::size_t>(table_.firstChar[f]);
    // Branch-free, so the compiler vectorises it.
    std::array<std::uint64_t, GridMaxCells> starts;
    const std::uint64_t* firstRows = rows_[ch];
    const std::uint64_t* otherRows = otherRows_[ch];
    std::uint64_t any = 0;
    for (int r = 0; r < R; ++r) {
        const std::uint64_t below = second[static_cast<std::size_t>(r) + 1];
        std::uint64_t m = firstRows[r];
        if constexpr (Folded) m |= otherRows[r];
        starts[static_cast<std::size_t>(r)] = m & ((second[static_cast<std::size_t>(r)] >> 1) | below | (below >> 1) | (below << 1));
        any |= starts[static_cast<std::size_t>(r)];
    }
    if (any == 0) return;
    std::uint64_t hitRows = 0;
    for (int r = 0; r < R; ++r) hitRows |= static_cast<std::uint64_t>(starts[static_cast<std::size_t>(r)] != 0) << r;
    const int thirdsFrom = table_.thirdBegin[f], thirdsTo = table_.thirdBegin[f + 1];
    const auto third = [&](int r) {
        std::uint64_t m = 0;
        for (int j = thirdsFrom; r < R && j < thirdsTo; ++j) m |= maskOf(table_.thirds[static_cast<std::size_t>(j)], r);
        return m;
    };
    const bool pairs = thirdsFrom == thirdsTo;  // a word of two: no third to test
    constexpr std::uint64_t kAll = ~std::uint64_t{0};
    for (; hitRows != 0; hitRows &= hitRows - 1) {
        const int r = detail::Lowest(hitRows);
        const std::uint64_t m = starts[static_cast<std::size_t>(r)], same2 = second[static_cast<std::size_t>(r)], below2 = second[static_cast<std::size_t>(r) + 1];
        const std::uint64_t same3 = pairs ? kAll : third(r), below3 = pairs ? kAll : third(r + 2);
        Collect(first, r, m & (same2 >> 1) & (pairs ? kAll : same3 >> 2), 0, 1);
        Collect(first, r, m & below2 & below3, 1, 0);
        Collect(first, r, m & (below2 >> 1) & (pairs ? kAll : below3 >> 2), 1, 1);
        Collect(first, r, m & (below2 << 1) & (pairs ? kAll : below3 << 2), 1, -1);
    }
}

bool RudeWordRepair::Find() {
    found_.clear();
    for (int ch = 0; ch < table_.charCount; ++ch) {
        rows_[static_cast<std::size_t>(ch)] = grid_.MaskRows(id_[static_cast<std::size_t>(ch)]);
        otherRows_[static_cast<std::size_t>(ch)] = grid_.MaskRows(otherId_[static_cast<std::size_t>(ch)]);
    }
    for (int f = 0; f < table_.firstCount; ++f) {
        if (folded_) Scan<true>(f);
        else Scan<false>(f);
    }
    return !found_.empty();
}

// As the reading repair's census: a word through the cell at its letter k > 0 has its
// letter k - 1 in the cell before; at its first letter, its second in the cell after.
void RudeWordRepair::Veto(int row, int col) {
    if (charOfId_.empty()) {
        charOfId_.assign(static_cast<std::size_t>(grid_.IdCount()) + 1, -1);
        for (int ch = 0; ch < table_.charCount; ++ch) {
            charOfId_[id_[static_cast<std::size_t>(ch)]] = static_cast<std::int16_t>(ch);
            charOfId_[otherId_[static_cast<std::size_t>(ch)]] = static_cast<std::int16_t>(ch);
        }
    }
    vetoed_.assign(static_cast<std::size_t>(grid_.IdCount()) + 1, 0);
    const auto veto = [&](int w, int k) {
        const auto ch = static_cast<std::size_t>(table_.letters[static_cast<std::size_t>(table_.wordBegin[static_cast<std::size_t>(w)] + k)]);
        vetoed_[id_[ch]] = 1;
        vetoed_[otherId_[ch]] = 1;
    };
    for (const auto& [dr, dc] : kWays) {
        const int before = grid_.Inside(row - dr, col - dc) ? charOfId_[grid_.CellAt(row - dr, col - dc)] : -1;
        if (before >= 0) {
            for (int o = table_.occurrenceBegin[static_cast<std::size_t>(before)]; o < table_.occurrenceBegin[static_cast<std::size_t>(before) + 1]; ++o) {
                const auto [w, j] = table_.occurrences[static_cast<std::size_t>(o)];
                if (Spells(w, row - (j + 1) * dr, col - (j + 1) * dc, dr, dc, j + 1)) veto(w, j + 1);
            }
        }
        const int after = grid_.Inside(row + dr, col + dc) ? charOfId_[grid_.CellAt(row + dr, col + dc)] : -1;
        if (after >= 0) {
            for (int o = table_.secondBegin[static_cast<std::size_t>(after)]; o < table_.secondBegin[static_cast<std::size_t>(after) + 1]; ++o) {
                const int w = table_.seconds[static_cast<std::size_t>(o)];
                if (Spells(w, row, col, dr, dc, 0)) veto(w, 0);
            }
        }
    }
}

// From the place's last filler back, as the reading repair does: the first cell that can
// take a character making no reading does; failing that, one making the fewest.
bool RudeWordRepair::Repair(FillerRepair& repair) {
    bool clean = true;
    const std::vector<Place> places = found_;
    for (const Place& p : places) {
        const int length = table_.wordBegin[static_cast<std::size_t>(p.word) + 1] - table_.wordBegin[static_cast<std::size_t>(p.word)];
        if (!Spells(p.word, p.row, p.col, p.dr, p.dc, -1)) continue;  // an earlier draw ended it
        bool done = false;
        for (const bool strict : {true, false}) {
            for (int k = length - 1; k >= 0 && !done; --k) {
                const int row = p.row + k * p.dr, col = p.col + k * p.dc;
                if (!grid_.IsFiller(row, col)) continue;
                Veto(row, col);
                done = repair.RedrawAvoiding(row, col, vetoed_, strict);
            }
            if (done) break;
            clean = false;
        }
        if (!done) clean = false;
    }
    return clean;
}

}  // namespace nazorio::filling
