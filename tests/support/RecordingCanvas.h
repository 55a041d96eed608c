// A canvas that draws nothing and keeps every call, for layout tests. Text is
// measured by a fixed rule, width = bytes x font height / 2, so that positions
// computed from widths are exact and need no fonts.
#pragma once

#include <string>
#include <vector>

#include "output/Canvas.h"

namespace nazorio::testing {

struct RecordedCall {
    enum class Op {
        PenColor, PenStyle, PenWidth, BrushStyle, BrushColor, FontName, FontHeight, FontColor,
        Rectangle, Polygon, Text, TextWidth,
    };
    Op op;
    std::vector<int> numbers;  // coordinates, a width or height, colour components, a style
    std::string text;          // the bytes of Text and TextWidth, the face of FontName
};

// What was in force when a text was drawn.
struct RecordedText {
    int x = 0;
    int y = 0;
    std::string bytes;
    std::string fontName;
    int fontHeight = 0;
    Rgb fontColor;
};

// What was in force when a shape was drawn.
struct RecordedShape {
    std::vector<Point> vertices;  // a rectangle as its two corners
    int penWidth = 0;
    PenStyle penStyle = PenStyle::Solid;
    Rgb penColor;
    BrushStyle brushStyle = BrushStyle::Solid;
};

class RecordingCanvas final : public Canvas {
public:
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

    const std::vector<RecordedCall>& Calls() const { return calls_; }
    const std::vector<RecordedText>& Texts() const { return texts_; }
    const std::vector<RecordedShape>& Rectangles() const { return rectangles_; }
    const std::vector<RecordedShape>& Polygons() const { return polygons_; }

    // One line per call, e.g. "Text 14 10 <83 70 83 59 83 82>", for messages and diffs.
    std::string Log() const;

private:
    RecordedShape Shape(std::vector<Point> vertices) const;

    std::vector<RecordedCall> calls_;
    std::vector<RecordedText> texts_;
    std::vector<RecordedShape> rectangles_;
    std::vector<RecordedShape> polygons_;

    Rgb penColor_;
    PenStyle penStyle_ = PenStyle::Solid;
    int penWidth_ = 1;
    BrushStyle brushStyle_ = BrushStyle::Solid;
    Rgb brushColor_ = White;
    std::string fontName_;
    int fontHeight_ = 0;
    Rgb fontColor_;
};

}  // namespace nazorio::testing
