// A shown main window on the offscreen platform, and a way to answer its modal boxes.
#pragma once

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QStyleOptionSlider>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>

#include "Fmain.h"

namespace nazorio::testing {

// What a modal message box showed before the test pressed its button.
struct SeenBox {
    bool shown = false;
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QStringList buttons;
};

class WindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        form = std::make_unique<TForm1>(std::make_unique<SeededRandom>(7));
        form->show();
        form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
        // A box nobody expected would block the test for ever: fail and close it.
        unexpectedBoxes_.setInterval(500);
        QObject::connect(&unexpectedBoxes_, &QTimer::timeout, &context_, [] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                ADD_FAILURE() << "unexpected box: " << box->text().toStdString();
                box->reject();
            }
        });
        unexpectedBoxes_.start();
    }

    // Answers the next modal message box once it is open, with `answer` or else its
    // first button. The answering is tied to this test: it never reaches into a later one.
    std::shared_ptr<SeenBox> AnswerNextBox(QMessageBox::StandardButton answer = QMessageBox::NoButton) {
        auto seen = std::make_shared<SeenBox>();
        Poll(seen, answer, 200);
        return seen;
    }

    // Runs `answer` on the next modal dialog that is not a message box once it is open;
    // `answer` must close it. Returns whether it ran, once the dialog's command is over.
    std::shared_ptr<bool> AnswerNextDialog(std::function<void(QDialog&)> answer) {
        auto ran = std::make_shared<bool>(false);
        PollDialog(ran, std::move(answer), 200);
        return ran;
    }

    std::unique_ptr<TForm1> form;
    QObject context_;
    QTimer unexpectedBoxes_;

private:
    void Poll(const std::shared_ptr<SeenBox>& seen, QMessageBox::StandardButton answer, int triesLeft) {
        QTimer::singleShot(5, &context_, [this, seen, answer, triesLeft] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box) {
                if (triesLeft > 0) Poll(seen, answer, triesLeft - 1);
                return;
            }
            seen->shown = true;
            seen->title = box->windowTitle();
            seen->text = box->text();
            seen->icon = box->icon();
            for (QAbstractButton* b : box->buttons()) seen->buttons.append(b->text());
            QAbstractButton* button = answer == QMessageBox::NoButton ? nullptr : box->button(answer);
            (button ? button : box->buttons().front())->click();
        });
    }

    void PollDialog(const std::shared_ptr<bool>& ran, std::function<void(QDialog&)> answer, int triesLeft) {
        QTimer::singleShot(5, &context_, [this, ran, answer = std::move(answer), triesLeft]() mutable {
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (!dialog || qobject_cast<QMessageBox*>(dialog) || !dialog->isVisible()) {
                if (triesLeft > 0) PollDialog(ran, std::move(answer), triesLeft - 1);
                return;
            }
            *ran = true;
            answer(*dialog);
            if (dialog->isVisible()) {
                ADD_FAILURE() << "the dialog was left open";
                dialog->reject();
            }
        });
    }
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
