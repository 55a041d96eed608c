// Writes the code page 932 tables of Cp932Tables.cpp to standard output, as C++,
// from this machine's iconv. Run by the build; its output is never edited or committed.
#include <array>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "platform/Cp932.h"
#include "platform/Cp932Codec.h"

namespace {

using nazorio::text::IsLeadByte;
namespace codec = nazorio::text::codec;

void PrintList(const char* declaration, const std::vector<unsigned>& values) {
    std::printf("%s = {", declaration);
    for (std::size_t i = 0; i < values.size(); ++i) std::printf("%s0x%X", i == 0 ? "\n" : i % 16 == 0 ? ",\n" : ",", values[i]);
    std::printf("};\n");
}

// iconv's code page 932 bytes for one character; kNoBytes where it has none.
unsigned EncodeOne(char32_t c) {
    std::string bytes;
    std::size_t failedAt = 0;
    const std::string utf8 = c == 0 ? std::string(1, '\0') : nazorio::text::CharToUtf8(c);
    if (!codec::Encode(utf8, bytes, failedAt)) return codec::kNoBytes;
    unsigned value = static_cast<unsigned char>(bytes[0]);
    if (bytes.size() == 2) value = value * 256 + static_cast<unsigned char>(bytes[1]);
    return bytes.size() <= 2 ? value : 0x10000;
}

}  // namespace

int main() {
    std::array<char32_t, 256> single{};
    const auto pairs = std::make_unique<codec::PairTable>();
    codec::FillDecodeTable(single, *pairs);

    std::vector<unsigned> singles(single.begin(), single.end());
    std::vector<unsigned> leads;
    std::vector<unsigned> pairValues;
    for (unsigned lead = 0x81; lead <= 0xFC; ++lead) {
        if (!IsLeadByte(static_cast<unsigned char>(lead))) continue;
        leads.push_back(lead);
        for (unsigned trail = 0x40; trail <= 0xFC; ++trail) pairValues.push_back((*pairs)[lead * 256 + trail]);
    }
    for (unsigned v : singles) if (v > 0xFFFF) return 1;
    for (unsigned v : pairValues) if (v > 0xFFFF) return 1;

    // Encoding is decoding reversed but for these characters. Code page 932 has nothing
    // outside the basic plane, so those code points are not tried.
    const auto reversed = std::make_unique<codec::BytesTable>();
    codec::BytesByDecoding(*reversed);
    std::vector<unsigned> codes;
    std::vector<unsigned> encoded;
    for (char32_t c = 0; c <= 0xFFFF; ++c) {
        if (c >= 0xD800 && c <= 0xDFFF) continue;
        const unsigned bytes = EncodeOne(c);
        if (bytes > 0xFFFF) return 1;
        if (bytes == (*reversed)[c]) continue;
        codes.push_back(c);
        encoded.push_back(bytes);
    }

    std::printf("// Made by Cp932TableMaker from iconv \"CP932\" at build time.\n");
    std::printf("constexpr int kTrailCount = 0xFC - 0x40 + 1;\n");
    PrintList("constexpr char16_t kSingle[256]", singles);
    PrintList("constexpr unsigned char kLeads[]", leads);
    PrintList("constexpr char16_t kPairs[]", pairValues);
    PrintList("constexpr char16_t kEncodeExceptionCodes[]", codes);
    PrintList("constexpr std::uint16_t kEncodeExceptionBytes[]", encoded);
    return 0;
}
