// Answers the modal boxes and dialogs that the window's commands open, so that a
// test (or the sample print command) can click through them without a person.
#pragma once

#include <QApplication>
#include <QMessageBox>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QTimer>
#include <functional>
#include <vector>

namespace nazorio::test {

class ModalAnswerer : public QObject {
public:
    struct Box {
        QString text;
        QMessageBox::Icon icon;
        bool windowVisible;  // whether the watched window was visible while the box showed
    };

    // `window`: whose visibility is noted for every box. Message boxes are confirmed;
    // any other dialog goes to `answerDialog`, which must close it (rejected if unset).
    explicit ModalAnswerer(QWidget* window = nullptr) : window_(window) {
        connect(&timer_, &QTimer::timeout, this, &ModalAnswerer::Poll);
        timer_.start(5);
    }

    std::function<void(QWidget& dialog)> answerDialog;
    std::vector<Box> boxes;
    int dialogs = 0;

    QStringList Texts() const {
        QStringList texts;
        for (const Box& box : boxes) texts << box.text;
        return texts;
    }

private:
    void Poll() {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || busy_ || !modal->isVisible()) return;
        busy_ = true;
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            boxes.push_back({box->text(), box->icon(), window_ && window_->isVisible()});
            box->done(QMessageBox::Ok);
        } else {
            ++dialogs;
            if (answerDialog) {
                answerDialog(*modal);
            } else if (auto* dialog = qobject_cast<QDialog*>(modal)) {
                dialog->reject();
            }
        }
        busy_ = false;
    }

    QPointer<QWidget> window_;
    QTimer timer_;
    bool busy_ = false;
};

}  // namespace nazorio::test
