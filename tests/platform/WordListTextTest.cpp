// The one word-list text path: the window, the command and the page call only this.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/WordListText.h"

namespace nazorio::text {
namespace {

using Lines = std::vector<std::string>;
using namespace std::string_literals;

// A file's text, or what it was refused for.
std::string Read(std::string_view bytes) {
    const WordFileRead read = WordFileText(bytes);
    if (read.fault == WordFileFault::TooBig) return "<too big>";
    if (read.fault == WordFileFault::NotText) return "<not text>";
    return read.text;
}

TEST(WordListText, SplitsOnEveryLineBreakWithoutAnEmptyLastLine) {
    const struct {
        std::string text;
        Lines lines;
        bool endsWithBreak;
    } cases[] = {
        {"", {}, false},
        {"a", {"a"}, false},
        {"a\r\n", {"a"}, true},
        {"a\r\nb\rc\nd", {"a", "b", "c", "d"}, false},
        {"a\n\r\nb\r\r", {"a", "", "b", ""}, true},
        {"\n", {""}, true},
        {"a\n\n", {"a", ""}, true},
        {"a\rb", {"a", "b"}, false},
        {" \n", {" "}, true},  // blanks are kept as typed
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(SplitLines(c.text), c.lines);
        EXPECT_EQ(EndsWithLineBreak(c.text), c.endsWithBreak);
    }
}

TEST(WordListText, FileBytesBecomeTextWithLfLineEndsInEveryEncoding) {
    const struct {
        std::string bytes;
        std::string text;
    } cases[] = {
        {"\x82\xA0\x82\xA2\r\nCAT\r\n", "あい\nCAT\n"},  // code page 932
        {"\xEF\xBB\xBF" "あい\rCAT", "あい\nCAT"},          // UTF-8 with a mark
        {"x\x81\ny", "x・\ny"},                             // a lone lead byte keeps the line end
        {"", ""},
        // UTF-16 with its mark, as spreadsheets and editors save "Unicode text". 上 is
        // U+4E0A: a byte 0x0A that is no line end, either way round.
        {"\xFF\xFE" "B\x30\x0A\x4E\r\0\n\0C\0\r\0"s, "あ上\nC\n"},
        {"\xFE\xFF" "\x30\x42\x4E\x0A\0\r\0C\0\n"s, "あ上\nC\n"},
        {"\xFF\xFE"s, ""},
        {"\xFF\xFE\xFF\xFE" "A\0"s, "A"},                  // further marks go, as in UTF-8
        {"\xFF\xFE\x1C\x30"s, "～"},                       // 〜 in the form code page 932 holds
        // A surrogate pair is one character; what is none becomes U+FFFD: a lone
        // surrogate, an odd last byte.
        {"\xFE\xFF\xD8\x42\xDF\xB7"s, "𠮷"},
        {"\xFF\xFE\x00\xD8" "A\0" "\x00\xDC" "B"s, "\uFFFD" "A\uFFFD\uFFFD"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bytes);
        EXPECT_EQ(Read(c.bytes), c.text);
    }
    // What code page 932 lacks is named where the words are taken, never made "?".
    const Cp932Lines words = ToCp932Lines(Read("\xFF\xFE" "A\0\n\0\x42\xD8\xB7\xDF"s));
    ASSERT_TRUE(words.missing);
    EXPECT_EQ(words.missing->line, 1u);
    EXPECT_EQ(words.missing->character, U'𠮷');
}

// A NUL is in no word list: a spreadsheet, a picture, UTF-16 without its mark.
TEST(WordListText, AFileHoldingANulIsNoText) {
    for (const std::string& bytes : {"CAT\0"s, "\xEF\xBB\xBF" "\0"s, "C\0A\0T\0\r\0\n\0"s, "\0\xFF\xFE"s,
                                     "\xFF\xFE" "A\0\0\0"s, "\xFE\xFF\0\0"s}) {
        SCOPED_TRACE(bytes);
        EXPECT_EQ(Read(bytes), "<not text>");
    }
    EXPECT_EQ(NotTextFileMessage("/home/t/点数.xlsx"),
              "ファイル \"/home/t/点数.xlsx\" はテキストファイルではないため読めません。"
              "ことばを1行に1つずつ書いたテキストファイル（シフトJIS、UTF-8、UTF-16）を選んで下さい");
}

TEST(WordListText, TheLimitCountsEveryLineEndAsCrLfInTheFilesOwnEncoding) {
    const std::string atLimit(WordFileLimitBytes, 'a');
    EXPECT_EQ(Read(atLimit).size(), WordFileLimitBytes);
    EXPECT_EQ(Read(atLimit + "a"), "<too big>");
    // One byte under on disk, but one over once its LF is CR LF: as the memo would save it.
    EXPECT_EQ(Read(std::string(WordFileLimitBytes - 1, 'a') + "\n"), "<too big>");
    EXPECT_EQ(Read(std::string(WordFileLimitBytes - 2, 'a') + "\r\n").size(), WordFileLimitBytes - 1);
    // An endless file is too big before it is anything else.
    EXPECT_EQ(Read(std::string(WordFileLimitBytes + 1, '\0')), "<too big>");

    // UTF-16: two bytes a unit, the mark included.
    std::string units;
    for (std::size_t i = 0; i < WordFileLimitBytes / 2 - 2; ++i) units += "a\0"s;
    EXPECT_EQ(Read("\xFF\xFE" + units + "a\0"s).size(), WordFileLimitBytes / 2 - 1);
    EXPECT_EQ(Read("\xFF\xFE" + units + "a\0a\0"s), "<too big>");
    EXPECT_EQ(Read("\xFF\xFE" + units + "\n\0"s), "<too big>");  // its LF counts as CR LF
    EXPECT_EQ(Read("\xFF\xFE" + units.substr(2) + "\r\0\n\0"s).size(), WordFileLimitBytes / 2 - 2);
}

TEST(WordListText, LinesBecomeCodePage932WordsAndFileBytes) {
    const Cp932Lines words = ToCp932Lines("りんご\nねこ\n\nCAT\n");
    ASSERT_FALSE(words.missing);
    EXPECT_EQ(words.lines, (Lines{"\x82\xE8\x82\xF1\x82\xB2", "\x82\xCB\x82\xB1", "", "CAT"}));
    EXPECT_EQ(WordFileBytes(words.lines, true), "\x82\xE8\x82\xF1\x82\xB2\r\n\x82\xCB\x82\xB1\r\n\r\nCAT\r\n");
    EXPECT_EQ(WordFileBytes(words.lines, false), "\x82\xE8\x82\xF1\x82\xB2\r\n\x82\xCB\x82\xB1\r\n\r\nCAT");
    EXPECT_EQ(WordFileBytes({}, true), "");
    // For Macs and iPads: the same text in UTF-8 with its mark, which loads as the other does.
    const std::string utf8 = WordFileBytesUtf8(words.lines, false);
    EXPECT_EQ(utf8, "\xEF\xBB\xBF" "りんご\r\nねこ\r\n\r\nCAT");
    EXPECT_EQ(Read(utf8), Read(WordFileBytes(words.lines, false)));
    EXPECT_EQ(WordFileBytesUtf8(ToCp932Lines("〜").lines, true), "\xEF\xBB\xBF" "～\r\n");
}

TEST(WordListText, NamesTheFirstMissingCharacterAndItsLine) {
    const Cp932Lines words = ToCp932Lines("ねこ\nいぬ🐕\n𠮷\n");
    ASSERT_TRUE(words.missing);
    EXPECT_EQ(words.missing->line, 1u);
    EXPECT_EQ(words.missing->character, U'🐕');
    EXPECT_TRUE(words.lines.empty());
    EXPECT_EQ(MissingCharacterMessage(*words.missing), "隠し文字データの2行目の「🐕」(U+1F415)はシフトJISにない文字のため使えません");
    EXPECT_EQ(MissingCharacterMessage("問題文の1行目", U'𠮷'), "問題文の1行目の「𠮷」(U+20BB7)はシフトJISにない文字のため使えません");
    EXPECT_EQ(CodePointName(U'\u00E9'), "U+00E9");
}

}  // namespace
}  // namespace nazorio::text
