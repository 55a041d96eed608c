/*
 * Keeps each canvas call in order and, beside that, the drawn texts and shapes together with the
 * settings in force at that moment. Setters update the current state and log themselves; drawing
 * calls log themselves and copy the state into their own record, so a later setter does not change
 * what was recorded earlier. Log turns the call list into text that can be compared.
 */
#include "tests/support/RecordingCanvas.h"

#include <algorithm>
#include <cstdio>
#include <limits>

namespace nazorio::testing {
namespace {

std::vector<int> Components(Rgb c) { return {c.r, c.g, c.b}; }

const char* Name(RecordedCall::Op op) {
    using Op = RecordedCall::Op;
    switch (op) {
        case Op::PenColor: return "PenColor";
        case Op::PenStyle: return "PenStyle";
        case Op::PenWidth: return "PenWidth";
        case Op::BrushStyle: return "BrushStyle";
        case Op::BrushColor: return "BrushColor";
        case Op::FontName: return "FontName";
        case Op::FontHeight: return "FontHeight";
        case Op::FontColor: return "FontColor";
        case Op::Rectangle: return "Rectangle";
        case Op::Polygon: return "Polygon";
        case Op::Text: return "Text";
        case Op::TextWidth: return "TextWidth";
    }
    return "?";
}

}  // namespace

void RecordingCanvas::SetPenColor(Rgb color) {
    penColor_ = color;
    calls_.push_back({RecordedCall::Op::PenColor, Components(color), {}});
}

// The style is logged as its enumerator's number, so reordering PenStyle would change logs.
void RecordingCanvas::SetPenStyle(PenStyle style) {
    penStyle_ = style;
    calls_.push_back({RecordedCall::Op::PenStyle, {static_cast<int>(style)}, {}});
}

void RecordingCanvas::SetPenWidth(int width) {
    penWidth_ = width;
    calls_.push_back({RecordedCall::Op::PenWidth, {width}, {}});
}

void RecordingCanvas::SetBrushStyle(BrushStyle style) {
    brushStyle_ = style;
    calls_.push_back({RecordedCall::Op::BrushStyle, {static_cast<int>(style)}, {}});
}

void RecordingCanvas::SetBrushColor(Rgb color) {
    brushColor_ = color;
    calls_.push_back({RecordedCall::Op::BrushColor, Components(color), {}});
}

void RecordingCanvas::SetFontName(const std::string& utf8Face) {
    fontName_ = utf8Face;
    calls_.push_back({RecordedCall::Op::FontName, {}, utf8Face});
}

void RecordingCanvas::SetFontHeight(int height) {
    fontHeight_ = height;
    calls_.push_back({RecordedCall::Op::FontHeight, {height}, {}});
}

void RecordingCanvas::SetFontColor(Rgb color) {
    fontColor_ = color;
    calls_.push_back({RecordedCall::Op::FontColor, Components(color), {}});
}

// The brush colour is not part of a shape; a test that needs it finds it in Calls().
RecordedShape RecordingCanvas::Shape(std::vector<Point> vertices) const {
    return RecordedShape{std::move(vertices), penWidth_, penStyle_, penColor_, brushStyle_};
}

void RecordingCanvas::Rectangle(int x1, int y1, int x2, int y2) {
    calls_.push_back({RecordedCall::Op::Rectangle, {x1, y1, x2, y2}, {}});
    rectangles_.push_back(Shape({{x1, y1}, {x2, y2}}));
}

// Coordinates are flattened as x, y pairs, so a triangle gives six numbers.
void RecordingCanvas::Polygon(std::span<const Point> vertices) {
    RecordedCall call{RecordedCall::Op::Polygon, {}, {}};
    for (const Point& p : vertices) {
        call.numbers.push_back(p.x);
        call.numbers.push_back(p.y);
    }
    calls_.push_back(std::move(call));
    polygons_.push_back(Shape({vertices.begin(), vertices.end()}));
}

void RecordingCanvas::Text(int x, int y, std::string_view sjis) {
    calls_.push_back({RecordedCall::Op::Text, {x, y}, std::string(sjis)});
    // The view is copied into a string, because the caller's bytes need not outlive the call.
    texts_.push_back(RecordedText{x, y, std::string(sjis), fontName_, fontHeight_, fontColor_});
}

// Measuring is logged like drawing. Six bytes at height 15 give 45, three bytes give 22 because
// the division rounds down, and before a font height is set the width is 0. The product is formed
// in long long so that it can be clamped before narrowing to int.
int RecordingCanvas::TextWidth(std::string_view sjis) {
    calls_.push_back({RecordedCall::Op::TextWidth, {}, std::string(sjis)});
    if (fontHeight_ <= 0) return 0;
    // A huge font on a huge page must not overflow the fixed rule: saturate like the layout does.
    const auto width = static_cast<long long>(sjis.size()) * fontHeight_ / 2;
    return static_cast<int>(std::min<long long>(width, std::numeric_limits<int>::max()));
}

std::string RecordingCanvas::Log() const {
    std::string out;
    for (const RecordedCall& call : calls_) {
        out += Name(call.op);
        for (int n : call.numbers) out += ' ' + std::to_string(n);
        // The face name is UTF-8 and is printed as it stands; Text and TextWidth bytes are printed
        // in hex, and an empty string still shows as <>.
        if (call.op == RecordedCall::Op::FontName) {
            out += ' ' + call.text;
        } else if (!call.text.empty() || call.op == RecordedCall::Op::Text || call.op == RecordedCall::Op::TextWidth) {
            out += " <";
            for (std::size_t i = 0; i < call.text.size(); ++i) {
                // Room for two digits and the closing zero. Without the cast to unsigned char, a
                // byte such as 0x83 could be sign-extended and print more than two digits.
                char hex[4];
                std::snprintf(hex, sizeof hex, "%02x", static_cast<unsigned char>(call.text[i]));
                if (i) out += ' ';
                out += hex;
            }
            out += '>';
        }
        out += '\n';
    }
    return out;
}

}  // namespace nazorio::testing
