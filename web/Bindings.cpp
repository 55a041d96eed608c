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

#include "CaseMapping.h"
#include "Cp932.h"
#include "IntegerText.h"
#include "Json.h"
#include "KanaMapping.h"
#include "PageCanvas.h"
#include "PuzzleJson.h"
#include "PuzzleSet.h"
#include "RandomSource.h"
#include "Renderer.h"
#include "WordListText.h"
#include "Worksheet.h"

namespace {

using namespace nazorio;
using cli::JsonString;

struct Session {
    std::vector<Worksheet> puzzles;  // of the last generation: one, or a class set, each with its puzzle
    WorksheetSettings settings;      // of the last generation; the sheets are laid out with them
    std::string reply;
    std::string bytes;
};

const char* Reply(Session& s, std::string json) {
    s.reply = std::move(json);
    return s.reply.c_str();
}

std::string ErrorJson(const std::string& message) { return "{\"error\":" + JsonString(message) + "}"; }

// A sentence in code page 932, or the window's message naming `where` and the character.
std::optional<SjisText> ToSjis(std::string_view utf8, std::string_view where, std::string& error) {
    text::EncodeFailure failure;
    auto bytes = text::Utf8ToCp932(utf8, &failure);
    if (!bytes) error = text::MissingCharacterMessage(where, failure.character);
    return bytes;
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

// New puzzles, made exactly as nazorio-cli makes them: the settings, the memo's lines in
// code page 932, one SeededRandom from the decimal seed for the whole set, and each
// puzzle by GenerateDistinct. One puzzle answers with its JSON; a set (count 2..40) with
// the array of theirs, as `nazorio-cli --count`; a warning ends the set with its puzzle.
EMSCRIPTEN_KEEPALIVE const char* nazorio_generate(Session* s, int kind, int cols, int rows, int tate, int naname,
                                                  int yoko, const char* seedText, const char* memoText, int count) {
    const auto inGrid = [](int cells) { return cells >= GridMinCells && cells <= GridMaxCells; };
    if (kind < UpperAlphabet || kind > KyoikuKanji || !inGrid(cols) || !inGrid(rows) || count < 1 || count > 40)
        return Reply(*s, ErrorJson("invalid settings"));
    const std::string_view seedView(seedText);
    std::uint64_t seed = 0;
    const auto [end, ec] = std::from_chars(seedView.data(), seedView.data() + seedView.size(), seed);
    if (seedView.empty() || ec != std::errc{} || end != seedView.data() + seedView.size())
        return Reply(*s, ErrorJson("seed: " + std::string(seedView)));

    WorksheetSettings settings;
    settings.YokoMasu = cols;
    settings.TateMasu = rows;
    settings.KindOfCharacter = static_cast<KindOfCharacter>(kind);
    settings.AllowedDirections = DirectionSet{tate != 0, naname != 0, yoko != 0};
    std::string error;
    auto words = MemoWords(memoText, error);
    if (!words) return Reply(*s, ErrorJson(error));
    settings.WordMemoLines = std::move(*words);

    SeededRandom random(seed);
    s->puzzles.clear();
    std::string json;
    bool completed = true;
    for (int k = 0; k < count && completed; ++k) {
        Worksheet sheet;
        sheet.Puzzle = cli::GenerateDistinct(settings, random, s->puzzles);
        completed = sheet.Puzzle->Completed();
        json += (k == 0 ? "" : ",") + cli::PuzzleJson(*sheet.Puzzle);
        s->puzzles.push_back(std::move(sheet));
    }
    s->settings = std::move(settings);
    return Reply(*s, count == 1 ? json : "[" + json + "]");
}

// One sheet of puzzle `index` of the last generation on a page of width x height canvas
// units; what the page shows beside the grid is read now, as the window's renderer
// reads its controls.
EMSCRIPTEN_KEEPALIVE const char* nazorio_render(Session* s, int index, int answersFlag, int width, int height,
                                                const char* sentence1, const char* sentence2, int listHidden,
                                                int printNo, const char* gridFace, int r, int g, int b) {
    if (index < 0 || static_cast<std::size_t>(index) >= s->puzzles.size()) return Reply(*s, ErrorJson("no puzzle"));
    Worksheet& sheet = s->puzzles[static_cast<std::size_t>(index)];
    std::string error;
    auto q1 = ToSjis(sentence1, "問題文の1行目", error);
    if (!q1) return Reply(*s, ErrorJson(error));
    auto q2 = ToSjis(sentence2, "問題文の2行目", error);
    if (!q2) return Reply(*s, ErrorJson(error));
    s->settings.Qsentence1 = std::move(*q1);
    s->settings.Qsentence2 = std::move(*q2);
    s->settings.MojiVisible = listHidden != 0 ? 1 : 0;
    sheet.PrintNo = printNo;
    sheet.GridFontName = gridFace;
    sheet.GridFontColor = Rgb{static_cast<std::uint8_t>(r), static_cast<std::uint8_t>(g), static_cast<std::uint8_t>(b)};
    web::PageCanvas canvas;
    MakePrint(canvas, width, height, answersFlag, *sheet.Puzzle, sheet, s->settings);
    return Reply(*s, "{\"ops\":" + canvas.Operations() + "}");
}

// The four word-list conversions, line by line: 0 英大→英小, 1 英小→英大, 2 ひら→カタ, 3 カタ→ひら.
EMSCRIPTEN_KEEPALIVE const char* nazorio_convert(Session* s, int which, const char* memoText) {
    using Map = std::string (*)(std::string_view);
    static constexpr Map kMaps[] = {&text::ToLowerCase, &text::ToUpperCase, &text::HiraganaToKatakana,
                                    &text::KatakanaToHiragana};
    if (which < 0 || which > 3) return Reply(*s, ErrorJson("conversion"));
    const std::string_view memo(memoText);
    std::string error;
    const auto lines = MemoWords(memo, error);
    if (!lines) return Reply(*s, ErrorJson(error));
    std::string out;
    for (std::size_t i = 0; i < lines->size(); ++i) out += (i ? "\n" : "") + text::Cp932ToUtf8(kMaps[which]((*lines)[i]));
    if (!lines->empty() && text::EndsWithLineBreak(memo)) out += "\n";
    return Reply(*s, "{\"text\":" + JsonString(out) + "}");
}

// A word-list file's bytes -> the memo's text (LF line ends), by the window's rule:
// UTF-8 or code page 932, told apart by DecodeWordFile.
EMSCRIPTEN_KEEPALIVE const char* nazorio_read_word_file(Session* s, const char* bytes, int length) {
    if (length < 0) return Reply(*s, ErrorJson(std::string(text::WordFileTooBigMessage)));
    const auto memo = text::WordFileText(std::string_view(bytes, static_cast<std::size_t>(length)));
    if (!memo) return Reply(*s, ErrorJson(std::string(text::WordFileTooBigMessage)));
    return Reply(*s, "{\"text\":" + JsonString(*memo) + "}");
}

// The memo's text -> the file's bytes: code page 932, CR LF between lines and after the
// last one only when the memo ends with a line break. "" on success, the bytes then in
// nazorio_bytes; otherwise the error as JSON.
EMSCRIPTEN_KEEPALIVE const char* nazorio_write_word_file(Session* s, const char* memoText) {
    const std::string_view memo(memoText);
    std::string error;
    const auto lines = MemoWords(memo, error);
    s->bytes.clear();
    if (!lines) return Reply(*s, ErrorJson(error));
    s->bytes = text::WordFileBytes(*lines, text::EndsWithLineBreak(memo));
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
