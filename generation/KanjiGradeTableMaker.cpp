// KanjiGradeTableMaker KANJIDIC OUT: writes the school grades of the 2020 table
// (学年別漢字配当表) as C++ into OUT, read from Debian's kanjidic (EUC-JP, a kanji a
// line, "G1".."G6" the grade), with the kanji as code page 932 bytes by this machine's
// iconv. Run by the build; its output is never edited or committed. Refuses, and
// writes nothing, unless the grades hold 80, 160, 200, 202, 193 and 191 kanji.
#include <iconv.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

namespace {

constexpr std::array<std::size_t, 6> kExpected = {80, 160, 200, 202, 193, 191};

// The line's first character, EUC-JP, as code page 932; empty when it has none.
std::string ToCp932(iconv_t cd, const std::string& euc) {
    char in[2] = {euc[0], euc[1]};
    char out[4] = {};
    char* inPtr = in;
    char* outPtr = out;
    std::size_t inLeft = 2, outLeft = sizeof out;
    iconv(cd, nullptr, nullptr, nullptr, nullptr);
    if (iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft) == static_cast<std::size_t>(-1) || outLeft != 2) return {};
    return std::string(out, 2);
}

// The grade field of a kanjidic line: 1..6, or 0 (none, or a grade beyond school).
int GradeOf(const std::string& line) {
    std::istringstream fields(line);
    std::string field;
    while (fields >> field) {
        if (field.size() == 2 && field[0] == 'G' && field[1] >= '1' && field[1] <= '6') return field[1] - '0';
    }
    return 0;
}

int Refuse(const std::string& message) {
    std::cerr << "KanjiGradeTableMaker: " << message << "\n";
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) return Refuse("usage: KanjiGradeTableMaker KANJIDIC OUT");
    const std::string source = argv[1];
    std::ifstream in(source, std::ios::binary);
    if (!in) return Refuse("cannot read '" + source + "' (Debian's kanjidic package; tools/install-deps.sh installs it)");
    const iconv_t cd = iconv_open("CP932", "EUC-JP");
    if (cd == reinterpret_cast<iconv_t>(-1)) return Refuse("this C library's iconv has no EUC-JP to CP932");

    // Each grade's block in code order, for the look-up (std::string compares bytes unsigned).
    std::array<std::vector<std::string>, 6> grades;
    std::string line;
    while (std::getline(in, line)) {
        if (line.size() < 3 || line[0] == '#') continue;
        const int grade = GradeOf(line);
        if (grade == 0) continue;
        const std::string kanji = ToCp932(cd, line);
        if (kanji.empty()) return Refuse("a grade " + std::to_string(grade) + " kanji of '" + source + "' has no code page 932 form");
        grades[static_cast<std::size_t>(grade - 1)].push_back(kanji);
    }
    iconv_close(cd);
    for (auto& grade : grades) std::sort(grade.begin(), grade.end());

    std::string counts;
    bool expected = true;
    for (std::size_t g = 0; g < grades.size(); ++g) {
        counts += (g ? "," : "") + std::to_string(grades[g].size());
        expected = expected && grades[g].size() == kExpected[g];
    }
    if (!expected) {
        return Refuse("the grades 1 to 6 of '" + source + "' hold " + counts +
                      " kanji; the 2020 table (学年別漢字配当表) has 80,160,200,202,193,191. "
                      "Another kanjidic than Debian 12's? The grade tables are not made.");
    }

    std::ostringstream text;
    text << "// Made by KanjiGradeTableMaker from " << source << " at build time.\n";
    text << "constexpr int kGradeCounts[6] = {" << counts << "};\n";
    text << "// Code page 932, two bytes a kanji: grade 1's, then grade 2's, ...; each grade in code order.\n";
    text << "constexpr char kGradeKanji[] =";
    for (const auto& grade : grades) {
        for (std::size_t i = 0; i < grade.size(); ++i) {
            if (i % 20 == 0) text << "\n    \"";
            for (const char ch : grade[i]) {
                char hex[5];
                std::snprintf(hex, sizeof hex, "\\x%02X", static_cast<unsigned char>(ch));
                text << hex;
            }
            if (i % 20 == 19 || i + 1 == grade.size()) text << "\"";
        }
    }
    text << ";\n";

    std::ofstream out(argv[2], std::ios::binary | std::ios::trunc);
    out << text.str();
    out.close();
    if (!out) return Refuse(std::string("cannot write '") + argv[2] + "'");
    return 0;
}
