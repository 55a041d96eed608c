// What the program sets up once its QApplication exists: its names and icon, so that a
// desktop shell matches the window with its menu entry, Qt's own dialog texts in
// Japanese, and the stand-in faces of the Windows fonts.
#pragma once

#include <QIcon>
#include <QString>
#include <QWidget>

#include "BuildInfo.h"

namespace nazorio {

// The desktop entry's name without ".desktop", the program's AppStream id.
inline constexpr const char* kDesktopFileName = kAppId;

// The program's icon of `size` pixels in the program's resources (one of kWindowIconSizes).
QString ProgramIconResource(int size);

// The program's icon for its windows, 16 to 64 pixels, from the program's resources.
QIcon ProgramIcon();

// Qt's Japanese texts for its own dialogs (qtbase_ja.qm from Qt's translations folder),
// whatever the user's locale, since the program itself speaks only Japanese. Returns
// false when they cannot be loaded; Qt's English texts then stay.
bool InstallQtJapanese();

// Names, Japanese dialog texts and font substitutions, once, after the QApplication
// exists.
void SetUpNamesAndTexts();

// SetUpNamesAndTexts and the program's icon at once.
void SetUpApplication();

// Gives the application the program's icon once `window` has painted its first frame.
// The icon is the desktop's to draw (a title bar, a task switcher), not part of the
// window's frame, and decoding its sizes is start-up work that frame does not need.
void SetProgramIconAfterFirstPaint(QWidget& window);

}  // namespace nazorio
