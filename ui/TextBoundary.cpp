#include "TextBoundary.h"

#include "Cp932.h"
#include "ErrorReport.h"

namespace nazorio {

SjisText ToSjis(const QString& text, const QString& where) {
    text::EncodeFailure failure;
    auto bytes = text::Utf8ToCp932(text.toStdString(), &failure);
    if (bytes) return *std::move(bytes);
    const QString character = failure.character != 0 ? QString::fromStdString(text::CharToUtf8(failure.character))
                                                     : QStringLiteral("?");
    throw UserError(QStringLiteral("%1の「%2」(U+%3)はシフトJISにない文字のため使えません")
                        .arg(where, character,
                             QStringLiteral("%1").arg(static_cast<uint>(failure.character), 4, 16, QLatin1Char('0')).toUpper())
                        .toStdString());
}

QString FromSjis(const SjisText& bytes) { return QString::fromStdString(text::Cp932ToUtf8(bytes)); }

QStringList MemoLines(const QString& memoText) {
    QStringList lines;
    qsizetype start = 0;
    const qsizetype n = memoText.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = memoText[i];
        if (c != u'\r' && c != u'\n') continue;
        lines.append(memoText.mid(start, i - start));
        if (c == u'\r' && i + 1 < n && memoText[i + 1] == u'\n') ++i;
        start = i + 1;
    }
    if (start < n) lines.append(memoText.mid(start));
    return lines;
}

}  // namespace nazorio
