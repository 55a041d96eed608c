// The 2020 grade table as the build made it from kanjidic, the fillers of a grade-limited
// puzzle, and the words' kanji beyond the grade.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "generation/Fillers.h"
#include "generation/Generation.h"
#include "generation/KanjiGrades.h"
#include "platform/Cp932.h"
#include "tests/support/CodePage.h"
#include "tests/support/GridText.h"
#include "tests/support/RecordCells.h"
#include "tests/support/ScriptedRandom.h"

namespace nazorio {
namespace {

using testing::FixtureSettings;
using testing::RecordCells;
using testing::RecordingRandom;
using testing::Sjis;

// Joins the two CP932 bytes, lead byte first, into the 16-bit code KanjiGradeOf takes. The casts
// to unsigned char come before the shift because bytes of 0x80 and above would turn negative where
// char is signed. The text must convert to at least two bytes, since k[0] and k[1] are read
// unchecked.
int GradeOf(const std::string& utf8) {
    const SjisText k = Sjis(utf8);
    return KanjiGradeOf(static_cast<std::uint16_t>(static_cast<unsigned char>(k[0]) << 8 | static_cast<unsigned char>(k[1])));
}

// Cuts the string at even offsets, so it must hold two-byte characters alone. Repeats collapse in
// the set, which lets callers compare its size with half the byte length to prove the characters
// distinct.
std::set<SjisText> KanjiOf(std::string_view twoByteSet) {
    std::set<SjisText> out;
    for (std::size_t i = 0; i < twoByteSet.size(); i += 2) out.insert(SjisText(twoByteSet.substr(i, 2)));
    return out;
}

TEST(KanjiGrades, GradesHoldThe2020CountsAndTheirOwnKanji) {
    // New kanji per grade, not running totals; they add up to 80 + 160 + 200 + 202 + 193 + 191 =
    // 1026.
    const int counts[] = {80, 160, 200, 202, 193, 191};
    std::size_t upTo = 0;
    for (int grade = 1; grade <= MaxKanjiGrade; ++grade) {
        SCOPED_TRACE(grade);
        upTo += static_cast<std::size_t>(counts[grade - 1]);
        // The set for a grade also holds the kanji of the grades below it: grade 2 has 80 + 160 =
        // 240 kanji, so 480 bytes.
        const std::string_view set = GradeKanji(grade);
        ASSERT_EQ(set.size(), 2 * upTo);
        EXPECT_EQ(KanjiOf(set).size(), upTo);  // distinct
        // Cutting this grade's own kanji from the end must leave the whole set of the grade
        // before. For grade 2 that is 480 - 320 = 160 bytes, the 80 kanji of grade 1. Grade 1 is
        // compared with an empty view because GradeKanji(0) throws.
        EXPECT_EQ(GradeKanji(grade).substr(0, set.size() - 2 * static_cast<std::size_t>(counts[grade - 1])),
                  grade == 1 ? std::string_view{} : GradeKanji(grade - 1));
        // Each kanji added by this grade is taught in it.
        for (std::size_t i = set.size() - 2 * static_cast<std::size_t>(counts[grade - 1]); i < set.size(); i += 2) {
            const auto code = static_cast<std::uint16_t>(static_cast<unsigned char>(set[i]) << 8 | static_cast<unsigned char>(set[i + 1]));
            ASSERT_EQ(KanjiGradeOf(code), grade) << text::Cp932ToUtf8(set.substr(i, 2));
        }
    }
    EXPECT_THROW(GradeKanji(0), std::invalid_argument);
    EXPECT_THROW(GradeKanji(7), std::invalid_argument);
}

TEST(KanjiGrades, BoundaryKanjiAreInTheirGrades) {
    // Grade 0 stands for a character outside the table, be it a kanji beyond the six grades or a
    // kana.
    const std::pair<const char*, int> cases[] = {
        {"一", 1}, {"話", 2}, {"潟", 4}, {"阜", 4}, {"鹿", 4},
        {"城", 4},  // grade 6 until 2019
        {"囲", 5},  // grade 4 until 2019
        {"鬱", 0}, {"亜", 0}, {"あ", 0}, {"ア", 0},
    };
    for (const auto& [kanji, grade] : cases) EXPECT_EQ(GradeOf(kanji), grade) << kanji;
}

// The seed's 1,006 kanji are all in the 2020 table; the table adds the 20 of prefecture names.
TEST(KanjiGrades, TheTableIsTheSeedsKanjiAndTwentyOfPrefectureNames) {
    const std::set<SjisText> seeds = KanjiOf(FillerSet(KyoikuKanji));
    const std::set<SjisText> table = KanjiOf(GradeKanji(MaxKanjiGrade));
    std::set<SjisText> added;
    for (const SjisText& k : table) {
        if (!seeds.count(k)) added.insert(k);
    }
    // table.size() - added.size() counts the kanji found in both sets. When that equals the seed
    // count, no seed kanji is missing from the table: 1026 - 20 = 1006.
    EXPECT_EQ(table.size() - added.size(), seeds.size());
    std::string addedText;
    for (const SjisText& k : added) addedText += text::Cp932ToUtf8(k);
    // Compared as sets, since `added` runs in byte order and the literal does not.
    EXPECT_EQ(KanjiOf(Sjis(addedText)), KanjiOf(Sjis("阜佐岡沖崎熊奈縄香滋茨埼潟井梨岐媛阪栃鹿")));
}

// Over many seeds and every grade, a filler is never a kanji of a later grade, also where
// one-cell words make the repair draw fillers again.
TEST(KanjiGrades, EveryFillerOfAGradeLimitedPuzzleIsOfThatGradeOrBelow) {
    const std::vector<std::string> lists[] = {
        {"山", "川", "一", "二", "三", "学校", "新潟", "鬱"},  // one-cell words of grade 1: redraws
        {"先生", "教室", "算数", "天気", "日本"},
    };
    int redrawn = 0;
    for (int grade = 1; grade <= MaxKanjiGrade; ++grade) {
        // Two bytes per kanji, so this is the number a draw over the whole grade set is limited
        // by: 80 for grade 1, 240 for grade 2.
        const int setSize = static_cast<int>(GradeKanji(grade).size()) / 2;
        for (const auto& words : lists) {
            for (std::uint64_t seed = 1; seed <= 40; ++seed) {
                WorksheetSettings settings = FixtureSettings(7, 7, KyoikuKanji, words);
                settings.KanjiGrade = grade;
                RecordingRandom random(seed);
                const Puzzle puzzle = GeneratePuzzle(settings, random);
                ASSERT_TRUE(puzzle.Completed());
                // Cells under a word are left out of the check, because words may hold kanji
                // beyond the grade, as 新潟 and 鬱 do for grade 1.
                std::set<std::pair<int, int>> wordCells;
                for (const AnswerRecord& r : puzzle.Placements()) {
                    for (const auto& cell : RecordCells(r, 2)) wordCells.insert({cell.row, cell.cell});
                }
                for (int row = 0; row < 7; ++row) {
                    for (int cell = 0; cell < 7; ++cell) {
                        if (wordCells.count({row, cell})) continue;
                        const SjisText& bytes = puzzle.Rows()[static_cast<std::size_t>(row)];
                        const int taught = KanjiGradeOf(static_cast<std::uint16_t>(
                            static_cast<unsigned char>(bytes[2 * cell]) << 8 | static_cast<unsigned char>(bytes[2 * cell + 1])));
                        // The lower bound matters as much as the upper one: a character outside
                        // the table has grade 0 and would pass a plain `taught <= grade`.
                        ASSERT_TRUE(taught >= 1 && taught <= grade)
                            << "grade " << grade << " seed " << seed << ": " << text::Cp932ToUtf8(bytes.substr(2 * cell, 2));
                    }
                }
                EXPECT_TRUE(puzzle.ExtraReadings().empty());
                // A filler picked from the whole set draws with n equal to setSize, so a last draw
                // with another n is counted as one made by the repair.
                redrawn += random.Draws().back().n != setSize ? 1 : 0;
            }
        }
    }
    EXPECT_GT(redrawn, 20);  // the repair ran, and drew from the grade's kanji
}

TEST(KanjiGrades, GenerationRefusesAGradeOutsideOneToSixOrWithAnotherKind) {
    SeededRandom random(1);
    // A grade belongs to KyoikuKanji alone: Hiragana with 2 and UpperAlphabet with 1 are refused
    // although both numbers lie within one to six.
    for (const auto& [kind, grade] : {std::pair{KyoikuKanji, 7}, {KyoikuKanji, -1}, {Hiragana, 2}, {UpperAlphabet, 1}}) {
        WorksheetSettings settings = FixtureSettings(5, 5, kind, {});
        settings.KanjiGrade = grade;
        EXPECT_THROW(GeneratePuzzle(settings, random), std::invalid_argument) << kind << " " << grade;
    }
}

TEST(KanjiGrades, LaterKanjiAreTheWordsKanjiBeyondTheGradeEachOnceInOrder) {
    // 潟 comes twice, in 新潟 and 潟山, to show that it is listed once, at its first place. The kana
    // and Latin words must add nothing.
    const std::vector<SjisText> words = {Sjis("新潟"), Sjis("鬱"), Sjis("学校"), Sjis("かな"), "ABC", Sjis("潟山")};
    const auto later = [&](int grade) {
        std::string out;
        for (const LaterKanji& k : FindLaterKanji(words, grade)) out += text::Cp932ToUtf8(k.kanji) + std::to_string(k.grade) + " ";
        return out;
    };
    // 学, 校 and 山 are of grade 1 and never appear. Raising the limit to 3 drops 新 (grade 2), and 6
    // drops 潟 (grade 4), while 鬱 stays because grade 0 counts as beyond any limit.
    EXPECT_EQ(later(1), "新2 潟4 鬱0 ");
    EXPECT_EQ(later(3), "潟4 鬱0 ");
    EXPECT_EQ(later(6), "鬱0 ");
    EXPECT_TRUE(FindLaterKanji({Sjis("山"), Sjis("川"), Sjis("やま")}, 1).empty());
    EXPECT_THROW(FindLaterKanji(words, 0), std::invalid_argument);
}

}  // namespace
}  // namespace nazorio
