#include "platform/CaseMapping.h"

#include "platform/Cp932.h"

namespace nazorio::text {
namespace {

// One run of double-byte capitals: trail bytes first..last under `lead`, each paired
// with the small letter `offset` trail bytes later (one more from `skipFrom` on,
// where the small letters step over 0x7F).
struct CaseRun {
    unsigned char lead, first, last, offset, skipFrom;
};

constexpr CaseRun kRuns[] = {
    {0x82, 0x60, 0x79, 0x21, 0xFF},  // Ａ-Ｚ  ->  ａ-ｚ
    {0x83, 0x9F, 0xB6, 0x20, 0xFF},  // Α-Ω  ->  α-ω
    {0x84, 0x40, 0x60, 0x30, 0x4F},  // А-Я  ->  а-я (О onwards skip 0x7F)
};

int SmallOffset(const CaseRun& r, unsigned char capital) { return r.offset + (capital >= r.skipFrom ? 1 : 0); }

void LowerPair(unsigned char lead, char& trail) {
    const auto t = static_cast<unsigned char>(trail);
    for (const CaseRun& r : kRuns)
        if (lead == r.lead && t >= r.first && t <= r.last) {
            trail = static_cast<char>(t + SmallOffset(r, t));
            return;
        }
}

void UpperPair(unsigned char lead, char& trail) {
    const auto t = static_cast<unsigned char>(trail);
    for (const CaseRun& r : kRuns) {
        if (lead != r.lead) continue;
        for (int capital = r.first; capital <= r.last; ++capital)
            if (capital + SmallOffset(r, static_cast<unsigned char>(capital)) == t) {
                trail = static_cast<char>(capital);
                return;
            }
    }
}

template <bool Lower>
std::string MapCase(std::string_view cp932) {
    std::string out(cp932);
    for (std::size_t i = 0; i < out.size();) {
        const std::size_t len = CharLengthAt(out, i);
        char& c = out[i];
        if (len == 2) {
            if constexpr (Lower) LowerPair(static_cast<unsigned char>(c), out[i + 1]);
            else UpperPair(static_cast<unsigned char>(c), out[i + 1]);
        } else if (Lower && c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        } else if (!Lower && c >= 'a' && c <= 'z') {
            c = static_cast<char>(c - 'a' + 'A');
        }
        i += len;
    }
    return out;
}

}  // namespace

std::string ToLowerCase(std::string_view cp932) { return MapCase<true>(cp932); }

std::string ToUpperCase(std::string_view cp932) { return MapCase<false>(cp932); }

}  // namespace nazorio::text
