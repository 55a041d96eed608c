// Generation with an answer phrase, and the choice of the grid for one.
#include <algorithm>
#include <array>
#include <cstdlib>
#include <optional>
#include <stdexcept>
#include <utility>

#include "generation/CharIds.h"
#include "generation/Filling.h"
#include "generation/Generation.h"
#include "generation/GenerationLoop.h"
#include "generation/PhraseSearch.h"

namespace nazorio {
namespace {

using detail::Words;

// The grid rows with the placed words' cells, "*" elsewhere, and their records for the
// words of ShuffledWords placed from the first on.
void WriteLayout(const phrase::Problem& problem, const Words& words, int width, const std::vector<phrase::Place>& places,
                 std::vector<SjisText>& rows, std::vector<AnswerRecord>& records) {
    rows.assign(static_cast<std::size_t>(problem.rows),
                SjisText(static_cast<std::size_t>(problem.cols * width), EmptyCell));
    // Row and column steps by Place::dir, in the same order as kSteps of the search (Tate, Naname,
    // Yoko); the two must agree or words are drawn where the search did not put them.
    constexpr int kDr[3] = {1, 1, 0}, kDc[3] = {0, 1, 1};
    // A record carries no word number, so its position in the list must be its word's. After the
    // first unplaced word no more records are added, though later words' cells are still drawn:
    // with words 0 and 2 placed, both show but word 0 alone has a record.
    bool prefix = true;
    for (std::size_t w = 0; w < places.size(); ++w) {
        const phrase::Place& p = places[w];
        if (p.dir < 0) {
            prefix = false;
            continue;
        }
        const std::string& cells = words.cells[w].cells;
        const int L = words.cells[w].length;
        for (int k = 0; k < L; ++k) {
            rows[static_cast<std::size_t>(p.row + k * kDr[p.dir])].replace(
                static_cast<std::size_t>((p.col + k * kDc[p.dir]) * width), static_cast<std::size_t>(width),
                cells, static_cast<std::size_t>(k * width), static_cast<std::size_t>(width));
        }
        if (!prefix) continue;
        // Records count columns in bytes from 1 but rows from 0. With two-byte cells, a Yoko word
        // of 4 from column 3 starts at 3 * 2 + 1 = 7 and ends at (3 + 3) * 2 + 1 = 13.
        const int startCol = p.col * width + 1;
        const int endCol = (p.col + (L - 1) * kDc[p.dir]) * width + 1;
        records.push_back({static_cast<std::uint8_t>(startCol), static_cast<std::uint8_t>(p.row),
                           static_cast<std::uint8_t>(endCol), static_cast<std::uint8_t>(p.row + (L - 1) * kDr[p.dir])});
    }
}

Puzzle Stopped(Words&& words, const WorksheetSettings& settings, std::vector<SjisText>&& rows,
               std::vector<AnswerRecord>&& records, int attempts, GenerationWarning warning) {
    Puzzle::Parts parts{std::move(words.list), std::move(words.shuffled), std::move(rows), std::move(records),
                        std::move(warning), attempts, {}, settings.Phrase, settings.PhraseOrder};
    return Puzzle(std::move(parts));
}

// For stops before the search: the grid is all empty cells, there are no records, and it counts as
// one attempt.
Puzzle EmptyStop(Words&& words, const WorksheetSettings& settings, GenerationWarning warning) {
    const int width = CellBytes(settings.KindOfCharacter);
    std::vector<SjisText> rows(static_cast<std::size_t>(settings.TateMasu),
                               SjisText(static_cast<std::size_t>(settings.YokoMasu * width), EmptyCell));
    return Stopped(std::move(words), settings, std::move(rows), {}, 1, std::move(warning));
}

// GeneratePhrasePuzzle; `searched` tells whether it came to the search (or stopped before).
Puzzle PhrasePuzzle(const WorksheetSettings& settings, RandomSource& random, bool& searched) {
    // Cleared first, so every return before the search leaves it false. FitPhrasePuzzle needs this
    // to tell a count ruled out by arithmetic from one the search failed to reach.
    searched = false;
    detail::CheckSettings(settings);
    const int width = CellBytes(settings.KindOfCharacter);
    if (settings.Phrase.empty() || settings.Phrase.size() % static_cast<std::size_t>(width) != 0) {
        throw std::invalid_argument("GeneratePhrasePuzzle: the phrase must be whole cells of the kind");
    }
    const int R = settings.TateMasu, C = settings.YokoMasu;
    Words words = detail::TakeWords(settings, random);

    phrase::Problem problem;
    problem.rows = R;
    problem.cols = C;
    problem.order = settings.PhraseOrder;
    problem.readWays = settings.AllowedDirections;
    // One numbering for words and phrase, because the search compares Ids to decide whether a
    // phrase character completes a second reading of a word.
    detail::CharIds ids;
    const auto idsOf = [&](std::string_view cells, std::vector<phrase::Id>& out) {
        for (std::size_t at = 0; at < cells.size(); at += static_cast<std::size_t>(width)) {
            out.push_back(ids.Add(detail::CodeAt(cells, at, width)));
        }
    };
    for (std::size_t i = 0; i < words.cells.size(); ++i) {
        const WordCellsResult& word = words.cells[i];
        if (word.problem == WordProblem::NotLatin) {
            // std::move only casts here; the lists are taken inside EmptyStop, after the warning
            // argument has read words.shuffled[i].
            return EmptyStop(std::move(words), settings, {WarningKind::NotLatin, words.shuffled[i]});
        }
        if (word.problem == WordProblem::BrokenCharacter) {
            return EmptyStop(std::move(words), settings, {WarningKind::BrokenWord, words.shuffled[i]});
        }
        phrase::Word w;
        if (const auto warning = detail::WordRule(word.length, R, C, settings.AllowedDirections, w.ways)) {
            return EmptyStop(std::move(words), settings, {*warning, {}});
        }
        idsOf(word.cells, w.letters);
        problem.words.push_back(std::move(w));
    }
    idsOf(settings.Phrase, problem.phrase);
    // Arithmetic alone can rule the grid out. Above 0, too many cells stay uncovered even with no
    // overlap: 25 cells, words of 15 and a phrase of 7 give 25 - 15 - 7 = 3. Below 0, even the
    // most overlap leaves too few.
    if (const int bound = phrase::LeftoverBound(problem); bound != 0) {
        return EmptyStop(std::move(words), settings, {WarningKind::PhraseCells, {}, bound});
    }

    searched = true;
    const phrase::Outcome outcome = phrase::Search(problem, AttemptLimit, random);
    std::vector<SjisText> rows;
    std::vector<AnswerRecord> records;
    // Written before the outcome is tested, so a failed search still shows the layout it kept,
    // without the phrase.
    WriteLayout(problem, words, width, outcome.places, rows, records);
    if (!outcome.found) {
        // A cell count is reported when some attempt placed all words but none met the phrase's
        // length. Otherwise the limit is the reason: no attempt of the local search placed every
        // word, or a layout met the count but a word could be read twice.
        const GenerationWarning warning = outcome.complete && !outcome.exact
                                              ? GenerationWarning{WarningKind::PhraseCells, {}, outcome.leftover}
                                              : GenerationWarning{WarningKind::AttemptLimit, {}};
        return Stopped(std::move(words), settings, std::move(rows), std::move(records), outcome.attempts, warning);
    }

    // A found layout leaves exactly as many cells as the phrase has characters, so the k-th
    // uncovered cell takes the k-th character. With 10 columns of two bytes, cell 23 is row 2,
    // byte 6.
    const std::vector<int> uncovered = phrase::UncoveredInOrder(problem, outcome.places);
    for (std::size_t k = 0; k < uncovered.size(); ++k) {
        const auto at = static_cast<std::size_t>(uncovered[k] % C * width);
        rows[static_cast<std::size_t>(uncovered[k] / C)].replace(at, static_cast<std::size_t>(width), settings.Phrase,
                                                                 k * static_cast<std::size_t>(width),
                                                                 static_cast<std::size_t>(width));
    }
    Puzzle::Parts parts{std::move(words.list), std::move(words.shuffled), std::move(rows), std::move(records),
                        std::nullopt, outcome.attempts, {}, settings.Phrase, settings.PhraseOrder};
    // Every cell is a word's or the phrase's: nothing is a filler, nothing is drawn, and
    // what is left to find are the readings inside longer words.
    const std::vector<std::uint64_t> noFillers(static_cast<std::size_t>(R), 0);
    // words.cells is still whole here: the moves above took just the list and shuffled members.
    parts.extraReadings = FillGrid(parts.rows, noFillers,
                                   {settings.KindOfCharacter, settings.AllowedDirections, &words.cells, &parts.placements, {}},
                                   random);
    return Puzzle(std::move(parts));
}

}  // namespace

Puzzle GeneratePhrasePuzzle(const WorksheetSettings& settings, RandomSource& random) {
    bool searched = false;
    return PhrasePuzzle(settings, random, searched);
}

// Tries grids from the smallest area up and returns the first puzzle without a warning. All sizes
// draw from the same random source, so a result depends on the sizes tried before it.
FittedPuzzle FitPhrasePuzzle(const WorksheetSettings& settings, RandomSource& random) {
    if (settings.Phrase.empty()) throw std::invalid_argument("FitPhrasePuzzle: no phrase to fit the grid to");
    struct Size {
        int cols, rows;
    };
    std::vector<Size> sizes;
    // Near-square sizes: rows and columns differ by at most 2.
    for (int r = GridMinCells; r <= GridMaxCells; ++r) {
        for (int c = std::max(GridMinCells, r - 2); c <= std::min(GridMaxCells, r + 2); ++c) sizes.push_back({c, r});
    }
    // Area decides first, which the early stop below relies on. Of a turned pair the one with
    // fewer columns comes first: 5 x 6 has key {30, 1, 5}, 6 x 5 has {30, 1, 6}.
    std::sort(sizes.begin(), sizes.end(), [](const Size& a, const Size& b) {
        const auto key = [](const Size& s) { return std::array<int, 3>{s.cols * s.rows, std::abs(s.cols - s.rows), s.cols}; };
        return key(a) < key(b);
    });

    std::optional<FittedPuzzle> searched, last;
    for (const Size& size : sizes) {
        WorksheetSettings at = settings;
        at.YokoMasu = size.cols;
        at.TateMasu = size.rows;
        bool didSearch = false;
        FittedPuzzle fitted{size.cols, size.rows, PhrasePuzzle(at, random, didSearch)};
        const std::optional<GenerationWarning> warning = fitted.puzzle.Warning();
        if (!warning) return fitted;
        const bool wordWarning = warning->kind == WarningKind::NotLatin || warning->kind == WarningKind::BrokenWord;
        // Too many cells left even with no overlap: every larger grid leaves more.
        const bool tooBig = !didSearch && warning->kind == WarningKind::PhraseCells && warning->leftover > 0;
        // Copied, not moved, since the next line still needs it. A later searched size replaces an
        // earlier one.
        if (didSearch) searched = fitted;
        last = std::move(fitted);
        // A word's bad characters do not depend on the grid, so other sizes would not help. For
        // tooBig, words of 20 cells and a phrase of 8 are 2 cells over in a grid of 30 and 8 over
        // in one of 36. A negative leftover goes on, as a larger grid may have the room.
        if (wordWarning || tooBig) break;
    }
    // Prefers a size that was searched, as its puzzle can show a layout, while one stopped earlier
    // has an empty grid.
    return searched ? std::move(*searched) : std::move(*last);
}

}  // namespace nazorio
