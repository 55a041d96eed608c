#include "generation/Readings.h"

#include <array>
#include <bit>

namespace nazorio::filling {
namespace {

void Classify(const FillingGrid& grid, const Reading& reading, std::vector<Reading>& withFiller,
              std::vector<Reading>* wordCellsOnly) {
    const Word& w = grid.Words()[static_cast<std::size_t>(reading.word)];
    const AnswerRecord place = grid.Place(reading);
    for (int p = w.placesBegin; p < w.placesEnd; ++p) {
        if (grid.PlaceAt(p) == place) return;
    }
    for (int k = 0; k < w.length; ++k) {
        if (grid.IsFiller(reading.row + k * reading.step.dr, reading.col + k * reading.step.dc)) {
            withFiller.push_back(reading);
            return;
        }
    }
    if (wordCellsOnly != nullptr) wordCellsOnly->push_back(reading);
}

}  // namespace

// Each word's first three characters (two for a word of two) are tested on every start
// of every row at once, from the masks: row r, r+1 and r+2 for the down and diagonal
// ways, the bits shifted by 1 and 2 for the diagonal and across ways. That pass has no
// branch, so it is cheap where nothing is found, which is almost everywhere; the few
// starts left are checked cell by cell.
void FindReadings(const FillingGrid& grid, std::vector<Reading>& withFiller, std::vector<Reading>* wordCellsOnly) {
    const std::span<const Step> steps = grid.Steps();
    if (steps.empty()) return;
    const int R = grid.Rows(), C = grid.Cols();
    const std::vector<Word>& words = grid.Words();
    std::array<std::uint64_t, GridMaxCells> hits{};
    for (std::size_t u = 0; u < words.size(); ++u) {
        const Word& w = words[u];
        const Id* letters = grid.Letters(w);
        const int L = w.length;
        if (L == 1) {
            const std::uint64_t* a = grid.MaskRows(letters[0]);
            for (int r = 0; r < R; ++r) {
                for (std::uint64_t m = a[r]; m != 0; m &= m - 1) {
                    Classify(grid, {static_cast<int>(u), r, std::countr_zero(m), steps[0]}, withFiller, wordCellsOnly);
                }
            }
            continue;
        }
        const std::uint64_t* a = grid.MaskRows(letters[0]);
        const std::uint64_t* b = grid.MaskRows(letters[1]);
        const std::uint64_t* third = grid.MaskRows(letters[L >= 3 ? 2 : 1]);
        const int tested = L >= 3 ? 3 : 2;
        for (const Step step : steps) {
            const int rowsToTest = R - (L - 1) * step.dr;
            const int starts = C - (L - 1) * step.dc;
            if (rowsToTest <= 0 || starts <= 0) continue;
            const std::uint64_t startMask = detail::LowBits(starts);
            const std::uint64_t* b1 = b + step.dr;
            const std::uint64_t* c1 = third + (tested - 1) * step.dr;
            const int shift1 = step.dc, shift2 = (tested - 1) * step.dc;
            std::uint64_t any = 0;
            for (int r = 0; r < rowsToTest; ++r) {
                const std::uint64_t m = a[r] & (b1[r] >> shift1) & (c1[r] >> shift2) & startMask;
                hits[static_cast<std::size_t>(r)] = m;
                any |= m;
            }
            // The word's own places are no readings; taking them out here spares most
            // words the second pass.
            for (int p = w.placesBegin; p < w.placesEnd && any != 0; ++p) {
                const AnswerRecord& place = grid.PlaceAt(p);
                const bool down = place.EndRow != place.StartRow, across = place.EndCol != place.StartCol;
                if (down != (step.dr == 1) || across != (step.dc == 1)) continue;
                hits[place.StartRow] &= ~detail::Bit((place.StartCol - 1) / grid.Width());
                any = 0;
                for (int r = 0; r < rowsToTest; ++r) any |= hits[static_cast<std::size_t>(r)];
            }
            if (any == 0) continue;
            for (int r = 0; r < rowsToTest; ++r) {
                for (std::uint64_t m = hits[static_cast<std::size_t>(r)]; m != 0; m &= m - 1) {
                    const int c = std::countr_zero(m);
                    int k = tested;
                    while (k < L && grid.CellAt(r + k * step.dr, c + k * step.dc) == letters[k]) ++k;
                    if (k == L) Classify(grid, {static_cast<int>(u), r, c, step}, withFiller, wordCellsOnly);
                }
            }
        }
    }
}

bool StillReads(const FillingGrid& grid, const Reading& reading) {
    const Word& w = grid.Words()[static_cast<std::size_t>(reading.word)];
    const Id* letters = grid.Letters(w);
    for (int k = 0; k < w.length; ++k) {
        if (grid.CellAt(reading.row + k * reading.step.dr, reading.col + k * reading.step.dc) != letters[k]) return false;
    }
    return true;
}

}  // namespace nazorio::filling
