// The boundary between the widgets' Unicode text and the worksheet's code page 932 bytes.
#pragma once

#include <QString>
#include <vector>

#include "generation/Worksheet.h"

namespace nazorio {

// Every byte string decodes; bytes that are no character decode as placeholders.
QString FromSjis(const SjisText& bytes);

// The memo's lines in code page 932, the worksheet's words. Throws UserError naming the
// line ("隠し文字データの3行目") and the first character code page 932 lacks.
std::vector<SjisText> MemoWords(const QString& memoText);

}  // namespace nazorio
