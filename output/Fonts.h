// The faces the worksheet names are Windows fonts; map them to the metric-compatible
// IPA faces so that Latin letters keep their fixed half-width pitch.
#pragma once

#include <QString>
#include <QStringList>

namespace nazorio {

// The faces tried, in order, for a Windows face name; empty for any other name.
QStringList SubstitutesFor(const QString& face);

// Installs the substitutions process-wide. Call once at start, after the
// QGuiApplication exists. A face the user picks in a font dialog is left alone.
void InstallFontSubstitutions();

}  // namespace nazorio
