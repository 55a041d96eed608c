// Code page 932 <-> Unicode on arbitrary bytes: decoding never reads past the end,
// always gives valid UTF-8, and encoding it back gives, character by character, what
// each character gives alone (itself for every character the code page maps both ways).
#include <iconv.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz/FuzzCheck.h"
#include "platform/Cp932.h"
#include "platform/WordListText.h"

namespace {

// A second opinion from glibc's own decoder, independent of ours.
bool ValidUtf8(std::string_view s) {
    static const iconv_t cd = iconv_open("UTF-32LE", "UTF-8");
    iconv(cd, nullptr, nullptr, nullptr, nullptr);
    char* src = const_cast<char*>(s.data());
    std::size_t left = s.size();
    char buffer[4096];
    while (left > 0) {
        char* dst = buffer;
        std::size_t room = sizeof buffer;
        if (iconv(cd, &src, &left, &dst, &room) == static_cast<std::size_t>(-1) && errno != E2BIG) return false;
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace nazorio::text;
    // Copied so that the sanitizer sees the exact end of the input.
    const std::string bytes(reinterpret_cast<const char*>(data), size);

    const std::string utf8 = Cp932ToUtf8(bytes);
    FUZZ_CHECK(ValidUtf8(utf8), "every byte string decodes to valid UTF-8");

    std::string expected;
    bool eachEncodes = true;
    for (std::size_t i = 0; i < bytes.size();) {
        const std::size_t len = CharLengthAt(bytes, i);
        const std::string character = bytes.substr(i, len);
        const auto back = Utf8ToCp932(Cp932ToUtf8(character));
        if (back) expected += *back;
        else eachEncodes = false;
        i += len;
    }
    const auto encoded = Utf8ToCp932(utf8);
    FUZZ_CHECK(encoded.has_value() == eachEncodes, "the text encodes exactly when each of its characters does");
    if (encoded) {
        FUZZ_CHECK(*encoded == expected, "encoding does not depend on the neighbouring characters");
        FUZZ_CHECK(Cp932ToUtf8(*encoded) == utf8, "encoded text decodes to the same text");
    }

    // The same bytes taken as UTF-8, as a word-list file or the window hands them over.
    if (const auto asCp932 = Utf8ToCp932(bytes)) FUZZ_CHECK(ValidUtf8(Cp932ToUtf8(*asCp932)), "encoded UTF-8 decodes");
    const std::string file = DecodeWordFile(bytes);
    FUZZ_CHECK(ValidUtf8(file), "a word-list file decodes to valid UTF-8");
    if (LooksLikeUtf8WordFile(bytes) && bytes.rfind("\xEF\xBB\xBF", 0) != 0) {
        FUZZ_CHECK(file == NormalizeJisForms(bytes), "a UTF-8 file without a byte-order mark is taken as it is");
    }
    return 0;
}
