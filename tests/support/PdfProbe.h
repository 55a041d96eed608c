// Reads back what a test wrote or printed to PDF, through poppler's command-line tools.
#pragma once

#include <QString>

namespace nazorio::testing {

// One field of `pdfinfo`, e.g. "Title", "Pages", "Page size"; empty when the tool failed.
QString PdfInfoField(const QString& pdf, const QString& field);

// The text of the document, or of its page `page` (from 1), with every blank and line
// end removed; empty when the tool failed.
QString PdfText(const QString& pdf, int page = 0);

}  // namespace nazorio::testing
