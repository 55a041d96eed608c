/*
 * Applies a sheet request to the settings and worksheet, and writes the question and answer files.
 * ApplySheetRequest has to run first, since WriteRequestedSheets takes the settings as they are
 * and draws what the pages point to. Both return nothing on success and an error text otherwise.
 */
#include "CliSheets.h"

#include <QGuiApplication>
#include <memory>

#include "Cp932.h"
#include "Fonts.h"
#include "SheetFiles.h"

namespace nazorio::cli {
namespace {

// The result is the error, so nullopt means success; `out` is left as it was when a character
// cannot be encoded.
std::optional<std::string> ToSentence(const std::string& option, const std::string& utf8, SjisText& out) {
    text::EncodeFailure failure;
    const std::optional<std::string> bytes = text::Utf8ToCp932(utf8, &failure);
    if (!bytes) {
        return "--" + option + " holds " + text::CharToUtf8(failure.character) +
               ", which code page 932 does not have";
    }
    out = *bytes;
    return std::nullopt;
}

}  // namespace

std::optional<std::string> ApplySheetRequest(const SheetRequest& request, WorksheetSettings& settings,
                                             Worksheet& sheet) {
    // An absent sentence keeps what the settings already hold. If the second one fails, the first
    // has already been replaced.
    if (request.sentence1) {
        if (auto error = ToSentence("sentence1", *request.sentence1, settings.Qsentence1)) return error;
    }
    if (request.sentence2) {
        if (auto error = ToSentence("sentence2", *request.sentence2, settings.Qsentence2)) return error;
    }
    // The value runs against the name: noList gives 1, a shown list 0.
    settings.MojiVisible = request.noList ? 1 : 0;
    sheet.PrintNo = request.number;
    if (request.font) sheet.GridFontName = *request.font;
    return std::nullopt;
}

std::optional<std::string> WriteRequestedSheets(const SheetRequest& request, const std::vector<SheetPage>& pages,
                                                const WorksheetSettings& settings) {
    if (!request.Wanted() || pages.empty()) return std::nullopt;

    // Fonts need a GUI application; the command may run where there is no display.
    int argc = 1;
    // QGuiApplication keeps references to argc and argv, so these locals are declared before `app`
    // and outlive it.
    char name[] = "nazorio-cli";
    char* argv[] = {name, nullptr};
    std::unique_ptr<QGuiApplication> app;
    if (QCoreApplication::instance() == nullptr) {
        // Qt picks its platform while the application is constructed, so the variable must be set
        // before that. A value in one of the three leaves the choice to Qt.
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY") &&
            qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        app = std::make_unique<QGuiApplication>(argc, argv);
    } else if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()) == nullptr) {
        return std::string("sheets need a GUI application, and a console one is running");
    }
    InstallFontSubstitutions();

    const std::pair<const std::string*, int> files[] = {{&request.questionFile, 0}, {&request.answerFile, 1}};
    for (const auto& [path, flag] : files) {
        if (path->empty()) continue;
        std::optional<std::string> error;
        // One page may go to either format, and this is the branch that uses the scale; several
        // pages need a name ending in .pdf, in upper or lower case.
        if (pages.size() == 1) {
            const SheetPage& page = pages.front();
            error = WriteSheetFile(*path, *page.sheet, settings, SheetFileOptions{flag, request.scale, page.outlinedWords});
        } else if (QString::fromStdString(*path).endsWith(".pdf", Qt::CaseInsensitive)) {
            error = WriteSheetPdf(*path, pages, settings, flag);
        } else {
            error = "Cannot write " + std::to_string(pages.size()) + " sheets to " + *path + ": only a PDF holds several pages.";
        }
        if (error) return error;
    }
    return std::nullopt;
}

}  // namespace nazorio::cli
