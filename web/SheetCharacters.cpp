// Prints, in UTF-8, the characters the core can put on a sheet, for the build step that
// cuts the page's own faces down to them: the sheet's captions on the first line, the
// kanji (the kanji kind's fillers and every grade's kanji) on the second. Run by the
// build with node; the tables it reads are the ones the core itself is built with.
#include <cstdio>
#include <string>

#include "generation/Fillers.h"
#include "generation/KanjiGrades.h"
#include "output/Renderer.h"
#include "platform/Cp932.h"

int main() {
    using namespace nazorio;
    std::string captions;
    for (const SjisText& text : SheetCaptions()) captions += text;
    const std::string kanji = std::string(FillerSet(KyoikuKanji)) + std::string(GradeKanji(MaxKanjiGrade));
    const std::string out = text::Cp932ToUtf8(captions) + "\n" + text::Cp932ToUtf8(kanji) + "\n";
    return std::fwrite(out.data(), 1, out.size(), stdout) == out.size() ? 0 : 1;
}
