#include <gtest/gtest.h>

#include "platform/Cp932.h"
#include "platform/WordListText.h"

namespace nazorio::text {
namespace {

TEST(Cp932, RoundTripsJapaneseAndSpecialCharacters) {
    for (std::string s : {"あいう", "アイウエオ", "学校", "ABC xyz", "ｱｲｳ", "①Ⅰ㈱", "～－∥￠￡￢", "\\~"}) {
        SCOPED_TRACE(s);
        const auto bytes = Utf8ToCp932(s);
        ASSERT_TRUE(bytes.has_value());
        EXPECT_EQ(Cp932ToUtf8(*bytes), s);
    }
    EXPECT_EQ(*Utf8ToCp932("あ"), "\x82\xA0");
    EXPECT_EQ(*Utf8ToCp932("ア"), "\x83\x41");
    EXPECT_EQ(*Utf8ToCp932("ｱ"), "\xB1");
}

TEST(Cp932, JisFormsFromInputMethodsBecomeCodePageForms) {
    const struct {
        const char* typed;
        const char* bytes;
    } cases[] = {
        {"〜", "\x81\x60"}, {"−", "\x81\x7C"}, {"‖", "\x81\x61"}, {"—", "\x81\x5C"},
        {"¢", "\x81\x91"},  {"£", "\x81\x92"}, {"¬", "\x81\xCA"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        EXPECT_EQ(Utf8ToCp932(c.typed), std::string(c.bytes));
    }
}

TEST(Cp932, MissingCharacterIsReportedNeverReplaced) {
    for (std::string s : {"a𠮷b", "ねこ😀", "café", "ゔ"}) {
        SCOPED_TRACE(s);
        EncodeFailure failure;
        EXPECT_FALSE(Utf8ToCp932(s, &failure).has_value());
        EXPECT_NE(failure.character, 0u);
    }
    EncodeFailure failure;
    Utf8ToCp932("ねこ😀", &failure);
    EXPECT_EQ(failure.character, U'😀');
    EXPECT_EQ(failure.utf8Offset, 6u);
    EXPECT_EQ(CharToUtf8(failure.character), "😀");
}

TEST(Cp932, BytesThatAreNoCharacterStillDecode) {
    EXPECT_EQ(Cp932ToUtf8("\x80"), "\u0080");
    EXPECT_EQ(Cp932ToUtf8("\xA0\xFD"), "\uF8F0\uF8F1");
    EXPECT_EQ(Cp932ToUtf8("\x85\x40"), "・");  // unassigned lead byte
    EXPECT_EQ(Cp932ToUtf8("a\x82"), "a・");    // truncated pair
}

TEST(WordFile, EncodingRule) {
    const struct {
        std::string bytes;
        bool utf8;
    } cases[] = {
        {"\xEF\xBB\xBF" "abc", true},
        {"ねこ\r\nいぬ", true},
        {"cat\r\ndog", false},
        {"\x82\xCB\x82\xB1", false},  // ねこ in code page 932
        {"\xC8\xBA", false},          // ﾈｺ: valid UTF-8 but nothing at U+0800 or above
        {"café", false},
        {"\x8A\x77\x8D\x5A", false},   // 学校 in code page 932
        {"ﾈｺ\r\n", true},                 // half-width katakana in UTF-8 are U+FF88 and up
        {"cat\r\n学校\r\n", true},
        {"\xEF\xBB\xBF" "\x82\xA0", true},  // the mark decides, even before bad bytes
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bytes);
        EXPECT_EQ(LooksLikeUtf8WordFile(c.bytes), c.utf8);
    }
    EXPECT_EQ(DecodeWordFile("\xEF\xBB\xBF" "abc"), "abc");
    EXPECT_EQ(DecodeWordFile("\x82\xCB\x82\xB1"), "ねこ");
    EXPECT_EQ(DecodeWordFile("\xC8\xBA"), "ﾈｺ");
    EXPECT_EQ(DecodeWordFile("\x8A\x77\x8D\x5A\r\n"), "学校\r\n");
    EXPECT_EQ(DecodeWordFile("\xEF\xBB\xBF" "\x82\xA0" "a"), "\uFFFD\uFFFD" "a");
}

// Inputs the fuzzer found (fuzz/README.md), each once a fault.
TEST(Cp932, ALeadByteWithoutATrailByteStandsAloneAndKeepsWhatFollows) {
    // A lead byte before a line end took the line end with it and joined two words.
    EXPECT_EQ(Cp932ToUtf8("x\x81\ny\x82"), "x・\ny・");
    EXPECT_EQ(Cp932ToUtf8("\x81 \x81\t\x81\x7F" "a"), "・ ・\t・\x7F" "a");
    EXPECT_EQ(Cp932ToUtf8("\x81\x40\x85\x40"), "　・");  // a pair, defined or not, is one character
    EXPECT_EQ(CharLengthAt("\x81\n", 0), 1u);
    EXPECT_EQ(CharLengthAt("\x81\x40", 0), 2u);
}

TEST(Cp932, WordFilesDecodeToTextThatSavesAndLoadsUnchanged) {
    // "〜" from a UTF-8 file came back as "～" after saving in code page 932.
    EXPECT_EQ(DecodeWordFile("りんご〜\n"), "りんご～\n");
    EXPECT_EQ(DecodeWordFile(*Utf8ToCp932(DecodeWordFile("りんご〜\n"))), DecodeWordFile("りんご〜\n"));
    // A second byte-order mark vanished from the window's copy but not the command's.
    EXPECT_EQ(DecodeWordFile(std::string_view("\xEF\xBB\xBF\xEF\xBB\xBF\x0E\x00", 8)), std::string("\x0E\x00", 2));
    // "¥" and "‾" from a UTF-16 or UTF-8 file were saved as 0x5C and 0x7E and came back as "\" and "~".
    const std::string yen = DecodeWordFile(std::string_view("\xFE\xFF\x00\xA5\x00\x24\xFF\x63", 8));
    EXPECT_EQ(yen, "\\$｣");
    EXPECT_EQ(DecodeWordFile(*Utf8ToCp932(yen)), yen);
    EXPECT_EQ(DecodeWordFile("a‾b\n"), "a~b\n");
}

}  // namespace
}  // namespace nazorio::text
