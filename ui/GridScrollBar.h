// A horizontal scroll bar whose keys move it the way the user reads the keys: Left and
// Up by one toward the minimum, Right and Down toward the maximum, Page Up and Page
// Down by a page, Home and End to the ends. (Qt's own horizontal scroll bar runs the
// arrow keys backwards.)
#pragma once

#include <QKeyEvent>
#include <QScrollBar>

namespace nazorio {

class TGridScrollBar : public QScrollBar {
public:
    explicit TGridScrollBar(QWidget* parent) : QScrollBar(Qt::Horizontal, parent) {}

protected:
    void keyPressEvent(QKeyEvent* event) override {
        const bool rtl = isRightToLeft();
        switch (event->key()) {
            case Qt::Key_Left: triggerAction(rtl ? SliderSingleStepAdd : SliderSingleStepSub); break;
            case Qt::Key_Right: triggerAction(rtl ? SliderSingleStepSub : SliderSingleStepAdd); break;
            case Qt::Key_Up: triggerAction(SliderSingleStepSub); break;
            case Qt::Key_Down: triggerAction(SliderSingleStepAdd); break;
            case Qt::Key_PageUp: triggerAction(SliderPageStepSub); break;
            case Qt::Key_PageDown: triggerAction(SliderPageStepAdd); break;
            case Qt::Key_Home: triggerAction(SliderToMinimum); break;
            case Qt::Key_End: triggerAction(SliderToMaximum); break;
            default: QScrollBar::keyPressEvent(event); return;
        }
        event->accept();
    }
};

}  // namespace nazorio
