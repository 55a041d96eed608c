// The answer phrase as the teacher types it, turned into grid cells of the kind.
#pragma once

#include <optional>
#include <string_view>

#include "generation/Worksheet.h"

namespace nazorio {

struct PhraseCellsResult {
    SjisText cells;                     // one cell of the kind per character
    std::optional<char32_t> refused;    // the first character the kind cannot take (U+FFFD: not UTF-8)
};

// UTF-8 -> cells. The Latin kinds take Latin letters, half- or full-width, in the kind's
// case; hiragana takes ぁ..ん and ー; katakana ァ..ヶ and ー; the kanji kind any character
// that code page 932 holds as two bytes.
PhraseCellsResult PhraseCells(std::string_view utf8, KindOfCharacter kind);

}  // namespace nazorio
