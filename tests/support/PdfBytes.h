// What a PDF written by Qt holds, read from its bytes.
#pragma once

#include <QByteArray>
#include <QString>

namespace nazorio::testing {

// The document title as Qt writes it: a UTF-16 literal string with ( ) \ escaped.
inline QByteArray PdfTitleEntry(const QString& title) {
    QByteArray out = "/Title (\xfe\xff";
    for (QChar c : title) {
        for (char b : {static_cast<char>(c.unicode() >> 8), static_cast<char>(c.unicode() & 0xff)}) {
            if (b == '(' || b == ')' || b == '\\') out += '\\';
            out += b;
        }
    }
    return out + ")";
}

// Pages of the document ("/Type /Page" but not "/Type /Pages").
inline qsizetype PdfPageCount(const QByteArray& pdf) {
    return pdf.count("/Type /Page\n") + pdf.count("/Type /Page ") + pdf.count("/Type /Page/");
}

}  // namespace nazorio::testing
