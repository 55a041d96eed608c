// The boundary between the widgets' Unicode text and the worksheet's code page 932 bytes.
#pragma once

#include <QString>
#include <QStringList>

#include "Worksheet.h"

namespace nazorio {

// Throws UserError naming the first character code page 932 lacks and `where`
// (e.g. "隠し文字データの3行目").
SjisText ToSjis(const QString& text, const QString& where);

// Every byte string decodes; bytes that are no character decode as placeholders.
QString FromSjis(const SjisText& bytes);

// The memo's lines: the stretches between line breaks (CR LF, CR or LF). A text
// ending with a line break has no empty last line; an empty text has no lines.
QStringList MemoLines(const QString& memoText);

}  // namespace nazorio
