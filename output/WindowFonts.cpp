#include "output/WindowFonts.h"

#include <QFontDatabase>
#include <QString>
#include <QStringList>

#include "output/Fonts.h"

namespace nazorio {
namespace {

// The window names the first installed stand-in of a Windows face, and only that one.
// Asked for the Windows name, the font database first looks for that face and misses;
// given a second family, it asks fontconfig at once for the fallback faces of every
// script the text holds, on every font the window loads. With one family it asks only
// when a character is missing from the face. The full list stays for a system that
// has none of the stand-ins. (The installed families are compared by name:
// QFontDatabase::hasFamily would also ask fontconfig for aliases of each name.)
QStringList WindowFamilies(const char* face) {
    const QStringList standIns = SubstitutesFor(QString::fromUtf8(face));
    const QStringList installed = QFontDatabase::families();
    for (const QString& family : standIns)
        if (installed.contains(family)) return {family};
    return standIns;
}

}  // namespace

// Fully hinted, the captions' strokes sit on whole pixels in both directions. It is also
// the cheaper hinting here: the faces' own hints take less than half the time per glyph
// of the light auto-hinter that the desktop's usual setting picks, and the first frame
// loads each glyph twice (metrics, image).
QFont WindowFont(const char* face, int characterHeight) {
    QFont font;
    font.setFamilies(WindowFamilies(face));
    font.setPixelSize(characterHeight);
    font.setHintingPreference(QFont::PreferFullHinting);
    return font;
}

}  // namespace nazorio
