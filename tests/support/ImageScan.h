// Looking for pixels in a drawn image: how many a test's rule accepts, and where.
#pragma once

#include <QColor>
#include <QImage>
#include <QPoint>
#include <QRect>
#include <functional>

namespace nazorio::testing {

struct PixelScan {
    int count = 0;
    QRect box;  // the smallest one holding every pixel found; empty when none was
};

// The pixels of `area` that `match` accepts.
PixelScan ScanPixels(const QRect& area, const std::function<bool(QPoint)>& match);
// The pixels of the whole image whose colour `match` accepts.
PixelScan ScanPixels(const QImage& image, const std::function<bool(QColor)>& match);

// Ink on white paper: darker than mid-grey.
inline bool IsDark(QColor c) { return c.lightness() < 128; }
// Any mark on white paper, the faint edge of an antialiased one too.
inline bool IsInk(QColor c) { return c.lightness() < 250; }

}  // namespace nazorio::testing
