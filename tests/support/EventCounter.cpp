/*
 * Counts events of one type through a Qt event filter, which sits on the watched object from
 * construction to destruction and passes every event on.
 */
#include "tests/support/EventCounter.h"

namespace nazorio::testing {

EventCounter::EventCounter(QObject* watched, QEvent::Type type, const QMetaObject* receiverClass)
    : watched_(watched), type_(type), receiverClass_(receiverClass) {
    watched->installEventFilter(this);
}

EventCounter::~EventCounter() {
    // The QPointer is null when the watched object was destroyed first, and then there is no
    // filter left to remove.
    if (watched_) watched_->removeEventFilter(this);
}

bool EventCounter::eventFilter(QObject* receiver, QEvent* event) {
    if (event->type() == type_ && (!receiverClass_ || receiverClass_->cast(receiver))) ++count_;
    return QObject::eventFilter(receiver, event);
}

}  // namespace nazorio::testing
