#include "PdfProbe.h"

#include <QProcess>
#include <QStringList>

namespace nazorio::testing {
namespace {

// The output of a tool, or an empty string when it failed.
QString RunTool(const QString& tool, const QStringList& args) {
    QProcess process;
    process.start(tool, args);
    if (!process.waitForFinished(30000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return {};
    return QString::fromUtf8(process.readAllStandardOutput());
}

}  // namespace

QString PdfInfoField(const QString& pdf, const QString& field) {
    const QString info = RunTool(QStringLiteral("pdfinfo"), {pdf});
    for (const QString& line : info.split(u'\n')) {
        if (line.startsWith(field + u':')) return line.mid(field.size() + 1).trimmed();
    }
    return {};
}

QString PdfText(const QString& pdf, int page) {
    QStringList args;
    if (page > 0) args << QStringLiteral("-f") << QString::number(page) << QStringLiteral("-l") << QString::number(page);
    args << pdf << QStringLiteral("-");
    QString text = RunTool(QStringLiteral("pdftotext"), args);
    text.remove(QChar(u' ')).remove(u'\n').remove(u'\f');
    return text;
}

}  // namespace nazorio::testing
