// Reads back what a test printed to PDF, through poppler's command-line tools.
#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>

namespace nazorio::testing {

// The output of a tool, or an empty string when it failed.
inline QString RunTool(const QString& tool, const QStringList& args) {
    QProcess process;
    process.start(tool, args);
    if (!process.waitForFinished(30000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return {};
    return QString::fromUtf8(process.readAllStandardOutput());
}

// One field of `pdfinfo`, e.g. "Title", "Pages", "Page size".
inline QString PdfInfoField(const QString& pdf, const QString& field) {
    const QString info = RunTool(QStringLiteral("pdfinfo"), {pdf});
    for (const QString& line : info.split(u'\n')) {
        if (line.startsWith(field + u':')) return line.mid(field.size() + 1).trimmed();
    }
    return {};
}

// The text of a PDF with every blank and line end removed.
inline QString PdfText(const QString& pdf) {
    QString text = RunTool(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    text.remove(QChar(u' ')).remove(u'\n').remove(u'\f');
    return text;
}

}  // namespace nazorio::testing
