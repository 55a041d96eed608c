// The core as the page calls it: plain C functions over one Session that the page
// owns. Texts go in as UTF-8 and come back as JSON; nothing here decides anything
// that the window or the command decides otherwise.
#include <emscripten/emscripten.h>

#include <charconv>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "generation/RandomSource.h"
#include "generation/Worksheet.h"
#include "output/Renderer.h"
#include "platform/CaseMapping.h"
#include "platform/Cp932.h"
#include "platform/IntegerText.h"
#include "platform/KanaMapping.h"
#include "platform/WordListText.h"
#include "puzzle/Json.h"
#include "puzzle/PuzzleJson.h"
#include "puzzle/PuzzleRequest.h"
#include "puzzle/PuzzleSet.h"
#include "web/PageCanvas.h"

namespace {

using namespace nazorio;

constexpr int kMaxCopies = 40;

struct Session {
    std::vector<Worksheet> puzzles;  // of the last generation: one, or a class set, each with its puzzle
    PuzzleRequest request;           // of the last generation, without its words; the sheets are laid out with it
    std::string reply;
    std::string bytes;
    int kanjiGrade = 0;  // for the next generation (nazorio_set_grade)
    // The answer phrase of the next generation (nazorio_set_phrase): UTF-8, empty for none.
    std::string phrase;
    PhraseOrder phraseOrder = PhraseOrder::Rows;
    bool fit = false;
};

const char* Reply(Session& s, std::string json) {
    s.reply = std::move(json);
    return s.reply.c_str();
}

// Every error the page can show is a text for the teacher, in Japanese.
const char* ErrorReply(Session& s, const std::string& message) {
    return Reply(s, "{\"error\":" + JsonString(message) + "}");
}

// The memo's lines in code page 932, or the window's message naming the line.
std::optional<std::vector<SjisText>> MemoWords(std::string_view memo, std::string& error) {
    text::Cp932Lines lines = text::ToCp932Lines(memo);
    if (lines.missing) {
        error = text::MissingCharacterMessage(*lines.missing);
        return std::nullopt;
    }
    return std::move(lines.lines);
}

}  // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE Session* nazorio_session_new() { return new Session; }
EMSCRIPTEN_KEEPALIVE void nazorio_session_delete(Session* s) { delete s; }

// New puzzles, made exactly as nazorio-cli makes them: the settings from the same
// request, one SeededRandom from the decimal seed for the whole set, and the set by
// MakePuzzleSet (fitted when the grid is fitted to a phrase). One puzzle
// answers with its JSON; a set (count 2..40) with the array of theirs, as `nazorio-cli
// --count`; a warning ends the set with its puzzle.
EMSCRIPTEN_KEEPALIVE const char* nazorio_generate(Session* s, int kind, int cols, int rows, int tate, int naname,
                                                  int yoko, const char* seedText, const char* memoText, int count) {
    if (count < 1 || count > kMaxCopies) return ErrorReply(*s, "問題の数（ちがう問題）は1から40までです");
    const std::string_view seedView(seedText);
    std::uint64_t seed = 0;
    const auto [end, ec] = std::from_chars(seedView.data(), seedView.data() + seedView.size(), seed);
    if (seedView.empty() || ec != std::errc{} || end != seedView.data() + seedView.size()) {
        return ErrorReply(*s, "リンクのseed「" + std::string(seedView) + "」は0から18446744073709551615までの整数ではありません");
    }

    PuzzleRequest request;
    request.cols = cols;
    request.rows = rows;
    request.kind = static_cast<KindOfCharacter>(kind);
    request.directions = DirectionSet{tate != 0, naname != 0, yoko != 0};
    request.words = memoText;
    request.kanjiGrade = s->kanjiGrade;
    request.phrase = s->phrase;
    request.phraseOrder = s->phraseOrder;
    request.fit = s->fit;
    WorksheetSettings settings;
    if (auto error = MakeSettings(request, settings)) return ErrorReply(*s, RequestErrorMessage(*error));

    SeededRandom random(seed);
    std::vector<Puzzle> set = MakePuzzleSet(settings, request.fit, random, count);
    // The sheets are laid out on the grid the puzzles were made on: a fitted one is fixed now.
    request.cols = settings.YokoMasu;
    request.rows = settings.TateMasu;
    request.fit = false;
    const std::string json = count == 1 ? PuzzleJson(set.front(), settings.KanjiGrade) : PuzzleSetJson(set, settings.KanjiGrade);
    s->puzzles.assign(set.size(), Worksheet{});
    for (std::size_t k = 0; k < set.size(); ++k) s->puzzles[k].Puzzle = std::move(set[k]);
    request.words.reset();
    s->request = std::move(request);
    return Reply(*s, json);
}

// The kanji grade (0 none, 1..6 with the kanji kind) of the generations that follow,
// as nazorio-cli --grade; nazorio_generate refuses one that MakeSettings refuses.
EMSCRIPTEN_KEEPALIVE void nazorio_set_grade(Session* s, int grade) { s->kanjiGrade = grade; }

// The answer phrase of the generations that follow, as nazorio-cli --phrase TEXT
// --phrase-order rows|columns (columns != 0) [--fit]; "" for none. nazorio_generate
// refuses, in Japanese, what MakeSettings refuses (a character of another kind, a phrase
// longer than the grid, fit without a phrase).
EMSCRIPTEN_KEEPALIVE void nazorio_set_phrase(Session* s, const char* phrase, int columns, int fit) {
    s->phrase = phrase;
    s->phraseOrder = columns != 0 ? PhraseOrder::Columns : PhraseOrder::Rows;
    s->fit = fit != 0;
}

// The grid of the last generation, {"cols":c,"rows":r}: a fitted one for the page's form.
EMSCRIPTEN_KEEPALIVE const char* nazorio_grid_size(Session* s) {
    return Reply(*s, "{\"cols\":" + std::to_string(s->request.cols) + ",\"rows\":" + std::to_string(s->request.rows) + "}");
}

// The line the page shows under the preview: the words' kanji beyond the last
// generation's grade, as the window words it; "" without a grade or such kanji.
EMSCRIPTEN_KEEPALIVE const char* nazorio_later_kanji(Session* s) {
    if (s->puzzles.empty()) return Reply(*s, "{\"text\":\"\"}");
    return Reply(*s, "{\"text\":" + JsonString(LaterKanjiMessage(s->puzzles.front().Puzzle->Words(), s->request.kanjiGrade)) + "}");
}

// One sheet of puzzle `index` of the last generation on a page of width x height canvas
// units; what the page shows beside the grid is read now, as the window's renderer
// reads its controls.
EMSCRIPTEN_KEEPALIVE const char* nazorio_render(Session* s, int index, int answersFlag, int width, int height,
                                                const char* sentence1, const char* sentence2, int listHidden,
                                                int printNo, const char* gridFace, int r, int g, int b) {
    if (index < 0 || static_cast<std::size_t>(index) >= s->puzzles.size()) {
        return ErrorReply(*s, "まだパズルがありません。先に「プレビュー」を押して下さい");
    }
    PuzzleRequest request = s->request;
    request.sentence1 = sentence1;
    request.sentence2 = sentence2;
    request.listHidden = listHidden != 0;
    WorksheetSettings settings;
    if (auto error = MakeSettings(request, settings)) return ErrorReply(*s, RequestErrorMessage(*error));
    Worksheet& sheet = s->puzzles[static_cast<std::size_t>(index)];
    sheet.PrintNo = printNo;
    sheet.GridFontName = gridFace;
    sheet.GridFontColor = Rgb{static_cast<std::uint8_t>(r), static_cast<std::uint8_t>(g), static_cast<std::uint8_t>(b)};
    sheet.MarkAnswerSheet = true;  // the page's answer sheets say so: they are printed apart from the questions
    web::PageCanvas canvas;
    MakePrint(canvas, width, height, answersFlag, *sheet.Puzzle, sheet, settings);
    return Reply(*s, "{\"ops\":" + canvas.Operations() + "}");
}

// The four word-list conversions, line by line: 0 英大→英小, 1 英小→英大, 2 ひら→カタ, 3 カタ→ひら.
EMSCRIPTEN_KEEPALIVE const char* nazorio_convert(Session* s, int which, const char* memoText) {
    using Map = std::string (*)(std::string_view);
    static constexpr Map kMaps[] = {&text::ToLowerCase, &text::ToUpperCase, &text::HiraganaToKatakana,
                                    &text::KatakanaToHiragana};
    if (which < 0 || which > 3) return ErrorReply(*s, "その変換はありません");
    const std::string_view memo(memoText);
    std::string error;
    const auto lines = MemoWords(memo, error);
    if (!lines) return ErrorReply(*s, error);
    std::string out;
    for (std::size_t i = 0; i < lines->size(); ++i) out += (i ? "\n" : "") + text::Cp932ToUtf8(kMaps[which]((*lines)[i]));
    if (!lines->empty() && text::EndsWithLineBreak(memo)) out += "\n";
    return Reply(*s, "{\"text\":" + JsonString(out) + "}");
}

// A word-list file's bytes -> the memo's text (LF line ends), by the window's rule:
// UTF-16, UTF-8 or code page 932, told apart by DecodeWordFile. `fileName` is the name
// a message gives the file.
EMSCRIPTEN_KEEPALIVE const char* nazorio_read_word_file(Session* s, const char* bytes, int length, const char* fileName) {
    if (length < 0) return ErrorReply(*s, std::string(text::WordFileTooBigMessage));
    const text::WordFileRead read = text::WordFileText(std::string_view(bytes, static_cast<std::size_t>(length)));
    if (read.fault == text::WordFileFault::TooBig) return ErrorReply(*s, std::string(text::WordFileTooBigMessage));
    if (read.fault == text::WordFileFault::NotText) return ErrorReply(*s, text::NotTextFileMessage(fileName));
    return Reply(*s, "{\"text\":" + JsonString(read.text) + "}");
}

// The memo's text -> the file's bytes: code page 932 (or, with utf8, the same text in
// UTF-8 with its mark), CR LF between lines and after the last one only when the memo
// ends with a line break. "" on success, the bytes then in nazorio_bytes; otherwise the
// error as JSON.
EMSCRIPTEN_KEEPALIVE const char* nazorio_write_word_file(Session* s, const char* memoText, int utf8) {
    const std::string_view memo(memoText);
    std::string error;
    const auto lines = MemoWords(memo, error);
    s->bytes.clear();
    if (!lines) return ErrorReply(*s, error);
    const bool finalLineBreak = text::EndsWithLineBreak(memo);
    s->bytes = utf8 != 0 ? text::WordFileBytesUtf8(*lines, finalLineBreak) : text::WordFileBytes(*lines, finalLineBreak);
    return Reply(*s, "");
}

// The window's text-to-integer rule (blanks and a sign, signed 32 bits): 1 and the
// value in *value, or 0 when the text is no such number.
EMSCRIPTEN_KEEPALIVE int nazorio_str_to_int(const char* text, int* value) {
    const std::optional<std::int32_t> n = StrToInt(text);
    if (n) *value = *n;
    return n ? 1 : 0;
}

EMSCRIPTEN_KEEPALIVE const char* nazorio_bytes(Session* s) { return s->bytes.data(); }
EMSCRIPTEN_KEEPALIVE int nazorio_bytes_length(Session* s) { return static_cast<int>(s->bytes.size()); }

}  // extern "C"
