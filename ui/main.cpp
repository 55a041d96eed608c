// The program's entry: one main window, shown centred, until it closes.
#include <QApplication>
#include <QScreen>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <future>
#include <system_error>

#include <fontconfig/fontconfig.h>

#include "Application.h"
#include "DeveloperFlags.h"
#include "Fmain.h"

namespace {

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
    // while the display connection and the application are set up (neither looks a
    // face up).
    std::future<void> fontconfigSetup;
    try {
        fontconfigSetup = std::async(std::launch::async, [] { FcInit(); });
    } catch (const std::system_error&) {
        // No thread to spare: fontconfig sets itself up on first use.
    }
    QApplication app(argc, argv);
    nazorio::SetUpApplication();
    if (fontconfigSetup.valid()) fontconfigSetup.wait();

    nazorio::TForm1 form;  // runs FormCreate once its controls exist
    nazorio::InstallDeveloperFlags(form, QCoreApplication::arguments());

    if (const QScreen* screen = form.screen()) {
        const QRect desktop = screen->availableGeometry();
        form.move(desktop.center() - QPoint(form.width() / 2, form.height() / 2));
    }
    form.show();
    form.activateWindow();
    return QApplication::exec();
}
