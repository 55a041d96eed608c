// Answers the modal message boxes and dialogs that the window's commands open, so that
// a test (or the print_sample program) clicks through them without a person, and
// records what each box showed.
#pragma once

#include <QDialog>
#include <QMessageBox>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QTimer>
#include <functional>
#include <memory>
#include <vector>

namespace nazorio::testing {

// What a message box showed before it was answered.
struct SeenBox {
    bool shown = false;  // false while the box a plan waits for has not opened
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QStringList buttons;
    bool windowVisible = false;  // whether the watched window was visible while the box showed
};

class ModalAnswerer : public QObject {
public:
    // What becomes of a box or dialog that no plan answers.
    enum class Unplanned {
        Confirm,  // a box is confirmed (its OK button, else its first), a dialog rejected
        Fail,     // the running test fails, and the box or dialog is rejected; so it
                  // does for a dialog that its answer left open
    };

    // Looks for an open modal box or dialog every 5 ms while it exists. `window`: whose
    // visibility is noted for every box.
    explicit ModalAnswerer(Unplanned unplanned, QWidget* window = nullptr);

    // The next box is answered with `button`, or its first button if it has no such one
    // (or `button` is NoButton). What it showed is filled in once it has opened. A later
    // call replaces a plan that no box has used.
    std::shared_ptr<const SeenBox> AnswerNextBox(QMessageBox::StandardButton button = QMessageBox::NoButton);

    // `answer` runs on the next dialog that is not a message box, and must close it; the
    // flag says whether it ran. A later call replaces a plan that no dialog has used.
    std::shared_ptr<const bool> AnswerNextDialog(std::function<void(QDialog&)> answer);

    // `answer` runs on every dialog that no AnswerNextDialog plan waits for.
    void AnswerEveryDialog(std::function<void(QDialog&)> answer);

    // Every box seen, in order, however it was answered.
    const std::vector<SeenBox>& Boxes() const { return boxes_; }
    QStringList Texts() const;
    // How many dialogs that are not message boxes opened.
    int Dialogs() const { return dialogs_; }
    // Forgets the boxes and dialogs seen so far.
    void ClearRecord();

private:
    void Poll();
    void AnswerBox(QMessageBox& box);
    void AnswerDialog(QWidget& modal);

    Unplanned unplanned_;
    QPointer<QWidget> window_;
    QPointer<QWidget> answering_;  // a dialog whose answer is running: not answered twice
    QTimer timer_;
    std::shared_ptr<SeenBox> nextBox_;
    QMessageBox::StandardButton nextButton_ = QMessageBox::NoButton;
    std::function<void(QDialog&)> nextDialog_;
    std::shared_ptr<bool> nextDialogRan_;
    std::function<void(QDialog&)> everyDialog_;
    std::vector<SeenBox> boxes_;
    int dialogs_ = 0;
};

}  // namespace nazorio::testing
