/*
 * Shows the user what went wrong: makes the error for text that is no integer, reads an
 * exception's message as UTF-8, and opens error and warning boxes through one shared helper.
 */
#include "ui/ErrorReport.h"

#include <QMessageBox>

#include "platform/IntegerText.h"

namespace nazorio {

namespace {
const QString kCaption = QStringLiteral("ナゾリオ");

void ShowBox(QWidget* parent, QMessageBox::Icon icon, const QString& message) {
    QMessageBox box(icon, kCaption, message, QMessageBox::Ok, parent);
    // The object name tells the two kinds apart, since caption and button are the same.
    box.setObjectName(icon == QMessageBox::Critical ? QStringLiteral("ErrorReport") : QStringLiteral("WarningBox"));
    box.exec();
}
}  // namespace

UserError NotAnIntegerError(const QString& text) {
    return UserError(NotAnIntegerMessage(text.toStdString()));
}

void ShowErrorReport(QWidget* parent, const QString& message) { ShowBox(parent, QMessageBox::Critical, message); }

void ShowWarningBox(QWidget* parent, const QString& message) { ShowBox(parent, QMessageBox::Warning, message); }

QString ErrorReportText(const std::exception& error) { return QString::fromUtf8(error.what()); }

}  // namespace nazorio
