// The one worksheet: the settings taken from the window and the puzzle that
// generation writes and the renderer reads. All text is code page 932 bytes.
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

// "下のわくの中にあることばを見つけて、線でかこみましょう。" in code page 932.
SjisText DefaultQsentence1();

// The values read from the window's controls each time generation or the renderer starts.
struct WorksheetSettings {
    int YokoMasu = 15;  // columns, 1..50
    int TateMasu = 15;  // rows, 1..50
    nazorio::KindOfCharacter KindOfCharacter = UpperAlphabet;
    DirectionSet AllowedDirections;
    int MojiVisible = 0;  // 0: word list printed, 1: not printed
    SjisText Qsentence1 = DefaultQsentence1();
    SjisText Qsentence2;
    std::vector<SjisText> WordMemoLines;  // without line ends
};

// One placed word. Columns are 1-based byte positions in the row string
// (2c-1 for cell c in the double-byte kinds); rows are 0-based.
struct AnswerRecord {
    std::uint8_t StartCol = 0;
    std::uint8_t StartRow = 0;
    std::uint8_t EndCol = 0;
    std::uint8_t EndRow = 0;
    friend bool operator==(const AnswerRecord&, const AnswerRecord&) = default;
};

constexpr std::size_t AnswerTableMinimum = 100;
constexpr char EmptyCell = '*';

struct Rgb {
    std::uint8_t r = 0, g = 0, b = 0;
    friend bool operator==(const Rgb&, const Rgb&) = default;
};

// Owned by the main window and passed by reference; never global.
struct Worksheet {
    std::vector<SjisText> WordList;
    int WordCount = 0;
    std::vector<SjisText> ShuffledWords;
    std::vector<SjisText> MojiTable;  // one row string per grid row, index 0 at the top
    // At least 100 records; grows to hold every word, never read past WordCount.
    std::vector<AnswerRecord> AnswerTable = std::vector<AnswerRecord>(AnswerTableMinimum);

    std::int32_t PrintNo = 1;
    std::string GridFontName = "ＭＳ ゴシック";  // UTF-8 face name as the font dialog gives it
    Rgb GridFontColor;
    int PreviewReady = 0;
};

}  // namespace nazorio
