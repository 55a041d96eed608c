// Lays out one question or answer sheet on any canvas.
#pragma once

#include <cstdint>
#include <vector>

#include "generation/Puzzle.h"
#include "generation/Worksheet.h"
#include "output/Canvas.h"
#include "output/Sheet.h"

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

// Every fixed text a sheet can draw (heading, problem number, name box, answer mark, the
// phrase's lines), for what must know the sheet's characters ahead: the page's faces.
std::vector<SjisText> SheetCaptions();

// Draws the page of `puzzle` onto the canvas. answersFlag 1 outlines every placed word;
// any other value draws the question sheet. The settings are those read now, so a page
// drawn later follows the controls as they stand then. Changes nothing but the canvas.
// A grid side outside GridMinCells..GridMaxCells throws std::invalid_argument, as in
// generation, before anything is drawn.
void MakePrint(Canvas& canvas, int pageWidth, int pageHeight, int answersFlag, const Puzzle& puzzle,
               const PageLook& look, const WorksheetSettings& settings, int boxWidth = PreviewBoxWidth,
               int boxHeight = PreviewBoxHeight);

}  // namespace nazorio
