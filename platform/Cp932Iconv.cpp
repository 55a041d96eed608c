// The desktop's code page 932 converter: glibc iconv.
#include <iconv.h>

#include <array>
#include <cerrno>
#include <cstdint>
#include <stdexcept>
#include <string>

#include "Cp932.h"
#include "Cp932Codec.h"

namespace nazorio::text::codec {
namespace {

class Iconv {
public:
    // Without the converter no text can be converted at all: a fault of the machine (the C
    // library's gconv modules are missing), not of any input or call, hence runtime_error.
    Iconv(const char* to, const char* from) : cd_(iconv_open(to, from)) {
        if (cd_ == reinterpret_cast<iconv_t>(-1)) {
            throw std::runtime_error(std::string("the C library has no iconv converter from ") + from + " to " + to +
                                     " (its gconv modules are missing)");
        }
    }
    ~Iconv() { iconv_close(cd_); }
    Iconv(const Iconv&) = delete;
    Iconv& operator=(const Iconv&) = delete;

    // Converts all of `in`; false at the first sequence that does not convert.
    bool Convert(std::string_view in, std::string& out, std::size_t* failedAt) {
        iconv(cd_, nullptr, nullptr, nullptr, nullptr);
        char* src = const_cast<char*>(in.data());
        std::size_t srcLeft = in.size();
        std::array<char, 512> buffer;
        while (srcLeft > 0) {
            char* dst = buffer.data();
            std::size_t dstLeft = buffer.size();
            std::size_t rc = iconv(cd_, &src, &srcLeft, &dst, &dstLeft);
            out.append(buffer.data(), buffer.size() - dstLeft);
            if (rc == static_cast<std::size_t>(-1) && errno != E2BIG) {
                if (failedAt) *failedAt = in.size() - srcLeft;
                return false;
            }
        }
        return true;
    }

private:
    iconv_t cd_;
};


}  // namespace

void FillDecodeTable(std::array<char32_t, 256>& single, std::vector<char32_t>& pairs) {
    Iconv cv("UTF-32LE", "CP932");
    auto decode = [&cv](std::string_view bytes) -> char32_t {
        std::string out;
        if (!cv.Convert(bytes, out, nullptr) || out.size() != 4) return 0;
        const auto* u = reinterpret_cast<const unsigned char*>(out.data());
        return static_cast<char32_t>(u[0] | (u[1] << 8) | (u[2] << 16) | (static_cast<std::uint32_t>(u[3]) << 24));
    };
    for (int b = 0; b < 256; ++b) {
        if (IsLeadByte(static_cast<unsigned char>(b))) continue;
        const char byte = static_cast<char>(b);
        single[static_cast<std::size_t>(b)] = decode(std::string_view(&byte, 1));
    }
    for (int lead = 0x81; lead <= 0xFC; ++lead) {
        if (!IsLeadByte(static_cast<unsigned char>(lead))) continue;
        for (int trail = 0x40; trail <= 0xFC; ++trail) {
            const char bytes[2] = {static_cast<char>(lead), static_cast<char>(trail)};
            pairs[static_cast<std::size_t>(lead * 256 + trail)] = decode(std::string_view(bytes, 2));
        }
    }
}

bool Encode(std::string_view utf8, std::string& out, std::size_t& failedAt) {
    Iconv cv("CP932", "UTF-8");
    return cv.Convert(utf8, out, &failedAt);
}

}  // namespace nazorio::text::codec
