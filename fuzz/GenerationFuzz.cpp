// Generation from fuzzed settings and word lists: it never fails but by its documented
// rule for sizes outside 1..50, every placed word stands where its record says, every
// other cell is a filler of the kind (or "*" after a warning), and a warning that names
// a word names one of the list that the grid cannot take.
#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "fuzz/FuzzCheck.h"
#include "generation/Fillers.h"
#include "generation/Generation.h"
#include "generation/RandomSource.h"
#include "generation/WordCells.h"

namespace {

using namespace nazorio;

// Bounds the work of one input; text after this many lines is dropped.
constexpr std::size_t kMaxLines = 300;

// A warning about one word names a word of the list with that problem; the others name none.
bool WarningFits(const GenerationWarning& warning, const std::vector<SjisText>& words, KindOfCharacter kind) {
    // Meant for the two word warnings below: any kind other than NotLatin maps to BrokenCharacter.
    const auto problemOf = [](WarningKind k) {
        return k == WarningKind::NotLatin ? WordProblem::NotLatin : WordProblem::BrokenCharacter;
    };
    switch (warning.kind) {
    case WarningKind::NotLatin:
    case WarningKind::BrokenWord:
        // The word is split again here, so the warning is checked against the word itself and not
        // just against the list.
        return std::find(words.begin(), words.end(), warning.word) != words.end() &&
               WordCells(warning.word, kind).problem == problemOf(warning.kind);
    case WarningKind::GridTooSmall:
    case WarningKind::CheckYoko:
    case WarningKind::CheckTate:
    case WarningKind::CheckOne:
    case WarningKind::AttemptLimit:
    case WarningKind::PhraseCells: return warning.word.empty();
    }
    // Reached by a kind outside the cases above, which then fails the property.
    return false;
}

// Steps by whole cells, so a two-byte cell cannot match the second byte of one filler joined to
// the first byte of the next.
bool InFillerSet(std::string_view cell, KindOfCharacter kind) {
    const std::string_view set = FillerSet(kind);
    for (std::size_t i = 0; i + cell.size() <= set.size(); i += cell.size())
        if (set.substr(i, cell.size()) == cell) return true;
    return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider input(data, size);
    WorksheetSettings settings;
    // The range runs past 1..50 at both ends, so refused sizes are tried as well as allowed ones.
    settings.YokoMasu = input.ConsumeIntegralInRange(0, 60);
    settings.TateMasu = input.ConsumeIntegralInRange(0, 60);
    settings.KindOfCharacter = static_cast<KindOfCharacter>(input.ConsumeIntegralInRange(0, 4));
    const auto directions = input.ConsumeIntegral<std::uint8_t>();
    // One bit for each direction: 5 sets the first and third, 0 none of them.
    settings.AllowedDirections = DirectionSet{(directions & 1) != 0, (directions & 2) != 0, (directions & 4) != 0};
    // The seed comes from the input too, so a kept input replays the same generation.
    SeededRandom random(input.ConsumeIntegral<std::uint64_t>());
    const std::string rest = input.ConsumeRemainingBytesAsString();
    // `<=` lets the text after the last line break count as a line even when empty: "ab\n" gives
    // "ab" and "", and no text at all gives one empty line.
    for (std::size_t start = 0; start <= rest.size() && settings.WordMemoLines.size() < kMaxLines;) {
        const std::size_t end = std::min(rest.find('\n', start), rest.size());
        settings.WordMemoLines.push_back(rest.substr(start, end - start));
        start = end + 1;
    }

    const int C = settings.YokoMasu, R = settings.TateMasu;
    const bool sizeAllowed = C >= 1 && C <= 50 && R >= 1 && R <= 50;
    // Optional, so that the puzzle can be made inside the try block and used after it.
    std::optional<Puzzle> made;
    try {
        made.emplace(GeneratePuzzle(settings, random));
    } catch (const std::invalid_argument&) {
        // Together with the check after the try block, this ties refusal to the size in both
        // directions. An exception of another type is not caught and ends the run.
        FUZZ_CHECK(!sizeAllowed, "only a size outside 1..50 is refused");
        return 0;
    }
    FUZZ_CHECK(sizeAllowed, "a size outside 1..50 is refused");
    const Puzzle& puzzle = *made;
    const int wordCount = static_cast<int>(puzzle.Words().size());
    const int placedWords = static_cast<int>(puzzle.Placements().size());

    // Compared in list order first and sorted afterwards for the shuffled list; sorting keeps
    // duplicates, so a word listed twice must appear twice there.
    std::vector<SjisText> words;
    for (const auto& line : settings.WordMemoLines)
        if (!line.empty()) words.push_back(line);
    FUZZ_CHECK(puzzle.Words() == words, "the words are the non-empty lines");
    std::vector<SjisText> shuffled = puzzle.ShuffledWords();
    std::sort(shuffled.begin(), shuffled.end());
    std::sort(words.begin(), words.end());
    FUZZ_CHECK(shuffled == words, "ShuffledWords holds the same words");

    FUZZ_CHECK(puzzle.Completed() == !puzzle.Warning().has_value(), "a generation either completes or warns");
    if (puzzle.Warning()) {
        FUZZ_CHECK(WarningFits(*puzzle.Warning(), puzzle.Words(), settings.KindOfCharacter),
                   "a warning names a word exactly when it is about one, and then a word of the list with that problem");
    }
    if (puzzle.Completed()) FUZZ_CHECK(placedWords == wordCount, "a completed grid holds every word");
    FUZZ_CHECK(placedWords <= wordCount, "placed words are counted");

    const KindOfCharacter kind = settings.KindOfCharacter;
    // Bytes in one cell; the row strings are cut by this width below.
    const auto width = static_cast<std::size_t>(CellBytes(kind));
    FUZZ_CHECK(puzzle.Rows().size() == static_cast<std::size_t>(R), "one row string per row");
    for (const auto& row : puzzle.Rows()) FUZZ_CHECK(row.size() == static_cast<std::size_t>(C) * width, "rows are C cells wide");

    // Each placed word spelled cell by cell where its record says.
    std::vector<bool> covered(static_cast<std::size_t>(R * C), false);
    // Placement i belongs to shuffled word i, so the placed words are the first ones of
    // ShuffledWords.
    for (int i = 0; i < placedWords; ++i) {
        const WordCellsResult cells = WordCells(puzzle.ShuffledWords()[static_cast<std::size_t>(i)], kind);
        const AnswerRecord a = puzzle.Placements()[static_cast<std::size_t>(i)];
        FUZZ_CHECK(cells.length >= 1, "a placed word has cells");
        const int w = CellBytes(kind);
        FUZZ_CHECK(a.StartCol >= 1 && (a.StartCol - 1) % w == 0 && (a.EndCol - 1) % w == 0, "columns are the first byte of a cell");
        // Columns are byte positions counted from 1, rows plain indexes from 0. With two-byte
        // cells, StartCol 5 is cell (5 - 1) / 2 = 2.
        const int startCell = (a.StartCol - 1) / w, endCell = (a.EndCol - 1) / w;
        // A step is 0 or 1, so a record that runs left or up fails the span check below: from cell
        // 4 to cell 2 gives dc 1, and the end would have to be 4 + L - 1.
        const int dc = endCell == startCell ? 0 : 1;
        const int dr = a.EndRow == a.StartRow ? 0 : 1;
        const int L = cells.length;
        FUZZ_CHECK(endCell == startCell + dc * (L - 1) && a.EndRow == a.StartRow + dr * (L - 1), "the record spans the word");
        // The span check alone would pass a three-cell word whose record starts and ends in the
        // same cell, since both steps are then 0.
        FUZZ_CHECK(L == 1 || dc + dr > 0, "a longer word has a direction");
        FUZZ_CHECK(a.StartRow < R && a.EndRow < R && startCell >= 0 && endCell < C, "the record lies in the grid");
        for (int k = 0; k < L; ++k) {
            const int r = a.StartRow + dr * k, c = startCell + dc * k;
            const std::string_view cell =
                std::string_view(puzzle.Rows()[static_cast<std::size_t>(r)]).substr(static_cast<std::size_t>(c) * width, width);
            // Where words cross, the shared cell is compared once for each word, so both must
            // agree with the grid.
            FUZZ_CHECK(cell == std::string_view(cells.cells).substr(static_cast<std::size_t>(k) * width, width),
                       "every answer record spells its word");
            covered[static_cast<std::size_t>(r * C + c)] = true;
        }
    }
    for (int r = 0; r < R; ++r) {
        for (int c = 0; c < C; ++c) {
            // Cells of placed words were compared above; what remains must come from the filling
            // step or be empty.
            if (covered[static_cast<std::size_t>(r * C + c)]) continue;
            const std::string_view cell =
                std::string_view(puzzle.Rows()[static_cast<std::size_t>(r)]).substr(static_cast<std::size_t>(c) * width, width);
            // An empty cell has EmptyCell in each of its bytes, so a two-byte cell holds it twice.
            if (puzzle.Completed()) FUZZ_CHECK(InFillerSet(cell, kind), "every other cell holds a filler of the kind");
            else FUZZ_CHECK(cell == std::string(width, EmptyCell), "after a warning every other cell is empty");
        }
    }
    return 0;
}
