/*
 * Converts text in both directions through UTF-8 strings; one character without a code page 932
 * form makes MemoWords throw instead of returning any lines.
 */
#include "ui/TextBoundary.h"

#include "platform/Cp932.h"
#include "platform/WordListText.h"
#include "ui/ErrorReport.h"

namespace nazorio {

std::vector<SjisText> MemoWords(const QString& memoText) {
    text::Cp932Lines lines = text::ToCp932Lines(memoText.toStdString());
    if (lines.missing) throw UserError(text::MissingCharacterMessage(*lines.missing));
    return std::move(lines.lines);
}

QString FromSjis(const SjisText& bytes) { return QString::fromStdString(text::Cp932ToUtf8(bytes)); }

}  // namespace nazorio
