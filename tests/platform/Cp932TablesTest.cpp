// The table-built converter against glibc iconv itself, character by character.
#include <gtest/gtest.h>
#include <iconv.h>

#include <string>

#include "platform/Cp932.h"

namespace nazorio::text {
namespace {

// One conversion through iconv; nullopt where iconv refuses.
std::optional<std::string> ThroughIconv(const char* to, const char* from, const std::string& in) {
    // iconv_open takes the target encoding first, then the source.
    iconv_t cd = iconv_open(to, from);
    // Failure is the value -1 cast to iconv_t, not null. Throwing keeps a missing converter from
    // passing as a refused character.
    if (cd == reinterpret_cast<iconv_t>(-1)) throw std::runtime_error("iconv_open");
    // Room for one character, which is all the callers pass; iconv does not grow the buffer.
    std::string out(16, '\0');
    char* src = const_cast<char*>(in.data());
    std::size_t srcLeft = in.size();
    char* dst = out.data();
    std::size_t dstLeft = out.size();
    const std::size_t rc = iconv(cd, &src, &srcLeft, &dst, &dstLeft);
    iconv_close(cd);
    if (rc == static_cast<std::size_t>(-1) || srcLeft != 0) return std::nullopt;
    // dstLeft is what iconv left unused: three bytes written leave 13, and 16 - 13 = 3.
    out.resize(out.size() - dstLeft);
    return out;
}

TEST(Cp932Tables, EncodeEveryBasicPlaneCharacterAsIconvDoes) {
    int encoded = 0;
    for (char32_t c = 1; c <= 0xFFFF; ++c) {
        // Surrogates are not characters and have no valid UTF-8 form.
        if (c >= 0xD800 && c <= 0xDFFF) continue;
        const std::string utf8 = CharToUtf8(c);
        // Only iconv's input is normalised here. Utf8ToCp932 gets the raw character, so it must
        // fold JIS forms itself: for U+301C both sides have to give 81 60.
        const std::string normalised = NormalizeJisForms(utf8);
        const auto expected = ThroughIconv("CP932", "UTF-8", normalised);
        const auto actual = Utf8ToCp932(utf8);
        ASSERT_EQ(actual, expected) << "U+" << std::hex << static_cast<unsigned>(c);
        encoded += actual.has_value();
    }
    EXPECT_GT(encoded, 7000);  // the whole code page, not an empty table
    EncodeFailure failure;
    // Four UTF-8 bytes, so beyond the loop's range; the offset is 1 because "a" takes one byte.
    EXPECT_FALSE(Utf8ToCp932("a\xF0\xA0\xAE\xB7", &failure));
    EXPECT_EQ(failure.character, U'\U00020BB7');
    EXPECT_EQ(failure.utf8Offset, 1u);
}

TEST(Cp932Tables, DecodeEveryPairAsIconvDoes) {
    for (int lead : {0x81, 0x82, 0x83, 0x87, 0x88, 0x9F, 0xE0, 0xEA, 0xED, 0xEE, 0xFA, 0xFC}) {
        for (int trail = 0x40; trail <= 0xFC; ++trail) {
            if (!IsTrailByte(static_cast<unsigned char>(trail))) continue;  // a lead byte before it stands alone
            // Braces make a string of these two bytes; parentheses would choose the count-and-fill
            // constructor.
            const std::string bytes{static_cast<char>(lead), static_cast<char>(trail)};
            const auto expected = ThroughIconv("UTF-8", "CP932", bytes);
            SCOPED_TRACE(testing::Message() << std::hex << lead << " " << trail);
            EXPECT_EQ(Cp932ToUtf8(bytes), expected.value_or("\xE3\x83\xBB"));  // undefined pairs show as ・
        }
    }
}

}  // namespace
}  // namespace nazorio::text
