// One request across a face's boundary as JSON, and the one answer: what the page hands
// the core (the form, or a link, as one object) and gets back. Field names are the
// link's (web/link.js) and the puzzle JSON's. Every fault is a Japanese message for the
// teacher that names the field; no input makes the reader throw.
//
// The puzzles' request, an object with these fields, each optional but seed:
//   kind    "upper" | "lower" | "hiragana" | "katakana" | "kanji"   (upper)
//   cols    integer, the grid's columns, 1..50                      (15)
//   rows    integer, the grid's rows, 1..50                         (15)
//   dirs    array of "tate", "naname", "yoko": the directions allowed   (all three)
//   grade   integer, 0 none or 1..6 with kind "kanji"               (0)
//   seed    text, a decimal whole number 0..18446744073709551615
//   copies  integer, the puzzles of a class set, 1..40              (1)
//   words   text, one word a line (CR LF, CR or LF)                 (none)
//   phrase  text, the answer phrase                                 ("")
//   order   "rows" | "columns": how the phrase reads                ("rows")
//   fit     true | false: the grid fitted to the phrase, cols and rows its bounds  (false)
//   s1, s2  text: the question's two sentences                      (the default one, "")
//   list    "show" | "hide": the word list on the sheet             ("show")
//
// A sheet's request, drawn from puzzles made earlier:
//   puzzle  integer, the puzzle's index in the answer's "puzzles"   (0)
//   sheet   "answers" | "questions"                                  (required)
//   width, height  integers 1..65536, the page in canvas units       (required)
//   number  integer, the print number, -2147483648..2147483647       (1)
//   font    text, the grid's face name                               (the sheet's default)
//   color   text "#rrggbb" or "rrggbb", the grid's characters        (black)
//   s1, s2, list   as above; absent, those of the puzzles' request
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "generation/Puzzle.h"
#include "generation/Worksheet.h"
#include "puzzle/PuzzleRequest.h"

namespace nazorio {

constexpr int kMaxCopies = 40;

struct PuzzlesRequest {
    PuzzleRequest puzzle;
    std::uint64_t seed = 0;
    int copies = 1;
};

// Fills `out` from the request's JSON, or returns why not (and leaves `out` unspecified).
// Values MakeSettings judges (the grid's size, the grade against the kind, the texts'
// characters, the phrase) are left to it, so that each fault has one message.
std::optional<std::string> ReadPuzzlesRequest(std::string_view json, PuzzlesRequest& out);

// The seed's text (decimal, 0..2^64-1) as a number, or the message the page shows for a
// link's seed that is none.
std::optional<std::string> ReadSeed(std::string_view text, std::uint64_t& seed);

// "問題の数（ちがう問題）は1から40までです"
std::string CopiesMessage();

// The puzzles a request made, with the settings they were made with (a fitted grid's
// size in them): what a sheet is drawn from later.
struct PuzzlesMade {
    WorksheetSettings settings;
    std::vector<Puzzle> puzzles;  // 1..copies: a warning ends a class set early
};

// MakeSettings once, then MakePuzzleSet from one SeededRandom(seed): the puzzles exactly
// as nazorio-cli --seed --count makes them. Returns the Japanese message of a fault.
std::optional<std::string> MakePuzzles(const PuzzlesRequest& request, PuzzlesMade& out);

// The answer, one JSON object:
//   puzzles     the class set as nazorio-cli --count prints it (an array, one puzzle too)
//   cols, rows  the grid the puzzles were made on (a fitted one when fit)
//   kind, kindIndex, cellBytes   the kind's link name, its index in the form (0..4) and
//               the bytes of a cell in the puzzles' byte columns
//   warnings    [{"puzzle": index, "kind": name, "text": the Japanese text}], the kinds
//               named by WarningKindName
//   laterKanji  the later-kanji line (LaterKanjiMessage), "" when none
std::string AnswerJson(const PuzzlesMade& made);

// "gridTooSmall", "checkYoko", "checkTate", "checkOne", "attemptLimit", "notLatin",
// "brokenWord", "phraseCells".
const char* WarningKindName(WarningKind kind);

// The link's name of a kind ("upper" .. "kanji").
const char* KindName(KindOfCharacter kind);

struct SheetRequest {
    std::size_t puzzle = 0;
    bool answers = true;
    int width = 0;
    int height = 0;
    std::int32_t number = 1;
    std::optional<std::string> font;
    std::optional<std::uint32_t> color;  // 0xRRGGBB
    std::optional<std::string> sentence1;
    std::optional<std::string> sentence2;
    std::optional<bool> listHidden;
};

std::optional<std::string> ReadSheetRequest(std::string_view json, SheetRequest& out);

// The settings a sheet is drawn with: those the puzzles were made with, and the sheet's
// texts where it gives them (SetSheetText). The Japanese message of a fault.
std::optional<std::string> SheetSettings(const SheetRequest& sheet, const WorksheetSettings& made, WorksheetSettings& out);

// What the page says when its puzzles are asked for before any were made.
inline constexpr std::string_view kNoPuzzleMessage = "まだパズルがありません。先に「プレビュー」を押して下さい";

}  // namespace nazorio
