// The papers a sheet file is laid out on, and the band along every paper edge that
// school printers cannot print, which no mark of a written sheet may enter.
#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace nazorio {

// Portrait, as every sheet is printed. B5 and B4 are the JIS sizes (182 x 257 and
// 257 x 364 mm), not the ISO ones.
enum class Paper { A4, B5, B4, A3 };

struct PaperName {
    Paper paper;
    std::string_view name;
};

inline constexpr std::array<PaperName, 4> PaperNames{{
    {Paper::A4, "A4"}, {Paper::B5, "B5"}, {Paper::B4, "B4"}, {Paper::A3, "A3"}}};

// The paper called `name`, in any case ("b4" is B4); nothing for any other name.
constexpr std::optional<Paper> PaperNamed(std::string_view name) {
    const auto upper = [](char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; };
    for (const PaperName& p : PaperNames) {
        if (name.size() == p.name.size() && upper(name[0]) == p.name[0] && upper(name[1]) == p.name[1])
            return p.paper;
    }
    return std::nullopt;
}

// Every mark of a sheet written as a PDF stays this far inside the paper's edge: the
// sheet is laid out on the paper less this band, as a printer lays it out on its
// printable page.
inline constexpr double PaperEdgeMillimetres = 6.0;

}  // namespace nazorio
