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
    }
}

std::uint64_t RudeWordRepair::Followers(int first, int row) const {
    std::uint64_t m = 0;
    for (int j = table_.followerBegin[static_cast<std::size_t>(first)]; j < table_.followerBegin[static_cast<std::size_t>(first) + 1]; ++j) {
        m |= Mask(table_.followers[static_cast<std::size_t>(j)], row);
    }
    return m;
}

bool RudeWordRepair::Matches(int ch, int row, int col) const {
    const Id id = grid_.CellAt(row, col);
    return id == id_[static_cast<std::size_t>(ch)] || id == otherId_[static_cast<std::size_t>(ch)];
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

// The first two characters of every word are tested on all starts of a row at once, from
// the masks of the row and the next; the few starts left are checked cell by cell.
bool RudeWordRepair::Find() {
    found_.clear();
    const int R = grid_.Rows();
    std::array<std::uint64_t, detail::RudeWordTable::kMaxChars> next{};
    for (int f = 0; f < table_.firstCount; ++f) next[static_cast<std::size_t>(f)] = Followers(f, 0);
    for (int r = 0; r < R; ++r) {
        for (int f = 0; f < table_.firstCount; ++f) {
            const std::uint64_t same = next[static_cast<std::size_t>(f)];
            const std::uint64_t below = r + 1 < R ? Followers(f, r + 1) : 0;
            next[static_cast<std::size_t>(f)] = below;
            const std::uint64_t m = Mask(table_.firstChar[static_cast<std::size_t>(f)], r);
            const std::uint64_t across = m & (same >> 1), down = m & below, right = m & (below >> 1), left = m & (below << 1);
            if ((across | down | right | left) == 0) continue;
            Collect(f, r, across, 0, 1);
            Collect(f, r, down, 1, 0);
            Collect(f, r, right, 1, 1);
            Collect(f, r, left, 1, -1);
        }
    }
    return !found_.empty();
}

void RudeWordRepair::Veto(int row, int col) {
    vetoed_.assign(static_cast<std::size_t>(grid_.IdCount()) + 1, 0);
    for (int w = 0; w < table_.wordCount; ++w) {
        const int from = table_.wordBegin[static_cast<std::size_t>(w)], length = table_.wordBegin[static_cast<std::size_t>(w) + 1] - from;
        for (const auto& [dr, dc] : kWays) {
            for (int k = 0; k < length; ++k) {
                if (!Spells(w, row - k * dr, col - k * dc, dr, dc, k)) continue;
                const auto ch = static_cast<std::size_t>(table_.letters[static_cast<std::size_t>(from + k)]);
                vetoed_[id_[ch]] = 1;
                vetoed_[otherId_[ch]] = 1;
            }
        }
    }
}

// From the place's last filler back, as the reading repair does: the first cell that can
// take a character making no reading does; failing that, one making the fewest.
void RudeWordRepair::Repair(FillerRepair& repair) {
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
        }
    }
}

}  // namespace nazorio::filling
