/*
 * Renders worksheets through one shared page layout into either an in-memory image saved as PNG or
 * the pages of a PDF. A single sheet is routed by its file extension, while a set of sheets goes
 * straight to the PDF path. Both paths check that a puzzle is present before they reach the common
 * drawing step, which relies on that. An empty optional means success and a string says what
 * failed; exceptions, such as the layout's for a grid side out of range, pass through to the
 * caller.
 */
#include "output/SheetFiles.h"

#include <QFile>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QString>
#include <stdexcept>

#include "BuildInfo.h"
#include "output/QtPainterCanvas.h"
#include "output/Renderer.h"

namespace nazorio {
namespace {

constexpr int kPdfResolution = 600;
constexpr int kMaxPngScale = 20;
const char* const kNoPuzzle = "no puzzle to draw";

// Width and height are in the painter's device units. The sheet serves twice, as holder of the
// puzzle and, through its base, as the PageLook; its Puzzle must be set, since an empty optional
// may not be dereferenced.
void Draw(QPainter& painter, int width, int height, const Worksheet& sheet, const WorksheetSettings& settings,
          int answersFlag) {
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    QtPainterCanvas canvas(painter);
    MakePrint(canvas, width, height, answersFlag, *sheet.Puzzle, sheet, settings);
}

std::optional<std::string> WritePng(const QString& path, const Worksheet& sheet, const WorksheetSettings& settings,
                                    const SheetFileOptions& options) {
    if (!sheet.Puzzle) return std::string(kNoPuzzle);
    if (options.pngScale < 1 || options.pngScale > kMaxPngScale)
        return "the PNG scale must be 1 to " + std::to_string(kMaxPngScale);
    // Scale 2 gives 640 x 882. Both sides grow by the same factor, so PageScale comes out as
    // exactly 2 and no strip is left over.
    const int width = PreviewBoxWidth * options.pngScale;
    const int height = PreviewBoxHeight * options.pngScale;
    QImage image(width, height, QImage::Format_RGB32);
    // A new QImage holds uninitialised pixels.
    image.fill(Qt::white);
    {
        // The inner scope ends the painter before the image is encoded.
        QPainter painter(&image);
        Draw(painter, width, height, sheet, settings, options.answersFlag);
    }
    if (!image.save(path, "PNG")) return "cannot write '" + path.toStdString() + "'";
    return std::nullopt;
}

// The B sizes are the JIS ones, larger than ISO: B5 is 182 x 257 mm here, not 176 x 250.
QPageSize PageSizeOf(Paper paper) {
    switch (paper) {
    case Paper::A4: return QPageSize(QPageSize::A4);
    case Paper::B5: return QPageSize(QPageSize::JisB5);
    case Paper::B4: return QPageSize(QPageSize::JisB4);
    case Paper::A3: return QPageSize(QPageSize::A3);
    }
    throw std::invalid_argument("PageSizeOf: not a paper");
}

std::optional<std::string> WritePdf(const QString& path, const std::vector<const Worksheet*>& sheets,
                                    const WorksheetSettings& settings, int answersFlag, Paper paper) {
    if (sheets.empty()) return std::string("no sheet to write");
    for (const Worksheet* sheet : sheets) {
        if (!sheet->Puzzle) return std::string(kNoPuzzle);
    }
    {
        // QPdfWriter reports an unwritable file only through QPainter::begin; check first
        // so that the message can say why.
        QFile probe(path);
        // Opening for writing creates the file or empties an existing one, so the sheets are
        // checked beforehand: a missing puzzle leaves an old file untouched.
        if (!probe.open(QIODevice::WriteOnly))
            return "cannot write '" + path.toStdString() + "': " + probe.errorString().toStdString();
    }
    QPdfWriter writer(path);
    const std::int32_t first = sheets.front()->PrintNo, last = sheets.back()->PrintNo;
    // Sheets numbered 5, 6 and 7 give "No.5-7"; numbers in between are not looked at.
    writer.setTitle(QString::fromStdString(sheets.size() == 1 ? PrintJobTitle(first) : SheetSetTitle(first, last)));
    writer.setCreator(QString::fromLatin1(kProgramAndVersion));
    writer.setResolution(kPdfResolution);
    // The margins make the page the sheet is laid out on, as a printer's printable page does.
    const double edge = PaperEdgeMillimetres;
    // Must precede begin, which starts the first page with this layout; width and height below
    // then count dots inside the margins.
    writer.setPageLayout(QPageLayout(PageSizeOf(paper), QPageLayout::Portrait, QMarginsF(edge, edge, edge, edge),
                                     QPageLayout::Millimeter));
    QPainter painter;
    if (!painter.begin(&writer)) return "cannot write '" + path.toStdString() + "'";
    for (std::size_t i = 0; i < sheets.size(); ++i) {
        // The first page already exists after begin, so only later sheets add one.
        if (i > 0 && !writer.newPage()) return "cannot add a page to '" + path.toStdString() + "'";
        // The paper goes on past the page: what the page cannot hold is cut off at its edge.
        painter.setClipRect(0, 0, writer.width(), writer.height());
        Draw(painter, writer.width(), writer.height(), *sheets[i], settings, answersFlag);
    }
    if (!painter.end()) return "cannot finish '" + path.toStdString() + "'";
    return std::nullopt;
}

}  // namespace

std::string PrintJobTitle(std::int32_t printNo) { return "パズモ(No." + std::to_string(printNo) + ")"; }

std::string SheetSetTitle(std::int32_t firstNo, std::int32_t lastNo) {
    return "パズモ(No." + std::to_string(firstNo) + "-" + std::to_string(lastNo) + ")";
}

std::optional<std::string> WriteSheetPdf(const std::string& path, const std::vector<const Worksheet*>& sheets,
                                         const WorksheetSettings& settings, int answersFlag, Paper paper) {
    return WritePdf(QString::fromStdString(path), sheets, settings, answersFlag, paper);
}

std::optional<std::string> WriteSheetFile(const std::string& path, const Worksheet& sheet,
                                          const WorksheetSettings& settings, const SheetFileOptions& options) {
    const QString file = QString::fromStdString(path);
    if (file.endsWith(".png", Qt::CaseInsensitive)) return WritePng(file, sheet, settings, options);
    if (file.endsWith(".pdf", Qt::CaseInsensitive)) return WritePdf(file, {&sheet}, settings, options.answersFlag, options.paper);
    return "cannot tell the format of '" + path + "': the name must end in .png or .pdf";
}

}  // namespace nazorio
