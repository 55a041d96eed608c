/*
 * Runs typed words through WordCells and checks the cell bytes, the length and the problem it
 * reports. One table holds words that are accepted; their bytes are turned back into UTF-8 for the
 * comparison. The second test holds words that are refused, each with the problem it must name.
 * The tests share no state.
 */
#include <gtest/gtest.h>

#include <string>

#include "generation/WordCells.h"
#include "platform/Cp932.h"
#include "tests/support/GridText.h"

namespace nazorio {
namespace {

using testing::Sjis;

struct CellsCase {
    std::string typed;  // UTF-8
    KindOfCharacter kind;
    std::string cells;  // UTF-8, as the grid gets it
    int length;
};

TEST(WordCells, EveryCharacterTakesOneCellOfTheKindsWidth) {
    const CellsCase cases[] = {
        {"CAT", UpperAlphabet, "CAT", 3},
        {"Ｃａｔ", LowerAlphabet, "Cat", 3},
        {"A B", UpperAlphabet, "A B", 3},          // a blank is a character
        {"A*B", UpperAlphabet, "A*B", 3},
        {"ＡＢＣ", UpperAlphabet, "ABC", 3},
        {"ｱｲ", UpperAlphabet, "ｱｲ", 2},            // half-width kana are single bytes
        {"ねこ", Hiragana, "ねこ", 2},
        {"ABC", Hiragana, "ＡＢＣ", 3},
        {"a b", Katakana, "ａ　ｂ", 3},
        {"ねこX", Hiragana, "ねこＸ", 3},
        {"ｶﾞｯｺｳ", Katakana, "ガッコウ", 4},
        {"ﾊﾟﾝﾀﾞ", Hiragana, "パンダ", 3},
        {"ｳﾞｧ", Katakana, "ヴァ", 2},
        {"ｱﾞ", Katakana, "ア゛", 2},               // no composed form: the mark keeps its own cell
        {"ﾟ", Katakana, "゜", 1},
        {"A", KyoikuKanji, "Ａ", 1},                // never a cell of no bytes
        {"学校", KyoikuKanji, "学校", 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        const WordCellsResult r = WordCells(Sjis(c.typed), c.kind);
        EXPECT_EQ(r.problem, WordProblem::None);
        EXPECT_EQ(text::Cp932ToUtf8(r.cells), c.cells);
        EXPECT_EQ(r.length, c.length);
        // The length counts cells, not bytes: ガッコウ is 4 cells of 2 bytes, so 8 bytes, while CAT is
        // 3 cells of 1.
        EXPECT_EQ(r.cells.size(), static_cast<std::size_t>(c.length * CellBytes(c.kind)));
    }
}

TEST(WordCells, WordsTheGridCannotTakeAreNamedAsProblems) {
    EXPECT_EQ(WordCells(Sjis("りんご"), UpperAlphabet).problem, WordProblem::NotLatin);
    EXPECT_EQ(WordCells(Sjis("Aー"), LowerAlphabet).problem, WordProblem::NotLatin);
    // In code page 932 the byte 0x82 opens a two-byte character, so it is broken at the end of a
    // word and also before 0x20, which cannot be a second byte.
    const std::string broken[] = {"\x82", "A\x82", "\x82\x20", "\x80", "\xA0", "\xFD"};
    for (const auto& bytes : broken) {
        // One kind of each cell width, since both must refuse the same bytes.
        for (const KindOfCharacter kind : {UpperAlphabet, Hiragana}) {
            EXPECT_EQ(WordCells(bytes, kind).problem, WordProblem::BrokenCharacter) << int(kind);
        }
    }
    EXPECT_EQ(WordCells("\t", Hiragana).problem, WordProblem::BrokenCharacter);
}

}  // namespace
}  // namespace nazorio
