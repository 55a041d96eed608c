// Code page 932 from tables that the build makes from iconv, for a C library
// without a "CP932" converter.
#include <algorithm>
#include <cstdint>
#include <iterator>

#include "Cp932.h"
#include "Cp932Codec.h"

namespace nazorio::text::codec {
namespace {

#include "Cp932Tables.inc"

static_assert(std::size(kEncodeCodes) == std::size(kEncodeBytes));
static_assert(std::size(kPairs) == std::size(kLeads) * kTrailCount);

}  // namespace

void FillDecodeTable(std::array<char32_t, 256>& single, std::vector<char32_t>& pairs) {
    for (std::size_t b = 0; b < 256; ++b)
        if (!IsLeadByte(static_cast<unsigned char>(b))) single[b] = kSingle[b];
    for (std::size_t l = 0; l < std::size(kLeads); ++l)
        for (std::size_t t = 0; t < kTrailCount; ++t)
            pairs[kLeads[l] * 256u + 0x40u + t] = kPairs[l * kTrailCount + t];
}

bool Encode(std::string_view utf8, std::string& out, std::size_t& failedAt) {
    for (std::size_t i = 0; i < utf8.size();) {
        char32_t c = 0;
        const std::size_t len = DecodeUtf8At(utf8, i, c);
        const auto* found = std::lower_bound(std::begin(kEncodeCodes), std::end(kEncodeCodes), c);
        if (len == 0 || found == std::end(kEncodeCodes) || *found != c) {
            failedAt = i;
            return false;
        }
        const std::uint16_t bytes = kEncodeBytes[found - std::begin(kEncodeCodes)];
        if (bytes > 0xFF) out += static_cast<char>(bytes >> 8);
        out += static_cast<char>(bytes & 0xFF);
        i += len;
    }
    return true;
}

}  // namespace nazorio::text::codec
