// The program's entry: one main window, shown centred, until it closes.
#include <QApplication>
#include <QScreen>
#include <future>
#include <system_error>

#include <fontconfig/fontconfig.h>

#include "DeveloperFlags.h"
#include "Fmain.h"
#include "Fonts.h"

int main(int argc, char** argv) {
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
    QApplication::setApplicationName(QStringLiteral("nazorio"));
    QApplication::setApplicationDisplayName(QStringLiteral("ナゾリオ"));
    nazorio::InstallFontSubstitutions();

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
