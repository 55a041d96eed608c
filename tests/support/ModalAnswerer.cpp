/*
 * A repeating timer polls for the active modal widget, which works because a modal dialog's own
 * event loop keeps timers running. Message boxes and other dialogs then take separate paths: a
 * one-time plan comes first, and what no plan covers follows the Unplanned setting. The caller
 * shares the result object of a one-time plan and reads it once the command that opened the box
 * has returned.
 */
#include "tests/support/ModalAnswerer.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <utility>

namespace nazorio::testing {

ModalAnswerer::ModalAnswerer(Unplanned unplanned, QWidget* window) : unplanned_(unplanned), window_(window) {
    connect(&timer_, &QTimer::timeout, this, &ModalAnswerer::Poll);
    timer_.start(5);
}

std::shared_ptr<const SeenBox> ModalAnswerer::AnswerNextBox(QMessageBox::StandardButton button) {
    // Each plan gets a new record, so the holder of a replaced plan keeps one whose shown stays
    // false.
    nextBox_ = std::make_shared<SeenBox>();
    nextButton_ = button;
    return nextBox_;
}

std::shared_ptr<const bool> ModalAnswerer::AnswerNextDialog(std::function<void(QDialog&)> answer) {
    nextDialog_ = std::move(answer);
    nextDialogRan_ = std::make_shared<bool>(false);
    return nextDialogRan_;
}

void ModalAnswerer::AnswerEveryDialog(std::function<void(QDialog&)> answer) { everyDialog_ = std::move(answer); }

QStringList ModalAnswerer::Texts() const {
    QStringList texts;
    for (const SeenBox& box : boxes_) texts << box.text;
    return texts;
}

void ModalAnswerer::ClearRecord() {
    boxes_.clear();
    dialogs_ = 0;
}

void ModalAnswerer::Poll() {
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal || !modal->isVisible() || modal == answering_) return;
    if (auto* box = qobject_cast<QMessageBox*>(modal)) {
        AnswerBox(*box);
    } else {
        AnswerDialog(*modal);
    }
}

void ModalAnswerer::AnswerBox(QMessageBox& box) {
    // Everything is copied before a button is clicked, because the click closes the box and may
    // change the window's visibility.
    SeenBox seen{true, box.windowTitle(), box.text(), box.icon(), {}, window_ && window_->isVisible()};
    for (const QAbstractButton* b : box.buttons()) seen.buttons << b->text();
    boxes_.push_back(seen);

    QAbstractButton* button = nullptr;
    if (nextBox_) {
        *nextBox_ = seen;
        // The plan is used up before the click, so whatever the click sets off can plan the next
        // box without losing it here.
        nextBox_.reset();
        if (nextButton_ != QMessageBox::NoButton) button = box.button(nextButton_);
    } else if (unplanned_ == Unplanned::Fail) {
        ADD_FAILURE() << "unexpected box: " << box.text().toStdString();
        box.reject();
        return;
    } else {
        button = box.button(QMessageBox::Ok);
    }
    // Reached with no button when the plan named none, when the box lacks the planned one, or when
    // an unplanned box has no OK.
    if (!button && !box.buttons().isEmpty()) button = box.buttons().front();
    if (button) {
        button->click();
    } else {
        box.reject();
    }
}

void ModalAnswerer::AnswerDialog(QWidget& modal) {
    ++dialogs_;
    auto* dialog = qobject_cast<QDialog*>(&modal);
    std::function<void(QDialog&)> answer;
    if (dialog && nextDialog_) {
        // The plan is moved out before it runs, so the answer may itself call AnswerNextDialog for
        // a following dialog without destroying the function being executed. The flag turns true
        // before the answer starts, not when it ends.
        answer = std::exchange(nextDialog_, nullptr);
        *std::exchange(nextDialogRan_, nullptr) = true;
    } else if (dialog && everyDialog_) {
        // A copy, so that the answer can replace everyDialog_ while it runs.
        answer = everyDialog_;
    } else if (unplanned_ == Unplanned::Fail) {
        ADD_FAILURE() << "unexpected dialog: " << modal.metaObject()->className() << " "
                      << modal.windowTitle().toStdString();
    }
    // The answer may delete the dialog; this pointer then turns null, and neither modal nor dialog
    // may be used any more.
    const QPointer<QWidget> open(&modal);
    if (answer) {
        answering_ = open;
        answer(*dialog);
        answering_ = nullptr;
        if (open && open->isVisible() && unplanned_ == Unplanned::Fail) ADD_FAILURE() << "the dialog was left open";
    }
    // A dialog still open here had no answer or was not closed by it; it is closed in both
    // Unplanned modes, or the command that opened it would keep waiting.
    if (!open || !open->isVisible()) return;
    if (dialog) {
        dialog->reject();
    } else {
        open->close();
    }
}

}  // namespace nazorio::testing
