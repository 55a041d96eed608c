#include "ui/Glyphs.h"

#include <QPainter>
#include <QPainterPath>

namespace nazorio::glyphs {

namespace {
constexpr int kSize = 16;

// The format a transparent-filled raster pixmap takes, so that the picture is the same.
template <class Draw>
QImage Make(Draw draw) {
    QImage image(kSize, kSize, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    draw(p);
    p.end();
    return image;
}
}  // namespace

QImage PageUnderMagnifier() {
    return Make([](QPainter& p) {
        // The page, with a folded corner and a few lines of text.
        p.setPen(Qt::black);
        p.setBrush(Qt::white);
        p.drawPolygon(QPolygon({QPoint(1, 0), QPoint(8, 0), QPoint(11, 3), QPoint(11, 14), QPoint(1, 14)}));
        p.drawLine(8, 0, 8, 3);
        p.drawLine(8, 3, 11, 3);
        p.setPen(Qt::gray);
        for (int y = 5; y <= 11; y += 2) p.drawLine(3, y, 7, y);
        // The glass over it: a lens and a handle.
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(Qt::darkBlue, 1.5));
        p.setBrush(QColor(160, 220, 255, 170));
        p.drawEllipse(QRectF(5.5, 5.5, 6.5, 6.5));
        p.setPen(QPen(QColor(128, 64, 0), 2.5, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(12.0, 12.0), QPointF(14.5, 14.5));
    });
}

QImage Printer() {
    return Make([](QPainter& p) {
        p.setPen(Qt::black);
        // Paper coming out at the top.
        p.setBrush(Qt::white);
        p.drawRect(4, 1, 7, 5);
        // The body.
        p.setBrush(Qt::lightGray);
        p.drawRect(1, 6, 13, 6);
        p.setBrush(Qt::darkGray);
        p.drawRect(3, 12, 9, 2);
        // A green lamp.
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::green);
        p.drawRect(11, 8, 2, 2);
    });
}

QImage SpannerOverDevice() {
    return Make([](QPainter& p) {
        // The device: a small box with a slot.
        p.setPen(Qt::black);
        p.setBrush(Qt::lightGray);
        p.drawRect(1, 9, 13, 5);
        p.setBrush(Qt::darkGray);
        p.drawRect(3, 11, 6, 1);
        // The spanner lying diagonally across the top.
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(QColor(90, 90, 110), 2.2, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(4.0, 9.0), QPointF(11.0, 2.5));
        p.setPen(QPen(QColor(90, 90, 110), 1.6));
        p.setBrush(Qt::NoBrush);
        QPainterPath jaw;
        jaw.arcMoveTo(QRectF(9.5, 0.0, 5.5, 5.5), 210);
        jaw.arcTo(QRectF(9.5, 0.0, 5.5, 5.5), 210, 270);
        p.drawPath(jaw);
    });
}

QImage LettersABC() {
    // Drawn as strokes rather than text: no font has to load for a 16-pixel picture.
    return Make([](QPainter& p) {
        p.setRenderHint(QPainter::Antialiasing);
        p.setBrush(Qt::NoBrush);
        QPainterPath a;  // A, top left
        a.moveTo(1.0, 8.5);
        a.lineTo(4.0, 0.5);
        a.lineTo(7.0, 8.5);
        a.moveTo(2.2, 5.5);
        a.lineTo(5.8, 5.5);
        p.setPen(QPen(Qt::blue, 1.4));
        p.drawPath(a);

        QPainterPath b;  // B, right
        b.moveTo(10.0, 3.5);
        b.lineTo(10.0, 11.5);
        b.moveTo(10.0, 3.5);
        b.cubicTo(15.0, 3.5, 15.0, 7.5, 10.0, 7.5);
        b.cubicTo(15.5, 7.5, 15.5, 11.5, 10.0, 11.5);
        p.setPen(QPen(Qt::red, 1.4));
        p.drawPath(b);

        QPainterPath c;  // C, bottom
        c.arcMoveTo(QRectF(2.5, 8.0, 7.0, 7.5), 50);
        c.arcTo(QRectF(2.5, 8.0, 7.0, 7.5), 50, 260);
        p.setPen(QPen(QColor(0, 160, 0), 1.4));
        p.drawPath(c);
    });
}

}  // namespace nazorio::glyphs
