// The program's entry: one main window, shown centred, until it closes.
#include <QApplication>
#include <QScreen>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <future>
#include <system_error>

#include <fontconfig/fontconfig.h>

#include "BuildInfo.h"
#include "ui/Application.h"
#include "ui/DeveloperFlags.h"
#include "ui/Fmain.h"

namespace {

// Also the source of the manual page's options: keep one option a line, "  --name ARG  text".
constexpr const char* kUsage =
    "usage: nazorio [options]\n"
    "Opens the window of ナゾリオ, in which word-search worksheets are made, previewed and printed.\n"
    "  --help                      this text\n"
    "  --version                   the program's name and version\n"
    "  --quit-after-first-paint    quit once the window has painted its first frame (to time start-up)\n"
    "  --screenshot FILE           save the window's part of the screen as FILE (PNG) after its first frame, then quit\n"
    "Qt's own options (-platform NAME, -display DISPLAY, ...) are understood as well.\n";

// Qt ends with advice to reinstall when it finds no display; say what helps instead.
constexpr const char* kNoDesktop =
    "nazorio: the window needs a desktop session (neither DISPLAY nor WAYLAND_DISPLAY is set).\n"
    "nazorio-cli makes the question and answer sheets without one; see nazorio-cli --help.\n";

bool Given(const char* variable) {
    const char* value = std::getenv(variable);
    return value != nullptr && *value != '\0';
}

// A display or a platform named by the environment or by Qt's own options.
bool DisplayOrPlatformGiven(int argc, char** argv) {
    if (Given("DISPLAY") || Given("WAYLAND_DISPLAY") || Given("QT_QPA_PLATFORM")) return true;
    for (int i = 1; i < argc; ++i) {
        for (const char* option : {"-platform", "--platform", "-display", "--display"}) {
            if (std::strcmp(argv[i], option) == 0) return true;
        }
    }
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    // Before the application exists, so that help needs no display.
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--help") == 0) {
            std::fputs(kUsage, stdout);
            return EXIT_SUCCESS;
        }
        if (std::strcmp(argv[i], "--version") == 0) {
            std::printf("%s\n", nazorio::kProgramAndVersion);
            return EXIT_SUCCESS;
        }
    }
    if (!DisplayOrPlatformGiven(argc, argv)) {
        std::fputs(kNoDesktop, stderr);
        return 2;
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
    nazorio::SetUpNamesAndTexts();
    if (fontconfigSetup.valid()) fontconfigSetup.wait();

    nazorio::TForm1 form;  // runs FormCreate once its controls exist
    // The flags' filter, installed last, sees the first paint first: a timed start ends
    // before the icon is decoded, as start-up ends with the first frame.
    nazorio::SetProgramIconAfterFirstPaint(form);
    nazorio::InstallDeveloperFlags(form, QCoreApplication::arguments());

    if (const QScreen* screen = form.screen()) {
        const QRect desktop = screen->availableGeometry();
        form.move(desktop.center() - QPoint(form.width() / 2, form.height() / 2));
    }
    form.show();
    form.activateWindow();
    return QApplication::exec();
}
