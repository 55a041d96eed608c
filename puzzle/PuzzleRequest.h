// What a face asks of generation and the sheet, as the teacher gave it: the window's
// controls, the command's options and word file, the page's form. The settings are made
// from it, checked and turned into code page 932, in one place for all three.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "generation/Worksheet.h"

namespace nazorio {

// The names the link, the page's request and nazorio-cli give the kinds, in the order of
// KindOfCharacter's values, and the directions, in the order AllowDirection takes them.
inline constexpr std::array<std::string_view, 5> kKindNames = {"upper", "lower", "hiragana", "katakana", "kanji"};
inline constexpr std::array<std::string_view, 3> kDirectionNames = {"tate", "naname", "yoko"};

// Allows the direction kDirectionNames[index] in `set`.
inline void AllowDirection(DirectionSet& set, std::size_t index) {
    (index == 0 ? set.Tate : index == 1 ? set.Naname : set.Yoko) = true;
}

struct PuzzleRequest {
    int cols = 15;  // YokoMasu, GridMinCells..GridMaxCells
    int rows = 15;  // TateMasu, likewise
    KindOfCharacter kind = UpperAlphabet;
    DirectionSet directions;
    bool listHidden = false;               // the word list left off the sheet
    std::optional<std::string> sentence1;  // UTF-8; none: the window's default sentence
    std::string sentence2;                 // UTF-8
    // UTF-8 text, one word a line (CR LF, CR or LF); none: settings without words, for
    // a sheet drawn from a puzzle made earlier.
    std::optional<std::string> words;
    int kanjiGrade = 0;  // the kanji kind only: 1..6 limits the fillers to that grade; 0 none
    std::string phrase;  // UTF-8, the answer phrase (PhraseCells); empty: none
    PhraseOrder phraseOrder = PhraseOrder::Rows;
    bool fit = false;    // the grid is chosen for the phrase (FitPhrasePuzzle): cols and rows only bound it
};

// Why a request makes no settings.
enum class RequestFault {
    GridSize,   // cols or rows outside 1..50
    Kind,       // no kind of character
    Sentence1,  // a character code page 932 lacks
    Sentence2,
    WordLine,
    Grade,      // a kanji grade outside 1..6, or with another kind than kanji
    FitWithoutPhrase,  // fit asked for, and no phrase
    Phrase,            // a character of the phrase the kind cannot take (`character`)
    PhraseTooLong,     // more characters than the grid (with fit: the largest grid) has cells
};

struct RequestError {
    RequestFault fault = RequestFault::GridSize;
    std::size_t line = 0;    // WordLine: the line, from 0
    char32_t character = 0;  // the first character code page 932 lacks; U+FFFD for text that is not UTF-8
    friend bool operator==(const RequestError&, const RequestError&) = default;
};

// Fills `settings` from the request and returns nothing, or returns the first fault in
// the order grid size, kind, grade, sentence 1, sentence 2, words, phrase (and leaves
// `settings` as it was). Words are the lines as the memo shows them, empty ones included.
std::optional<RequestError> MakeSettings(const PuzzleRequest& request, WorksheetSettings& settings);

// The sheet's own texts and list into settings made earlier, as MakeSettings sets them:
// what is given replaces what `settings` holds, so that a sheet is drawn again with
// other sentences without making the settings again. On a fault (Sentence1, Sentence2)
// `settings` is left as it was.
std::optional<RequestError> SetSheetText(const std::optional<std::string>& sentence1, const std::optional<std::string>& sentence2,
                                         std::optional<bool> listHidden, WorksheetSettings& settings);

// The Japanese text the window and the page show for a fault; a character code page
// 932 lacks is named with the field or line it is in, as the word-list tools name it.
std::string RequestErrorMessage(const RequestError& error);

}  // namespace nazorio
