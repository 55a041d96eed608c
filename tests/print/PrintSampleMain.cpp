// print_sample: the program's own print command for tests and for looking at output.
// Drives the real main window: fills the word memo, clicks プレビュー, sets the
// problem number, clicks 印刷. Message boxes are confirmed and echoed to stderr;
// an error box makes the exit status 1.
//
//   print_sample [--kind 0..4] [--number N] [--size COLUMNS] [--pdf FILE] [--seed S]
//                [--screenshot PNG]        (the window as it shows after the preview)
//                [--font-screenshot PNG]   (the grid-font dialog as it opens; then cancelled)
//
// Without --pdf the sheets go to the default print queue (or, without one, to the
// documents folder); with --pdf FILE they go beside FILE as two PDF files.
#include <QApplication>
#include <QElapsedTimer>
#include <QPixmap>
#include <QScreen>
#include <QPrinter>
#include <cstdio>
#include <memory>

#include "FmainPrintState.h"
#include "Fonts.h"
#include "ModalAnswerer.h"
#include "RandomSource.h"

namespace {

QString Words(int kind) {
    switch (kind) {
    case 0: return QStringLiteral("APPLE\nORANGE\nGRAPE\nLEMON\nPEACH\nMELON\nCHERRY\nBANANA\n");
    case 1: return QStringLiteral("apple\norange\ngrape\nlemon\npeach\nmelon\n");
    case 2: return QStringLiteral("さくら\nひまわり\nあさがお\nたんぽぽ\nすみれ\nつばき\nもみじ\nいちょう\n");
    case 3: return QStringLiteral("サクラ\nヒマワリ\nアサガオ\nタンポポ\nスミレ\n");
    default: return QStringLiteral("学校\n先生\n花火\n山川\n水田\n天気\n森林\n");
    }
}

QString Option(const QStringList& args, const QString& name, const QString& fallback) {
    const auto at = args.indexOf(name);
    return at >= 0 && at + 1 < args.size() ? args[at + 1] : fallback;
}

// What the screen shows of the window once the window system has caught up.
QPixmap ScreenShot(QWidget& window) {
    QElapsedTimer waited;
    waited.start();
    while (waited.elapsed() < 300) QApplication::processEvents(QEventLoop::AllEvents, 50);
    QScreen* screen = window.screen();
    const QRect area = window.frameGeometry();
    return screen ? screen->grabWindow(0, area.x(), area.y(), area.width(), area.height()) : QPixmap();
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    nazorio::InstallFontSubstitutions();
    const QStringList args = QCoreApplication::arguments();
    const int kind = Option(args, QStringLiteral("--kind"), QStringLiteral("4")).toInt();
    const QString size = Option(args, QStringLiteral("--size"), QStringLiteral("15"));
    const QString pdf = Option(args, QStringLiteral("--pdf"), {});
    const auto seed = Option(args, QStringLiteral("--seed"), QStringLiteral("7")).toULongLong();

    nazorio::TForm1 form(std::make_unique<nazorio::SeededRandom>(seed));
    form.show();
    nazorio::test::ModalAnswerer answerer(&form);

    form.rgKindOfCharacter->SetItemIndex(kind);
    form.edtYokoMasu->setText(size);
    form.edtTateMasu->setText(size);
    form.memWordList->setPlainText(Words(kind));
    if (!pdf.isEmpty()) form.Printing().Printer.setOutputFileName(pdf);

    form.btnPreview->click();
    const QString screenshot = Option(args, QStringLiteral("--screenshot"), {});
    if (!screenshot.isEmpty() && !ScreenShot(form).save(screenshot)) {
        std::fprintf(stderr, "print_sample: cannot write %s\n", screenshot.toUtf8().constData());
        return 1;
    }
    const QString fontShot = Option(args, QStringLiteral("--font-screenshot"), {});
    if (!fontShot.isEmpty()) {
        answerer.answerDialog = [&](QWidget& dialog) {
            if (!dialog.grab().save(fontShot)) std::fprintf(stderr, "print_sample: cannot write %s\n", fontShot.toUtf8().constData());
            if (auto* d = qobject_cast<QDialog*>(&dialog)) d->reject();
        };
        form.btnFont->click();
    }
    form.PrnNum->setText(Option(args, QStringLiteral("--number"), QStringLiteral("7")));
    form.btnPrint->click();

    int status = 0;
    for (const auto& box : answerer.boxes) {
        std::fprintf(stderr, "print_sample: box: %s\n", box.text.toUtf8().constData());
        if (box.icon == QMessageBox::Critical || box.icon == QMessageBox::Warning) status = 1;
    }
    std::fprintf(stderr, "print_sample: problem number now %s\n", form.PrnNum->text().toUtf8().constData());
    return status;
}
