// Code page 932 from tables that the build makes from glibc iconv: the converter of
// every face, with nothing to open or build through iconv at run time.
#include <cstdint>
#include <iterator>
#include <memory>

#include "platform/Cp932.h"
#include "platform/Cp932Codec.h"

namespace nazorio::text::codec {
namespace {

#include "Cp932Tables.inc"

static_assert(std::size(kEncodeExceptionCodes) == std::size(kEncodeExceptionBytes));
static_assert(std::size(kPairs) == std::size(kLeads) * kTrailCount);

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

void FillRawTable(std::array<char32_t, 256>& single, PairTable& pairs) {
    for (std::size_t b = 0; b < 256; ++b)
        if (!IsLeadByte(static_cast<unsigned char>(b))) single[b] = kSingle[b];
    for (std::size_t l = 0; l < std::size(kLeads); ++l)
        for (std::size_t t = 0; t < kTrailCount; ++t)
            pairs[kLeads[l] * 256u + 0x40u + t] = kPairs[l * kTrailCount + t];
}

// iconv's bytes for every character of the basic plane: decoding reversed, then the
// characters where iconv chose otherwise.
struct EncodeTable {
    BytesTable bytes;

    EncodeTable() {
        std::array<char32_t, 256> single{};
        const auto pairs = std::make_unique<PairTable>();  // 256 KB, too large for the stack
        FillRawTable(single, *pairs);
        BytesByDecoding(single, *pairs, bytes);
        for (std::size_t i = 0; i < std::size(kEncodeExceptionCodes); ++i) bytes[kEncodeExceptionCodes[i]] = kEncodeExceptionBytes[i];
    }
};

const BytesTable& Bytes() {
    static const EncodeTable table;
    return table.bytes;
}

}  // namespace

void FillDecodeTable(std::array<char32_t, 256>& single, PairTable& pairs) { FillRawTable(single, pairs); }

bool Encode(std::string_view utf8, std::string& out, std::size_t& failedAt) {
    const BytesTable* bytesOf = nullptr;  // built at the first character beyond ASCII
    for (std::size_t i = 0; i < utf8.size();) {
        if (static_cast<unsigned char>(utf8[i]) < 0x80) {
            out += utf8[i++];
            continue;
        }
        if (!bytesOf) bytesOf = &Bytes();
        const BytesTable& table = *bytesOf;
        char32_t c = 0;
        const std::size_t len = DecodeUtf8At(utf8, i, c);
        if (len == 0 || c > 0xFFFF || table[c] == kNoBytes) {
            failedAt = i;
            return false;
        }
        const std::uint16_t bytes = table[c];
        if (bytes > 0xFF) out += static_cast<char>(bytes >> 8);
        out += static_cast<char>(bytes & 0xFF);
        i += len;
    }
    return true;
}

}  // namespace nazorio::text::codec
