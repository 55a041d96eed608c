#include "SheetFiles.h"

#include <QFile>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QString>

#include "QtPainterCanvas.h"
#include "Renderer.h"

namespace nazorio {
namespace {

constexpr int kPdfResolution = 600;
constexpr int kMaxPngScale = 20;

void Draw(QPainter& painter, int width, int height, const Worksheet& sheet, const WorksheetSettings& settings,
          const SheetFileOptions& options) {
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    QtPainterCanvas canvas(painter);
    MakePrint(canvas, width, height, options.answersFlag, sheet, settings, options.outlinedWords);
}

std::optional<std::string> WritePng(const QString& path, const Worksheet& sheet, const WorksheetSettings& settings,
                                    const SheetFileOptions& options) {
    if (options.pngScale < 1 || options.pngScale > kMaxPngScale)
        return "The PNG scale must be 1 to " + std::to_string(kMaxPngScale) + ".";
    const int width = PreviewBoxWidth * options.pngScale;
    const int height = PreviewBoxHeight * options.pngScale;
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        Draw(painter, width, height, sheet, settings, options);
    }
    if (!image.save(path, "PNG")) return "Cannot write " + path.toStdString() + ".";
    return std::nullopt;
}

std::optional<std::string> WritePdf(const QString& path, const Worksheet& sheet, const WorksheetSettings& settings,
                                    const SheetFileOptions& options) {
    {
        // QPdfWriter reports an unwritable file only through QPainter::begin; check first
        // so that the message can say why.
        QFile probe(path);
        if (!probe.open(QIODevice::WriteOnly)) return "Cannot write " + path.toStdString() + ".";
    }
    QPdfWriter writer(path);
    writer.setTitle(QString::fromStdString(PrintJobTitle(sheet.PrintNo)));
    writer.setResolution(kPdfResolution);
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
    QPainter painter;
    if (!painter.begin(&writer)) return "Cannot write " + path.toStdString() + ".";
    Draw(painter, writer.width(), writer.height(), sheet, settings, options);
    if (!painter.end()) return "Cannot finish " + path.toStdString() + ".";
    return std::nullopt;
}

}  // namespace

std::string PrintJobTitle(std::int32_t printNo) { return "パズモ(No." + std::to_string(printNo) + ")"; }

std::optional<std::string> WriteSheetFile(const std::string& path, const Worksheet& sheet,
                                          const WorksheetSettings& settings, const SheetFileOptions& options) {
    const QString file = QString::fromStdString(path);
    if (file.endsWith(".png", Qt::CaseInsensitive)) return WritePng(file, sheet, settings, options);
    if (file.endsWith(".pdf", Qt::CaseInsensitive)) return WritePdf(file, sheet, settings, options);
    return "Cannot tell the format of " + path + ": the name must end in .png or .pdf.";
}

}  // namespace nazorio
