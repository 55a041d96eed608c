// The renderer on the recording canvas with fuzzed puzzles, settings, page and box
// sizes (0, negative and huge included): no crash, no read past any table, no
// arithmetic overflow (the sanitizers watch), the page holds what it should, and it
// fails only by its documented rule for grid sides outside 1..50.
#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <climits>
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <utility>

#include "fuzz/FuzzCheck.h"
#include "output/Renderer.h"
#include "tests/support/RecordingCanvas.h"

namespace {

using namespace nazorio;
using nazorio::testing::RecordingCanvas;

// Either a size the program really meets or any 32-bit value.
int Size(FuzzedDataProvider& input) {
    // INT_MAX / 2 can be doubled but not tripled in an int, and INT_MIN cannot be negated, so
    // scalings at the edge are tried often, not by rare luck.
    static constexpr int kSizes[] = {0, -1, 1, 2, 320, 441, 4960, 7016, 100000, INT_MAX, INT_MIN, INT_MAX / 2};
    return input.ConsumeBool() ? input.PickValueInArray(kSizes) : input.ConsumeIntegral<int>();
}

std::string Bytes(FuzzedDataProvider& input, std::size_t max) { return input.ConsumeRandomLengthString(max); }

// Takes either end of int as the mark of a clamped coordinate. A true position there would look
// the same, so the test suits only pages of moderate size.
bool Saturated(int v) { return v == INT_MAX || v == INT_MIN; }

}  // namespace

// The order of the draws gives a corpus file its meaning: adding, moving or removing one makes
// stored inputs describe other pages.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider input(data, size);
    const int width = Size(input), height = Size(input);
    const bool previewBox = input.ConsumeBool();
    const int boxWidth = previewBox ? PreviewBoxWidth : Size(input);
    const int boxHeight = previewBox ? PreviewBoxHeight : Size(input);
    const int answersFlag = input.ConsumeIntegralInRange(-1, 2);

    WorksheetSettings settings;
    // About half of the draws stay in 1..50, since an arbitrary 32-bit side is nearly always
    // refused and would leave the drawing almost untried.
    settings.YokoMasu = input.ConsumeBool() ? input.ConsumeIntegralInRange(1, 50) : input.ConsumeIntegral<int>();
    settings.TateMasu = input.ConsumeBool() ? input.ConsumeIntegralInRange(1, 50) : input.ConsumeIntegral<int>();
    settings.KindOfCharacter = static_cast<KindOfCharacter>(input.ConsumeIntegralInRange(-1, 5));
    settings.MojiVisible = input.ConsumeIntegralInRange(-1, 2);
    settings.Qsentence1 = Bytes(input, 200);
    settings.Qsentence2 = Bytes(input, 200);

    PageLook look;
    look.PrintNo = input.ConsumeIntegral<std::int32_t>();
    look.GridFontName = Bytes(input, 40);
    // Braces evaluate their draws from left to right, so an input yields the same colour with
    // every compiler; parenthesised arguments would not promise that.
    look.GridFontColor = Rgb{input.ConsumeIntegral<std::uint8_t>(), input.ConsumeIntegral<std::uint8_t>(),
                              input.ConsumeIntegral<std::uint8_t>()};
    Puzzle::Parts parts;
    parts.words.resize(input.ConsumeIntegralInRange<std::size_t>(0, 150));
    for (auto& word : parts.words) word = Bytes(input, 30);
    parts.shuffledWords = parts.words;
    // The rows are not fitted to the settings: there may be none, more than 50, or rows of unequal
    // length.
    parts.rows.resize(input.ConsumeIntegralInRange<std::size_t>(0, 60));
    for (auto& row : parts.rows) row = Bytes(input, 120);
    // At most one placement per word; the record's bytes go up to 255, well past a side of 50.
    parts.placements.resize(input.ConsumeIntegralInRange<std::size_t>(0, parts.words.size()));
    for (auto& a : parts.placements) {
        a = AnswerRecord{input.ConsumeIntegral<std::uint8_t>(), input.ConsumeIntegral<std::uint8_t>(),
                         input.ConsumeIntegral<std::uint8_t>(), input.ConsumeIntegral<std::uint8_t>()};
    }
    const Puzzle puzzle(std::move(parts));

    const int C = settings.YokoMasu, R = settings.TateMasu;
    const bool sizeAllowed = C >= 1 && C <= 50 && R >= 1 && R <= 50;
    RecordingCanvas canvas;
    try {
        // Only std::invalid_argument counts as a refusal; another exception leaves the function
        // and ends the run as a failure.
        MakePrint(canvas, width, height, answersFlag, puzzle, look, settings, boxWidth, boxHeight);
    } catch (const std::invalid_argument&) {
        FUZZ_CHECK(!sizeAllowed, "only a grid side outside 1..50 is refused");
        FUZZ_CHECK(canvas.Calls().empty(), "a refused page draws nothing");
        return 0;
    }
    FUZZ_CHECK(sizeAllowed, "a grid side outside 1..50 is refused");

    std::size_t gridTexts = 0;
    const bool singleByte = IsSingleByteKind(settings.KindOfCharacter);
    // In a double-byte kind an odd last byte is not counted: 5 bytes give 2 texts, against 5 in a
    // single-byte kind.
    for (const auto& row : puzzle.Rows()) gridTexts += singleByte ? row.size() : row.size() / 2;
    const std::size_t listed = settings.MojiVisible == 0 ? puzzle.Words().size() : 0;
    // With 3 listed words and two double-byte rows of 8 bytes each, the page holds 5 + 3 + 8 = 16
    // texts.
    FUZZ_CHECK(canvas.Texts().size() == 5 + listed + gridTexts, "five headings, the listed words and every grid character");
    const std::size_t outlines = answersFlag == 1 ? puzzle.Placements().size() : 0;
    FUZZ_CHECK(canvas.Polygons().size() == outlines, "one outline per placement");
    FUZZ_CHECK(canvas.Rectangles().size() == 2, "the page and the word frame");

    // On any page a printer or the preview has, nothing reaches the edge of int:
    // coordinates are computed, not saturated.
    const bool ordinaryPage = width >= 1 && width <= 100000 && height >= 1 && height <= 100000 && previewBox;
    // The box must be the preview's as well, because a fuzzed box can itself measure INT_MAX.
    if (ordinaryPage) {
        for (const auto& t : canvas.Texts()) FUZZ_CHECK(!Saturated(t.x) && !Saturated(t.y), "text positions are exact");
        for (const auto& p : canvas.Polygons())
            for (const auto& v : p.vertices) FUZZ_CHECK(!Saturated(v.x) && !Saturated(v.y), "outline vertices are exact");
    }
    return 0;
}
