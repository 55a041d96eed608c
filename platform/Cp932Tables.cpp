// Code page 932 from tables that the build makes from glibc iconv: the converter of
// every face, with nothing to open through iconv at run time. Decoding reads the code
// page's rows as the build wrote them; encoding reverses them once, at the first
// character beyond ASCII, so that the page carries no second table.
#include <array>
#include <cstdint>
#include <iterator>

#include "platform/Cp932.h"
#include "platform/Cp932Codec.h"

namespace nazorio::text::codec {
namespace {

#include "Cp932Tables.inc"

static_assert(std::size(kPairs) == std::size(kLeads) * kTrailCount);
static_assert(std::size(kEncodeExceptionCodes) == std::size(kEncodeExceptionBytes));

// Each byte's row in kPairs plus one; 0 for a byte that leads no pair.
constexpr std::array<std::uint8_t, 256> LeadRows() {
    std::array<std::uint8_t, 256> rows{};
    for (std::size_t l = 0; l < std::size(kLeads); ++l) rows[kLeads[l]] = static_cast<std::uint8_t>(l + 1);
    return rows;
}
constexpr std::array<std::uint8_t, 256> kLeadRow = LeadRows();

// Cp932ToUtf8 and Encode pass ASCII through without a table: the code page must map it
// to itself both ways, as glibc's "CP932" does.
constexpr bool AsciiIsItself() {
    for (unsigned b = 0; b < 0x80; ++b)
        if (kSingle[b] != b) return false;
    for (const char16_t c : kEncodeExceptionCodes)
        if (c < 0x80) return false;
    return true;
}
static_assert(AsciiIsItself());

// iconv's bytes for every character of the basic plane: decoding reversed, then the
// characters where iconv chose otherwise.
struct EncodeTable {
    BytesTable bytes;

    EncodeTable() {
        BytesByDecoding(bytes);
        for (std::size_t i = 0; i < std::size(kEncodeExceptionCodes); ++i) bytes[kEncodeExceptionCodes[i]] = kEncodeExceptionBytes[i];
    }
};

const BytesTable& Bytes() {
    static const EncodeTable table;
    return table.bytes;
}

}  // namespace

char32_t DecodeSingle(unsigned char b) { return kSingle[b]; }

char32_t DecodePair(unsigned char lead, unsigned char trail) {
    const unsigned row = kLeadRow[lead];
    if (row == 0 || trail < 0x40 || trail > 0xFC) return 0;
    return kPairs[(row - 1) * kTrailCount + (trail - 0x40u)];
}

bool Encode(std::string_view utf8, std::string& out, std::size_t& failedAt) {
    const BytesTable* bytesOf = nullptr;  // made at the first character beyond ASCII
    for (std::size_t i = 0; i < utf8.size();) {
        if (static_cast<unsigned char>(utf8[i]) < 0x80) {
            out += utf8[i++];
            continue;
        }
        if (!bytesOf) bytesOf = &Bytes();
        char32_t c = 0;
        const std::size_t len = DecodeUtf8At(utf8, i, c);
        if (len == 0 || c > 0xFFFF || (*bytesOf)[c] == kNoBytes) {
            failedAt = i;
            return false;
        }
        const std::uint16_t bytes = (*bytesOf)[c];
        if (bytes > 0xFF) out += static_cast<char>(bytes >> 8);
        out += static_cast<char>(bytes & 0xFF);
        i += len;
    }
    return true;
}

}  // namespace nazorio::text::codec
