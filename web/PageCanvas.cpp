/*
 * Appends each drawing call to ops_ as one JSON array, in call order, so that a replay meets the
 * same pen, brush and font settings before each shape. Operations adds the outer closing bracket
 * to a copy, so drawing can go on afterwards. The font's name and height are recorded and also
 * kept in fields, because TextWidth needs an answer from the page at once.
 */
#include "web/PageCanvas.h"

#include <emscripten/emscripten.h>

#include "platform/Cp932.h"
#include "puzzle/Json.h"

// The page's measure of a text: its advance in `face` at a character cell of `height`.
EM_JS(int, nazorio_page_text_width, (const char* face, int height, const char* text), {
    return Module.nazorioTextWidth(UTF8ToString(face), height, UTF8ToString(text));
});

namespace nazorio::web {
namespace {

// Ends the operation too: after Begin("pc"), red completes it as ["pc",255,0,0].
std::string Color(Rgb c) {
    return "," + std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b) + "]";
}

}  // namespace

// Leaves the array open, so each caller must add its arguments and the "]". `op` is written
// unescaped.
void PageCanvas::Begin(const char* op) {
    // A size of 1 is just the opening "[", so the first operation gets no comma.
    if (ops_.size() > 1) ops_ += ",\n";
    ops_ += "[\"";
    ops_ += op;
    ops_ += '"';
}

void PageCanvas::SetPenColor(Rgb color) { Begin("pc"); ops_ += Color(color); }
void PageCanvas::SetPenStyle(PenStyle style) { Begin("ps"); ops_ += style == PenStyle::Dot ? ",1]" : ",0]"; }
void PageCanvas::SetPenWidth(int width) { Begin("pw"); ops_ += "," + std::to_string(width) + "]"; }
void PageCanvas::SetBrushStyle(BrushStyle style) { Begin("bs"); ops_ += style == BrushStyle::Clear ? ",1]" : ",0]"; }
void PageCanvas::SetBrushColor(Rgb color) { Begin("bc"); ops_ += Color(color); }
void PageCanvas::SetFontColor(Rgb color) { Begin("fc"); ops_ += Color(color); }

void PageCanvas::SetFontName(const std::string& utf8Face) {
    fontName_ = utf8Face;
    Begin("fn");
    ops_ += "," + JsonString(utf8Face) + "]";
}

void PageCanvas::SetFontHeight(int height) {
    fontHeight_ = height;
    Begin("fh");
    ops_ += "," + std::to_string(height) + "]";
}

void PageCanvas::Rectangle(int x1, int y1, int x2, int y2) {
    Begin("R");
    for (int v : {x1, y1, x2, y2}) ops_ += "," + std::to_string(v);
    ops_ += "]";
}

void PageCanvas::Polygon(std::span<const Point> vertices) {
    Begin("P");
    // Coordinates go out flat: a triangle gives six numbers after "P".
    for (const Point& p : vertices) ops_ += "," + std::to_string(p.x) + "," + std::to_string(p.y);
    ops_ += "]";
}

void PageCanvas::Text(int x, int y, std::string_view sjis) {
    Begin("T");
    ops_ += "," + std::to_string(x) + "," + std::to_string(y) + "," + JsonString(text::Cp932ToUtf8(sjis)) + "]";
}

int PageCanvas::TextWidth(std::string_view sjis) {
    // Until a positive height is set, every text measures 0 and the page is not asked.
    if (fontHeight_ <= 0 || sjis.empty()) return 0;
    // The page must have defined Module.nazorioTextWidth by now. The temporary UTF-8 string lives
    // until the call returns.
    return nazorio_page_text_width(fontName_.c_str(), fontHeight_, text::Cp932ToUtf8(sjis).c_str());
}

}  // namespace nazorio::web
