// Code page 932 from tables that the build makes from glibc iconv: the converter of
// every face, with nothing to open, build or fill at run time: decoding reads the code
// page's rows, encoding searches the characters it holds, both as the build wrote them.
#include <algorithm>
#include <array>
#include <cstdint>
#include <iterator>

#include "platform/Cp932.h"
#include "platform/Cp932Codec.h"

namespace nazorio::text::codec {
namespace {

#include "Cp932Tables.inc"

static_assert(std::size(kPairs) == std::size(kLeads) * kTrailCount);
static_assert(std::size(kEncodeCodes) == std::size(kEncodeBytes));
static_assert(std::is_sorted(std::begin(kEncodeCodes), std::end(kEncodeCodes)));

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
        if (kSingle[b] != b || kEncodeCodes[b] != b || kEncodeBytes[b] != b) return false;
    return true;
}
static_assert(AsciiIsItself());

}  // namespace

char32_t DecodeSingle(unsigned char b) { return kSingle[b]; }

char32_t DecodePair(unsigned char lead, unsigned char trail) {
    const unsigned row = kLeadRow[lead];
    if (row == 0 || trail < 0x40 || trail > 0xFC) return 0;
    return kPairs[(row - 1) * kTrailCount + (trail - 0x40u)];
}

bool Encode(std::string_view utf8, std::string& out, std::size_t& failedAt) {
    for (std::size_t i = 0; i < utf8.size();) {
        if (static_cast<unsigned char>(utf8[i]) < 0x80) {
            out += utf8[i++];
            continue;
        }
        char32_t c = 0;
        const std::size_t len = DecodeUtf8At(utf8, i, c);
        const auto* at = len == 0 || c > 0xFFFF ? std::end(kEncodeCodes)
                                                : std::lower_bound(std::begin(kEncodeCodes), std::end(kEncodeCodes), c);
        if (at == std::end(kEncodeCodes) || *at != c) {
            failedAt = i;
            return false;
        }
        const std::uint16_t bytes = kEncodeBytes[at - std::begin(kEncodeCodes)];
        if (bytes > 0xFF) out += static_cast<char>(bytes >> 8);
        out += static_cast<char>(bytes & 0xFF);
        i += len;
    }
    return true;
}

}  // namespace nazorio::text::codec
