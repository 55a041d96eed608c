// The kanji grade box beside 教育漢字, and the answer phrase's order: a drop-down list
// drawn compactly, because the room the layout leaves there is narrower than a styled
// combo box with "指定なし" (or "横書き") in it. The list that drops down is the style's own.
#pragma once

#include <QComboBox>
#include <QPainter>

namespace nazorio {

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
        QFont face = font();
        for (int pixels = face.pixelSize(); pixels > 9; --pixels) {
            face.setPixelSize(pixels);
            if (QFontMetrics(face).horizontalAdvance(currentText()) <= textArea.width()) break;
        }
        painter.setFont(face);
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
