/*
 * Checks the step from a PuzzleRequest, whose text is UTF-8, to WorksheetSettings, whose text is
 * code page 932. MakeSettings returns an empty optional on success and otherwise a RequestError
 * holding the fault, a line index and the offending character. The tests go through accepted
 * fields, defaults, the order in which faults are found, and the rules for the phrase. The last
 * one turns such errors into the Japanese sentences a user reads, without going through
 * MakeSettings.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "puzzle/PuzzleRequest.h"
#include "tests/support/CodePage.h"

namespace nazorio {
namespace {

using testing::Sjis;

TEST(MakeSettings, TakesEveryFieldAndTurnsTheTextIntoCodePage932) {
    PuzzleRequest request;
    // 50 and 1 are the two ends of the accepted range for a side, so this also shows that both
    // limits are inclusive.
    request.cols = 50;
    request.rows = 1;
    request.kind = KyoikuKanji;
    request.directions = DirectionSet{true, false, true};
    request.listHidden = true;
    request.sentence1 = "さがそう";
    request.sentence2 = "〜のことば";  // the JIS wave dash an input method types
    // Three line endings are mixed on purpose: \r\n, \n and a lone \r each end one line. The blank
    // line in the middle is kept as an empty entry, while the final \n adds no fifth line.
    request.words = "りんご\r\n\nCAT\rいぬ\n";
    request.kanjiGrade = 3;
    WorksheetSettings settings;
    ASSERT_EQ(MakeSettings(request, settings), std::nullopt);
    EXPECT_EQ(settings.KanjiGrade, 3);
    EXPECT_EQ(settings.YokoMasu, 50);
    EXPECT_EQ(settings.TateMasu, 1);
    EXPECT_EQ(settings.KindOfCharacter, KyoikuKanji);
    EXPECT_EQ(settings.AllowedDirections, (DirectionSet{true, false, true}));
    // The request's flag says hidden, and hidden is stored as 1; the default of 0 leaves the list
    // shown.
    EXPECT_EQ(settings.MojiVisible, 1);
    // Comparing raw bytes keeps this check independent of the Sjis helper: four kana, two bytes
    // each.
    EXPECT_EQ(settings.Qsentence1, "\x82\xb3\x82\xaa\x82\xbb\x82\xa4");
    EXPECT_EQ(settings.Qsentence2, "\x81\x60\x82\xcc\x82\xb1\x82\xc6\x82\xce");  // held as the full-width tilde
    EXPECT_EQ(settings.WordMemoLines, (std::vector<SjisText>{Sjis("りんご"), "", "CAT", Sjis("いぬ")}));
}

TEST(MakeSettings, LeavesTheWindowsDefaultsWhereTheRequestGivesNothing) {
    WorksheetSettings settings;
    // An old word list is put in first, because an untouched empty list could not show that
    // MakeSettings clears it.
    settings.WordMemoLines = {"OLD"};
    ASSERT_EQ(MakeSettings(PuzzleRequest{}, settings), std::nullopt);
    const WorksheetSettings defaults;
    EXPECT_EQ(settings.YokoMasu, 15);
    EXPECT_EQ(settings.TateMasu, 15);
    EXPECT_EQ(settings.KindOfCharacter, UpperAlphabet);
    EXPECT_EQ(settings.AllowedDirections, (DirectionSet{true, true, true}));
    EXPECT_EQ(settings.MojiVisible, 0);
    EXPECT_EQ(settings.Qsentence1, DefaultQsentence1());
    EXPECT_EQ(settings.Qsentence2, "");
    EXPECT_EQ(settings.KanjiGrade, 0);
    EXPECT_TRUE(settings.WordMemoLines.empty()) << "no words asked for: none, not the old ones";
}

TEST(MakeSettings, NamesTheFirstFaultAndLeavesTheSettingsAlone) {
    // Each case starts from a request that is valid apart from the one change, so the fault
    // reported can come only from that change.
    const auto with = [](auto change) {
        PuzzleRequest request;
        request.words = "ok";
        change(request);
        return request;
    };
    // The sizes 0 and 51 lie just outside 1 to 50, and the kinds 5 and -1 just outside 0 to 4. A
    // grade is refused when out of range and also when the kind is not kanji, as with Hiragana and
    // 2. Word lines count from 0, so the dog on the third line gives 2, and a byte that is not
    // UTF-8 is reported as U+FFFD.
    const std::vector<std::pair<PuzzleRequest, RequestError>> cases = {
        {with([](PuzzleRequest& r) { r.cols = 0; }), {RequestFault::GridSize}},
        {with([](PuzzleRequest& r) { r.rows = 51; }), {RequestFault::GridSize}},
        {with([](PuzzleRequest& r) { r.kind = static_cast<KindOfCharacter>(5); }), {RequestFault::Kind}},
        {with([](PuzzleRequest& r) { r.kind = static_cast<KindOfCharacter>(-1); }), {RequestFault::Kind}},
        {with([](PuzzleRequest& r) { r.kind = KyoikuKanji; r.kanjiGrade = 7; }), {RequestFault::Grade}},
        {with([](PuzzleRequest& r) { r.kind = KyoikuKanji; r.kanjiGrade = -1; }), {RequestFault::Grade}},
        {with([](PuzzleRequest& r) { r.kind = Hiragana; r.kanjiGrade = 2; }), {RequestFault::Grade}},
        {with([](PuzzleRequest& r) { r.sentence1 = "ab𠮷c"; }), {RequestFault::Sentence1, 0, U'\U00020BB7'}},
        {with([](PuzzleRequest& r) { r.sentence2 = "😀"; }), {RequestFault::Sentence2, 0, U'\U0001F600'}},
        {with([](PuzzleRequest& r) { r.words = "ねこ\nいぬ\n🐕\n"; }), {RequestFault::WordLine, 2, U'\U0001F415'}},
        {with([](PuzzleRequest& r) { r.words = "a\n\xff"; }), {RequestFault::WordLine, 1, U'\uFFFD'}},
        // Several faults: the first in the order grid, kind, sentences, words.
        {with([](PuzzleRequest& r) {
             r.kind = static_cast<KindOfCharacter>(9);
             r.cols = 99;
         }),
         {RequestFault::GridSize}},
        {with([](PuzzleRequest& r) {
             // The fields are set in the reverse of the order of checking, so the result cannot
             // come from the order of assignment.
             r.words = "🐕";
             r.sentence2 = "😀";
             r.sentence1 = "𠮷";
         }),
         {RequestFault::Sentence1, 0, U'\U00020BB7'}},
    };
    for (const auto& [request, expected] : cases) {
        WorksheetSettings settings;
        // 7 differs from the 15 a default request would write, so a partial write before the
        // refusal would show up below.
        settings.YokoMasu = 7;
        EXPECT_EQ(MakeSettings(request, settings), expected) << static_cast<int>(expected.fault);
        EXPECT_EQ(settings.YokoMasu, 7);
    }
}

// The phrase becomes cells of the kind; what the kind cannot hold is refused, named.
TEST(MakeSettings, TakesThePhraseInTheKindsCharactersOnly) {
    // Latin letters are folded to the case of the kind, full-width ones included: ＨｉＢ becomes hib.
    // Kana are not converted between scripts, and half-width katakana are refused. The kanji kind
    // also takes kana and full-width punctuation but not a half-width A. The error names the first
    // character that does not fit, so ねこ under UpperAlphabet reports ね; a character cut short in
    // UTF-8 reports U+FFFD.
    const struct {
        KindOfCharacter kind;
        const char* phrase;
        SjisText cells;
        std::optional<RequestError> error;
    } cases[] = {
        {UpperAlphabet, "Hello", "HELLO", std::nullopt},
        {LowerAlphabet, "ＨｉＢ", "hib", std::nullopt},  // full-width letters as the kind's case
        {Hiragana, "ぁりがとー", Sjis("ぁりがとー"), std::nullopt},
        {Katakana, "ヴァヶー", Sjis("ヴァヶー"), std::nullopt},
        {KyoikuKanji, "春です！", Sjis("春です！"), std::nullopt},
        {Hiragana, "", "", std::nullopt},  // no phrase
        {UpperAlphabet, "HI!", "", RequestError{RequestFault::Phrase, 0, U'!'}},
        {UpperAlphabet, "ねこ", "", RequestError{RequestFault::Phrase, 0, U'ね'}},
        {Hiragana, "ねコ", "", RequestError{RequestFault::Phrase, 0, U'コ'}},
        {Hiragana, "ね こ", "", RequestError{RequestFault::Phrase, 0, U' '}},
        {Katakana, "ネこ", "", RequestError{RequestFault::Phrase, 0, U'こ'}},
        {Katakana, "ｶﾞ", "", RequestError{RequestFault::Phrase, 0, U'ｶ'}},
        {KyoikuKanji, "春A", "", RequestError{RequestFault::Phrase, 0, U'A'}},
        {KyoikuKanji, "𠮷", "", RequestError{RequestFault::Phrase, 0, U'\U00020BB7'}},
        {KyoikuKanji, "\xe6\x98", "", RequestError{RequestFault::Phrase, 0, U'\uFFFD'}},
    };
    for (const auto& c : cases) {
        PuzzleRequest request;
        request.kind = c.kind;
        request.phrase = c.phrase;
        request.phraseOrder = PhraseOrder::Columns;
        WorksheetSettings settings;
        EXPECT_EQ(MakeSettings(request, settings), c.error) << c.phrase;
        // The cells are compared only on success; rows that expect an error leave that column
        // empty.
        if (!c.error) {
            EXPECT_EQ(settings.Phrase, c.cells) << c.phrase;
            EXPECT_EQ(settings.PhraseOrder, PhraseOrder::Columns);
        }
    }
}

TEST(MakeSettings, RefusesAPhraseLongerThanTheGridAndAFitWithoutOne) {
    // Returns just the verdict, since these cases are about acceptance and not about the settings
    // produced.
    const auto make = [](int cols, int rows, const std::string& phrase, bool fit) {
        PuzzleRequest request;
        request.cols = cols;
        request.rows = rows;
        request.kind = Hiragana;
        request.phrase = phrase;
        request.fit = fit;
        WorksheetSettings settings;
        return MakeSettings(request, settings);
    };
    std::string fourKana = "あいうえ", longest;
    // 2500 kana fill the largest grid, 50 x 50, exactly.
    for (int k = 0; k < 2500; ++k) longest += "あ";
    // A phrase may fill the grid completely: four kana suit the four cells of 2 x 2, and a fifth
    // is refused.
    EXPECT_EQ(make(2, 2, fourKana, false), std::nullopt);
    EXPECT_EQ(make(2, 2, fourKana + "お", false), RequestError{RequestFault::PhraseTooLong});
    // With fit set, the requested 2 x 2 is no longer the limit; the largest possible grid is, so
    // 2501 kana are the first length refused.
    EXPECT_EQ(make(2, 2, longest, true), std::nullopt) << "the fit may take up to 50 x 50";
    EXPECT_EQ(make(2, 2, longest + "あ", true), RequestError{RequestFault::PhraseTooLong});
    EXPECT_EQ(make(15, 15, "", true), RequestError{RequestFault::FitWithoutPhrase});
}

TEST(RequestErrorMessage, WordsEachFaultInJapanese) {
    EXPECT_EQ(RequestErrorMessage({RequestFault::GridSize}), "横方向・縦方向のマスの数は1から50までです");
    EXPECT_EQ(RequestErrorMessage({RequestFault::Kind}),
              "地の文字の種類は英語(半角英大)・英語(半角英小)・ひらがな・カタカナ(全角)・教育漢字のどれかです");
    EXPECT_EQ(RequestErrorMessage({RequestFault::Grade}), "学年は、地の文字が教育漢字のときに1年から6年までを選べます");
    // The message shows the character itself and its code point, which helps when the reader's
    // font cannot draw it.
    EXPECT_EQ(RequestErrorMessage({RequestFault::Sentence1, 0, U'\U00020BB7'}),
              "問題文の1行目の「𠮷」(U+20BB7)はシフトJISにない文字のため使えません");
    EXPECT_EQ(RequestErrorMessage({RequestFault::Sentence2, 0, U'\U0001F600'}),
              "問題文の2行目の「😀」(U+1F600)はシフトJISにない文字のため使えません");
    // The line index counts from 0 but the message counts from 1: index 2 reads as 3行目.
    EXPECT_EQ(RequestErrorMessage({RequestFault::WordLine, 2, U'\U0001F415'}),
              "隠し文字データの3行目の「🐕」(U+1F415)はシフトJISにない文字のため使えません");
    EXPECT_EQ(RequestErrorMessage({RequestFault::FitWithoutPhrase}), "マスを合わせるには、答えの言葉を入れてください");
    // A phrase fault blames the chosen kind and not the code page, and gives no code point; コ is
    // in Shift JIS but does not belong in a hiragana grid.
    EXPECT_EQ(RequestErrorMessage({RequestFault::Phrase, 0, U'コ'}),
              "答えの言葉の「コ」は、この地の文字の種類のマスには入れられません");
    EXPECT_EQ(RequestErrorMessage({RequestFault::PhraseTooLong}), "答えの言葉がマスの数より長くなっています");
}

}  // namespace
}  // namespace nazorio
