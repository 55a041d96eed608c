// A shown main window on the offscreen platform, whose modal boxes and dialogs are
// answered as each test plans and fail the test otherwise.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QStyleOptionSlider>
#include <QTest>
#include <memory>

#include "tests/support/ModalAnswerer.h"
#include "ui/Fmain.h"

namespace nazorio::testing {

class WindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        form = std::make_unique<TForm1>(std::make_unique<SeededRandom>(7));
        form->show();
        form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
        // A box nobody expected would block the test for ever: it fails the test and is
        // closed. The answerer is the test's own: it never answers into a later one.
        answerer = std::make_unique<ModalAnswerer>(ModalAnswerer::Unplanned::Fail, form.get());
    }

    std::unique_ptr<TForm1> form;
    std::unique_ptr<ModalAnswerer> answerer;
    QObject context_;  // ends a test's connections with the test
};

// The area of one part of a scroll bar (page areas, thumb), as the style lays it out.
inline QRect ScrollBarPart(QScrollBar* bar, QStyle::SubControl part) {
    QStyleOptionSlider option;
    option.initFrom(bar);
    option.subControls = QStyle::SC_All;
    option.orientation = bar->orientation();
    option.minimum = bar->minimum();
    option.maximum = bar->maximum();
    option.sliderPosition = bar->sliderPosition();
    option.sliderValue = bar->value();
    option.singleStep = bar->singleStep();
    option.pageStep = bar->pageStep();
    if (bar->orientation() == Qt::Horizontal) option.state |= QStyle::State_Horizontal;
    return bar->style()->subControlRect(QStyle::CC_ScrollBar, &option, part, bar);
}

}  // namespace nazorio::testing
