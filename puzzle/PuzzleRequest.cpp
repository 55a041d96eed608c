/*
 * Checks a request and converts it into worksheet settings in code page 932, and words the faults
 * in Japanese. MakeSettings runs its checks in a fixed order and returns the first fault, so the
 * order decides which message a request with several faults gets. SetSheetText does the sentences
 * and the list flag for MakeSettings, and can also be applied to settings that already exist. Both
 * write to the caller's settings after the last check that can fail.
 */
#include "puzzle/PuzzleRequest.h"

#include "generation/KanjiGrades.h"
#include "platform/Cp932.h"
#include "platform/WordListText.h"
#include "puzzle/PhraseText.h"

namespace nazorio {
namespace {

std::optional<RequestError> ToCp932(std::string_view utf8, RequestFault fault, SjisText& out) {
    text::EncodeFailure failure;
    std::optional<std::string> bytes = text::Utf8ToCp932(utf8, &failure);
    if (!bytes) return RequestError{fault, 0, failure.character};
    out = *std::move(bytes);
    return std::nullopt;
}

}  // namespace

std::optional<RequestError> MakeSettings(const PuzzleRequest& request, WorksheetSettings& settings) {
    const auto inGrid = [](int cells) { return cells >= GridMinCells && cells <= GridMaxCells; };
    if (!inGrid(request.cols) || !inGrid(request.rows)) return RequestError{RequestFault::GridSize};
    // The kinds are taken as one unbroken run of values, so a number cast to the enum from outside
    // it is caught here, before CellBytes and PhraseCells depend on it.
    if (request.kind < UpperAlphabet || request.kind > KyoikuKanji) return RequestError{RequestFault::Kind};
    if (!IsKanjiGrade(request.kanjiGrade) || (request.kanjiGrade != 0 && request.kind != KyoikuKanji)) {
        return RequestError{RequestFault::Grade};
    }

    // Collects everything in a local object. Returning from any check below then leaves the
    // caller's `settings` untouched.
    WorksheetSettings made;
    made.YokoMasu = request.cols;
    made.TateMasu = request.rows;
    made.KindOfCharacter = request.kind;
    made.AllowedDirections = request.directions;
    made.KanjiGrade = request.kanjiGrade;
    // sentence1 may be absent and then keeps the default in `made`. sentence2 is a plain string
    // and always replaces it, even when empty.
    if (auto error = SetSheetText(request.sentence1, request.sentence2, request.listHidden, made)) return error;
    if (request.words) {
        text::Cp932Lines lines = text::ToCp932Lines(*request.words);
        if (lines.missing) return RequestError{RequestFault::WordLine, lines.missing->line, lines.missing->character};
        made.WordMemoLines = std::move(lines.lines);
    }
    if (request.fit && request.phrase.empty()) return RequestError{RequestFault::FitWithoutPhrase};
    PhraseCellsResult phrase = PhraseCells(request.phrase, request.kind);
    if (phrase.refused) return RequestError{RequestFault::Phrase, 0, *phrase.refused};
    // A fitted grid may grow past the requested size, so its limit is the largest grid. Otherwise
    // a 15 by 15 grid has 225 cells, and a hiragana phrase of 226 characters (452 bytes / 2) is
    // refused.
    const std::size_t cells = request.fit ? GridMaxCells * GridMaxCells : static_cast<std::size_t>(request.cols * request.rows);
    if (phrase.cells.size() / static_cast<std::size_t>(CellBytes(request.kind)) > cells) return RequestError{RequestFault::PhraseTooLong};
    made.Phrase = std::move(phrase.cells);
    made.PhraseOrder = request.phraseOrder;
    settings = std::move(made);
    return std::nullopt;
}

std::optional<RequestError> SetSheetText(const std::optional<std::string>& sentence1, const std::optional<std::string>& sentence2,
                                         std::optional<bool> listHidden, WorksheetSettings& settings) {
    // Both sentences are converted into copies first, so a bad second sentence does not leave the
    // first one already replaced.
    SjisText first = settings.Qsentence1;
    SjisText second = settings.Qsentence2;
    if (sentence1) {
        if (auto error = ToCp932(*sentence1, RequestFault::Sentence1, first)) return error;
    }
    if (sentence2) {
        if (auto error = ToCp932(*sentence2, RequestFault::Sentence2, second)) return error;
    }
    settings.Qsentence1 = std::move(first);
    settings.Qsentence2 = std::move(second);
    // Despite the member's name, 1 is stored for a hidden list and 0 for a shown one.
    if (listHidden) settings.MojiVisible = *listHidden ? 1 : 0;
    return std::nullopt;
}

std::string RequestErrorMessage(const RequestError& error) {
    switch (error.fault) {
    case RequestFault::GridSize: return "横方向・縦方向のマスの数は1から50までです";
    case RequestFault::Kind:
        return "地の文字の種類は英語(半角英大)・英語(半角英小)・ひらがな・カタカナ(全角)・教育漢字のどれかです";
    case RequestFault::Sentence1: return text::MissingCharacterMessage("問題文の1行目", error.character);
    case RequestFault::Sentence2: return text::MissingCharacterMessage("問題文の2行目", error.character);
    case RequestFault::WordLine: return text::MissingCharacterMessage(text::MissingCharacter{error.line, error.character});
    case RequestFault::Grade: return "学年は、地の文字が教育漢字のときに1年から6年までを選べます";
    case RequestFault::FitWithoutPhrase: return "マスを合わせるには、答えの言葉を入れてください";
    case RequestFault::Phrase:
        return "答えの言葉の「" + text::CharToUtf8(error.character) + "」は、この地の文字の種類のマスには入れられません";
    case RequestFault::PhraseTooLong: return "答えの言葉がマスの数より長くなっています";
    }
    return {};
}

}  // namespace nazorio
