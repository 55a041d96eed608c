/*
 * Builds puzzles by hand from Puzzle::Parts, turns them into JSON text and compares that text with
 * literals, so key order, spacing and line breaks are part of what is pinned. SmallPuzzle and
 * GridOnly supply the fixtures, the first with placed words and the second with empty lists.
 * Nothing is generated at random here, so a failure points at the writers or the escaping. The set
 * writer is checked against the same fixtures one indent deeper.
 */
#include <gtest/gtest.h>

#include <utility>

#include "puzzle/Json.h"
#include "puzzle/PuzzleJson.h"
#include "tests/support/CodePage.h"

namespace nazorio {
namespace {

using testing::Sjis;

TEST(Json, EscapesQuotesBackslashesAndControlCharacters) {
    EXPECT_EQ(JsonString("a\"b\\c"), "\"a\\\"b\\\\c\"");
    EXPECT_EQ(JsonString("\r\n\t\x01\x1f"), "\"\\r\\n\\t\\u0001\\u001f\"");
    // Kana and the slash pass through unescaped, so the output stays readable UTF-8.
    EXPECT_EQ(JsonString("ねこ/"), "\"ねこ/\"");
}

// くり placed down and across, くりかえし once; くり can also be read inside くりかえし.
Puzzle SmallPuzzle() {
    Puzzle::Parts parts;
    parts.words = {Sjis("くりかえし"), Sjis("くり")};
    parts.shuffledWords = {Sjis("くり"), Sjis("くりかえし")};
    parts.rows = {Sjis("くりかえし"), Sjis("りあいうえ")};
    // Placements run parallel to shuffledWords, not words. Columns count bytes from 1 and rows
    // count from 0, so the fifth two-byte kana of row 0 starts at 4 * 2 + 1 = 9.
    parts.placements = {{1, 0, 1, 1}, {1, 0, 9, 0}};
    parts.attempts = 3;
    // The leading 0 also indexes shuffledWords: it comes out as くり, although words[0] is くりかえし.
    parts.extraReadings = {{0, {1, 0, 3, 0}}};
    return Puzzle(std::move(parts));
}

// A grid of one row and nothing else, after one attempt.
Puzzle GridOnly(const SjisText& row) {
    Puzzle::Parts parts;
    parts.rows = {row};
    parts.attempts = 1;
    return Puzzle(std::move(parts));
}

TEST(PuzzleJson, WritesTheGridPlacesWordsAndAttemptsOneALine) {
    // Answers follow the shuffled order while "words" keeps the order of entry. "first" and "last"
    // are [row, column] in cells from 0, so byte column 9 becomes cell 4.
    EXPECT_EQ(PuzzleJson(SmallPuzzle(), Hiragana),
              "{\n"
              "  \"grid\": [\n    \"くりかえし\",\n    \"りあいうえ\"\n  ],\n"
              "  \"answers\": [\n"
              "    {\"word\": \"くり\", \"startCol\": 1, \"startRow\": 0, \"endCol\": 1, \"endRow\": 1, \"first\": [0, 0], \"last\": [1, 0]},\n"
              "    {\"word\": \"くりかえし\", \"startCol\": 1, \"startRow\": 0, \"endCol\": 9, \"endRow\": 0, \"first\": [0, 0], \"last\": [0, 4]}\n"
              "  ],\n"
              "  \"extraReadings\": [\n"
              "    {\"word\": \"くり\", \"startCol\": 1, \"startRow\": 0, \"endCol\": 3, \"endRow\": 0, \"first\": [0, 0], \"last\": [0, 1]}\n"
              "  ],\n"
              "  \"words\": [\n    \"くりかえし\",\n    \"くり\"\n  ],\n"
              "  \"warning\": null,\n"
              "  \"attempts\": 3\n"
              "}\n");
    EXPECT_EQ(PuzzleJson(GridOnly("*"), UpperAlphabet),
              "{\n  \"grid\": [\n    \"*\"\n  ],\n  \"answers\": [],\n  \"extraReadings\": [],\n  \"words\": [],\n"
              "  \"warning\": null,\n  \"attempts\": 1\n}\n");
}

// With a grade, the words' later kanji come after the words; without one, nothing does.
TEST(PuzzleJson, ListsLaterKanjiOnlyWithAGrade) {
    Puzzle::Parts parts;
    parts.words = {Sjis("新潟"), Sjis("鬱")};
    parts.rows = {Sjis("新潟鬱")};
    parts.attempts = 1;
    const Puzzle puzzle(std::move(parts));
    const std::string words = "  \"words\": [\n    \"新潟\",\n    \"鬱\"\n  ],\n";
    // The fragment runs from the words to the start of "warning", which pins where the list sits.
    // At grade 3, 新 is left out, 潟 is listed with grade 4, and 鬱, which has no grade, gets null.
    EXPECT_NE(PuzzleJson(puzzle, KyoikuKanji, 3).find(words + "  \"laterKanji\": [\n    {\"kanji\": \"潟\", \"grade\": 4},\n"
                                             "    {\"kanji\": \"鬱\", \"grade\": null}\n  ],\n  \"warning\""),
              std::string::npos)
        << PuzzleJson(puzzle, KyoikuKanji, 3);
    // With a grade but no words the key is still written, holding an empty array.
    EXPECT_NE(PuzzleJson(GridOnly("*"), KyoikuKanji, 1).find("\"laterKanji\": [],\n"), std::string::npos);
    EXPECT_EQ(PuzzleJson(puzzle, KyoikuKanji, 0).find("laterKanji"), std::string::npos);
    // Raising the grade to 6 drops 潟, whose grade is 4, but 鬱 stays because no grade covers it.
    EXPECT_NE(PuzzleSetJson({puzzle}, KyoikuKanji, 6).find("    \"laterKanji\": [\n      {\"kanji\": \"鬱\", \"grade\": null}\n    ],"),
              std::string::npos);
}

TEST(LaterKanjiMessage, NamesEachKanjiWithItsGradeOrThatNoGradeHasIt) {
    const std::vector<SjisText> words = {Sjis("新潟"), Sjis("鬱"), Sjis("学校")};
    EXPECT_EQ(LaterKanjiMessage(words, 3), "3年までに習わない漢字: 潟（4年）、鬱（表にない）");
    // An empty string means there is nothing to report, either because each kanji is known by that
    // grade or, as below, because the grade is 0.
    EXPECT_EQ(LaterKanjiMessage({Sjis("学校")}, 1), "");
    EXPECT_EQ(LaterKanjiMessage(words, 0), "");
}

TEST(PuzzleJson, AddsThePhraseAndItsOrderOnlyWhenThereIsOne) {
    Puzzle::Parts parts;
    parts.rows = {Sjis("ねこ")};
    parts.attempts = 2;
    parts.phrase = Sjis("こ");
    parts.phraseOrder = PhraseOrder::Columns;
    // Both phrase keys come last, after "attempts"; the earlier literals show that a puzzle
    // without a phrase has neither.
    EXPECT_EQ(PuzzleJson(Puzzle(std::move(parts)), Hiragana),
              "{\n  \"grid\": [\n    \"ねこ\"\n  ],\n  \"answers\": [],\n  \"extraReadings\": [],\n  \"words\": [],\n"
              "  \"warning\": null,\n  \"attempts\": 2,\n  \"phrase\": \"こ\",\n  \"phraseOrder\": \"columns\"\n}\n");
}

TEST(PuzzleSetJson, IndentsEachPuzzleInOneArray) {
    const Puzzle empty = GridOnly("AB");
    EXPECT_EQ(PuzzleSetJson({empty}, UpperAlphabet),
              "[\n  {\n    \"grid\": [\n      \"AB\"\n    ],\n    \"answers\": [],\n    \"extraReadings\": [],\n"
              "    \"words\": [],\n    \"warning\": null,\n    \"attempts\": 1\n  }\n]\n");
    const std::string two = PuzzleSetJson({empty, SmallPuzzle()}, Hiragana);
    // The search starts at index 4, the first object's own brace, so it passes that object's
    // indent at index 2 and stops at the second puzzle. This works because the first puzzle's
    // lists hold no objects.
    EXPECT_EQ(two.substr(0, two.find("  {", 4)),
              "[\n  {\n    \"grid\": [\n      \"AB\"\n    ],\n    \"answers\": [],\n    \"extraReadings\": [],\n"
              "    \"words\": [],\n    \"warning\": null,\n    \"attempts\": 1\n  },\n");
    EXPECT_NE(two.find("\n  {\n    \"grid\": [\n      \"くりかえし\",\n      \"りあいうえ\"\n    ],\n"), std::string::npos);
    // Checking the tail shows that the last puzzle has no comma after it and that the array ends
    // with a newline.
    const std::string end = "    \"attempts\": 3\n  }\n]\n";
    EXPECT_EQ(two.substr(two.size() - end.size()), end);
}

}  // namespace
}  // namespace nazorio
