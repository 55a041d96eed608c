// The one word-list text path: the window, the command and the page call only this.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "WordListText.h"

namespace nazorio::text {
namespace {

using Lines = std::vector<std::string>;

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

TEST(WordListText, FileBytesBecomeTextWithLfLineEndsInEitherEncoding) {
    EXPECT_EQ(WordFileText("\x82\xA0\x82\xA2\r\nCAT\r\n"), "あい\nCAT\n");  // code page 932
    EXPECT_EQ(WordFileText("\xEF\xBB\xBF" "あい\rCAT"), "あい\nCAT");        // UTF-8 with a mark
    EXPECT_EQ(WordFileText("x\x81\ny"), "x・\ny");  // a lone lead byte keeps the line end
    EXPECT_EQ(WordFileText(""), "");
}

TEST(WordListText, TheLimitCountsEveryLineEndAsCrLf) {
    const std::string atLimit(WordFileLimitBytes, 'a');
    EXPECT_EQ(WordFileText(atLimit)->size(), WordFileLimitBytes);
    EXPECT_FALSE(WordFileText(atLimit + "a"));
    // One byte under on disk, but one over once its LF is CR LF: as the memo would save it.
    EXPECT_FALSE(WordFileText(std::string(WordFileLimitBytes - 1, 'a') + "\n"));
    EXPECT_TRUE(WordFileText(std::string(WordFileLimitBytes - 2, 'a') + "\r\n"));
}

TEST(WordListText, LinesBecomeCodePage932WordsAndFileBytes) {
    const Cp932Lines words = ToCp932Lines("りんご\nねこ\n\nCAT\n");
    ASSERT_FALSE(words.missing);
    EXPECT_EQ(words.lines, (Lines{"\x82\xE8\x82\xF1\x82\xB2", "\x82\xCB\x82\xB1", "", "CAT"}));
    EXPECT_EQ(WordFileBytes(words.lines, true), "\x82\xE8\x82\xF1\x82\xB2\r\n\x82\xCB\x82\xB1\r\n\r\nCAT\r\n");
    EXPECT_EQ(WordFileBytes(words.lines, false), "\x82\xE8\x82\xF1\x82\xB2\r\n\x82\xCB\x82\xB1\r\n\r\nCAT");
    EXPECT_EQ(WordFileBytes({}, true), "");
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
