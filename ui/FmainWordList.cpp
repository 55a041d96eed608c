// Word-list tool handlers of the main window: clear, load, save, kana and case conversion,
// and the memo's input mode.
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>

#include "platform/CaseMapping.h"
#include "platform/KanaMapping.h"
#include "ui/Fmain.h"
#include "ui/WordListFile.h"
#include "ui/WordListTools.h"
#include "ui/WordMemo.h"

namespace nazorio {
namespace {

// memWordList is always made by CreateWordMemo.
WordMemo& Memo(QPlainTextEdit* memo) { return *qobject_cast<WordMemo*>(memo); }

// Empty when the user cancels, which both callers take as a reason to stop. RunFileDialog, when
// set, takes the place of ExecFileDialog.
std::optional<QString> ChooseWordListFile(TForm1& form, QFileDialog::AcceptMode mode) {
    QFileDialog dialog(&form);
    SetUpWordListDialog(dialog, mode);
    return form.RunFileDialog ? form.RunFileDialog(dialog) : ExecFileDialog(dialog);
}

// Whether the file at `path` may be replaced: a question only when one is there.
bool MayReplace(QWidget* parent, const QString& path) {
    const QFileInfo existing(path);
    // A folder of that name raises no question: WriteWordListFile cannot replace it and throws its
    // own message.
    if (!existing.exists() || existing.isDir()) return true;
    QMessageBox box(QMessageBox::Question, QStringLiteral("ナゾリオ"),
                    QStringLiteral("ファイル \"%1\" はすでにあります。\n置き換えますか?").arg(FullPath(path)),
                    QMessageBox::Yes | QMessageBox::No, parent);
    // Enter pressed without reading keeps the existing file.
    box.setDefaultButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}

}  // namespace

// Memo() dereferences its cast unchecked, so this has to return a WordMemo.
QPlainTextEdit* TForm1::CreateWordMemo(QWidget* parent) { return new WordMemo(parent); }

void TForm1::btnClearClick() { Memo(memWordList).ReplaceText(QString()); }

void TForm1::btnOpenClick() {
    const std::optional<QString> path = ChooseWordListFile(*this, QFileDialog::AcceptOpen);
    if (!path) return;
    // An unreadable file throws here, before the memo is touched.
    const QString text = WordListMemoText(ReadWordListFile(*path), FullPath(*path));
    // A list equal to what the memo already shows leaves it alone.
    if (text != memWordList->toPlainText()) Memo(memWordList).ReplaceText(text);
}

void TForm1::lbSaveClick() {
    const std::optional<QString> path = ChooseWordListFile(*this, QFileDialog::AcceptSave);
    if (!path) return;
    // The name to write may differ from the path picked, so the question and the write below both
    // use this one.
    const QString name = WordListSaveName(*path);
    // Taken from the memo before the question opens.
    const QByteArray bytes = WordListFileBytes(memWordList->toPlainText());
    if (!MayReplace(this, name)) return;
    WriteWordListFile(name, bytes);
}

void TForm1::btnHira2KataClick() { MapMemoLines(Memo(memWordList), text::HiraganaToKatakana); }

void TForm1::btnKata2HiraClick() { MapMemoLines(Memo(memWordList), text::KatakanaToHiragana); }

void TForm1::btnCa2SmClick() { MapMemoLines(Memo(memWordList), text::ToLowerCase); }

void TForm1::btnSm2CaClick() { MapMemoLines(Memo(memWordList), text::ToUpperCase); }

void TForm1::rgKindOfCharacterClick() {
    WordMemo& memo = Memo(memWordList);
    // The index is -1 while no item is checked, and ImeModeForKind receives that too.
    memo.SetImeMode(ImeModeForKind(rgKindOfCharacter->ItemIndex(), memo.ImeMode()));
}

}  // namespace nazorio
