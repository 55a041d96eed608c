// Word-list text, one path for the window, the command and the page: file bytes ->
// text (UTF-16, UTF-8 or code page 932) -> lines -> code page 932 words, and the words
// back to file bytes. Each face keeps only its own file access and how it words a failure.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace nazorio::text {

// The largest word-list file taken, in bytes of the file, in its own encoding, after
// every line end has become CR LF (1 MiB: far beyond any worksheet's few dozen words,
// small enough for the memo to stay responsive).
constexpr std::size_t WordFileLimitBytes = 1 << 20;

// --- file bytes -> text

enum class WordFileEncoding { Cp932, Utf8, Utf16Le, Utf16Be };
// UTF-16 when the bytes start with its byte-order mark (FF FE little-endian, FE FF
// big-endian); UTF-8 when they start with its mark, or are valid UTF-8 holding a
// character at U+0800 or above; code page 932 otherwise.
WordFileEncoding WordFileEncodingOf(std::string_view bytes);
bool LooksLikeUtf8WordFile(std::string_view bytes);
// The bytes as UTF-8 by that choice, without leading byte-order marks, JIS-style forms
// normalised; line ends are left as they are. What is no character of the encoding
// (a lone surrogate, an odd last byte of UTF-16, malformed UTF-8 after a mark) becomes
// U+FFFD, which code page 932 lacks, so that it is named where the words are taken.
std::string DecodeWordFile(std::string_view bytes);
// Every CR LF, lone CR and lone LF becomes CR LF; all other bytes stay. Safe on code
// page 932 and UTF-8 alike: neither uses 0x0D or 0x0A inside a character.
std::string NormalizeLineEnds(std::string_view bytes);

// Why a file gives no text. A NUL is in no word list: a file holding one is a
// spreadsheet, a picture or UTF-16 without its mark, whose bytes would show as garbage.
enum class WordFileFault { TooBig, NotText };
struct WordFileRead {
    std::string text;  // LF line ends; empty with a fault
    std::optional<WordFileFault> fault;
};
// A file's bytes as text with LF line ends: over the limit is TooBig (checked first, so
// an endless file is refused after one byte over); a NUL byte, or in UTF-16 a NUL
// character, is NotText.
WordFileRead WordFileText(std::string_view fileBytes);

// --- text -> lines

// The stretches between line breaks (CR LF, a lone CR, a lone LF). A text ending with a
// line break has no empty last line; an empty text has no lines.
std::vector<std::string> SplitLines(std::string_view text);
bool EndsWithLineBreak(std::string_view text);

// --- lines -> code page 932 words, and back to file bytes

// The first character of a text that code page 932 lacks (U+FFFD for malformed UTF-8).
struct MissingCharacter {
    std::size_t line = 0;  // from 0
    char32_t character = 0;
};

struct Cp932Lines {
    std::vector<std::string> lines;           // empty when a character is missing
    std::optional<MissingCharacter> missing;
};
Cp932Lines ToCp932Lines(std::string_view text);

// Code page 932 lines as a file holds them: CR LF between lines, and after the last one
// only when the text they came from ended with a line break.
std::string WordFileBytes(const std::vector<std::string>& cp932Lines, bool finalLineBreak);
// The same as a UTF-8 file with its byte-order mark, for Macs and iPads, which take a
// file without one for another encoding: the very text the code page 932 file loads as.
std::string WordFileBytesUtf8(const std::vector<std::string>& cp932Lines, bool finalLineBreak);

// --- the texts a teacher sees (the command words its own, in English)

inline constexpr std::string_view WordFileTooBigMessage = "文字列の大きさがメモの制限を越えました";
// "ファイル "<name>" はテキストファイルではないため読めません。…" for NotText; the window
// names the full path, the page the file's name.
std::string NotTextFileMessage(std::string_view fileName);
// "隠し文字データの3行目" for line 2 (from 0).
std::string MemoLineWhere(std::size_t line);
// "<where>の「𠮷」(U+20BB7)はシフトJISにない文字のため使えません"
std::string MissingCharacterMessage(std::string_view where, char32_t character);
// The same for a line of the word memo: where = MemoLineWhere(missing.line).
std::string MissingCharacterMessage(const MissingCharacter& missing);
// "U+20BB7": at least four hexadecimal digits, upper case.
std::string CodePointName(char32_t character);

}  // namespace nazorio::text
