// The Windows face names the worksheet and the window ask for, in UTF-8. The font
// layer maps each to installed stand-ins.
#pragma once

namespace nazorio {

inline constexpr char GothicFace[] = "ＭＳ ゴシック";    // the grid and the heading
inline constexpr char MinchoFace[] = "ＭＳ 明朝";        // the page's other texts, the window's captions
inline constexpr char PGothicFace[] = "ＭＳ Ｐゴシック";  // the window's controls

}  // namespace nazorio
