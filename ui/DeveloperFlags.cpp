#include "ui/DeveloperFlags.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <optional>

namespace nazorio {
namespace {

class QuitAfterFirstPaint : public QObject {
public:
    // endAtOnce: once the frame is on the display, end the process without tearing
    // the window and the libraries down, so a timed run ends where start-up does.
    QuitAfterFirstPaint(QWidget& window, QString screenshotFile, bool endAtOnce)
        : QObject(&window), window_(window), screenshotFile_(std::move(screenshotFile)), endAtOnce_(endAtOnce) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && !done_) {
            done_ = true;
            // Queued, so the frame is painted and handed to the display before anything else happens.
            QTimer::singleShot(0, this, [this] { Finish(); });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    void Finish() {
        bool saved = true;
        if (!screenshotFile_.isEmpty()) {
            QScreen* screen = window_.screen();
            const QRect area = window_.frameGeometry();
            saved = screen && screen->grabWindow(0, area.x(), area.y(), area.width(), area.height()).save(screenshotFile_);
            if (!saved) std::fprintf(stderr, "screenshot failed\n");
        }
        if (endAtOnce_) {
            // A round trip to the display: the frame's drawing requests have been carried out
            // when it returns, so the frame is really shown.
            QGuiApplication::sync();
            std::fflush(nullptr);
            std::_Exit(EXIT_SUCCESS);
        }
        // A screenshot that was not saved fails the run, so a script sees it.
        QCoreApplication::exit(saved ? EXIT_SUCCESS : EXIT_FAILURE);
    }

    QWidget& window_;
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

}  // namespace

void InstallDeveloperFlags(QWidget& window, const QStringList& args) {
    const auto screenshot = FlagValue(args, QStringLiteral("--screenshot"), true);
    const bool timing = FlagValue(args, QStringLiteral("--quit-after-first-paint"), false).has_value();
    if (!screenshot && !timing) return;
    // Owned by the window through its parent.
    auto* quitter = new QuitAfterFirstPaint(window, screenshot.value_or(QString()), timing && !screenshot);
    window.installEventFilter(quitter);
}

}  // namespace nazorio
