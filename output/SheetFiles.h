// A sheet written to a file: a PNG at the preview size times a scale, or an A4
// portrait PDF page at 600 dpi.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Renderer.h"
#include "Worksheet.h"

namespace nazorio {

struct SheetFileOptions {
    int answersFlag = 0;  // 1: the answer sheet
    int pngScale = 2;     // the PNG is 320 x 441 times this
    int outlinedWords = AllAnswerRecords;  // as MakePrint's: the records generation left current
};

// The print job's title for problem number n: "パズモ(No.n)" in UTF-8.
std::string PrintJobTitle(std::int32_t printNo);

// The title of a PDF of several sheets: "パズモ(No.first-last)" in UTF-8.
std::string SheetSetTitle(std::int32_t firstNo, std::int32_t lastNo);

// One page of a PDF of several sheets.
struct SheetPage {
    const Worksheet* sheet = nullptr;
    int outlinedWords = AllAnswerRecords;  // as MakePrint's
};

// Writes one A4 portrait page per entry, in order, to the PDF `path`, titled after the
// first sheet's PrintNo (and the last's, when there are several). Needs a
// QGuiApplication. Returns an error text (UTF-8) on failure.
std::optional<std::string> WriteSheetPdf(const std::string& path, const std::vector<SheetPage>& pages,
                                         const WorksheetSettings& settings, int answersFlag);

// Writes the sheet to `path`; the format follows the extension (.png or .pdf, any
// case). Needs a QGuiApplication. Returns an error text (UTF-8) on failure.
std::optional<std::string> WriteSheetFile(const std::string& path, const Worksheet& sheet,
                                          const WorksheetSettings& settings, const SheetFileOptions& options);

}  // namespace nazorio
