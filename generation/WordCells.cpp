/*
 * Turns the bytes of a typed word into grid cells, all one byte wide or all two, with the kind
 * choosing between two separate loops. Each loop walks the word from left to right, takes one or
 * two bytes a step and appends one cell. The first byte that cannot be converted ends the work
 * with empty cells, length 0 and the problem, so a caller never gets part of a word. The two
 * tables give the full-width codes, and the Latin loop searches the first one backwards.
 */
#include "generation/WordCells.h"

#include <cstdint>

#include "platform/Cp932.h"

namespace nazorio {
namespace {

// Full-width forms of " " .. "~" (0x20..0x7E) in code page 932.
constexpr std::uint16_t kFullWidthAscii[95] = {
    0x8140, 0x8149, 0xFA57, 0x8194, 0x8190, 0x8193, 0x8195, 0xFA56, 0x8169, 0x816A, 0x8196, 0x817B, 0x8143, 0x817C,
    0x8144, 0x815E, 0x824F, 0x8250, 0x8251, 0x8252, 0x8253, 0x8254, 0x8255, 0x8256, 0x8257, 0x8258, 0x8146, 0x8147,
    0x8183, 0x8181, 0x8184, 0x8148, 0x8197, 0x8260, 0x8261, 0x8262, 0x8263, 0x8264, 0x8265, 0x8266, 0x8267, 0x8268,
    0x8269, 0x826A, 0x826B, 0x826C, 0x826D, 0x826E, 0x826F, 0x8270, 0x8271, 0x8272, 0x8273, 0x8274, 0x8275, 0x8276,
    0x8277, 0x8278, 0x8279, 0x816D, 0x815F, 0x816E, 0x814F, 0x8151, 0x814D, 0x8281, 0x8282, 0x8283, 0x8284, 0x8285,
    0x8286, 0x8287, 0x8288, 0x8289, 0x828A, 0x828B, 0x828C, 0x828D, 0x828E, 0x828F, 0x8290, 0x8291, 0x8292, 0x8293,
    0x8294, 0x8295, 0x8296, 0x8297, 0x8298, 0x8299, 0x829A, 0x816F, 0x8162, 0x8170, 0x8160,
};

// Full-width forms of the half-width katakana 0xA1..0xDF (｡ .. ﾟ).
constexpr std::uint16_t kFullWidthKana[63] = {
    0x8142, 0x8175, 0x8176, 0x8141, 0x8145, 0x8392, 0x8340, 0x8342, 0x8344, 0x8346, 0x8348, 0x8383, 0x8385,
    0x8387, 0x8362, 0x815B, 0x8341, 0x8343, 0x8345, 0x8347, 0x8349, 0x834A, 0x834C, 0x834E, 0x8350, 0x8352,
    0x8354, 0x8356, 0x8358, 0x835A, 0x835C, 0x835E, 0x8360, 0x8363, 0x8365, 0x8367, 0x8369, 0x836A, 0x836B,
    0x836C, 0x836D, 0x836E, 0x8371, 0x8374, 0x8377, 0x837A, 0x837D, 0x837E, 0x8380, 0x8381, 0x8382, 0x8384,
    0x8386, 0x8388, 0x8389, 0x838A, 0x838B, 0x838C, 0x838D, 0x838F, 0x8393, 0x814A, 0x814B,
};

constexpr unsigned char kVoicedMark = 0xDE;      // ﾞ
constexpr unsigned char kSemiVoicedMark = 0xDF;  // ﾟ

bool IsHalfWidthKana(unsigned char b) { return b >= 0xA1 && b <= 0xDF; }
// Single bytes that code page 932 gives no character.
bool IsNoCharacter(unsigned char b) { return b == 0x80 || b == 0xA0 || b >= 0xFD; }

// The full-width kana for a half-width kana and the mark after it, or 0 when they do not compose.
std::uint16_t Composed(unsigned char kana, unsigned char mark) {
    const std::uint16_t plain = kFullWidthKana[kana - 0xA1];
    if (mark == kVoicedMark) {
        // ヴ does not sit next to ウ (0x8345) in the code page, so adding 1 would give エ.
        if (kana == 0xB3) return 0x8394;  // ｳﾞ -> ヴ
        if ((kana >= 0xB6 && kana <= 0xC4) || (kana >= 0xCA && kana <= 0xCE)) return static_cast<std::uint16_t>(plain + 1);
    }
    if (mark == kSemiVoicedMark && kana >= 0xCA && kana <= 0xCE) return static_cast<std::uint16_t>(plain + 2);
    return 0;
}

// Lead byte first, the order in which the text stores a character: 0x8394 becomes 0x83, 0x94.
void AppendDouble(SjisText& out, std::uint16_t code) {
    out += static_cast<char>(code >> 8);
    out += static_cast<char>(code & 0xFF);
}

WordCellsResult SingleByteCells(std::string_view word) {
    WordCellsResult result;
    for (std::size_t i = 0; i < word.size();) {
        // Plain char may be signed; without the cast, bytes from 0x80 up could turn negative and
        // fail the range tests.
        const auto b = static_cast<unsigned char>(word[i]);
        if (!text::IsLeadByte(b)) {
            if (IsNoCharacter(b)) return {{}, 0, WordProblem::BrokenCharacter};
            result.cells += static_cast<char>(b);
            ++i;
            continue;
        }
        // The length is tested first, so a lead byte at the end of the word never causes a read
        // past it.
        if (i + 1 >= word.size() || !text::IsTrailByte(static_cast<unsigned char>(word[i + 1]))) {
            return {{}, 0, WordProblem::BrokenCharacter};
        }
        const auto code = static_cast<std::uint16_t>((b << 8) | static_cast<unsigned char>(word[i + 1]));
        // 0 can mean "not found" because the table starts at the space, 0x20. Full-width Ａ,
        // 0x8260, is entry 33 and gives 0x41.
        char ascii = 0;
        for (int a = 0; a < 95; ++a) {
            if (kFullWidthAscii[a] == code) ascii = static_cast<char>(0x20 + a);
        }
        if (ascii == 0) return {{}, 0, WordProblem::NotLatin};
        result.cells += ascii;
        i += 2;
    }
    result.length = static_cast<int>(result.cells.size());
    return result;
}

WordCellsResult DoubleByteCells(std::string_view word) {
    WordCellsResult result;
    for (std::size_t i = 0; i < word.size();) {
        const auto b = static_cast<unsigned char>(word[i]);
        if (text::IsLeadByte(b)) {
            if (i + 1 >= word.size() || !text::IsTrailByte(static_cast<unsigned char>(word[i + 1]))) {
                return {{}, 0, WordProblem::BrokenCharacter};
            }
            result.cells += word.substr(i, 2);
            i += 2;
        } else if (b >= 0x20 && b <= 0x7E) {
            AppendDouble(result.cells, kFullWidthAscii[b - 0x20]);
            ++i;
        } else if (IsHalfWidthKana(b)) {
            // A mark that does not compose is left for the next pass and gets a cell of its own:
            // ｱﾞ takes two cells, ｶﾞ one.
            const std::uint16_t voiced = i + 1 < word.size() ? Composed(b, static_cast<unsigned char>(word[i + 1])) : 0;
            AppendDouble(result.cells, voiced != 0 ? voiced : kFullWidthKana[b - 0xA1]);
            i += voiced != 0 ? 2 : 1;
        } else {
            return {{}, 0, WordProblem::BrokenCharacter};
        }
        // Counts passes, not bytes, so a composed pair adds one cell just as a single character
        // does.
        ++result.length;
    }
    return result;
}

}  // namespace

WordCellsResult WordCells(std::string_view word, KindOfCharacter kind) {
    return IsSingleByteKind(kind) ? SingleByteCells(word) : DoubleByteCells(word);
}

}  // namespace nazorio
