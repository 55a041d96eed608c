// A sheet written to a file: a PNG at the preview size times a scale, or a portrait PDF
// page at 600 dpi on the chosen paper (A4 unless told), laid out PaperEdgeMillimetres
// inside the paper's edge.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "generation/Worksheet.h"
#include "output/Paper.h"
#include "output/Sheet.h"

namespace nazorio {

struct SheetFileOptions {
    int answersFlag = 0;  // 1: the answer sheet
    int pngScale = 2;     // the PNG is 320 x 441 times this
    Paper paper = Paper::A4;  // a PDF's paper
};

// The print job's title for problem number n: "パズモ(No.n)" in UTF-8.
std::string PrintJobTitle(std::int32_t printNo);

// The title of a PDF of several sheets: "パズモ(No.first-last)" in UTF-8.
std::string SheetSetTitle(std::int32_t firstNo, std::int32_t lastNo);

// Writes one portrait page of `paper` per worksheet, in order, to the PDF `path`, titled after
// the first sheet's PrintNo (and the last's, when there are several). Needs a
// QGuiApplication. Returns an error text (UTF-8) on failure, also for a sheet without a puzzle.
std::optional<std::string> WriteSheetPdf(const std::string& path, const std::vector<const Worksheet*>& sheets,
                                         const WorksheetSettings& settings, int answersFlag,
                                         Paper paper = Paper::A4);

// Writes the sheet to `path`; the format follows the extension (.png or .pdf, any
// case). Needs a QGuiApplication. Returns an error text (UTF-8) on failure, also
// for a sheet without a puzzle.
std::optional<std::string> WriteSheetFile(const std::string& path, const Worksheet& sheet,
                                          const WorksheetSettings& settings, const SheetFileOptions& options);

}  // namespace nazorio
