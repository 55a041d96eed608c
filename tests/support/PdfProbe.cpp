/*
 * Runs poppler's command-line tools on a PDF and turns their output into Qt values. One helper
 * starts the tool, waits for it and returns its standard output; the other functions parse that
 * text, except the page image, which the tool leaves in a temporary file. A failed tool raises no
 * error here: it shows as an empty or null result, which the test has to check.
 */
#include "tests/support/PdfProbe.h"

#include <QProcess>
#include <QRegularExpression>
#include <QStringList>
#include <QTemporaryDir>

namespace nazorio::testing {
namespace {

// The output of a tool, or an empty string when it failed.
QString RunTool(const QString& tool, const QStringList& args) {
    QProcess process;
    process.start(tool, args);
    // A tool that is not installed ends here too, since waitForFinished returns false for a
    // process that never started. The wait is at most 30 seconds.
    if (!process.waitForFinished(30000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return {};
    return QString::fromUtf8(process.readAllStandardOutput());
}

}  // namespace

QString PdfInfoField(const QString& pdf, const QString& field) {
    const QString info = RunTool(QStringLiteral("pdfinfo"), {pdf});
    for (const QString& line : info.split(u'\n')) {
        // The colon makes the name match as a whole: "Page" does not find the line "Pages: 3",
        // while "Pages" does and gives "3".
        if (line.startsWith(field + u':')) return line.mid(field.size() + 1).trimmed();
    }
    return {};
}

QString PdfText(const QString& pdf, int page) {
    QStringList args;
    // Both ends of the range are given, so page 2 becomes "-f 2 -l 2"; page 0 leaves them out and
    // reads the whole document.
    if (page > 0) args << QStringLiteral("-f") << QString::number(page) << QStringLiteral("-l") << QString::number(page);
    // The "-" sends the text to standard output, where RunTool picks it up.
    args << pdf << QStringLiteral("-");
    QString text = RunTool(QStringLiteral("pdftotext"), args);
    // pdftotext ends each page with a form feed, which has to go as well for text that runs over
    // pages to compare as one string.
    text.remove(QChar(u' ')).remove(u'\n').remove(u'\f');
    return text;
}

QSizeF PdfPageSize(const QString& pdf) {
    // "728.5 x 1031.8 pts (...)", or whole numbers.
    static const QRegularExpression size(QStringLiteral("^([0-9.]+) x ([0-9.]+) pts"));
    // An empty field from a failed tool does not match either, and gives the invalid default
    // QSizeF.
    const QRegularExpressionMatch match = size.match(PdfInfoField(pdf, QStringLiteral("Page size")));
    if (!match.hasMatch()) return {};
    return QSizeF(match.captured(1).toDouble(), match.captured(2).toDouble());
}

QImage PdfPageImage(const QString& pdf, int page, int dpi) {
    const QTemporaryDir dir;
    const QString stem = dir.filePath(QStringLiteral("page"));
    const QString p = QString::number(page);
    // With -singlefile the tool adds no page number to the stem, so the result is exactly
    // page.pgm. The return value is ignored because a missing file already gives a null image.
    RunTool(QStringLiteral("pdftoppm"), {QStringLiteral("-gray"), QStringLiteral("-r"), QString::number(dpi),
                                         QStringLiteral("-f"), p, QStringLiteral("-l"), p,
                                         QStringLiteral("-singlefile"), pdf, stem});
    // The image is loaded in full before dir goes out of scope and deletes the file.
    return QImage(stem + QStringLiteral(".pgm"));
}

QStringList PdfEmbeddedFonts(const QString& pdf) {
    QStringList names;
    const QStringList lines = RunTool(QStringLiteral("pdffonts"), {pdf}).split(u'\n', Qt::SkipEmptyParts);
    // After the heading and its rule: name, type words, encoding, then emb, sub, uni, object, generation.
    for (const QString& line : lines.mid(2)) {
        const QStringList fields = line.split(u' ', Qt::SkipEmptyParts);
        // Counted from the end, because the type can be several words: "F CID TrueType Identity-H
        // yes yes no 12 0" has 9 fields, and field 4 is emb.
        if (fields.size() >= 7 && fields[fields.size() - 5] == QStringLiteral("yes")) names << fields.first();
    }
    return names;
}

}  // namespace nazorio::testing
