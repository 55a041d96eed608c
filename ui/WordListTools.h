// What the word-list commands do to the memo and its file, apart from the window.
#pragma once

#include <QByteArray>
#include <QFileDialog>
#include <QString>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "ui/WordMemo.h"

namespace nazorio {

// The memo's text as the word-list file holds it: code page 932, CR LF between lines,
// a final CR LF only when the text ends with a line break. Throws UserError naming
// the line and the character when code page 932 lacks one; nothing is produced then.
QByteArray WordListFileBytes(const QString& memoText);

// A word-list file's bytes as memo text: every line end becomes one line break,
// code page 932, UTF-8 or UTF-16 by the word-file rule. Throws UserError
// "文字列の大きさがメモの制限を越えました" when it exceeds text::WordFileLimitBytes, and
// text::NotTextFileMessage naming `shownName` when it holds a NUL.
QString WordListMemoText(const QByteArray& fileBytes, const QString& shownName);

// Maps every line of the memo through `map` (code page 932 bytes in and out) and
// puts every line back, as one undo step. Lines are all converted before the memo
// is touched, so a character code page 932 lacks leaves it unchanged.
void MapMemoLines(WordMemo& memo, const std::function<std::string(std::string_view)>& map);

// The input mode for a newly selected kind of characters (item of the radio group):
// the Latin kinds switch the input method off, kana ask for their script, kanji keep `current`.
WordMemo::TImeMode ImeModeForKind(int item, WordMemo::TImeMode current);

// The open or save dialog of word-list files: "Text ファイル" (*.txt) selected, then
// "全てのファイル". The save dialog does not ask about replacing the chosen file, as
// ".txt" may yet be appended to its name (the save command asks about the file it
// writes); the open dialog accepts a name that does not exist (opening it then
// reports the error).
void SetUpWordListDialog(QFileDialog& dialog, QFileDialog::AcceptMode mode);

// Runs a dialog modally: the chosen file, or nothing when cancelled.
std::optional<QString> ExecFileDialog(QFileDialog& dialog);

// The name a word list is saved under: the chosen name with ".txt" appended, unless it
// already ends in ".txt" (in any case).
QString WordListSaveName(const QString& chosen);

}  // namespace nazorio
