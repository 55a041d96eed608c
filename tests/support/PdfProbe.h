// Reads back what a test wrote or printed to PDF, through poppler's command-line tools.
#pragma once

#include <QImage>
#include <QSizeF>
#include <QString>
#include <QStringList>

namespace nazorio::testing {

// One field of `pdfinfo`, e.g. "Title", "Pages", "Page size"; empty when the tool failed.
QString PdfInfoField(const QString& pdf, const QString& field);

// The text of the document, or of its page `page` (from 1), with every blank and line
// end removed; empty when the tool failed.
QString PdfText(const QString& pdf, int page = 0);

// The page size in points, as `pdfinfo` gives it; empty when the tool failed.
QSizeF PdfPageSize(const QString& pdf);

// Page `page` (from 1) drawn at `dpi` in grey levels, through `pdftoppm`; null when the
// tool failed.
QImage PdfPageImage(const QString& pdf, int page, int dpi);

// The names of the fonts the document embeds, as `pdffonts` lists them.
QStringList PdfEmbeddedFonts(const QString& pdf);

}  // namespace nazorio::testing
