#include "output/Fonts.h"

#include <QFont>
#include <array>

#include "output/FaceNames.h"

namespace nazorio {
namespace {

struct Substitution {
    const char* face;  // UTF-8
    const char* primary;
    const char* fallback;  // a CJK face of the same style, when the IPA fonts are missing
};

// Each Windows face has two rows, one under its Japanese name and one under its English name,
// because a lookup matches only the spelling given.
constexpr std::array<Substitution, 6> kSubstitutions{{
    {GothicFace, "IPAGothic", "Noto Sans Mono CJK JP"},
    {MinchoFace, "IPAMincho", "Noto Serif CJK JP"},
    {PGothicFace, "IPAPGothic", "Noto Sans CJK JP"},
    {"MS Gothic", "IPAGothic", "Noto Sans Mono CJK JP"},
    {"MS Mincho", "IPAMincho", "Noto Serif CJK JP"},
    {"MS PGothic", "IPAPGothic", "Noto Sans CJK JP"},
}};

}  // namespace

QStringList SubstitutesFor(const QString& face) {
    for (const Substitution& s : kSubstitutions)
        if (face == QString::fromUtf8(s.face))
            return {QString::fromUtf8(s.primary), QString::fromUtf8(s.fallback)};
    return {};
}

bool SpacesAsHalfCells(const QString& face) {
    return face == QStringLiteral("Klee One") || face == QStringLiteral("クレー One");
}

void InstallFontSubstitutions() {
    for (const Substitution& s : kSubstitutions) {
        const QString face = QString::fromUtf8(s.face);
        QFont::insertSubstitutions(face, SubstitutesFor(face));
    }
}

}  // namespace nazorio
