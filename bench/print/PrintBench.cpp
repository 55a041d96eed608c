// The window's preview and print commands, timed end to end on the offscreen platform:
// a preview click (generation and the painted preview box), a repaint alone, and both
// sheets of a print written as PDF files.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QPrinter>
#include <QTemporaryDir>
#include <memory>

#include "generation/RandomSource.h"
#include "output/Fonts.h"
#include "output/print/PrintJob.h"
#include "tests/support/EventCounter.h"
#include "ui/FmainPrintState.h"

namespace nazorio {
namespace {

// Seven school-kanji words, as a teacher might type them.
const QString KanjiWords = QStringLiteral("学校\n先生\n花火\n山川\n水田\n天気\n森林\n");

std::unique_ptr<TForm1> KanjiWindow(int size) {
    auto form = std::make_unique<TForm1>(std::make_unique<SeededRandom>(2024));
    form->show();
    form->rgKindOfCharacter->SetItemIndex(KyoikuKanji);
    form->edtYokoMasu->setText(QString::number(size));
    form->edtTateMasu->setText(QString::number(size));
    form->memWordList->setPlainText(KanjiWords);
    return form;
}

using testing::EventCounter;

// Runs the event loop until the preview box has been painted once more.
bool WaitForPaint(const EventCounter& paints, int before) {
    for (int i = 0; i < 1000 && paints.Count() == before; ++i) QApplication::processEvents();
    return paints.Count() > before;
}

void BM_PreviewClickKanji(benchmark::State& state) {
    const auto form = KanjiWindow(static_cast<int>(state.range(0)));
    const EventCounter paints(form->PaintBox1, QEvent::Paint);
    for (auto _ : state) {
        const int before = paints.Count();
        form->btnPreview->click();  // hide, generate, show, paint the box
        if (!WaitForPaint(paints, before)) state.SkipWithError("the preview box was not painted");
    }
}
BENCHMARK(BM_PreviewClickKanji)->Arg(15)->Arg(50)->Unit(benchmark::kMillisecond);

void BM_PreviewRepaintKanji(benchmark::State& state) {
    const auto form = KanjiWindow(static_cast<int>(state.range(0)));
    const EventCounter paints(form->PaintBox1, QEvent::Paint);
    form->btnPreview->click();
    if (!WaitForPaint(paints, 0)) state.SkipWithError("the preview box was not painted");
    const int before = paints.Count();
    std::int64_t repaints = 0;
    for (auto _ : state) {
        form->PaintBox1->repaint();
        ++repaints;
    }
    if (paints.Count() - before != repaints) state.SkipWithError("a repaint did not paint");
}
BENCHMARK(BM_PreviewRepaintKanji)->Arg(15)->Arg(50)->Unit(benchmark::kMillisecond);

void BM_PrintBothSheetsToPdfKanji50(benchmark::State& state) {
    const auto form = KanjiWindow(50);
    form->btnPreview->click();
    QTemporaryDir dir;
    QPrinter& printer = form->Printing().Printer;
    printer.setOutputFileName(dir.filePath(QStringLiteral("sheet.pdf")));
    for (auto _ : state) {
        const PrintOutcome outcome = PrintJob(printer).Print(
            7, [&](Canvas& canvas, int w, int h, int flag) { form->MakePrint(canvas, w, h, flag); });
        benchmark::DoNotOptimize(outcome.pdfFiles);
    }
    state.counters["bytes_answer"] = static_cast<double>(QFileInfo(dir.filePath(QStringLiteral("sheet_解答.pdf"))).size());
}
BENCHMARK(BM_PrintBothSheetsToPdfKanji50)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace nazorio

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("CUPS_SERVER", "/nonexistent/cups.sock");  // never reach a print queue
    QApplication app(argc, argv);
    nazorio::InstallFontSubstitutions();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
