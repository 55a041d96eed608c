// A canvas that writes each call as JSON for the page to replay, onto a screen
// canvas or into SVG. Text widths are measured by the page in the face it draws with.
#pragma once

#include <string>

#include "output/Canvas.h"

namespace nazorio::web {

class PageCanvas final : public Canvas {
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

    // A JSON array of operations: ["pc",r,g,b] ["ps",dot] ["pw",w] ["bs",clear]
    // ["bc",r,g,b] ["fn",face] ["fh",h] ["fc",r,g,b] ["R",x1,y1,x2,y2] ["P",x,y,...] ["T",x,y,text].
    std::string Operations() const { return ops_ + "]"; }

private:
    void Begin(const char* op);

    std::string ops_ = "[";
    std::string fontName_;
    int fontHeight_ = 0;
};

}  // namespace nazorio::web
