/*
 * Follows a request from JSON text to puzzles and back to JSON. ParseJson gives a JsonValue tree
 * or the offset where reading stopped; ReadPuzzlesRequest and ReadSheetRequest turn such text into
 * typed requests or a Japanese message; MakePuzzles then judges the values and generates;
 * AnswerJson writes the result. The later tests parse that answer again with the same parser, so
 * they depend on the parser tests holding. Seeds are fixed throughout, which makes each generated
 * grid repeatable.
 */
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "generation/GenerationWarning.h"
#include "generation/RandomSource.h"
#include "platform/Cp932.h"
#include "puzzle/Json.h"
#include "puzzle/PuzzleJson.h"
#include "puzzle/PuzzleSet.h"
#include "puzzle/RequestJson.h"
#include "tests/support/CodePage.h"

namespace nazorio {
namespace {

using testing::Sjis;
using Type = JsonValue::Type;

// Finds a member by a linear search and returns a reference into the object, so the object must
// outlive the result; callers keep the parsed value in a named variable.
const JsonValue& Member(const JsonValue& object, std::string_view name) {
    for (const auto& [key, value] : object.members) {
        if (key == name) return value;
    }
    // Static, because a reference is returned and a plain local would be gone by then. The failure
    // recorded below does not stop the test, so callers go on with this default value.
    static const JsonValue kMissing;
    ADD_FAILURE() << "no member " << name;
    return kMissing;
}

// Parses text that is expected to be valid. A refusal is recorded with its offset, and a default
// value is returned so that the caller can carry on.
JsonValue Parsed(std::string_view text) {
    JsonParseResult result = ParseJson(text);
    EXPECT_TRUE(result.value) << "stopped at " << result.errorOffset << " in " << text;
    return result.value ? *std::move(result.value) : JsonValue{};
}

TEST(ParseJson, ReadsValuesEscapesAndSurrogatePairs) {
    const JsonValue v = Parsed(" {\"a\": [1, -0.5e3, true, false, null], \"b\": \"\\u3042\\ud83d\\ude00\\n\\/x\", \"c\": {}}\r\n");
    ASSERT_EQ(v.type, Type::Object);
    const JsonValue& a = Member(v, "a");
    ASSERT_EQ(a.items.size(), 5u);
    EXPECT_EQ(JsonInteger(a.items[0]), 1);
    // A number keeps its spelling in text. Its value is -500, yet JsonInteger gives nothing, since
    // it is written with a fraction and an exponent.
    EXPECT_EQ(a.items[1].text, "-0.5e3");
    EXPECT_EQ(JsonInteger(a.items[1]), std::nullopt);
    EXPECT_TRUE(a.items[2].boolean);
    EXPECT_EQ(a.items[4].type, Type::Null);
    EXPECT_EQ(Member(v, "b").text, "あ😀\n/x");
    EXPECT_EQ(Member(v, "c").type, Type::Object);
    // 2^63 is one more than a signed 64-bit integer can hold, while -2^63 just fits; a value out
    // of range gives nothing instead of wrapping round.
    EXPECT_EQ(JsonInteger(Parsed("9223372036854775808")), std::nullopt);
    EXPECT_EQ(JsonInteger(Parsed("-9223372036854775808")), INT64_MIN);
}

TEST(ParseJson, RefusesWhatIsNotStrictJsonAndSaysWhere) {
    // One bracket more than the parser allows, so the refusal falls on the bracket at index
    // kJsonMaxDepth.
    const std::string deep(kJsonMaxDepth + 1, '[');
    // Offsets count bytes from 0 and point at the first byte that cannot be accepted: in {"a": 1,}
    // that is the closing brace at 8. A bad UTF-8 sequence is reported at its first byte, a lone
    // surrogate just after its escape, and a misspelt word such as nul at its start.
    const struct {
        std::string text;
        std::size_t at;
    } cases[] = {
        {"", 0},
        {"{\"a\": 1,}", 8},
        {"[1 2]", 3},
        {"01", 1},
        {"1.", 2},
        {"+1", 0},
        {"\"a", 2},
        {"\"\t\"", 1},
        {"\"\\x\"", 3},
        {"\"\\", 2},  // cut after the backslash
        {"\"\\ud800\"", 7},       // a lone high surrogate
        {"\"\\udc00\"", 7},       // a lone low one
        {"\"\xc0\xaf\"", 1},      // an overlong slash
        {"\"\xed\xa0\x80\"", 1},  // a surrogate in UTF-8
        {"\"\xe3\x81\"", 1},      // a character cut short
        {"{a: 1}", 1},
        {"nul", 0},
        {"{} {}", 3},
        {"/* */ 1", 0},
        {deep + std::string(kJsonMaxDepth + 1, ']'), kJsonMaxDepth},
    };
    for (const auto& c : cases) {
        const JsonParseResult result = ParseJson(c.text);
        EXPECT_FALSE(result.value) << c.text;
        EXPECT_EQ(result.errorOffset, c.at) << c.text;
    }
    // Exactly kJsonMaxDepth levels are still accepted, which fixes the limit from the other side.
    EXPECT_TRUE(ParseJson(std::string(kJsonMaxDepth, '[') + std::string(kJsonMaxDepth, ']')).value);
    // Hostile sizes end in a refusal or a value, never on the stack's end.
    EXPECT_FALSE(ParseJson(std::string(1 << 20, '[')).value);
    EXPECT_FALSE(ParseJson(std::string(1 << 20, '{')).value);
    // Length alone is no reason to refuse: a string of 1,048,576 characters involves no nesting.
    EXPECT_EQ(Parsed("\"" + std::string(1 << 20, 'x') + "\"").text.size(), 1u << 20);
}

TEST(ReadPuzzlesRequest, TakesEveryFieldByTheLinksNames) {
    PuzzlesRequest r;
    // The seed travels as a string because this one, 2^64 - 1, would lose digits in any reader
    // that holds JSON numbers as doubles.
    ASSERT_EQ(ReadPuzzlesRequest(R"({"kind": "kanji", "cols": 12, "rows": 9, "dirs": ["yoko", "tate"], "grade": 3,
        "seed": "18446744073709551615", "copies": 40, "words": "山\n川", "phrase": "やま", "order": "columns",
        "fit": true, "s1": "さがそう", "s2": "", "list": "hide"})",
                                 r),
              std::nullopt);
    EXPECT_EQ(r.puzzle.kind, KyoikuKanji);
    EXPECT_EQ(r.puzzle.cols, 12);
    EXPECT_EQ(r.puzzle.rows, 9);
    // The flags stand in the order tate, naname, yoko whatever the order in the array, which here
    // names yoko first.
    EXPECT_EQ(r.puzzle.directions, (DirectionSet{true, false, true}));
    EXPECT_EQ(r.puzzle.kanjiGrade, 3);
    EXPECT_EQ(r.seed, UINT64_MAX);
    EXPECT_EQ(r.copies, 40);
    EXPECT_EQ(r.puzzle.words, "山\n川");
    EXPECT_EQ(r.puzzle.phrase, "やま");
    EXPECT_EQ(r.puzzle.phraseOrder, PhraseOrder::Columns);
    EXPECT_TRUE(r.puzzle.fit);
    EXPECT_EQ(r.puzzle.sentence1, "さがそう");
    EXPECT_TRUE(r.puzzle.listHidden);

    // Only the seed is needed; the rest are the window's defaults.
    PuzzlesRequest least;
    ASSERT_EQ(ReadPuzzlesRequest(R"({"seed": "0"})", least), std::nullopt);
    EXPECT_EQ(least.copies, 1);
    // Fields left out stay empty optionals, so that MakeSettings can tell "not given" from an
    // empty text and apply its own default.
    EXPECT_EQ(least.puzzle.sentence1, std::nullopt);
    EXPECT_EQ(least.puzzle.words, std::nullopt);
    EXPECT_EQ(least.puzzle.directions, DirectionSet{});
    // An empty array is not the same as a missing one: it turns all three directions off, and the
    // reader accepts it.
    EXPECT_EQ(ReadPuzzlesRequest(R"({"seed": "1", "dirs": []})", least), std::nullopt);
    EXPECT_EQ(least.puzzle.directions, (DirectionSet{false, false, false}));
}

// Every fault is the teacher's Japanese, naming the field; what MakeSettings judges
// (sizes, grade) comes back from it with its own words.
TEST(ReadPuzzlesRequest, NamesTheFieldOfEachFault) {
    // These faults are found while reading, before any puzzle is made. The message for broken JSON
    // counts bytes from 1, so the stray brace at offset 13 is reported as 14バイト目. 1e1 is refused
    // for copies although it equals ten, because it is not spelled as an integer. The overlong
    // unknown name is echoed shortened, and the cut falls before あ, not inside its three bytes.
    const struct {
        const char* json;
        std::string message;
    } cases[] = {
        {R"({"seed": "1", "colour": 1})", "リクエストの「colour」という項目は使えません"},
        {R"({"seed": "1", "cols": 5, "cols": 6})", "リクエストに「cols」が二つあります"},
        {R"({"cols": 5})", "リクエストに「seed」がありません"},
        {R"({"seed": 1})", "リクエストの「seed」は文字列ではありません"},
        {R"({"seed": "-1"})", "リンクのseed「-1」は0から18446744073709551615までの整数ではありません"},
        {R"({"seed": "18446744073709551616"})", "リンクのseed「18446744073709551616」は0から18446744073709551615までの整数ではありません"},
        {R"({"seed": ""})", "リンクのseed「」は0から18446744073709551615までの整数ではありません"},
        {R"({"seed": "1", "cols": "5"})", "リクエストの「cols」は整数ではありません"},
        {R"({"seed": "1", "rows": 5.5})", "リクエストの「rows」は整数ではありません"},
        {R"({"seed": "1", "kind": "Kanji"})", "リクエストの「kind」はupper・lower・hiragana・katakana・kanjiのどれかです"},
        {R"({"seed": "1", "kind": 4})", "リクエストの「kind」はupper・lower・hiragana・katakana・kanjiのどれかです"},
        {R"({"seed": "1", "dirs": "tate"})", "リクエストの「dirs」は配列ではありません"},
        {R"({"seed": "1", "dirs": ["tate", "ue"]})", "リクエストの「dirs」はtate・naname・yokoのどれかです"},
        {R"({"seed": "1", "copies": 0})", "問題の数（ちがう問題）は1から40までです"},
        {R"({"seed": "1", "copies": 41})", "問題の数（ちがう問題）は1から40までです"},
        {R"({"seed": "1", "copies": 1e1})", "リクエストの「copies」は整数ではありません"},
        {R"({"seed": "1", "fit": 1})", "リクエストの「fit」はtrue か falseではありません"},
        {R"({"seed": "1", "order": "up"})", "リクエストの「order」はrows・columnsのどれかです"},
        {R"({"seed": "1", "list": null})", "リクエストの「list」はshow・hideのどれかです"},
        {R"({"seed": "1", "words": ["a"]})", "リクエストの「words」は文字列ではありません"},
        {R"({"seed": "1", "s1": 3})", "リクエストの「s1」は文字列ではありません"},
        {R"([{"seed": "1"}])", "リクエストはJSONのオブジェクトではありません"},
        {R"({"seed": "1",})", "リクエストがJSONとして読めません（14バイト目）"},
        {R"({"seed": "1", "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaあ": 1})",
         "リクエストの「aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa…」という項目は使えません"},
    };
    for (const auto& c : cases) {
        PuzzlesRequest r;
        EXPECT_EQ(ReadPuzzlesRequest(c.json, r), c.message) << c.json;
    }
    // These requests read without fault and are refused by MakePuzzles. 4294967311 is 2^32 + 15,
    // which would turn into a valid 15 if it were cut to 32 bits. The long negative number does
    // not fit 64 bits either, yet it still counts as a bad size and not as a non-integer.
    const struct {
        const char* json;
        std::string message;
    } judged[] = {
        {R"({"seed": "1", "cols": 51})", "横方向・縦方向のマスの数は1から50までです"},
        {R"({"seed": "1", "rows": -99999999999999999999})", "横方向・縦方向のマスの数は1から50までです"},
        {R"({"seed": "1", "cols": 4294967311})", "横方向・縦方向のマスの数は1から50までです"},
        {R"({"seed": "1", "grade": 2})", "学年は、地の文字が教育漢字のときに1年から6年までを選べます"},
        {R"({"seed": "1", "s2": "😀"})", "問題文の2行目の「😀」(U+1F600)はシフトJISにない文字のため使えません"},
        {R"({"seed": "1", "fit": true})", "マスを合わせるには、答えの言葉を入れてください"},
    };
    for (const auto& c : judged) {
        PuzzlesRequest r;
        // The read has to succeed first, or the message below would not show which of the two
        // steps refused.
        ASSERT_EQ(ReadPuzzlesRequest(c.json, r), std::nullopt) << c.json;
        PuzzlesMade made;
        EXPECT_EQ(MakePuzzles(r, made), c.message) << c.json;
        EXPECT_TRUE(made.puzzles.empty());
    }
}

// Runs both steps, reading and making, for requests expected to succeed. It uses EXPECT because
// GoogleTest's ASSERT macros need a function returning void; after a failure it returns what it
// has, so callers check the size or use at().
PuzzlesMade Made(const std::string& json) {
    PuzzlesRequest request;
    PuzzlesMade made;
    const auto read = ReadPuzzlesRequest(json, request);
    EXPECT_EQ(read, std::nullopt) << json;
    if (!read) {
        const auto fault = MakePuzzles(request, made);
        EXPECT_EQ(fault, std::nullopt) << json;
    }
    return made;
}

// The answer holds the command's JSON of the set, the grid, the kind and the later kanji.
TEST(AnswerJson, HoldsTheCommandsSetTheGridTheKindAndTheLaterKanji) {
    const PuzzlesMade made = Made(R"({"kind": "kanji", "grade": 3, "cols": 6, "rows": 5, "seed": "2020", "copies": 3,
        "words": "新潟\n学校\n"})");
    ASSERT_EQ(made.puzzles.size(), 3u);
    const std::string answer = AnswerJson(made);
    // The set is the command's, byte for byte: a seed's class set made alike.
    WorksheetSettings settings = made.settings;
    // The same seed as in the request, given to a fresh generator, has to reproduce the same
    // grids.
    SeededRandom random(2020);
    std::string set = PuzzleSetJson(MakePuzzleSet(settings, false, random, 3), KyoikuKanji, 3);
    // PuzzleSetJson ends with a newline, which the set inside the answer does not have, so it is
    // dropped before comparing.
    set.pop_back();
    // Cuts the answer just before its own "cols" key; what is left has to be the set, byte for
    // byte.
    EXPECT_EQ(answer.substr(0, answer.find(",\n\"cols\"")), "{\"puzzles\": " + set);

    const JsonValue v = Parsed(answer);
    EXPECT_EQ(Member(v, "puzzles").items.size(), 3u);
    EXPECT_EQ(JsonInteger(Member(v, "cols")), 6);
    EXPECT_EQ(JsonInteger(Member(v, "rows")), 5);
    EXPECT_EQ(Member(v, "kind").text, "kanji");
    EXPECT_EQ(JsonInteger(Member(v, "kindIndex")), 4);
    EXPECT_EQ(JsonInteger(Member(v, "cellBytes")), 2);
    EXPECT_TRUE(Member(v, "warnings").items.empty());
    // Of the four kanji in the words only 潟 is beyond grade 3, so 新, 学 and 校 are not mentioned.
    EXPECT_EQ(Member(v, "laterKanji").text, "3年までに習わない漢字: 潟（4年）");

    // Letters take one byte per cell where kanji take two. Without copies one puzzle is made, and
    // without a grade the message is empty.
    const JsonValue one = Parsed(AnswerJson(Made(R"({"kind": "lower", "seed": "5", "words": "cat"})")));
    EXPECT_EQ(Member(one, "puzzles").items.size(), 1u);
    EXPECT_EQ(JsonInteger(Member(one, "cellBytes")), 1);
    EXPECT_EQ(Member(one, "laterKanji").text, "");
}

TEST(AnswerJson, GivesEachWarningsKindAndText) {
    const PuzzlesMade made = Made(R"({"cols": 3, "rows": 2, "seed": "7", "copies": 5, "words": "ABCDEFG"})");
    const JsonValue v = Parsed(AnswerJson(made));
    // Five copies were asked for, but the first puzzle carries a warning and ends the set, so
    // there is one entry, with puzzle index 0.
    ASSERT_EQ(Member(v, "warnings").items.size(), 1u);
    const JsonValue& w = Member(v, "warnings").items[0];
    EXPECT_EQ(JsonInteger(Member(w, "puzzle")), 0);
    EXPECT_EQ(Member(w, "kind").text, "gridTooSmall");
    EXPECT_EQ(Member(w, "text").text, WarningText(GenerationWarning{WarningKind::GridTooSmall, {}, 0}));
}

// A fitted grid: the answer gives the grid chosen, which the puzzle's rows show too.
TEST(AnswerJson, GivesAFittedGrid) {
    const PuzzlesMade made = Made(R"({"kind": "hiragana", "seed": "3", "fit": true, "phrase": "がんばろう",
        "words": "りんご\nみかん\nぶどう\nいちご\nすいか\nもも\nなし\nかき\nうめ\nびわ\nめろん\nばなな\nれもん"})");
    const JsonValue v = Parsed(AnswerJson(made));
    // The reference points into v, which stays alive to the end of the test; at(0) throws instead
    // of reading past the end if no puzzle was made.
    const JsonValue& grid = Member(Member(v, "puzzles").items.at(0), "grid");
    EXPECT_EQ(JsonInteger(Member(v, "rows")), static_cast<std::int64_t>(grid.items.size()));
    // The row is UTF-8, where a kana takes three bytes, so it is converted first; in code page 932
    // each takes two, and half the length is the number of columns.
    EXPECT_EQ(JsonInteger(Member(v, "cols")), static_cast<std::int64_t>(text::Utf8ToCp932(grid.items.at(0).text)->size() / 2));
    // The request gives no size, so an area other than 15 x 15 shows that the fit replaced the
    // default.
    EXPECT_NE(made.settings.YokoMasu * made.settings.TateMasu, 15 * 15);
}

// Each place's first and last cells agree with its byte columns, lie along the only
// direction allowed, and read its word from the grid, in each kind's cell width.
TEST(PuzzleJson, GivesTheCellsOfEachPlaceInEachDirection) {
    const struct {
        const char* kind;
        const char* dir;
        const char* words;
        // The step from one cell to the next: tate goes down, yoko goes right, and naname does
        // both.
        int dRow, dCol;
    } cases[] = {
        {"upper", "tate", "CAT\nDOG\nBIRD", 1, 0},
        {"upper", "naname", "CAT\nDOG\nBIRD", 1, 1},
        {"upper", "yoko", "CAT\nDOG\nBIRD", 0, 1},
        {"kanji", "tate", "学校\n先生\n算数", 1, 0},
        {"kanji", "naname", "学校\n先生\n算数", 1, 1},
        {"kanji", "yoko", "学校\n先生\n算数", 0, 1},
    };
    for (const auto& c : cases) {
        const PuzzlesMade made = Made(std::string("{\"kind\": \"") + c.kind + "\", \"dirs\": [\"" + c.dir +
                                      "\"], \"cols\": 7, \"rows\": 7, \"seed\": \"11\", \"words\": " + JsonString(c.words) + "}");
        const JsonValue puzzle = Parsed(PuzzleJson(made.puzzles.at(0), made.settings.KindOfCharacter));
        const std::size_t width = std::string_view(c.kind) == "upper" ? 1 : 2;
        std::vector<SjisText> grid;
        // Held in code page 932 so that a cell is a fixed number of bytes and can be cut out by
        // position.
        for (const JsonValue& row : Member(puzzle, "grid").items) grid.push_back(*text::Utf8ToCp932(row.text));
        const JsonValue& answers = Member(puzzle, "answers");
        ASSERT_EQ(answers.items.size(), 3u) << c.kind << " " << c.dir;
        for (const JsonValue& place : answers.items) {
            const JsonValue& first = Member(place, "first");
            const JsonValue& last = Member(place, "last");
            const std::int64_t r0 = *JsonInteger(first.items.at(0)), c0 = *JsonInteger(first.items.at(1));
            const std::int64_t r1 = *JsonInteger(last.items.at(0)), c1 = *JsonInteger(last.items.at(1));
            EXPECT_EQ(r0, JsonInteger(Member(place, "startRow")));
            // Converts a cell from 0 to a byte column from 1: cell 3 gives 4 for letters and 7 for
            // kanji. Rows need no conversion, as both forms count from 0.
            EXPECT_EQ(c0 * static_cast<std::int64_t>(width) + 1, JsonInteger(Member(place, "startCol")));
            EXPECT_EQ(r1, JsonInteger(Member(place, "endRow")));
            EXPECT_EQ(c1 * static_cast<std::int64_t>(width) + 1, JsonInteger(Member(place, "endCol")));
            const SjisText word = *text::Utf8ToCp932(Member(place, "word").text);
            // The number of moves is one less than the number of cells: BIRD takes 3, and 学校, four
            // bytes in cells of two, takes 1.
            const std::int64_t steps = static_cast<std::int64_t>(word.size() / width) - 1;
            EXPECT_EQ(r1 - r0, steps * c.dRow) << Member(place, "word").text << " " << c.dir;
            EXPECT_EQ(c1 - c0, steps * c.dCol) << Member(place, "word").text << " " << c.dir;
            SjisText read;
            // Walks from the first cell to the last, both included, and joins the cells; the
            // result has to be the word itself, not just something of the right length.
            for (std::int64_t k = 0; k <= steps; ++k) {
                read += grid.at(static_cast<std::size_t>(r0 + k * c.dRow)).substr(static_cast<std::size_t>(c0 + k * c.dCol) * width, width);
            }
            EXPECT_EQ(read, word);
        }
    }
}

TEST(ReadSheetRequest, TakesTheSheetsOptionsAndNamesEachFault) {
    SheetRequest sheet;
    // The number sits at the lower limit of 32 bits, and the colour mixes upper and lower case hex
    // digits, which read the same.
    ASSERT_EQ(ReadSheetRequest(R"({"puzzle": 2, "sheet": "questions", "width": 794, "height": 1123, "number": -2147483648,
        "font": "IPAexMincho", "color": "#A0b1C2", "s1": "みつけよう", "list": "hide"})",
                               sheet),
              std::nullopt);
    EXPECT_EQ(sheet.puzzle, 2u);
    EXPECT_FALSE(sheet.answers);
    EXPECT_EQ(sheet.width, 794);
    EXPECT_EQ(sheet.height, 1123);
    EXPECT_EQ(sheet.number, INT32_MIN);
    EXPECT_EQ(sheet.font, "IPAexMincho");
    EXPECT_EQ(sheet.color, 0xA0B1C2u);
    // Not given, so it stays empty, which later means that the puzzle's own second line is kept.
    EXPECT_EQ(sheet.sentence2, std::nullopt);
    EXPECT_EQ(sheet.listHidden, true);

    // Width and height have no default and must be given. Puzzle indices stop at 39, matching the
    // limit of 40 copies. A colour needs the # and six hex digits, so five digits after the #
    // fail, and so does a sign in its place.
    const struct {
        const char* json;
        const char* message;
    } cases[] = {
        {R"({"sheet": "answers", "width": 10})", "リクエストに「height」がありません"},
        {R"({"sheet": "both", "width": 10, "height": 10})", "リクエストの「sheet」はanswers・questionsのどれかです"},
        {R"({"sheet": "answers", "width": 0, "height": 10})", "リクエストの「width」は1から65536までの整数です"},
        {R"({"sheet": "answers", "width": 10, "height": 10, "number": 2147483648})",
         "リクエストの「number」は-2147483648から2147483647までの整数です"},
        {R"({"sheet": "answers", "width": 10, "height": 10, "puzzle": 40})", "リクエストの「puzzle」は0から39までの整数です"},
        {R"({"sheet": "answers", "width": 10, "height": 10, "color": "#12345"})", "リクエストの「color」は #rrggbb の形の色ではありません"},
        {R"({"sheet": "answers", "width": 10, "height": 10, "color": "+12345"})", "リクエストの「color」は #rrggbb の形の色ではありません"},
        {R"({"sheet": "answers", "width": 10, "height": 10, "paper": "A4"})", "リクエストの「paper」という項目は使えません"},
    };
    for (const auto& c : cases) {
        SheetRequest r;
        EXPECT_EQ(ReadSheetRequest(c.json, r), c.message) << c.json;
    }
}

// A sheet's texts replace those of the request where given; a bad one leaves the settings alone.
TEST(SheetSettings, ReplacesOnlyTheTextsGiven) {
    const PuzzlesMade made = Made(R"({"seed": "1", "s1": "さがそう", "s2": "ことば", "list": "hide", "words": "CAT"})");
    SheetRequest sheet;
    sheet.sentence2 = "つぎ";
    WorksheetSettings settings;
    // The second argument holds the texts the puzzles were made with and the third receives the
    // merged result. The first line and the hidden list come from the former, the second line from
    // the sheet.
    ASSERT_EQ(SheetSettings(sheet, made.settings, settings), std::nullopt);
    EXPECT_EQ(settings.Qsentence1, Sjis("さがそう"));
    EXPECT_EQ(settings.Qsentence2, Sjis("つぎ"));
    EXPECT_EQ(settings.MojiVisible, 1);
    sheet.listHidden = false;
    sheet.sentence1 = "😀";
    const auto fault = SheetSettings(sheet, made.settings, settings);
    ASSERT_TRUE(fault);
    // Searches for the field's name instead of comparing the whole sentence, whose wording is
    // pinned in the tests of RequestErrorMessage.
    EXPECT_NE(fault->find("問題文の1行目"), std::string::npos) << *fault;
    EXPECT_EQ(settings.Qsentence2, Sjis("つぎ"));
}

}  // namespace
}  // namespace nazorio
