// The code page 932 converter over glibc iconv, from which the build makes its tables.
#include <iconv.h>

#include <array>
#include <cerrno>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/Cp932.h"
#include "platform/Cp932Codec.h"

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

// The UTF-32LE character at byte `i` of `utf32`.
char32_t CharAt(const std::string& utf32, std::size_t i) {
    const auto* u = reinterpret_cast<const unsigned char*>(utf32.data() + i);
    return static_cast<char32_t>(u[0] | (u[1] << 8) | (u[2] << 16) | (static_cast<std::uint32_t>(u[3]) << 24));
}

// Codes of `width` bytes laid end to end in `codes`, each decoded to the one character it
// gives (0 when it gives none or more than one), in as few iconv calls as the invalid codes
// allow: a call per code cost start-up about 9 million instructions, most of a run of
// nazorio-cli. Stateless code page 932 decodes a code alike alone and in a run.
void DecodeRun(Iconv& cv, std::string_view codes, std::size_t width, char32_t* decoded) {
    const auto decodeOne = [&cv](std::string_view code) -> char32_t {
        std::string out;
        if (!cv.Convert(code, out, nullptr) || out.size() != 4) return 0;
        return CharAt(out, 0);
    };
    std::size_t at = 0;
    while (at < codes.size()) {
        std::string out;
        std::size_t failedAt = codes.size() - at;
        const bool whole = cv.Convert(codes.substr(at), out, &failedAt);
        const std::size_t done = whole ? codes.size() - at : failedAt;
        if (done % width != 0 || out.size() != done / width * 4) {
            // Some code gave other than one character: the rest code by code.
            for (std::size_t k = at; k < codes.size(); k += width) decoded[k / width] = decodeOne(codes.substr(k, width));
            return;
        }
        for (std::size_t k = 0; k < done / width; ++k) decoded[at / width + k] = CharAt(out, k * 4);
        if (!whole) decoded[(at + done) / width] = 0;
        at += done + (whole ? 0 : width);
    }
}

}  // namespace

void FillDecodeTable(std::array<char32_t, 256>& single, PairTable& pairs) {
    Iconv cv("UTF-32LE", "CP932");
    std::string bytes;
    std::vector<unsigned char> which;
    for (int b = 0; b < 256; ++b) {
        if (IsLeadByte(static_cast<unsigned char>(b))) continue;
        bytes += static_cast<char>(b);
        which.push_back(static_cast<unsigned char>(b));
    }
    std::vector<char32_t> decoded(which.size());
    DecodeRun(cv, bytes, 1, decoded.data());
    for (std::size_t k = 0; k < which.size(); ++k) single[which[k]] = decoded[k];

    constexpr int kFirstTrail = 0x40, kLastTrail = 0xFC;
    for (int lead = 0x81; lead <= 0xFC; ++lead) {
        if (!IsLeadByte(static_cast<unsigned char>(lead))) continue;
        std::string row;
        for (int trail = kFirstTrail; trail <= kLastTrail; ++trail) {
            row += static_cast<char>(lead);
            row += static_cast<char>(trail);
        }
        DecodeRun(cv, row, 2, &pairs[static_cast<std::size_t>(lead * 256 + kFirstTrail)]);
    }
}

namespace {

struct DecodeTables {
    std::array<char32_t, 256> single{};
    PairTable pairs{};
    DecodeTables() { FillDecodeTable(single, pairs); }
};

const DecodeTables& Tables() {
    static const DecodeTables tables;
    return tables;
}

}  // namespace

char32_t DecodeSingle(unsigned char b) { return Tables().single[b]; }
char32_t DecodePair(unsigned char lead, unsigned char trail) { return Tables().pairs[lead * 256u + trail]; }

bool Encode(std::string_view utf8, std::string& out, std::size_t& failedAt) {
    Iconv cv("CP932", "UTF-8");
    return cv.Convert(utf8, out, &failedAt);
}

}  // namespace nazorio::text::codec
