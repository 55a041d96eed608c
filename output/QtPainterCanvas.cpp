#include "output/QtPainterCanvas.h"

#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPainter>
#include <QPen>
#include <QPolygonF>
#include <algorithm>
#include <cmath>

#include "output/Fonts.h"
#include "platform/Cp932.h"

namespace nazorio {
namespace {

QColor ToQColor(Rgb c) { return QColor(c.r, c.g, c.b); }

// The pixel size at which the font's metrics are taken to find its cell height.
constexpr int kReferencePixelSize = 1000;

}  // namespace

QtPainterCanvas::QtPainterCanvas(QPainter& painter) : painter_(painter) {}

void QtPainterCanvas::SetPenColor(Rgb color) { penColor_ = color; }
void QtPainterCanvas::SetPenStyle(PenStyle style) { penStyle_ = style; }
void QtPainterCanvas::SetPenWidth(int width) { penWidth_ = width; }
void QtPainterCanvas::SetBrushStyle(BrushStyle style) { brushStyle_ = style; }
void QtPainterCanvas::SetBrushColor(Rgb color) { brushColor_ = color; }
void QtPainterCanvas::SetFontColor(Rgb color) { fontColor_ = color; }

void QtPainterCanvas::SetFontName(const std::string& utf8Face) {
    const QString face = QString::fromStdString(utf8Face);
    if (face == fontFace_) return;
    fontFace_ = face;
    fontDirty_ = true;
}

void QtPainterCanvas::SetFontHeight(int height) {
    if (height == fontHeight_) return;
    fontHeight_ = height;
    fontDirty_ = true;
}

// Qt strokes straddle the outline and fall right of and below it; filling the border
// as bands keeps every pixel of it inside x1..x2-1, y1..y2-1.
void QtPainterCanvas::Rectangle(int x1, int y1, int x2, int y2) {
    const int w = x2 - x1;
    const int h = y2 - y1;
    if (w <= 0 || h <= 0) return;
    if (brushStyle_ == BrushStyle::Solid) painter_.fillRect(x1, y1, w, h, ToQColor(brushColor_));
    if (penWidth_ <= 0) return;

    const int band = std::min(penWidth_, std::min((w + 1) / 2, (h + 1) / 2));
    if (penStyle_ == PenStyle::Solid) {
        const QColor c = ToQColor(penColor_);
        painter_.fillRect(x1, y1, w, band, c);
        painter_.fillRect(x1, y2 - band, w, band, c);
        painter_.fillRect(x1, y1, band, h, c);
        painter_.fillRect(x2 - band, y1, band, h, c);
        return;
    }
    QPen pen(ToQColor(penColor_), band, Qt::DotLine, Qt::FlatCap, Qt::MiterJoin);
    const double inset = band / 2.0;
    painter_.save();
    painter_.setPen(pen);
    painter_.setBrush(Qt::NoBrush);
    painter_.drawRect(QRectF(x1 + inset, y1 + inset, w - band, h - band));
    painter_.restore();
}

// Vertices are pixels: the line runs through their centres, so an odd pen width
// covers whole pixels on either side with or without antialiasing.
void QtPainterCanvas::Polygon(std::span<const Point> vertices) {
    if (vertices.empty()) return;
    QPolygonF polygon;
    polygon.reserve(static_cast<qsizetype>(vertices.size()));
    for (const Point& p : vertices) polygon << QPointF(p.x + 0.5, p.y + 0.5);

    painter_.save();
    if (penWidth_ > 0)
        painter_.setPen(QPen(ToQColor(penColor_), penWidth_,
                             penStyle_ == PenStyle::Solid ? Qt::SolidLine : Qt::DotLine, Qt::SquareCap,
                             Qt::MiterJoin));
    else
        painter_.setPen(Qt::NoPen);
    painter_.setBrush(brushStyle_ == BrushStyle::Solid ? QBrush(ToQColor(brushColor_)) : QBrush(Qt::NoBrush));
    painter_.drawPolygon(polygon);
    painter_.restore();
}

const QString& QtPainterCanvas::Decoded(std::string_view sjis) {
    auto found = decoded_.find(std::string(sjis));
    if (found != decoded_.end()) return found->second;
    QString text = QString::fromStdString(text::Cp932ToUtf8(sjis));
    return decoded_.emplace(std::string(sjis), std::move(text)).first->second;
}

// Found once per face.
const QtPainterCanvas::FaceMetrics& QtPainterCanvas::MetricsOf(const QString& face) {
    const std::string key = face.toStdString();
    auto found = metricsByFace_.find(key);
    if (found != metricsByFace_.end()) return found->second;
    QFont probe(face);
    probe.setPixelSize(kReferencePixelSize);
    const QFontMetricsF metrics(probe, painter_.device());
    FaceMetrics result;
    const double ratio = (metrics.ascent() + metrics.descent()) / kReferencePixelSize;
    if (ratio > 0.1 && ratio < 10) result.cell = ratio;
    if (SpacesAsHalfCells(face)) {
        const double space = metrics.horizontalAdvance(QStringLiteral(" ")) / kReferencePixelSize;
        result.widening = std::max(0.0, result.cell / 2 - space);
    }
    return metricsByFace_.emplace(key, result).first->second;
}

// The pixel size is fractional, given as points at the device's resolution, so that
// small heights on the preview keep their proportions.
const QFont& QtPainterCanvas::CurrentFont() {
    if (!fontDirty_) return font_;
    fontDirty_ = false;
    painterHasFont_ = false;
    font_ = QFont(fontFace_);
    ascent_ = 0;
    if (fontHeight_ <= 0) return font_;
    const FaceMetrics& face = MetricsOf(fontFace_);
    const double pixels = fontHeight_ / face.cell;
    const int dpi = painter_.device() ? painter_.device()->logicalDpiY() : 96;
    font_.setPointSizeF(pixels * 72.0 / (dpi > 0 ? dpi : 96));
    if (face.widening > 0) {
        // Added after each character, so a character drawn alone stays where it is put.
        // Qt multiplies the spacing by a whole factor of the device's resolution: set it
        // by what it measures here.
        constexpr double kTrial = 64;
        QFont trial(font_);
        trial.setLetterSpacing(QFont::AbsoluteSpacing, kTrial);
        const QString space = QStringLiteral(" ");
        const double added = QFontMetricsF(trial, painter_.device()).horizontalAdvance(space) -
                             QFontMetricsF(font_, painter_.device()).horizontalAdvance(space);
        if (added > 0) font_.setLetterSpacing(QFont::AbsoluteSpacing, kTrial * face.widening * pixels / added);
    }
    ascent_ = QFontMetricsF(font_, painter_.device()).ascent();
    return font_;
}

void QtPainterCanvas::Text(int x, int y, std::string_view sjis) {
    if (fontHeight_ <= 0 || sjis.empty()) return;
    const QFont& font = CurrentFont();
    const QString& text = Decoded(sjis);
    if (brushStyle_ == BrushStyle::Solid) {
        const double width = QFontMetricsF(font, painter_.device()).horizontalAdvance(text);
        painter_.fillRect(QRectF(x, y, width, fontHeight_), ToQColor(brushColor_));
    }
    if (!painterHasFont_) {
        painter_.setFont(font);
        painterHasFont_ = true;
    }
    if (!painterTextColor_ || *painterTextColor_ != fontColor_) {
        painter_.setPen(ToQColor(fontColor_));
        painterTextColor_ = fontColor_;
    }
    painter_.drawText(QPointF(x, y + ascent_), text);
}

int QtPainterCanvas::TextWidth(std::string_view sjis) {
    if (fontHeight_ <= 0 || sjis.empty()) return 0;
    const QFont& font = CurrentFont();
    return static_cast<int>(std::lround(QFontMetricsF(font, painter_.device()).horizontalAdvance(Decoded(sjis))));
}

}  // namespace nazorio
