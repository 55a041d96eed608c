// The question and answer sheets that nazorio-cli writes beside its JSON.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "SheetFiles.h"
#include "Worksheet.h"

namespace nazorio::cli {

struct SheetRequest {
    std::string questionFile;  // .png or .pdf; empty: not written
    std::string answerFile;
    int scale = 2;              // PNG size is 320 x 441 times this, 1..20
    std::int32_t number = 1;    // the problem number on the sheet and in the PDF title
    std::optional<std::string> sentence1;  // UTF-8; the window's default when absent
    std::optional<std::string> sentence2;
    bool noList = false;
    std::optional<std::string> font;  // the grid's face, used as given

    bool Wanted() const { return !questionFile.empty() || !answerFile.empty(); }
};

// Puts what the sheets read into the settings and the worksheet (sentences in code
// page 932, list shown or not, number, grid face). Returns an error text when a
// sentence holds a character code page 932 lacks.
std::optional<std::string> ApplySheetRequest(const SheetRequest& request, WorksheetSettings& settings,
                                             Worksheet& sheet);

// Writes the requested files: a PNG of the one sheet, or a PDF with one page per sheet
// in order (a PNG of several is refused); each answer sheet outlines its page's
// `outlinedWords` records (GenerationResult::placedWords). Starts a QGuiApplication when
// none is running (on the offscreen platform when there is no display). Returns an
// error text on failure.
std::optional<std::string> WriteRequestedSheets(const SheetRequest& request, const std::vector<SheetPage>& pages,
                                                const WorksheetSettings& settings);

}  // namespace nazorio::cli
