// Word-list tool handlers of the main window: clear, load, save, kana and case conversion,
// and the memo's input mode.
#include <QFileDialog>

#include "CaseMapping.h"
#include "Fmain.h"
#include "KanaMapping.h"
#include "WordListFile.h"
#include "WordListTools.h"
#include "WordMemo.h"

namespace nazorio {
namespace {

// memWordList is always made by CreateWordMemo.
WordMemo& Memo(QPlainTextEdit* memo) { return *qobject_cast<WordMemo*>(memo); }

std::optional<QString> ChooseWordListFile(TForm1& form, QFileDialog::AcceptMode mode) {
    QFileDialog dialog(&form);
    SetUpWordListDialog(dialog, mode);
    return form.RunFileDialog ? form.RunFileDialog(dialog) : ExecFileDialog(dialog);
}

}  // namespace

QPlainTextEdit* TForm1::CreateWordMemo(QWidget* parent) { return new WordMemo(parent); }

void TForm1::btnClearClick() { Memo(memWordList).ReplaceText(QString()); }

void TForm1::btnOpenClick() {
    const std::optional<QString> path = ChooseWordListFile(*this, QFileDialog::AcceptOpen);
    if (!path) return;
    const QString text = WordListMemoText(ReadWordListFile(*path, kWordMemoLimitBytes));
    if (text != memWordList->toPlainText()) Memo(memWordList).ReplaceText(text);
}

void TForm1::lbSaveClick() {
    const std::optional<QString> path = ChooseWordListFile(*this, QFileDialog::AcceptSave);
    if (!path) return;
    WriteWordListFile(WordListSaveName(*path), WordListFileBytes(memWordList->toPlainText()));
}

void TForm1::btnHira2KataClick() { MapMemoLines(Memo(memWordList), text::HiraganaToKatakana); }

void TForm1::btnKata2HiraClick() { MapMemoLines(Memo(memWordList), text::KatakanaToHiragana); }

void TForm1::btnCa2SmClick() { MapMemoLines(Memo(memWordList), text::ToLowerCase); }

void TForm1::btnSm2CaClick() { MapMemoLines(Memo(memWordList), text::ToUpperCase); }

void TForm1::rgKindOfCharacterClick() {
    WordMemo& memo = Memo(memWordList);
    memo.SetImeMode(ImeModeForKind(rgKindOfCharacter->ItemIndex(), memo.ImeMode()));
}

}  // namespace nazorio
