// The drawing surface the worksheet renderer draws on: the few operations a page
// needs, in canvas units (the pixels of an image or of a printer page).
//
// Contract every implementation keeps:
//  - Rectangle(x1, y1, x2, y2) covers the pixels x1..x2-1 and y1..y2-1. Its border is
//    drawn with the pen inside that area (a pen of width w paints the outer w pixels
//    on each side); the inside is filled with the brush unless the brush is clear.
//  - Polygon draws a closed outline (the last vertex joins the first) with the pen,
//    centred on the line through the vertices, and fills it unless the brush is clear.
//    The vertex (x, y) is the pixel (x, y).
//  - Text(x, y, bytes) draws code page 932 text with its top-left corner at (x, y)
//    in the current font. The font's height h is the height of a character cell,
//    internal leading included. With a clear brush nothing is drawn behind the text;
//    with a solid brush its cell is filled with the brush colour first.
//  - TextWidth measures the advance of the text in the current font, in canvas units.
//  - A font height of 0 or less draws nothing and measures 0.
//  - Nothing is clipped by the interface; the surface cuts off what falls outside it.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "output/Rgb.h"

namespace nazorio {

enum class PenStyle { Solid, Dot };
enum class BrushStyle { Solid, Clear };

struct Point {
    int x = 0;
    int y = 0;
    friend bool operator==(const Point&, const Point&) = default;
};

class Canvas {
public:
    virtual ~Canvas() = default;

    virtual void SetPenColor(Rgb color) = 0;
    virtual void SetPenStyle(PenStyle style) = 0;
    virtual void SetPenWidth(int width) = 0;  // canvas units, not scaled
    virtual void SetBrushStyle(BrushStyle style) = 0;
    virtual void SetBrushColor(Rgb color) = 0;
    virtual void SetFontName(const std::string& utf8Face) = 0;
    virtual void SetFontHeight(int height) = 0;  // character cell height in canvas units
    virtual void SetFontColor(Rgb color) = 0;

    virtual void Rectangle(int x1, int y1, int x2, int y2) = 0;
    virtual void Polygon(std::span<const Point> vertices) = 0;
    virtual void Text(int x, int y, std::string_view sjis) = 0;
    virtual int TextWidth(std::string_view sjis) = 0;
};

}  // namespace nazorio
