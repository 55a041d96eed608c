// The Windows face names the worksheet and the window ask for, in UTF-8. The font
// layer maps each to installed stand-ins.
#pragma once

#include <array>

namespace nazorio {

inline constexpr char GothicFace[] = "ＭＳ ゴシック";    // the grid and the heading
inline constexpr char MinchoFace[] = "ＭＳ 明朝";        // the page's other texts, the window's captions
inline constexpr char PGothicFace[] = "ＭＳ Ｐゴシック";  // the window's controls

// Faces a school asks for, by their fontconfig names (Debian's fonts-morisawa-bizud-gothic,
// fonts-morisawa-bizud-mincho and fonts-klee): universal-design faces made for legibility,
// and a textbook-like hand. Offered for the grid wherever they are installed.
inline constexpr std::array<const char*, 3> SchoolFaces{"BIZ UDGothic", "BIZ UDMincho", "Klee One"};

}  // namespace nazorio
