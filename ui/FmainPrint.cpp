// Preview, repaint, printing, grid font and printer setup handlers of the main window.
#include "Fmain.h"

namespace nazorio {

// Built with the preview and printing work: until then these commands do nothing.
void TForm1::btnPreviewClick() {}

// Built with the preview and printing work: until then the preview box stays blank.
void TForm1::PaintBox1Paint(QPainter&) {}

// Built with the preview and printing work.
void TForm1::btnPrintClick() {}

// Built with the preview and printing work.
void TForm1::btnFontClick() {}

// Built with the preview and printing work.
void TForm1::btnMaintenanceClick() {}

}  // namespace nazorio
