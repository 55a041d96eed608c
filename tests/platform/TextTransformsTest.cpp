#include <gtest/gtest.h>

#include <cctype>

#include "platform/CaseMapping.h"
#include "platform/Cp932.h"
#include "platform/KanaMapping.h"
#include "platform/WordListText.h"
#include "tests/support/CodePage.h"

namespace nazorio::text {
namespace {

using testing::Sjis;

TEST(LineEnds, EveryKindOfBreakBecomesCrLf) {
    const struct {
        std::string in, out;
    } cases[] = {
        {"", ""},
        {"a", "a"},
        {"a\r\nb", "a\r\nb"},
        {"a\nb\n", "a\r\nb\r\n"},
        {"a\rb\r", "a\r\nb\r\n"},
        {"a\r\r\nb", "a\r\n\r\nb"},  // lone CR, then CR LF
        {"a\n\rb", "a\r\n\r\nb"},    // LF then CR is two breaks
        {"\n\n", "\r\n\r\n"},
        {" \t\r\n\r\n x", " \t\r\n\r\n x"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.in);
        EXPECT_EQ(NormalizeLineEnds(c.in), c.out);
    }
    // Code page 932 text around the breaks is untouched (no trail byte is 0x0D or 0x0A).
    EXPECT_EQ(NormalizeLineEnds(Sjis("あ") + "\n" + Sjis("表")), Sjis("あ") + "\r\n" + Sjis("表"));
}

TEST(KanaMapping, ThePairTableHoldsExactlyTheCodePagePairs) {
    // Both scripts typed out in full, in code order, independently of the table.
    const std::string hiragana =
        "ゝゞぁあぃいぅうぇえぉおかがきぎくぐけげこごさざしじすずせぜそぞただちぢっつづてでとど"
        "なにぬねのはばぱひびぴふぶぷへべぺほぼぽまみむめもゃやゅゆょよらりるれろゎわゐゑをん";
    const std::string katakana =
        "ヽヾァアィイゥウェエォオカガキギクグケゲコゴサザシジスズセゼソゾタダチヂッツヅテデトド"
        "ナニヌネノハバパヒビピフブプヘベペホボポマミムメモャヤュユョヨラリルレロヮワヰヱヲン";
    ASSERT_EQ(kKanaPairs.size(), 85u);
    const std::string h = Sjis(hiragana), k = Sjis(katakana);
    ASSERT_EQ(h.size(), 170u);
    for (std::size_t i = 0; i < kKanaPairs.size(); ++i) {
        EXPECT_EQ(kKanaPairs[i].hiragana, static_cast<unsigned char>(h[2 * i]) << 8 | static_cast<unsigned char>(h[2 * i + 1]));
        EXPECT_EQ(kKanaPairs[i].katakana, static_cast<unsigned char>(k[2 * i]) << 8 | static_cast<unsigned char>(k[2 * i + 1]));
    }
    EXPECT_EQ(Cp932ToUtf8(HiraganaToKatakana(h)), katakana);
    EXPECT_EQ(Cp932ToUtf8(KatakanaToHiragana(k)), hiragana);
}

TEST(KanaMapping, OnlyKanaOfTheSourceScriptChange) {
    const struct {
        const char* in;
        const char* toKatakana;
        const char* toHiragana;
    } cases[] = {
        {"", "", ""},
        {"りんご", "リンゴ", "りんご"},
        {"りんごジュース", "リンゴジュース", "りんごじゅーす"},
        {"リンゴ", "リンゴ", "りんご"},
        {"ヴァイオリン", "ヴァイオリン", "ヴぁいおりん"},      // ヴ has no hiragana here
        {"ヵヶ", "ヵヶ", "ヵヶ"},
        {"ABC 123 学校 ｱｲｳ ・ー", "ABC 123 学校 ｱｲｳ ・ー", "ABC 123 学校 ｱｲｳ ・ー"},
        {" \tいヽ", " \tイヽ", " \tいゝ"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.in);
        EXPECT_EQ(Cp932ToUtf8(HiraganaToKatakana(Sjis(c.in))), c.toKatakana);
        EXPECT_EQ(Cp932ToUtf8(KatakanaToHiragana(Sjis(c.in))), c.toHiragana);
    }
}

TEST(KanaMapping, WalksCharactersNotBytes) {
    // Trail bytes equal to a kana lead byte: a byte search would read 奄 (89 82) followed
    // by the undefined byte A0 as あ (82 A0), and 宴 (89 83) followed by 'A' as ア (83 41).
    const std::string hiraTrap = "\x89\x82\xA0";
    EXPECT_EQ(HiraganaToKatakana(hiraTrap), hiraTrap);
    const std::string kataTrap = "\x89\x83" "A";
    EXPECT_EQ(KatakanaToHiragana(kataTrap), kataTrap);
    // A lone lead byte at the end is left alone.
    EXPECT_EQ(HiraganaToKatakana("\x82"), "\x82");
}

TEST(KanaMapping, LongLinesAreMappedWhole) {
    std::string line;
    while (line.size() < 300) line += Sjis("あ");
    const std::string mapped = HiraganaToKatakana(line);
    ASSERT_EQ(mapped.size(), line.size());
    std::string expected;
    while (expected.size() < 300) expected += Sjis("ア");
    EXPECT_EQ(mapped, expected);
}

TEST(CaseMapping, LettersOfEveryScriptOfTheCodePage) {
    const struct {
        const char* upper;
        const char* lower;
    } alphabets[] = {
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZ", "abcdefghijklmnopqrstuvwxyz"},
        {"ＡＢＣＤＥＦＧＨＩＪＫＬＭＮＯＰＱＲＳＴＵＶＷＸＹＺ", "ａｂｃｄｅｆｇｈｉｊｋｌｍｎｏｐｑｒｓｔｕｖｗｘｙｚ"},
        {"ΑΒΓΔΕΖΗΘΙΚΛΜΝΞΟΠΡΣΤΥΦΧΨΩ", "αβγδεζηθικλμνξοπρστυφχψω"},
        {"АБВГДЕЁЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯ", "абвгдеёжзийклмнопрстуфхцчшщъыьэюя"},
    };
    for (const auto& a : alphabets) {
        SCOPED_TRACE(a.upper);
        EXPECT_EQ(Cp932ToUtf8(ToLowerCase(Sjis(a.upper))), a.lower);
        EXPECT_EQ(Cp932ToUtf8(ToUpperCase(Sjis(a.lower))), a.upper);
        EXPECT_EQ(Cp932ToUtf8(ToUpperCase(Sjis(a.upper))), a.upper);
        EXPECT_EQ(Cp932ToUtf8(ToLowerCase(Sjis(a.lower))), a.lower);
    }
}

TEST(CaseMapping, OtherCharactersStayByteForByte) {
    const struct {
        const char* in;
        const char* lower;
        const char* upper;
    } cases[] = {
        {"", "", ""},
        {"Apple", "apple", "APPLE"},
        {"apple pie", "apple pie", "APPLE PIE"},
        {"りんご リンゴ 学校 ｱｲｳ 123 Ⅰⅱ①", "りんご リンゴ 学校 ｱｲｳ 123 Ⅰⅱ①", "りんご リンゴ 学校 ｱｲｳ 123 Ⅰⅱ①"},
        {"Tokyo東京", "tokyo東京", "TOKYO東京"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.in);
        EXPECT_EQ(Cp932ToUtf8(ToLowerCase(Sjis(c.in))), c.lower);
        EXPECT_EQ(Cp932ToUtf8(ToUpperCase(Sjis(c.in))), c.upper);
    }
}

TEST(CaseMapping, TrailBytesAreNeverTouched) {
    // アイウエオ is 83 41 83 43 83 45 83 47 83 49: every trail byte is an ASCII capital.
    const std::string aiueo = Sjis("アイウエオ");
    std::string bytewise = aiueo;
    for (char& b : bytewise) b = static_cast<char>(std::tolower(static_cast<unsigned char>(b)));
    EXPECT_EQ(Cp932ToUtf8(bytewise), "ヂツテトナ");  // what a byte-wise mapping would do
    EXPECT_EQ(ToLowerCase(aiueo), aiueo);
    // And the way back: ヂツテトナ have small letters (0x61-0x69) as trail bytes.
    const std::string small = Sjis("ヂツテトナ");
    EXPECT_EQ(ToUpperCase(small), small);
}

}  // namespace
}  // namespace nazorio::text
