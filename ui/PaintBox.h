// The preview box: a plain surface whose painting the window supplies.
#pragma once

#include <QPainter>
#include <QWidget>
#include <functional>

namespace nazorio {

class TPaintBox : public QWidget {
public:
    using QWidget::QWidget;
    // Called with a painter on this widget on every paint event.
    std::function<void(QPainter&)> OnPaint;
    // The last paint failure reported; a failure that repeats on every repaint is shown once.
    QString LastPaintFailure;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        if (OnPaint) OnPaint(painter);
    }
};

}  // namespace nazorio
