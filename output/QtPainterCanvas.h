// The canvas on a QPainter: the same adapter serves images, PDF pages, printer pages
// and the preview box. Text bytes are code page 932. While a canvas is in use it
// alone draws with the painter, which keeps the font and pen it last set for text.
#pragma once

#include <QFont>
#include <QString>
#include <optional>
#include <string>
#include <unordered_map>

#include "output/Canvas.h"

class QPainter;

namespace nazorio {

class QtPainterCanvas final : public Canvas {
public:
    explicit QtPainterCanvas(QPainter& painter);

    void SetPenColor(Rgb color) override;
    void SetPenStyle(PenStyle style) override;
    void SetPenWidth(int width) override;
    void SetBrushStyle(BrushStyle style) override;
    void SetBrushColor(Rgb color) override;
    void SetFontName(const std::string& utf8Face) override;
    void SetFontHeight(int height) override;
    void SetFontColor(Rgb color) override;
    void Rectangle(int x1, int y1, int x2, int y2) override;
    void Polygon(std::span<const Point> vertices) override;
    void Text(int x, int y, std::string_view sjis) override;
    int TextWidth(std::string_view sjis) override;

    // The Qt font that a character cell of the current height needs, sized so that
    // its ascent plus descent on this device equals the height.
    const QFont& CurrentFont();

private:
    const QString& Decoded(std::string_view sjis);
    // Per pixel of font size on this device: the character cell (ascent plus descent),
    // and what each character's advance is widened by (SpacesAsHalfCells).
    struct FaceMetrics {
        double cell = 1.0;
        double widening = 0.0;
    };
    const FaceMetrics& MetricsOf(const QString& face);

    QPainter& painter_;
    Rgb penColor_;
    PenStyle penStyle_ = PenStyle::Solid;
    int penWidth_ = 1;
    BrushStyle brushStyle_ = BrushStyle::Solid;
    Rgb brushColor_ = White;
    QString fontFace_;
    int fontHeight_ = 0;
    Rgb fontColor_;

    bool fontDirty_ = true;
    QFont font_;
    double ascent_ = 0;
    // What this canvas last gave the painter for text; shapes save and restore around
    // their own pens, so these stay true between text calls.
    bool painterHasFont_ = false;
    std::optional<Rgb> painterTextColor_;
    std::unordered_map<std::string, QString> decoded_;          // grids repeat few characters
    std::unordered_map<std::string, FaceMetrics> metricsByFace_;  // key: UTF-8 face
};

}  // namespace nazorio
