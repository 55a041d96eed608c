// The core as the page calls it: plain C functions over one Session that the page
// owns. Texts go in as UTF-8 and come back as JSON; nothing here decides anything
// that the window or the command decides otherwise.
#include <emscripten/emscripten.h>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "generation/Worksheet.h"
#include "output/Renderer.h"
#include "output/Sheet.h"
#include "platform/CaseMapping.h"
#include "platform/Cp932.h"
#include "platform/IntegerText.h"
#include "platform/KanaMapping.h"
#include "platform/WordListText.h"
#include "puzzle/Json.h"
#include "puzzle/PuzzleRequest.h"
#include "puzzle/RequestJson.h"
#include "web/PageCanvas.h"

namespace {

using namespace nazorio;

struct Session {
    // The last puzzles made: the settings they were made with (a fitted grid's size in
    // them) and the puzzles; every sheet is drawn from these, without making settings again.
    WorksheetSettings settings;
    std::vector<Puzzle> puzzles;
    std::string reply;
    std::string bytes;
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

// The one way puzzles are made for the page, kept by the session for its sheets.
const char* Generate(Session& s, const PuzzlesRequest& request) {
    PuzzlesMade made;
    if (auto error = MakePuzzles(request, made)) return ErrorReply(s, *error);
    std::string json = AnswerJson(made);
    s.settings = std::move(made.settings);
    s.puzzles = std::move(made.puzzles);
    return Reply(s, std::move(json));
}

// The one way a sheet is drawn for the page.
const char* Draw(Session& s, const SheetRequest& sheet) {
    if (sheet.puzzle >= s.puzzles.size()) return ErrorReply(s, std::string(kNoPuzzleMessage));
    WorksheetSettings settings;
    if (auto error = SheetSettings(sheet, s.settings, settings)) return ErrorReply(s, *error);
    PageLook look;
    look.PrintNo = sheet.number;
    if (sheet.font) look.GridFontName = *sheet.font;
    if (sheet.color) {
        const std::uint32_t c = *sheet.color;
        look.GridFontColor = Rgb{static_cast<std::uint8_t>(c >> 16), static_cast<std::uint8_t>(c >> 8), static_cast<std::uint8_t>(c)};
    }
    look.MarkAnswerSheet = true;  // the page's answer sheets say so: they are printed apart from the questions
    web::PageCanvas canvas;
    MakePrint(canvas, sheet.width, sheet.height, sheet.answers ? 1 : 0, s.puzzles[sheet.puzzle], look, settings);
    return Reply(s, "{\"ops\":" + canvas.Operations() + "}");
}

}  // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE Session* nazorio_session_new() { return new Session; }
EMSCRIPTEN_KEEPALIVE void nazorio_session_delete(Session* s) { delete s; }

// The page's one request for puzzles: `json` is one object of the link's field names,
//   {"kind": "upper"|"lower"|"hiragana"|"katakana"|"kanji", "cols": 1..50, "rows": 1..50,
//    "dirs": ["tate","naname","yoko"], "grade": 0..6, "seed": "decimal 0..2^64-1",
//    "copies": 1..40, "words": "one a line", "phrase": "", "order": "rows"|"columns",
//    "fit": false, "s1": "...", "s2": "...", "list": "show"|"hide"}
// every field optional but seed (puzzle/RequestJson.h has the defaults). The puzzles are
// made as nazorio-cli --seed --count makes them, and kept for nazorio_draw. Answers
//   {"puzzles": [the command's puzzle JSON, one per copy], "cols": c, "rows": r,
//    "kind": name, "kindIndex": 0..4, "cellBytes": 1|2,
//    "warnings": [{"puzzle": index, "kind": name, "text": Japanese}], "laterKanji": text}
// or {"error": Japanese text naming the field}; after an error the last puzzles stay.
EMSCRIPTEN_KEEPALIVE const char* nazorio_request(Session* s, const char* json) {
    PuzzlesRequest request;
    if (auto error = ReadPuzzlesRequest(json, request)) return ErrorReply(*s, *error);
    return Generate(*s, request);
}

// One sheet of the last puzzles, on the settings they were made with: `json` is
//   {"puzzle": index in the answer's "puzzles" (0), "sheet": "answers"|"questions",
//    "width": 1..65536, "height": 1..65536 (canvas units), "number": print number (1),
//    "font": face name, "color": "#rrggbb", "s1": ..., "s2": ..., "list": "show"|"hide"}
// sheet, width and height required; s1, s2 and list, when given, replace the request's
// (the page's sentences are read when a sheet is drawn, as the window's renderer reads
// its controls). Answers {"ops": [the drawing operations]} or {"error": Japanese text}.
EMSCRIPTEN_KEEPALIVE const char* nazorio_draw(Session* s, const char* json) {
    SheetRequest sheet;
    if (auto error = ReadSheetRequest(json, sheet)) return ErrorReply(*s, *error);
    return Draw(*s, sheet);
}

// The kinds of character as the form lists them: {"kinds": [{"name": "upper",
// "index": 0, "cellBytes": 1}, ...]}, cellBytes being the bytes of a cell in the
// puzzle JSON's byte columns.
EMSCRIPTEN_KEEPALIVE const char* nazorio_kinds(Session* s) {
    std::string json = "{\"kinds\":[";
    for (int k = UpperAlphabet; k <= KyoikuKanji; ++k) {
        const auto kind = static_cast<KindOfCharacter>(k);
        json += std::string(k == 0 ? "" : ",") + "{\"name\":\"" + KindName(kind) + "\",\"index\":" + std::to_string(k) +
                ",\"cellBytes\":" + std::to_string(CellBytes(kind)) + "}";
    }
    return Reply(*s, json + "]}");
}

// A number box's text by the window's integer rule (blanks and a sign, signed 32 bits):
// {"value": n}, or {"error": "'text' は整数ではありません"}, the window's words.
EMSCRIPTEN_KEEPALIVE const char* nazorio_read_integer(Session* s, const char* text) {
    const std::optional<std::int32_t> n = StrToInt(text);
    if (!n) return ErrorReply(*s, NotAnIntegerMessage(text));
    return Reply(*s, "{\"value\":" + std::to_string(*n) + "}");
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

EMSCRIPTEN_KEEPALIVE const char* nazorio_bytes(Session* s) { return s->bytes.data(); }
EMSCRIPTEN_KEEPALIVE int nazorio_bytes_length(Session* s) { return static_cast<int>(s->bytes.size()); }

}  // extern "C"
