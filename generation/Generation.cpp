/*
 * Builds a puzzle by repeated random attempts: the words are shuffled and placed one after
 * another, and an attempt that places them all has its empty cells filled. GeneratePuzzle hands
 * settings with a phrase to GeneratePhrasePuzzle and runs the rest through RunGeneration on a new
 * grid. A run ends either in Fill, with a finished puzzle, or in Stop, with a warning and the
 * partial grid. Shuffle, directions, placement and fillers share one RandomSource, so adding,
 * dropping or moving a draw changes the puzzle that a given random sequence yields.
 */
#include "generation/Generation.h"

#include <array>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <utility>

#include "generation/Filling.h"
#include "generation/GenerationLoop.h"
#include "generation/KanjiGrades.h"
#include "generation/Placement.h"
#include "generation/WordCells.h"

namespace nazorio {
namespace {

// The directions to try for one word, or the warning that ends generation.
struct TrialList {
    // Only the first `count` entries mean anything; the rest keep their zero value.
    std::array<HideDirection, 3> directions{};
    int count = 0;
    std::optional<WarningKind> warning;
};

// WordRule leaves `ways` at 0 whenever it warns, so a list with a warning has no directions and
// draws nothing.
TrialList MakeTrialList(int length, int R, int C, const DirectionSet& allowed, RandomSource& random) {
    TrialList list;
    unsigned ways = 0;
    list.warning = detail::WordRule(length, R, C, allowed, ways);
    for (const HideDirection d : {Tate, Naname, Yoko}) {
        if ((ways & (1u << d)) != 0) list.directions[static_cast<std::size_t>(list.count++)] = d;
    }
    // Each position is swapped with one drawn from the whole list. Tate, Naname, Yoko with draws
    // 2, 2, 0 becomes Naname, Tate, Yoko. A single direction costs no draw.
    if (list.count >= 2) {
        for (int k = 0; k < list.count; ++k) {
            std::swap(list.directions[static_cast<std::size_t>(k)],
                      list.directions[static_cast<std::size_t>(random.RandomBelow(list.count))]);
        }
    }
    return list;
}

using detail::Words;

// The rows are written as the grid stands, without fillers, and the extra readings stay empty.
Puzzle Stop(Words&& words, const PlacementBackend& grid, std::vector<AnswerRecord>&& placed, int attempt,
            GenerationWarning warning) {
    Puzzle::Parts parts{std::move(words.list), std::move(words.shuffled), {}, std::move(placed), std::move(warning), attempt, {}};
    grid.WriteRows(parts.rows);
    return Puzzle(std::move(parts));
}

Puzzle Fill(Words&& words, const PlacementBackend& grid, const WorksheetSettings& settings,
            std::vector<AnswerRecord>&& placed, int attempt, RandomSource& random) {
    Puzzle::Parts parts{std::move(words.list), std::move(words.shuffled), {}, std::move(placed), std::nullopt, attempt, {}};
    grid.WriteRows(parts.rows);
    std::vector<std::uint64_t> empty(static_cast<std::size_t>(grid.Rows()));
    for (int r = 0; r < grid.Rows(); ++r) empty[static_cast<std::size_t>(r)] = grid.EmptyCells(r);
    // The records are passed from `parts`, as `placed` has already been moved there; words.cells
    // was not moved and is still whole. Both follow the shuffled order, so record i belongs to
    // word i. Without a grade the filler view is empty, which makes FillGrid use the kind's own
    // set.
    parts.extraReadings = FillGrid(parts.rows, empty,
                                   {settings.KindOfCharacter, settings.AllowedDirections, &words.cells, &parts.placements,
                                    settings.KanjiGrade != 0 ? GradeKanji(settings.KanjiGrade) : std::string_view{}},
                                   random);
    return Puzzle(std::move(parts));
}

}  // namespace

namespace detail {

void CheckSettings(const WorksheetSettings& settings) {
    if (!IsGridSide(settings.YokoMasu) || !IsGridSide(settings.TateMasu)) {
        throw std::invalid_argument("generation: the grid must be 1..50 cells each way");
    }
    if (settings.KindOfCharacter < UpperAlphabet || settings.KindOfCharacter > KyoikuKanji) {
        throw std::invalid_argument("generation: unknown kind of character");
    }
    // A grade of 0 means none and goes with every kind.
    if (!IsKanjiGrade(settings.KanjiGrade) || (settings.KanjiGrade != 0 && settings.KindOfCharacter != KyoikuKanji)) {
        throw std::invalid_argument("generation: a kanji grade is 1..6, for the kanji kind only");
    }
}

Words TakeWords(const WorksheetSettings& settings, RandomSource& random) {
    Words words;
    for (const auto& line : settings.WordMemoLines) {
        // Empty lines are dropped, but a word typed twice stays in the list twice.
        if (!line.empty()) words.list.push_back(line);
    }
    words.shuffled = words.list;
    const int count = static_cast<int>(words.list.size());
    for (int i = 0; i < count; ++i) {
        // Each draw is over the full count, not over the words still to come, so n words take n
        // draws.
        const int j = random.RandomBelow(count);
        std::swap(words.shuffled[static_cast<std::size_t>(i)], words.shuffled[static_cast<std::size_t>(j)]);
    }
    words.cells.reserve(words.shuffled.size());
    // Converted after the shuffle, so that cells[i] always goes with shuffled[i].
    for (const auto& word : words.shuffled) words.cells.push_back(WordCells(word, settings.KindOfCharacter));
    return words;
}

// A word longer than one side can only lie along the other, as a diagonal needs both. Length 7 on
// 5 rows and 10 columns leaves only Yoko, or CheckYoko when that is not allowed.
std::optional<WarningKind> WordRule(int length, int R, int C, const DirectionSet& allowed, unsigned& ways) {
    ways = 0;
    if (length > R && length > C) return WarningKind::GridTooSmall;
    if (length > R) {
        if (!allowed.Yoko) return WarningKind::CheckYoko;
        ways = 1u << Yoko;
        return std::nullopt;
    }
    if (length > C) {
        if (!allowed.Tate) return WarningKind::CheckTate;
        ways = 1u << Tate;
        return std::nullopt;
    }
    // Here the word fits both sides, so each allowed direction will do.
    for (const HideDirection d : {Tate, Naname, Yoko}) {
        if (allowed.Has(d)) ways |= 1u << d;
    }
    if (ways == 0) return WarningKind::CheckOne;
    return std::nullopt;
}

}  // namespace detail

Puzzle RunGeneration(const WorksheetSettings& settings, RandomSource& random, PlacementBackend& grid) {
    detail::CheckSettings(settings);
    if (!settings.Phrase.empty()) throw std::invalid_argument("RunGeneration: a phrase is GeneratePhrasePuzzle's work");
    const int C = settings.YokoMasu;
    const int R = settings.TateMasu;
    if (grid.Rows() != R || grid.Cols() != C || grid.CellBytes() != CellBytes(settings.KindOfCharacter)) {
        throw std::invalid_argument("generation: the grid does not match the settings");
    }

    // The caller's grid may still hold words from an earlier run.
    grid.Clear();
    Words words = detail::TakeWords(settings, random);
    const std::size_t count = words.shuffled.size();
    std::vector<AnswerRecord> placed;
    placed.reserve(count);
    for (int attempt = 1; attempt <= AttemptLimit; ++attempt) {
        if (attempt > 1) grid.Clear();
        // The records must go together with the cleared grid, or they would name places from the
        // attempt before.
        placed.clear();
        for (std::size_t i = 0; i < count; ++i) {
            const WordCellsResult& word = words.cells[i];
            const SjisText& typed = words.shuffled[i];
            if (word.problem == WordProblem::NotLatin) {
                // `typed` refers into `words`, yet this is sound: Stop takes the words by rvalue
                // reference and moves them only in its body, after the warning has copied the
                // text.
                return Stop(std::move(words), grid, std::move(placed), attempt, {WarningKind::NotLatin, typed});
            }
            if (word.problem == WordProblem::BrokenCharacter) {
                return Stop(std::move(words), grid, std::move(placed), attempt, {WarningKind::BrokenWord, typed});
            }
            const TrialList trials = MakeTrialList(word.length, R, C, settings.AllowedDirections, random);
            // The warning depends only on the word's length and the settings, so another attempt
            // could not help.
            if (trials.warning) return Stop(std::move(words), grid, std::move(placed), attempt, {*trials.warning, {}});
            std::optional<AnswerRecord> record;
            for (int t = 0; t < trials.count && !record; ++t) {
                record = grid.Put(word.cells, word.length, trials.directions[static_cast<std::size_t>(t)], random);
            }
            // One word without a place ends the attempt; `placed` is then shorter than `count` and
            // the next attempt starts over.
            if (!record) break;
            placed.push_back(*record);
        }
        // With no words at all this holds on the first attempt, and the grid is filled with
        // fillers alone.
        if (placed.size() == count) return Fill(std::move(words), grid, settings, std::move(placed), attempt, random);
    }
    // The grid is cleared only when another attempt starts, so it still shows the last one's
    // words.
    return Stop(std::move(words), grid, std::move(placed), AttemptLimit, {WarningKind::AttemptLimit, {}});
}

// One driver for every kind: the kind enters only as the grid's cell width.
Puzzle GeneratePuzzle(const WorksheetSettings& settings, RandomSource& random) {
    detail::CheckSettings(settings);
    if (!settings.Phrase.empty()) return GeneratePhrasePuzzle(settings, random);
    // Rows come first here, then columns.
    PlacementGrid grid(settings.TateMasu, settings.YokoMasu, CellBytes(settings.KindOfCharacter));
    return RunGeneration(settings, random, grid);
}

}  // namespace nazorio
