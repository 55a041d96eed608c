// The faces the worksheet names are Windows fonts; map them to the metric-compatible
// IPA faces so that Latin letters keep their fixed half-width pitch.
#pragma once

#include <QString>
#include <QStringList>

namespace nazorio {

// The faces tried, in order, for a Windows face name; empty for any other name.
QStringList SubstitutesFor(const QString& face);

// Whether a half-width step of `face` (a face name as given, English or Japanese) is
// widened to half its character cell. The grid is centred by the width of a run of spaces, which the layout counts as
// half a cell each; in Klee One a space is a quarter of its cell, which would push the
// grid right off the page.
bool SpacesAsHalfCells(const QString& face);

// Installs the substitutions process-wide. Call once at start, after the
// QGuiApplication exists. A face the user picks in a font dialog is left alone.
void InstallFontSubstitutions();

}  // namespace nazorio
