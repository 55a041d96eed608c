// The kanji grade box beside 教育漢字, and the answer phrase's order: a drop-down list
// drawn compactly, because the room the layout leaves there is narrower than a styled
// combo box with "指定なし" (or "横書き") in it. The list that drops down is the style's own.
#pragma once

#include <QComboBox>
#include <QFont>
#include <QFontMetrics>
#include <QPainter>

namespace nazorio {

// The face a caption is drawn in within `room` pixels: `face` itself where the caption
// fits or `face` has no pixel size above 10, else the largest size down to 10 pixels at
// which it fits, else 10 pixels.
//
// Only `face` is measured for certain, as the window already has its font engine; a
// smaller size is measured only where the width scaled down from that measurement leaves
// it in doubt, so that no engine is made just to be measured. The doubt allowed: each
// glyph's advance may differ from its design advance scaled to the size by up to 0.6
// pixels (hinting rounds it to a whole pixel, by at most half a pixel, measured over the
// kana, kanji and Latin of IPAPGothic and Noto Sans CJK JP), and each total is rounded.
inline QFont CaptionFace(QFont face, const QString& caption, int room) {
    constexpr int kSmallest = 10;
    const int largest = face.pixelSize();
    if (largest <= kSmallest) return face;
    const int measured = QFontMetrics(face).horizontalAdvance(caption);
    if (measured <= room) return face;
    const qreal slack = 0.6 * qreal(caption.size());
    const qreal designAtLargest = measured - 0.5 - slack;
    for (int pixels = largest - 1; pixels > kSmallest; --pixels) {
        face.setPixelSize(pixels);
        const qreal atLeast = designAtLargest * pixels / largest - slack - 0.5;
        if (atLeast <= room && QFontMetrics(face).horizontalAdvance(caption) <= room) return face;
    }
    face.setPixelSize(kSmallest);
    return face;
}

class TGradeBox : public QComboBox {
public:
    using QComboBox::QComboBox;

protected:
    // A one-pixel frame, a small arrow at the right, and the item's text in the window's
    // face, a pixel or two smaller when it would not fit otherwise.
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        const QPalette::ColorGroup group = isEnabled() ? QPalette::Active : QPalette::Disabled;
        const QRect box = rect().adjusted(0, 0, -1, -1);
        painter.fillRect(rect(), palette().color(group, isEnabled() ? QPalette::Base : QPalette::Window));
        painter.setPen(palette().color(group, QPalette::Dark));
        painter.drawRect(box);
        constexpr int kArrow = 6;
        const int middle = height() / 2;
        const int arrowLeft = width() - kArrow - 3;
        painter.setBrush(palette().color(group, QPalette::ButtonText));
        painter.setPen(Qt::NoPen);
        const QPoint arrow[] = {{arrowLeft, middle - 1}, {arrowLeft + kArrow, middle - 1}, {arrowLeft + kArrow / 2, middle + 2}};
        painter.drawPolygon(arrow, 3);

        const QRect textArea(2, 0, arrowLeft - 3, height());
        painter.setFont(CaptionFace(font(), currentText(), textArea.width()));
        painter.setPen(palette().color(group, QPalette::Text));
        painter.drawText(textArea, Qt::AlignLeft | Qt::AlignVCenter, currentText());
        if (hasFocus()) {
            painter.setPen(QPen(palette().color(group, QPalette::Highlight), 1, Qt::DotLine));
            painter.setBrush(Qt::NoBrush);
            painter.drawRect(box.adjusted(1, 1, -1, -1));
        }
    }
};

}  // namespace nazorio
