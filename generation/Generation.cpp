#include "Generation.h"

#include <array>
#include <cstdint>
#include <stdexcept>
#include <utility>

#include "Cp932.h"
#include "Filling.h"
#include "GenerationLoop.h"
#include "Placement.h"
#include "WordCells.h"

namespace nazorio {
namespace {

constexpr char kGridTooSmall[] = "マスの数の設定を変更しなければ不可能です。";
constexpr char kCheckYoko[] = "隠す方向の「横」にチェックを入れて下さい。";
constexpr char kCheckTate[] = "隠す方向の「縦」にチェックを入れて下さい。";
constexpr char kCheckOne[] = "隠す方向の指定を１つはして下さい。";
constexpr char kAttemptLimit[] =
    "1000回試行しましたが、適切な組み合わせが見つかりませんでした。\r\n\r\nマスの数の設定を変更するか、再試行して下さい。";

std::string NotLatinWarning(const SjisText& word) {
    return "「" + text::Cp932ToUtf8(word) + "」は英語のマスには隠せません。英字だけの言葉にするか、文字の種類を変更して下さい。";
}

std::string BrokenWordWarning(const SjisText& word) {
    return "「" + text::Cp932ToUtf8(word) + "」にはマスに入れられない文字があります。言葉を直して下さい。";
}

class GridBackend final : public PlacementBackend {
public:
    GridBackend(int rows, int cols, int cellBytes) : grid_(rows, cols, cellBytes) {}
    int Rows() const override { return grid_.Rows(); }
    int Cols() const override { return grid_.Cols(); }
    int CellBytes() const override { return grid_.CellBytes(); }
    void Clear() override { grid_.Clear(); }
    bool IsEmpty(int row, int col) const override { return grid_.IsEmpty(row, col); }
    std::uint64_t EmptyCells(int row) const override { return grid_.EmptyCells(row); }
    void WriteRows(std::vector<SjisText>& rows) const override { grid_.WriteRows(rows); }
    int Put(std::string_view cells, int length, HideDirection direction, int index,
            std::vector<AnswerRecord>& answerTable, RandomSource& random) override {
        return grid_.CellBytes() == 1
                   ? PutAlphabetWord(grid_, grid_.Rows(), grid_.Cols(), cells, length, direction, index, answerTable, random)
                   : Put2ByteMojiWord(grid_, grid_.Rows(), grid_.Cols(), cells, length, direction, index, answerTable, random);
    }

private:
    PlacementGrid grid_;
};

// The directions to try for one word, or the warning that ends generation.
struct TrialList {
    std::array<HideDirection, 3> directions{};
    int count = 0;
    const char* warning = nullptr;
};

TrialList MakeTrialList(int length, int R, int C, const DirectionSet& allowed, RandomSource& random) {
    TrialList list;
    if (length > R && length > C) {
        list.warning = kGridTooSmall;
    } else if (length > R) {
        if (allowed.Yoko) list.directions[list.count++] = Yoko;
        else list.warning = kCheckYoko;
    } else if (length > C) {
        if (allowed.Tate) list.directions[list.count++] = Tate;
        else list.warning = kCheckTate;
    } else {
        for (const HideDirection d : {Tate, Naname, Yoko}) {
            if (allowed.Has(d)) list.directions[list.count++] = d;
        }
        if (list.count == 0) list.warning = kCheckOne;
        if (list.count >= 2) {
            for (int k = 0; k < list.count; ++k) {
                std::swap(list.directions[static_cast<std::size_t>(k)],
                          list.directions[static_cast<std::size_t>(random.RandomBelow(list.count))]);
            }
        }
    }
    return list;
}

GenerationResult Stop(Worksheet& sheet, const PlacementBackend& grid, WarningSink& sink, int attempt, int placed,
                      std::string text) {
    grid.WriteRows(sheet.MojiTable);
    sink.ShowWarning(text);
    return {false, attempt, placed, std::move(text), {}};
}

std::vector<ExtraReading> Fill(Worksheet& sheet, const PlacementBackend& grid, const WorksheetSettings& settings,
                               const std::vector<WordCellsResult>& cells, RandomSource& random) {
    grid.WriteRows(sheet.MojiTable);
    std::vector<std::uint64_t> empty(static_cast<std::size_t>(grid.Rows()));
    for (int r = 0; r < grid.Rows(); ++r) empty[static_cast<std::size_t>(r)] = grid.EmptyCells(r);
    return FillGrid(sheet.MojiTable, empty, {settings.KindOfCharacter, settings.AllowedDirections, &cells, &sheet.AnswerTable},
                    random);
}

void CheckSettings(const WorksheetSettings& settings) {
    if (settings.YokoMasu < 1 || settings.YokoMasu > PlacementGrid::MaxSide || settings.TateMasu < 1 ||
        settings.TateMasu > PlacementGrid::MaxSide) {
        throw std::invalid_argument("generation: the grid must be 1..50 cells each way");
    }
    if (settings.KindOfCharacter < UpperAlphabet || settings.KindOfCharacter > KyoikuKanji) {
        throw std::invalid_argument("generation: unknown kind of character");
    }
}

}  // namespace

std::uint64_t PlacementBackend::EmptyCells(int row) const {
    std::uint64_t empty = 0;
    for (int c = 1; c <= Cols(); ++c) {
        if (IsEmpty(row, c)) empty |= std::uint64_t{1} << (c - 1);
    }
    return empty;
}

GenerationResult RunGeneration(Worksheet& sheet, const WorksheetSettings& settings, RandomSource& random,
                               WarningSink& sink, PlacementBackend& grid) {
    CheckSettings(settings);
    const KindOfCharacter kind = settings.KindOfCharacter;
    const int C = settings.YokoMasu;
    const int R = settings.TateMasu;
    if (grid.Rows() != R || grid.Cols() != C || grid.CellBytes() != CellBytes(kind)) {
        throw std::invalid_argument("generation: the grid does not match the settings");
    }

    sheet.WordList.clear();
    for (const auto& line : settings.WordMemoLines) {
        if (!line.empty()) sheet.WordList.push_back(line);
    }
    sheet.WordCount = static_cast<int>(sheet.WordList.size());
    grid.Clear();
    grid.WriteRows(sheet.MojiTable);

    sheet.ShuffledWords = sheet.WordList;
    for (int i = 0; i < sheet.WordCount; ++i) {
        const int j = random.RandomBelow(sheet.WordCount);
        std::swap(sheet.ShuffledWords[static_cast<std::size_t>(i)], sheet.ShuffledWords[static_cast<std::size_t>(j)]);
    }
    if (sheet.AnswerTable.size() < sheet.WordList.size()) sheet.AnswerTable.resize(sheet.WordList.size());

    std::vector<WordCellsResult> cells;
    cells.reserve(sheet.ShuffledWords.size());
    for (const auto& word : sheet.ShuffledWords) cells.push_back(WordCells(word, kind));

    int placed = 0;
    for (int attempt = 1; attempt <= AttemptLimit; ++attempt) {
        if (attempt > 1) grid.Clear();
        bool allPlaced = true;
        placed = 0;
        for (int i = 0; i < sheet.WordCount && allPlaced; ++i) {
            const WordCellsResult& word = cells[static_cast<std::size_t>(i)];
            const SjisText& typed = sheet.ShuffledWords[static_cast<std::size_t>(i)];
            if (word.problem == WordProblem::NotLatin) return Stop(sheet, grid, sink, attempt, i, NotLatinWarning(typed));
            if (word.problem == WordProblem::BrokenCharacter) {
                return Stop(sheet, grid, sink, attempt, i, BrokenWordWarning(typed));
            }
            const TrialList trials = MakeTrialList(word.length, R, C, settings.AllowedDirections, random);
            if (trials.warning != nullptr) return Stop(sheet, grid, sink, attempt, i, trials.warning);
            bool wordPlaced = false;
            for (int t = 0; t < trials.count && !wordPlaced; ++t) {
                wordPlaced = grid.Put(word.cells, word.length, trials.directions[static_cast<std::size_t>(t)], i,
                                  sheet.AnswerTable, random) == 0;
            }
            allPlaced = wordPlaced;
            if (wordPlaced) ++placed;
        }
        if (allPlaced) {
            GenerationResult result{true, attempt, placed, std::nullopt, {}};
            result.extraReadings = Fill(sheet, grid, settings, cells, random);
            return result;
        }
    }
    return Stop(sheet, grid, sink, AttemptLimit, placed, kAttemptLimit);
}

GenerationResult MakeAlphabetTable(Worksheet& sheet, const WorksheetSettings& settings, RandomSource& random,
                                   WarningSink& sink) {
    CheckSettings(settings);
    if (!IsSingleByteKind(settings.KindOfCharacter)) {
        throw std::invalid_argument("MakeAlphabetTable serves the Latin kinds only");
    }
    GridBackend grid(settings.TateMasu, settings.YokoMasu, 1);
    return RunGeneration(sheet, settings, random, sink, grid);
}

GenerationResult Make2ByteMojiTable(Worksheet& sheet, const WorksheetSettings& settings, RandomSource& random,
                                    WarningSink& sink) {
    CheckSettings(settings);
    if (IsSingleByteKind(settings.KindOfCharacter)) {
        throw std::invalid_argument("Make2ByteMojiTable serves the Japanese kinds only");
    }
    GridBackend grid(settings.TateMasu, settings.YokoMasu, 2);
    return RunGeneration(sheet, settings, random, sink, grid);
}

GenerationResult GeneratePuzzle(Worksheet& sheet, const WorksheetSettings& settings, RandomSource& random,
                                WarningSink& sink) {
    CheckSettings(settings);
    return IsSingleByteKind(settings.KindOfCharacter) ? MakeAlphabetTable(sheet, settings, random, sink)
                                                      : Make2ByteMojiTable(sheet, settings, random, sink);
}

}  // namespace nazorio
