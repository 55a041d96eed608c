// Developer aids, no part of what a teacher uses: --quit-after-first-paint ends the
// program once the window has painted its first frame (to time start-up), and
// --screenshot FILE saves what the screen then shows.
#pragma once

#include <QStringList>
#include <QWidget>

namespace nazorio {

// Watches `window` for the flags among `args`; does nothing when neither is given.
// The watcher belongs to the window.
void InstallDeveloperFlags(QWidget& window, const QStringList& args);

}  // namespace nazorio
