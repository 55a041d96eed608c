/*
 * Visits each pixel of a rectangle, row by row, and gathers the number of matches and their
 * bounding box; the image form passes its own rectangle and looks up colours for the point form.
 */
#include "tests/support/ImageScan.h"

namespace nazorio::testing {

PixelScan ScanPixels(const QRect& area, const std::function<bool(QPoint)>& match) {
    PixelScan found;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (!match(QPoint(x, y))) continue;
            ++found.count;
            // Uniting with the null starting box gives the pixel's own rectangle, so the first
            // match needs no special case.
            found.box |= QRect(x, y, 1, 1);
        }
    }
    return found;
}

PixelScan ScanPixels(const QImage& image, const std::function<bool(QColor)>& match) {
    return ScanPixels(image.rect(), [&](QPoint p) { return match(image.pixelColor(p)); });
}

}  // namespace nazorio::testing
