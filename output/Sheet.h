// The one worksheet: the last puzzle made and how its page looks. Owned by the main
// window (one per sheet in the command) and passed by reference; never global.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "generation/Puzzle.h"
#include "output/FaceNames.h"
#include "output/Rgb.h"

namespace nazorio {

// What the page shows besides the puzzle and the settings.
struct PageLook {
    std::int32_t PrintNo = 1;
    std::string GridFontName = GothicFace;  // UTF-8 face name as the font dialog gives it
    Rgb GridFontColor;
    // An answer sheet says 「解答」 after its number (the page's sheets; the window's and
    // the command's are drawn without it).
    bool MarkAnswerSheet = false;
};

struct Worksheet : PageLook {
    std::optional<nazorio::Puzzle> Puzzle;  // none until the first preview: nothing to draw
};

}  // namespace nazorio
