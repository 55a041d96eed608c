#include "Glyphs.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace nazorio::glyphs {

namespace {
constexpr int kSize = 16;

template <class Draw>
QIcon Make(Draw draw) {
    QPixmap pixmap(kSize, kSize);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    draw(p);
    p.end();
    return QIcon(pixmap);
}
}  // namespace

QIcon PageUnderMagnifier() {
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

QIcon Printer() {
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

QIcon SpannerOverDevice() {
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

QIcon LettersABC() {
    return Make([](QPainter& p) {
        QFont font(QStringLiteral("DejaVu Sans"));
        font.setPixelSize(9);
        font.setBold(true);
        p.setFont(font);
        const struct {
            const char* letter;
            QColor colour;
            QRect box;
        } letters[] = {
            {"A", Qt::blue, QRect(0, 0, 8, 9)},
            {"B", Qt::red, QRect(8, 3, 8, 9)},
            {"C", QColor(0, 160, 0), QRect(3, 7, 8, 9)},
        };
        for (const auto& l : letters) {
            p.setPen(l.colour);
            p.drawText(l.box, Qt::AlignCenter, QString::fromLatin1(l.letter));
        }
    });
}

}  // namespace nazorio::glyphs
