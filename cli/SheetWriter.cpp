/*
 * Writes the question and answer files for finished worksheets, starting a Qt GUI application
 * first if the process has none. The question file comes first, and the first error ends the work,
 * so a failing answer file leaves the question file written.
 */
#include "cli/SheetWriter.h"

#include <QGuiApplication>
#include <memory>

#include "output/Fonts.h"
#include "output/SheetFiles.h"

namespace nazorio::cli {

std::optional<std::string> WriteRequestedSheets(const SheetRequest& request, const std::vector<Worksheet>& sheets,
                                                const WorksheetSettings& settings) {
    if (!request.Wanted() || sheets.empty()) return std::nullopt;

    // Fonts need a GUI application; the command may run where there is no display.
    int argc = 1;
    // Must outlive `app`, which keeps references to argc and argv; hence the declaration order.
    char name[] = "nazorio-cli";
    char* argv[] = {name, nullptr};
    std::unique_ptr<QGuiApplication> app;
    if (QCoreApplication::instance() == nullptr) {
        // Set before the constructor, which is where Qt chooses its platform.
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY") &&
            qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        app = std::make_unique<QGuiApplication>(argc, argv);
    } else if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()) == nullptr) {
        return std::string("sheets need a GUI application, and a console one is running");
    }
    InstallFontSubstitutions();

    // Pointers into `sheets`, in page order; the worksheets are not copied.
    std::vector<const Worksheet*> pages;
    for (const Worksheet& sheet : sheets) pages.push_back(&sheet);
    const std::pair<const std::string*, int> files[] = {{&request.questionFile, 0}, {&request.answerFile, 1}};
    for (const auto& [path, flag] : files) {
        if (path->empty()) continue;
        std::optional<std::string> error;
        if (sheets.size() == 1) {
            // A single sheet goes here even for a PDF; the scale has no part in the PDF of several
            // sheets below.
            error = WriteSheetFile(*path, sheets.front(), settings, SheetFileOptions{flag, request.scale, request.paper});
        } else if (QString::fromStdString(*path).endsWith(".pdf", Qt::CaseInsensitive)) {
            error = WriteSheetPdf(*path, pages, settings, flag, request.paper);
        } else {
            error = "cannot write " + std::to_string(sheets.size()) + " sheets to '" + *path + "': only a PDF holds several pages";
        }
        if (error) return error;
    }
    return std::nullopt;
}

}  // namespace nazorio::cli
