// Why a generation stopped, as a kind: the core says which; the faces show its text.
#pragma once

#include <string>

#include "generation/Worksheet.h"

namespace nazorio {

enum class WarningKind {
    GridTooSmall,  // a word is longer than both the rows and the columns
    CheckYoko,     // a word fits only across, and across is not allowed
    CheckTate,     // a word fits only down, and down is not allowed
    CheckOne,      // a word fits every way, and no direction is allowed
    AttemptLimit,  // every one of AttemptLimit attempts failed
    NotLatin,      // a word a Latin grid cannot hold (kana, kanji, ...)
    BrokenWord,    // a word with bytes that are no character
    PhraseCells,   // the cells no word covers cannot be made as many as the phrase has characters
};

struct GenerationWarning {
    WarningKind kind = WarningKind::GridTooSmall;
    SjisText word;  // NotLatin and BrokenWord: the word as typed; empty for the others
    // PhraseCells: the cells left over minus the phrase's characters, at the closest
    // placement found (positive: too many cells left; negative: too few); 0 for the others.
    int leftover = 0;
    friend bool operator==(const GenerationWarning&, const GenerationWarning&) = default;
};

// The warning in the window's words, UTF-8 with CR LF where the box breaks a line: the
// one text the window's box, the command's JSON and the page show.
std::string WarningText(const GenerationWarning& warning);

}  // namespace nazorio
