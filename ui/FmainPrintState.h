// What the preview and print commands keep for the whole run: the one printer,
// which holds what the setup dialog chose, and the grid-font dialog with its own font.
#pragma once

#include <QPrinter>

#include "FontColorDialog.h"
#include "Fmain.h"

namespace nazorio {

struct TForm1::PrintState {
    QPrinter Printer{QPrinter::HighResolution};
    TFontColorDialog* fdFontChange = nullptr;  // owned by the window, made at first use
};

}  // namespace nazorio
