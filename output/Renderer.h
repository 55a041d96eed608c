// Lays out one question or answer sheet on any canvas.
#pragma once

#include <cstdint>
#include <limits>

#include "Canvas.h"
#include "Worksheet.h"

namespace nazorio {

// Every length of the page is given in units of the preview box, 320 x 441 as laid out.
constexpr int PreviewBoxWidth = 320;
constexpr int PreviewBoxHeight = 441;

// Canvas units per preview unit for a page: 1 when pageWidth <= 0, otherwise the
// smaller of the two ratios, kept as a 32-bit float. Box sizes below 1 count as 1.
float PageScale(int pageWidth, int pageHeight, int boxWidth = PreviewBoxWidth, int boxHeight = PreviewBoxHeight);

// v preview units in canvas units: the product taken in extended precision, rounded
// to the nearest integer with halves going to the even neighbour.
std::int64_t ScaleLen(float scale, double v);

// outlinedWords: every record up to WordCount.
constexpr int AllAnswerRecords = std::numeric_limits<int>::max();

// Draws the page onto the canvas. answersFlag 1 outlines the hidden words: AnswerTable
// entries 0 to n-1, n the smaller of WordCount and outlinedWords (after a generation
// warning only the words the last attempt placed stand in the grid, see
// GenerationResult::placedWords); any other value draws the question sheet. Reads the
// sheet and the settings as they are now and changes nothing but the canvas.
void MakePrint(Canvas& canvas, int pageWidth, int pageHeight, int answersFlag, const Worksheet& sheet,
               const WorksheetSettings& settings, int outlinedWords = AllAnswerRecords,
               int boxWidth = PreviewBoxWidth, int boxHeight = PreviewBoxHeight);

}  // namespace nazorio
