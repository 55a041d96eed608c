// The program's entry: one main window, shown centred, until it closes.
#include <QApplication>
#include <QEvent>
#include <QScreen>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <future>
#include <optional>
#include <system_error>

#include <fontconfig/fontconfig.h>

#include "Application.h"
#include "Fmain.h"

namespace {

// Developer aids: quit once the window has painted its first frame (to time
// start-up), optionally saving what the screen then shows.
class QuitAfterFirstPaint : public QObject {
public:
    // endAtOnce: once the frame is on the display, end the process without tearing
    // the window and the libraries down, so a timed run ends where start-up does.
    QuitAfterFirstPaint(QWidget* window, QString screenshotFile, bool endAtOnce)
        : window_(window), screenshotFile_(std::move(screenshotFile)), endAtOnce_(endAtOnce) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && !done_) {
            done_ = true;
            // Queued, so the frame is painted and handed to the display before anything else happens.
            QTimer::singleShot(0, qApp, [this] { Finish(); });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    void Finish() {
        if (!screenshotFile_.isEmpty()) {
            QScreen* screen = window_->screen();
            const QRect area = window_->frameGeometry();
            if (!screen || !screen->grabWindow(0, area.x(), area.y(), area.width(), area.height()).save(screenshotFile_))
                std::fprintf(stderr, "screenshot failed\n");
        }
        if (endAtOnce_) {
            // A round trip to the display: the frame's drawing requests have been carried out
            // when it returns, so the frame is really shown.
            QGuiApplication::sync();
            std::fflush(nullptr);
            std::_Exit(EXIT_SUCCESS);
        }
        QCoreApplication::quit();
    }

    QWidget* window_;
    QString screenshotFile_;
    bool endAtOnce_;
    bool done_ = false;
};

// The value after `flag`, or nothing; a flag given without a value yields "".
std::optional<QString> FlagValue(const QStringList& args, const QString& flag, bool takesValue) {
    const auto at = args.indexOf(flag);
    if (at < 0) return std::nullopt;
    if (!takesValue || at + 1 >= args.size()) return QString();
    return args[at + 1];
}

// Also the source of the manual page's options: keep one option a line, "  --name ARG  text".
constexpr const char* kUsage =
    "usage: nazorio [options]\n"
    "Opens the window of ナゾリオ, in which word-search worksheets are made, previewed and printed.\n"
    "  --help                      this text\n"
    "  --quit-after-first-paint    quit once the window has painted its first frame (to time start-up)\n"
    "  --screenshot FILE           save the window's part of the screen as FILE (PNG) after its first frame, then quit\n"
    "Qt's own options (-platform NAME, -display DISPLAY, ...) are understood as well.\n";

}  // namespace

int main(int argc, char** argv) {
    // Before the application exists, so that help needs no display.
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--help") == 0) {
            std::fputs(kUsage, stdout);
            return EXIT_SUCCESS;
        }
    }
    // Fontconfig reads its configuration and caches the first time a face is looked up,
    // which the window's first label would otherwise wait for: do it on the other core
    // while the display connection is set up.
    std::future<void> fontconfigSetup;
    try {
        fontconfigSetup = std::async(std::launch::async, [] { FcInit(); });
    } catch (const std::system_error&) {
        // No thread to spare: fontconfig sets itself up on first use.
    }
    QApplication app(argc, argv);
    if (fontconfigSetup.valid()) fontconfigSetup.wait();
    nazorio::SetUpApplication();

    nazorio::TForm1 form;  // runs FormCreate once its controls exist
    const QStringList args = QCoreApplication::arguments();
    const auto screenshot = FlagValue(args, QStringLiteral("--screenshot"), true);
    const bool timing = FlagValue(args, QStringLiteral("--quit-after-first-paint"), false).has_value();
    QuitAfterFirstPaint quitter(&form, screenshot.value_or(QString()), timing && !screenshot);
    if (screenshot || timing) form.installEventFilter(&quitter);

    if (const QScreen* screen = form.screen()) {
        const QRect desktop = screen->availableGeometry();
        form.move(desktop.center() - QPoint(form.width() / 2, form.height() / 2));
    }
    form.show();
    form.activateWindow();
    return QApplication::exec();
}
