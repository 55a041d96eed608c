/*
 * Converts text between code page 932 bytes and UTF-8, leaving the meaning of each code to the
 * codec functions and settling here what happens to bytes and characters that have none. Decoding
 * steps through the bytes one character at a time and gives every undefined code a visible or
 * reserved character, so it has no failure result. Encoding first rewrites look-alike characters,
 * then passes the whole string to the codec, and on failure reads back the character at the
 * reported offset. The UTF-8 reader and the reversed table are kept in the codec namespace for its
 * other users.
 */
#include "platform/Cp932.h"

#include "platform/Cp932Codec.h"

#include <cstdint>

namespace nazorio::text {
namespace {

// Does not reject surrogates or values above U+10FFFF; callers must pass a real character. U+30FB
// takes the three-byte branch and gives E3 83 BB.
void AppendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// A single byte as the program reads it: the converter's decoding, but for the bytes
// that decode to nothing there, which keep a character of their own (so that a round trip
// gives them back).
char32_t SingleByte(unsigned char b) {
    switch (b) {
        case 0x80: return 0x80;
        case 0xA0: return 0xF8F0;
        case 0xFD: return 0xF8F1;
        case 0xFE: return 0xF8F2;
        case 0xFF: return 0xF8F3;
        default: return codec::DecodeSingle(b);
    }
}

}  // namespace

namespace codec {

// `i` must lie inside `s`. `c` may already be overwritten when the result is 0, so callers must
// not use it then.
std::size_t DecodeUtf8At(std::string_view s, std::size_t i, char32_t& c) {
    const auto b0 = static_cast<unsigned char>(s[i]);
    // A continuation byte (0x80-0xBF) or 0xF8 and above cannot start a sequence and gets length 0.
    std::size_t len = b0 < 0x80 ? 1 : (b0 >> 5) == 0x6 ? 2 : (b0 >> 4) == 0xE ? 3 : (b0 >> 3) == 0x1E ? 4 : 0;
    if (len == 0 || i + len > s.size()) return 0;
    c = len == 1 ? b0 : len == 2 ? (b0 & 0x1F) : len == 3 ? (b0 & 0x0F) : (b0 & 0x07);
    for (std::size_t k = 1; k < len; ++k) {
        const auto b = static_cast<unsigned char>(s[i + k]);
        if ((b & 0xC0) != 0x80) return 0;
        c = (c << 6) | (b & 0x3F);
    }
    // Smallest character allowed per length, which rejects overlong forms: C0 80 would decode to
    // 0, below the 0x80 needed for two bytes.
    static constexpr char32_t kMinimum[] = {0, 0, 0x80, 0x800, 0x10000};
    if (c < kMinimum[len] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return 0;
    return len;
}

void BytesByDecoding(BytesTable& bytes) {
    bytes.fill(kNoBytes);
    // The first code to claim a character keeps it, so the order of the loops below decides
    // between duplicates.
    const auto take = [&bytes](char32_t c, unsigned value) {
        if (c <= 0xFFFF && bytes[c] == kNoBytes) bytes[c] = static_cast<std::uint16_t>(value);
    };
    // Entered by hand, because a decoded 0 means "nothing" in the loops below.
    take(0, 0);
    for (unsigned b = 1; b < 256; ++b) {
        if (IsLeadByte(static_cast<unsigned char>(b))) continue;
        if (const char32_t c = DecodeSingle(static_cast<unsigned char>(b)); c != 0) take(c, b);
    }
    for (unsigned lead = 0x81; lead <= 0xFC; ++lead) {
        if (!IsLeadByte(static_cast<unsigned char>(lead))) continue;
        for (unsigned trail = 0x40; trail <= 0xFC; ++trail) {
            const char32_t c = DecodePair(static_cast<unsigned char>(lead), static_cast<unsigned char>(trail));
            if (c != 0) take(c, lead * 256 + trail);
        }
    }
}

}  // namespace codec

std::string CharToUtf8(char32_t c) {
    std::string out;
    AppendUtf8(out, c);
    return out;
}

std::string Cp932ToUtf8(std::string_view cp932) {
    std::string out;
    out.reserve(cp932.size() * 2);
    for (std::size_t i = 0; i < cp932.size();) {
        const auto b = static_cast<unsigned char>(cp932[i]);
        if (b < 0x80) {  // itself in the code page (the tables are checked for it)
            out += static_cast<char>(b);
            ++i;
            continue;
        }
        if (IsLeadByte(b)) {
            // An undefined pair, or a lead byte without a trail byte, shows as one "・".
            char32_t c = 0x30FB;
            const std::size_t len = CharLengthAt(cp932, i);
            if (len == 2) {
                const auto trail = static_cast<unsigned char>(cp932[i + 1]);
                const char32_t decoded = codec::DecodePair(b, trail);
                if (decoded != 0) c = decoded;
            }
            AppendUtf8(out, c);
            // For 0x81 before a line feed the length is 1, so the line feed is still read as its
            // own character.
            i += len;
        } else {
            AppendUtf8(out, SingleByte(b));
            ++i;
        }
    }
    return out;
}

std::string NormalizeJisForms(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();) {
        char32_t c = 0;
        const std::size_t len = codec::DecodeUtf8At(utf8, i, c);
        if (len == 0) {  // malformed: leave the byte for the encoder to reject
            out += utf8[i++];
            continue;
        }
        switch (c) {
            case 0x301C: c = 0xFF5E; break;  // 〜 -> ～
            case 0x2212: c = 0xFF0D; break;  // − -> －
            case 0x2016: c = 0x2225; break;  // ‖ -> ∥
            case 0x2014: c = 0x2015; break;  // — -> ―
            case 0x00A2: c = 0xFFE0; break;  // ¢ -> ￠
            case 0x00A3: c = 0xFFE1; break;  // £ -> ￡
            case 0x00AC: c = 0xFFE2; break;  // ¬ -> ￢
            // From here the length can shrink: two UTF-8 bytes become one, which shifts later
            // offsets.
            case 0x00A5: c = 0x005C; break;  // ¥ -> \ (0x5C, JIS-Roman's yen, saved so in any case)
            case 0x203E: c = 0x007E; break;  // ‾ -> ~ (0x7E, JIS-Roman's overline, likewise)
            default: break;
        }
        AppendUtf8(out, c);
        i += len;
    }
    return out;
}

std::optional<std::string> Utf8ToCp932(std::string_view utf8, EncodeFailure* failure) {
    const std::string normalised = NormalizeJisForms(utf8);
    std::string out;
    std::size_t failedAt = 0;
    // On failure `out` may hold the characters before the bad one; it is dropped, never returned.
    if (codec::Encode(normalised, out, failedAt)) return out;
    if (failure) {
        char32_t c = 0xFFFD;
        // Malformed input may leave a partial value in `c`, so U+FFFD is set again.
        if (codec::DecodeUtf8At(normalised, failedAt, c) == 0) c = 0xFFFD;
        failure->character = c;
        failure->utf8Offset = failedAt;
    }
    return std::nullopt;
}

}  // namespace nazorio::text
