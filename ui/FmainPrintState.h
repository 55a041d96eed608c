// What the preview and print commands keep for the whole run: the one printer,
// which holds what the setup dialog chose, and the grid-font dialog with its own font.
#pragma once

#include <QPrinter>
#include <functional>

#include "ui/Fmain.h"
#include "ui/FontColorDialog.h"

namespace nazorio {

struct TForm1::PrintState {
    QPrinter Printer{QPrinter::HighResolution};
    TFontColorDialog* fdFontChange = nullptr;  // owned by the window, made at first use
    // Called before each sheet is drawn (answersFlag 0, then 1): by then the sheets
    // before it are with the printing service. Tests break the service here.
    std::function<void(int answersFlag)> BeforeSheet;
};

}  // namespace nazorio
