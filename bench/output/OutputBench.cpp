// Drawing a sheet onto the recording canvas, a preview image and PDF pages.
#include <benchmark/benchmark.h>

#include <QBuffer>
#include <QGuiApplication>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

#include "generation/Fillers.h"
#include "generation/RandomSource.h"
#include "output/Fonts.h"
#include "output/QtPainterCanvas.h"
#include "output/Renderer.h"
#include "tests/support/RecordingCanvas.h"

namespace nazorio {
namespace {

using testing::RecordingCanvas;

// What MakePrint needs besides a canvas. MakePuzzle fills the optional puzzle in the sheet, so the
// benchmarks dereference it without a check.
struct Fixture {
    Worksheet sheet;
    WorksheetSettings settings;
};

// A filled grid of random filler characters with `words` outlines in all three
// directions; the layout work does not depend on what the words say.
Fixture MakePuzzle(KindOfCharacter kind, int size, int words) {
    Fixture p;
    Puzzle::Parts parts;
    p.settings.KindOfCharacter = kind;
    p.settings.YokoMasu = size;
    p.settings.TateMasu = size;
    // Bytes per character. Rows are byte strings, so each column below is multiplied by this
    // before it is used as an offset.
    const int cb = CellBytes(kind);
    const std::string_view set = FillerSet(kind);
    // A fixed seed gives the same grid and outlines in every run, which keeps timings comparable.
    SeededRandom random(7);
    for (int r = 0; r < size; ++r) {
        SjisText row;
        for (int c = 0; c < size; ++c) row += set.substr(static_cast<std::size_t>(random.RandomBelow(FillerCount(kind)) * cb), static_cast<std::size_t>(cb));
        parts.rows.push_back(row);
    }
    for (int i = 0; i < words; ++i) {
        // Lengths cycle through 2..5 and directions through three values, so 12 words in a row
        // show every pairing of the two once.
        const int length = 2 + i % 4;
        // Leaves room for the whole word in both axes, whatever its direction: with size 15 and
        // length 5 the start is at most 10 and the end at most 14. The size must be at least the
        // longest length, or the bound would not be positive.
        const int col = random.RandomBelow(size - length + 1);
        const int row = random.RandomBelow(size - length + 1);
        const int dir = i % 3;  // down, diagonal, across
        const int endCol = dir == 0 ? col : col + length - 1;
        const int endRow = dir == 2 ? row : row + length - 1;
        // Columns are stored as byte positions counted from 1, rows as cell indexes counted from
        // 0. Column 49 of a two-byte grid becomes 49 * 2 + 1 = 99, which fits the 8-bit field.
        parts.placements.push_back(AnswerRecord{static_cast<std::uint8_t>(col * cb + 1), static_cast<std::uint8_t>(row),
                         static_cast<std::uint8_t>(endCol * cb + 1), static_cast<std::uint8_t>(endRow)});
        // The text is read across from the start cell even when the outline runs down or
        // diagonally. Only its length has to match the outline, and the start range above keeps
        // the read inside the row.
        parts.words.push_back(parts.rows[static_cast<std::size_t>(row)].substr(static_cast<std::size_t>(col * cb),
                                                                             static_cast<std::size_t>(length * cb)));
    }
    // Has to come before the move below, which empties parts.
    parts.shuffledWords = parts.words;
    p.sheet.Puzzle.emplace(std::move(parts));
    return p;
}

// The size is A4 at 600 dpi: 210 mm / 25.4 * 600 is about 4960, and 297 mm gives about 7016. The
// flag 1 asks for the answer sheet, 0 for the question sheet.
void BM_Kanji50AnswerOnRecordingCanvas(benchmark::State& state) {
    const Fixture p = MakePuzzle(KyoikuKanji, 50, 20);
    for (auto _ : state) {
        // A new canvas for each pass, so that recorded calls do not pile up from one iteration to
        // the next.
        RecordingCanvas canvas;
        MakePrint(canvas, 4960, 7016, 1, *p.sheet.Puzzle, p.sheet, p.settings);
        benchmark::DoNotOptimize(canvas.Calls().data());
    }
}
BENCHMARK(BM_Kanji50AnswerOnRecordingCanvas)->Unit(benchmark::kMillisecond);

void PreviewOnImage(benchmark::State& state, KindOfCharacter kind, int size) {
    const Fixture p = MakePuzzle(kind, size, 12);
    // One image serves all iterations, which keeps its allocation out of the timing.
    QImage image(PreviewBoxWidth, PreviewBoxHeight, QImage::Format_RGB32);
    for (auto _ : state) {
        // Painter and canvas live for one iteration. The canvas is destroyed first, since it is
        // declared after the painter it draws with.
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        QtPainterCanvas canvas(painter);
        MakePrint(canvas, PreviewBoxWidth, PreviewBoxHeight, 1, *p.sheet.Puzzle, p.sheet, p.settings);
    }
}

void BM_Hiragana15PreviewOnImage(benchmark::State& state) { PreviewOnImage(state, Hiragana, 15); }
BENCHMARK(BM_Hiragana15PreviewOnImage)->Unit(benchmark::kMillisecond);

void BM_Kanji50PreviewOnImage(benchmark::State& state) { PreviewOnImage(state, KyoikuKanji, 50); }
BENCHMARK(BM_Kanji50PreviewOnImage)->Unit(benchmark::kMillisecond);

// The question and the answer sheet as two A4 pages at 600 dpi, written to memory.
void BM_Kanji50TwoPagePdf(benchmark::State& state) {
    const Fixture p = MakePuzzle(KyoikuKanji, 50, 20);
    for (auto _ : state) {
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter writer(&buffer);
        // Resolution and page layout have to be set before the painter begins on the writer. With
        // zero margins, width() and height() then cover the whole page in 600 dpi units.
        writer.setResolution(600);
        writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
        QPainter painter(&writer);
        painter.setRenderHint(QPainter::Antialiasing);
        QtPainterCanvas canvas(painter);
        MakePrint(canvas, writer.width(), writer.height(), 0, *p.sheet.Puzzle, p.sheet, p.settings);
        writer.newPage();
        MakePrint(canvas, writer.width(), writer.height(), 1, *p.sheet.Puzzle, p.sheet, p.settings);
        // Finishes the document. Without it the end of the PDF would not yet be in the buffer when
        // its size is read below.
        painter.end();
        // Overwritten in each iteration, so the counter shows the size of one document and not a
        // sum.
        state.counters["bytes"] = static_cast<double>(buffer.size());
    }
}
BENCHMARK(BM_Kanji50TwoPagePdf)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace nazorio

int main(int argc, char** argv) {
    // Qt reads the variable while the application object is constructed, so it must be set before
    // that. A platform chosen by the caller is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // Drawing text needs a live application object. The benchmarks were registered before main,
    // but they run only below, once this and the font substitutions are in place.
    QGuiApplication app(argc, argv);
    nazorio::InstallFontSubstitutions();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
