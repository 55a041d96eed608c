// print_sample: the program's own print command for tests and for looking at output.
// Drives the real main window: fills the word memo, clicks プレビュー, sets the
// problem number, clicks 印刷. Message boxes are confirmed and echoed to stderr;
// an error box makes the exit status 1.
//
//   print_sample [--kind 0..4] [--number N] [--size COLUMNS] [--pdf FILE] [--seed S]
//                [--screenshot PNG]        (the window as it shows after the preview)
//                [--font-screenshot PNG]   (the grid-font dialog as it opens; then cancelled)
//                [--phrase TEXT [--columns] [--fit]]  (an answer phrase, read 縦書き, on a fitted grid)
//                [--stop-scheduler-between-sheets]
//
// --stop-scheduler-between-sheets first prints once with the print scheduler killed by
// its pid between the two sheets (NAZORIO_TEST_CUPSD_PIDFILE names the file that holds
// it): the failure must be reported in one error box and the problem number must stay.
// Then it starts the scheduler again (cupsd -f -c NAZORIO_TEST_CUPSD_CONF -s
// NAZORIO_TEST_CUPSD_FILES, its pid written back to the pid file), drops the jobs of
// the broken print, and prints as usual.
//
// Without --pdf the sheets go to the default print queue (or, without one, to the
// documents folder); with --pdf FILE they go beside FILE as two PDF files.
#include <QApplication>
#include <QFile>
#include <QProcess>
#include <QThread>
#include <QElapsedTimer>
#include <QPixmap>
#include <QScreen>
#include <QPrinter>
#include <csignal>
#include <cstdio>
#include <memory>

#include "generation/RandomSource.h"
#include "output/Fonts.h"
#include "tests/support/ModalAnswerer.h"
#include "ui/FmainPrintState.h"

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

QString Env(const char* name) { return QString::fromLocal8Bit(qgetenv(name)); }

bool Fail(const char* what) {
    std::fprintf(stderr, "print_sample: %s\n", what);
    return false;
}

// A killed process stays a zombie until the script that started it reaps it.
bool Gone(pid_t pid) {
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly)) return true;
    const QByteArray line = stat.readAll();
    const auto close = line.lastIndexOf(')');
    return close >= 0 && line.mid(close + 2, 1) == "Z";
}

bool SchedulerRunning() {
    QProcess lpstat;
    lpstat.start(QStringLiteral("lpstat"), {QStringLiteral("-r")});
    return lpstat.waitForFinished(5000) && lpstat.readAllStandardOutput().trimmed() == "scheduler is running";
}

// Prints with the scheduler killed after the question sheet has gone to it.
bool PrintWithSchedulerStopped(nazorio::TForm1& form, const nazorio::testing::ModalAnswerer& answerer) {
    QFile pidFile(Env("NAZORIO_TEST_CUPSD_PIDFILE"));
    if (!pidFile.open(QIODevice::ReadOnly)) return Fail("no scheduler pid file");
    const auto pid = static_cast<pid_t>(pidFile.readAll().trimmed().toLongLong());
    if (pid <= 1) return Fail("no scheduler pid");
    bool killed = false;
    form.Printing().BeforeSheet = [&](int answersFlag) {
        if (answersFlag != 1) return;
        killed = ::kill(pid, SIGKILL) == 0;
        QElapsedTimer waited;
        waited.start();
        while (!Gone(pid) && waited.elapsed() < 10000) QThread::msleep(10);
    };
    const QString before = form.PrnNum->text();
    form.btnPrint->click();
    form.Printing().BeforeSheet = nullptr;
    if (!killed) return Fail("the scheduler was not killed between the sheets");
    for (const auto& box : answerer.Boxes()) std::fprintf(stderr, "print_sample: box while stopped: %s\n", box.text.toUtf8().constData());
    if (answerer.Boxes().size() != 1 || answerer.Boxes()[0].icon != QMessageBox::Critical) {
        return Fail("a stopped scheduler must give exactly one error box");
    }
    if (form.PrnNum->text() != before) return Fail("the problem number moved on although the answer sheet was lost");
    if (!form.isVisible() || !form.btnPrint->isEnabled()) return Fail("the window is not usable after the failure");
    return true;
}

// Starts the scheduler again on the same configuration and drops the jobs of the broken print.
bool RestartScheduler() {
    qint64 pid = 0;
    if (!QProcess::startDetached(QStringLiteral("cupsd"),
                                 {QStringLiteral("-f"), QStringLiteral("-c"), Env("NAZORIO_TEST_CUPSD_CONF"),
                                  QStringLiteral("-s"), Env("NAZORIO_TEST_CUPSD_FILES")},
                                 {}, &pid)) {
        return Fail("cannot start the scheduler again");
    }
    QFile pidFile(Env("NAZORIO_TEST_CUPSD_PIDFILE"));
    if (!pidFile.open(QIODevice::WriteOnly) || pidFile.write(QByteArray::number(pid)) <= 0) return Fail("cannot write the pid file");
    pidFile.close();
    QElapsedTimer waited;
    waited.start();
    while (!SchedulerRunning()) {
        if (waited.elapsed() > 10000) return Fail("the scheduler did not come back");
        QThread::msleep(50);
    }
    // The question sheet that reached the scheduler before it was killed is not what the
    // caller checks: cancel it, and purge it once it has stopped.
    QProcess::execute(QStringLiteral("cancel"), {QStringLiteral("-a"), QStringLiteral("-x")});
    for (waited.restart(); waited.elapsed() < 10000; QThread::msleep(50)) {
        QProcess lpstat;
        lpstat.start(QStringLiteral("lpstat"), {QStringLiteral("-o")});
        if (lpstat.waitForFinished(5000) && lpstat.readAllStandardOutput().trimmed().isEmpty()) break;
    }
    QProcess::execute(QStringLiteral("cancel"), {QStringLiteral("-a"), QStringLiteral("-x")});
    return true;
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
    nazorio::testing::ModalAnswerer answerer(nazorio::testing::ModalAnswerer::Unplanned::Confirm, &form);

    form.rgKindOfCharacter->SetItemIndex(kind);
    form.edtYokoMasu->setText(size);
    form.edtTateMasu->setText(size);
    form.memWordList->setPlainText(Words(kind));
    form.edtPhrase->setText(Option(args, QStringLiteral("--phrase"), {}));
    form.cmbPhraseOrder->setCurrentIndex(args.contains(QStringLiteral("--columns")) ? 1 : 0);
    form.cbPhraseFit->setChecked(args.contains(QStringLiteral("--fit")));
    if (!pdf.isEmpty()) form.Printing().Printer.setOutputFileName(pdf);

    form.btnPreview->click();
    const QString screenshot = Option(args, QStringLiteral("--screenshot"), {});
    if (!screenshot.isEmpty() && !ScreenShot(form).save(screenshot)) {
        std::fprintf(stderr, "print_sample: cannot write %s\n", screenshot.toUtf8().constData());
        return 1;
    }
    const QString fontShot = Option(args, QStringLiteral("--font-screenshot"), {});
    if (!fontShot.isEmpty()) {
        answerer.AnswerNextDialog([&](QDialog& dialog) {
            if (!dialog.grab().save(fontShot)) std::fprintf(stderr, "print_sample: cannot write %s\n", fontShot.toUtf8().constData());
            dialog.reject();
        });
        form.btnFont->click();
    }
    const QString number = Option(args, QStringLiteral("--number"), QStringLiteral("7"));
    if (args.contains(QStringLiteral("--stop-scheduler-between-sheets"))) {
        form.PrnNum->setText(number);
        if (!PrintWithSchedulerStopped(form, answerer) || !RestartScheduler()) return 1;
        answerer.ClearRecord();
    }
    form.PrnNum->setText(number);
    form.btnPrint->click();

    int status = 0;
    for (const auto& box : answerer.Boxes()) {
        std::fprintf(stderr, "print_sample: box: %s\n", box.text.toUtf8().constData());
        if (box.icon == QMessageBox::Critical || box.icon == QMessageBox::Warning) status = 1;
    }
    std::fprintf(stderr, "print_sample: problem number now %s\n", form.PrnNum->text().toUtf8().constData());
    return status;
}
