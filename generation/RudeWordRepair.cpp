#include "generation/RudeWordRepair.h"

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

// The words of one first character, on all rows at once: the starts whose next cells
// (across, or on the rows below) hold a second and a third character of such a word (only
// a second when one of them has two letters), in branch-free loops the compiler
// vectorises. The few starts left are checked cell by cell.
template <bool Folded>
void RudeWordRepair::Scan(int first) {
    using Rows = std::array<std::uint64_t, GridMaxCells + 2>;
    const auto f = static_cast<std::size_t>(first);
    const int R = grid_.Rows();
    // Per row, the cells holding one of `chars`; 0 below the grid.
    const auto unite = [&](Rows& into, const std::uint8_t* chars, int count) {
        into[static_cast<std::size_t>(R)] = into[static_cast<std::size_t>(R) + 1] = 0;
        for (int j = 0; j < count; ++j) {
            const std::uint64_t* a = rows_[chars[j]];
            const std::uint64_t* b = otherRows_[chars[j]];
            for (int r = 0; r < R; ++r) {
                std::uint64_t m = j == 0 ? 0 : into[static_cast<std::size_t>(r)];
                m |= a[r];
                if constexpr (Folded) m |= b[r];
                into[static_cast<std::size_t>(r)] = m;
            }
        }
    };
    Rows second, third, starts;
    unite(second, table_.followers.data() + table_.followerBegin[f], table_.followerBegin[f + 1] - table_.followerBegin[f]);
    const int thirds = table_.thirdBegin[f + 1] - table_.thirdBegin[f];
    const auto ch = static_cast<std::size_t>(table_.firstChar[f]);
    const std::uint64_t* firstRows = rows_[ch];
    const std::uint64_t* otherRows = otherRows_[ch];
    std::uint64_t any = 0;
    if (thirds == 0) {  // a word of two
        for (int r = 0; r < R; ++r) {
            std::uint64_t m = firstRows[r];
            if constexpr (Folded) m |= otherRows[r];
            const std::uint64_t s = second[static_cast<std::size_t>(r)], b = second[static_cast<std::size_t>(r) + 1];
            starts[static_cast<std::size_t>(r)] = m & ((s >> 1) | b | (b >> 1) | (b << 1));
            any |= starts[static_cast<std::size_t>(r)];
        }
    } else {
        unite(third, table_.thirds.data() + table_.thirdBegin[f], thirds);
        for (int r = 0; r < R; ++r) {
            std::uint64_t m = firstRows[r];
            if constexpr (Folded) m |= otherRows[r];
            const std::uint64_t s = second[static_cast<std::size_t>(r)], b = second[static_cast<std::size_t>(r) + 1];
            const std::uint64_t t = third[static_cast<std::size_t>(r)], u = third[static_cast<std::size_t>(r) + 2];
            starts[static_cast<std::size_t>(r)] = m & (((s >> 1) & (t >> 2)) | (b & u) | ((b >> 1) & (u >> 2)) | ((b << 1) & (u << 2)));
            any |= starts[static_cast<std::size_t>(r)];
        }
    }
    if (any == 0) return;
    for (int r = 0; r < R; ++r) {
        const std::uint64_t m = starts[static_cast<std::size_t>(r)];
        if (m == 0) continue;
        const std::uint64_t s = second[static_cast<std::size_t>(r)], b = second[static_cast<std::size_t>(r) + 1];
        Collect(first, r, m & (s >> 1), 0, 1);
        Collect(first, r, m & b, 1, 0);
        Collect(first, r, m & (b >> 1), 1, 1);
        Collect(first, r, m & (b << 1), 1, -1);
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
