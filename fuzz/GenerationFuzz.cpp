// Generation from fuzzed settings and word lists: it never fails but by its documented
// rule for sizes outside 1..50, every placed word stands where its record says, every
// other cell is a filler of the kind (or "*" after a warning), and a warning is one of
// the fixed texts.
#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "Fillers.h"
#include "FuzzCheck.h"
#include "Generation.h"
#include "RandomSource.h"
#include "WordCells.h"

namespace {

using namespace nazorio;

constexpr std::size_t kMaxLines = 300;

class CountingSink final : public WarningSink {
public:
    void ShowWarning(const std::string& utf8Text) override {
        ++shown;
        last = utf8Text;
    }
    int shown = 0;
    std::string last;
};

bool StartsEnds(const std::string& s, std::string_view head, std::string_view tail) {
    return s.size() >= head.size() + tail.size() && s.compare(0, head.size(), head) == 0 &&
           s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

bool IsKnownWarning(const std::string& text) {
    static const std::string kFixed[] = {
        "マスの数の設定を変更しなければ不可能です。",
        "隠す方向の「横」にチェックを入れて下さい。",
        "隠す方向の「縦」にチェックを入れて下さい。",
        "隠す方向の指定を１つはして下さい。",
        "1000回試行しましたが、適切な組み合わせが見つかりませんでした。\r\n\r\nマスの数の設定を変更するか、再試行して下さい。",
    };
    if (std::find(std::begin(kFixed), std::end(kFixed), text) != std::end(kFixed)) return true;
    // The two that name the word the grid cannot take.
    return StartsEnds(text, "「", "」は英語のマスには隠せません。英字だけの言葉にするか、文字の種類を変更して下さい。") ||
           StartsEnds(text, "「", "」にはマスに入れられない文字があります。言葉を直して下さい。");
}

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
    settings.YokoMasu = input.ConsumeIntegralInRange(0, 60);
    settings.TateMasu = input.ConsumeIntegralInRange(0, 60);
    settings.KindOfCharacter = static_cast<KindOfCharacter>(input.ConsumeIntegralInRange(0, 4));
    const auto directions = input.ConsumeIntegral<std::uint8_t>();
    settings.AllowedDirections = DirectionSet{(directions & 1) != 0, (directions & 2) != 0, (directions & 4) != 0};
    SeededRandom random(input.ConsumeIntegral<std::uint64_t>());
    const std::string rest = input.ConsumeRemainingBytesAsString();
    for (std::size_t start = 0; start <= rest.size() && settings.WordMemoLines.size() < kMaxLines;) {
        const std::size_t end = std::min(rest.find('\n', start), rest.size());
        settings.WordMemoLines.push_back(rest.substr(start, end - start));
        start = end + 1;
    }

    const int C = settings.YokoMasu, R = settings.TateMasu;
    const bool sizeAllowed = C >= 1 && C <= 50 && R >= 1 && R <= 50;
    Worksheet sheet;
    CountingSink sink;
    GenerationResult result;
    try {
        result = GeneratePuzzle(sheet, settings, random, sink);
    } catch (const std::invalid_argument&) {
        FUZZ_CHECK(!sizeAllowed, "only a size outside 1..50 is refused");
        return 0;
    }
    FUZZ_CHECK(sizeAllowed, "a size outside 1..50 is refused");

    std::vector<SjisText> words;
    for (const auto& line : settings.WordMemoLines)
        if (!line.empty()) words.push_back(line);
    FUZZ_CHECK(sheet.WordList == words && sheet.WordCount == static_cast<int>(words.size()), "WordList is the non-empty lines");
    std::vector<SjisText> shuffled = sheet.ShuffledWords;
    std::sort(shuffled.begin(), shuffled.end());
    std::sort(words.begin(), words.end());
    FUZZ_CHECK(shuffled == words, "ShuffledWords holds the same words");

    FUZZ_CHECK(result.completed == !result.warning.has_value(), "a generation either completes or warns");
    FUZZ_CHECK(sink.shown == (result.warning ? 1 : 0), "a warning is shown once");
    if (result.warning) FUZZ_CHECK(IsKnownWarning(*result.warning) && sink.last == *result.warning, "a warning is one of the fixed texts");
    if (result.completed) FUZZ_CHECK(result.placedWords == sheet.WordCount, "a completed grid holds every word");
    FUZZ_CHECK(result.placedWords >= 0 && result.placedWords <= sheet.WordCount, "placed words are counted");

    const KindOfCharacter kind = settings.KindOfCharacter;
    const auto width = static_cast<std::size_t>(CellBytes(kind));
    FUZZ_CHECK(sheet.MojiTable.size() == static_cast<std::size_t>(R), "one row string per row");
    for (const auto& row : sheet.MojiTable) FUZZ_CHECK(row.size() == static_cast<std::size_t>(C) * width, "rows are C cells wide");

    // Each placed word spelled cell by cell where its record says.
    std::vector<bool> covered(static_cast<std::size_t>(R * C), false);
    for (int i = 0; i < result.placedWords; ++i) {
        const WordCellsResult cells = WordCells(sheet.ShuffledWords[static_cast<std::size_t>(i)], kind);
        const AnswerRecord a = sheet.AnswerTable[static_cast<std::size_t>(i)];
        FUZZ_CHECK(cells.length >= 1, "a placed word has cells");
        const int w = CellBytes(kind);
        FUZZ_CHECK(a.StartCol >= 1 && (a.StartCol - 1) % w == 0 && (a.EndCol - 1) % w == 0, "columns are the first byte of a cell");
        const int startCell = (a.StartCol - 1) / w, endCell = (a.EndCol - 1) / w;
        const int dc = endCell == startCell ? 0 : 1;
        const int dr = a.EndRow == a.StartRow ? 0 : 1;
        const int L = cells.length;
        FUZZ_CHECK(endCell == startCell + dc * (L - 1) && a.EndRow == a.StartRow + dr * (L - 1), "the record spans the word");
        FUZZ_CHECK(L == 1 || dc + dr > 0, "a longer word has a direction");
        FUZZ_CHECK(a.StartRow < R && a.EndRow < R && startCell >= 0 && endCell < C, "the record lies in the grid");
        for (int k = 0; k < L; ++k) {
            const int r = a.StartRow + dr * k, c = startCell + dc * k;
            const std::string_view cell =
                std::string_view(sheet.MojiTable[static_cast<std::size_t>(r)]).substr(static_cast<std::size_t>(c) * width, width);
            FUZZ_CHECK(cell == std::string_view(cells.cells).substr(static_cast<std::size_t>(k) * width, width),
                       "every answer record spells its word");
            covered[static_cast<std::size_t>(r * C + c)] = true;
        }
    }
    for (int r = 0; r < R; ++r) {
        for (int c = 0; c < C; ++c) {
            if (covered[static_cast<std::size_t>(r * C + c)]) continue;
            const std::string_view cell =
                std::string_view(sheet.MojiTable[static_cast<std::size_t>(r)]).substr(static_cast<std::size_t>(c) * width, width);
            if (result.completed) FUZZ_CHECK(InFillerSet(cell, kind), "every other cell holds a filler of the kind");
            else FUZZ_CHECK(cell == std::string(width, EmptyCell), "after a warning every other cell is empty");
        }
    }
    return 0;
}
