// The application's error report: every window handler runs inside RunGuarded, so
// no exception ever reaches Qt's event loop; the user sees a modal box instead.
#pragma once

#include <QString>
#include <QWidget>
#include <exception>
#include <stdexcept>
#include <string>

namespace nazorio {

// An error the user caused or can fix; the message is UTF-8 and shown as it is.
class UserError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// "'abc' は整数ではありません"
UserError NotAnIntegerError(const QString& text);

// Modal box: error icon, caption "ナゾリオ", the message, one OK button.
void ShowErrorReport(QWidget* parent, const QString& message);

// Modal box: warning icon, caption "ナゾリオ", the message, one OK button.
void ShowWarningBox(QWidget* parent, const QString& message);

// The text shown for an exception that escaped a handler.
QString ErrorReportText(const std::exception& error);

// Runs the handler; an exception ends it where it arose and is shown in the report.
// Nothing the handler did before is undone.
template <class F>
void RunGuarded(QWidget* parent, F&& handler) noexcept {
    try {
        try {
            handler();
        } catch (const std::exception& error) {
            ShowErrorReport(parent, ErrorReportText(error));
        } catch (...) {
            ShowErrorReport(parent, QStringLiteral("不明なエラーが発生しました"));
        }
    } catch (...) {
        // The report itself failed (out of memory): nothing sensible is left to show.
    }
}

}  // namespace nazorio
