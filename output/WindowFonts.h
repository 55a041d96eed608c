// The faces of the window's own captions and controls (the sheet's faces are the
// renderer's): Windows faces, shown through their installed stand-ins.
#pragma once

#include <QFont>

namespace nazorio {

// `face` (a Windows face name as the sheet names it, UTF-8) at `characterHeight` pixels
// (the em square), fully hinted, naming the first installed stand-in only.
QFont WindowFont(const char* face, int characterHeight);

}  // namespace nazorio
