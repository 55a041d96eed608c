// Word-list tool handlers of the main window: clear, load, save, kana and case conversion,
// and the memo's input mode.
#include "Fmain.h"

namespace nazorio {

// Built with the word-list tools work: until then these commands do nothing.
void TForm1::btnClearClick() {}

// Built with the word-list tools work.
void TForm1::btnOpenClick() {}

// Built with the word-list tools work.
void TForm1::lbSaveClick() {}

// Built with the word-list tools work.
void TForm1::btnHira2KataClick() {}

// Built with the word-list tools work.
void TForm1::btnKata2HiraClick() {}

// Built with the word-list tools work.
void TForm1::btnCa2SmClick() {}

// Built with the word-list tools work.
void TForm1::btnSm2CaClick() {}

// Built with the word-list tools work: runs when the selected kind changes.
void TForm1::rgKindOfCharacterClick() {}

}  // namespace nazorio
