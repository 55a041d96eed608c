// Counts events as they are delivered, so that a test can tell that something did not
// happen without waiting a while for it.
#pragma once

#include <QEvent>
#include <QObject>
#include <QPointer>

namespace nazorio::testing {

// The events of one type that reach `watched` while the counter exists; with
// `receiverClass`, only those sent to objects of that class. Watching the application
// object sees the events of every object in the program, e.g. every message box shown:
//   EventCounter boxes(QCoreApplication::instance(), QEvent::Show, &QMessageBox::staticMetaObject);
class EventCounter : public QObject {
public:
    EventCounter(QObject* watched, QEvent::Type type, const QMetaObject* receiverClass = nullptr);
    ~EventCounter() override;
    EventCounter(const EventCounter&) = delete;
    EventCounter& operator=(const EventCounter&) = delete;

    int Count() const { return count_; }

protected:
    bool eventFilter(QObject* receiver, QEvent* event) override;

private:
    QPointer<QObject> watched_;
    QEvent::Type type_;
    const QMetaObject* receiverClass_;
    int count_ = 0;
};

}  // namespace nazorio::testing
