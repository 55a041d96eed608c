// What a worksheet is made of: the kinds of characters, the directions, the settings
// read from the window, and the record of one hidden word. All text is code page 932 bytes.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace nazorio {

// Code page 932 bytes; lengths and positions count bytes.
using SjisText = std::string;

enum KindOfCharacter : int {
    UpperAlphabet = 0,
    LowerAlphabet = 1,
    Hiragana = 2,
    Katakana = 3,
    KyoikuKanji = 4,
};

enum HideDirection : int {
    Tate = 0,    // down one column
    Naname = 1,  // down and to the right
    Yoko = 2,    // to the right along one row
};

// A grid has 1..50 cells each way: the placement grid keeps a line in one 64-bit mask.
constexpr int GridMinCells = 1;
constexpr int GridMaxCells = 50;
// Generation and the renderer refuse a grid side outside this range with std::invalid_argument.
constexpr bool IsGridSide(int cells) { return cells >= GridMinCells && cells <= GridMaxCells; }

// Bytes per grid cell: 1 for the Latin kinds, 2 for the Japanese kinds.
constexpr int CellBytes(KindOfCharacter kind) { return kind <= LowerAlphabet ? 1 : 2; }
constexpr bool IsSingleByteKind(KindOfCharacter kind) { return CellBytes(kind) == 1; }

struct DirectionSet {
    bool Tate = true;
    bool Naname = true;
    bool Yoko = true;

    bool Has(HideDirection d) const { return d == nazorio::Tate ? Tate : d == nazorio::Naname ? Naname : Yoko; }
    friend bool operator==(const DirectionSet&, const DirectionSet&) = default;
};

// How the cells no word covers are read to give the answer phrase: each row left to
// right, top row first (横書き); or each column top to bottom, rightmost column first (縦書き).
enum class PhraseOrder { Rows, Columns };

// Visits (row, column) of every cell of a rows × cols grid in the order's reading order.
template <typename Visit>
void ForEachCellInPhraseOrder(int rows, int cols, PhraseOrder order, Visit&& visit) {
    if (order == PhraseOrder::Rows) {
        for (int r = 0; r < rows; ++r)
            for (int c = 0; c < cols; ++c) visit(r, c);
    } else {
        for (int c = cols - 1; c >= 0; --c)
            for (int r = 0; r < rows; ++r) visit(r, c);
    }
}

// "下のわくの中にあることばを見つけて、線でかこみましょう。" in code page 932.
SjisText DefaultQsentence1();

// The values read from the window's controls each time generation or the renderer starts.
struct WorksheetSettings {
    int YokoMasu = 15;  // columns, GridMinCells..GridMaxCells
    int TateMasu = 15;  // rows, GridMinCells..GridMaxCells
    nazorio::KindOfCharacter KindOfCharacter = UpperAlphabet;
    DirectionSet AllowedDirections;
    int MojiVisible = 0;  // 0: word list printed, 1: not printed
    SjisText Qsentence1 = DefaultQsentence1();
    SjisText Qsentence2;
    std::vector<SjisText> WordMemoLines;  // without line ends
    // KyoikuKanji only: 1..6 draws the fillers from the kanji taught up to that grade
    // (KanjiGrades.h); 0, the start, from the kind's own 1,006 kanji.
    int KanjiGrade = 0;
    // The answer phrase, one cell of the kind per character (CellBytes each); empty: none.
    SjisText Phrase;
    nazorio::PhraseOrder PhraseOrder = PhraseOrder::Rows;
};

// One placed word. Columns are 1-based byte positions in the row string
// (2c-1 for cell c in the double-byte kinds); rows are 0-based. One byte a field: in a
// grid of at most 50 x 50 cells every value lies in 0..99.
struct AnswerRecord {
    std::uint8_t StartCol = 0;
    std::uint8_t StartRow = 0;
    std::uint8_t EndCol = 0;
    std::uint8_t EndRow = 0;
    friend bool operator==(const AnswerRecord&, const AnswerRecord&) = default;
};

constexpr char EmptyCell = '*';

}  // namespace nazorio
