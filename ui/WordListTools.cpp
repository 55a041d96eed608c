/*
 * Turns memo text into the bytes of a word-list file and back, rewrites the memo line by line, and
 * prepares the file dialog and the name to save under. The encoding rules are left to the text::
 * functions; a fault reported on reading is turned into a UserError here. No function opens a file
 * or keeps state: each hands its result back, and MapMemoLines is the one that changes the memo.
 */
#include "ui/WordListTools.h"

#include <QStringList>

#include "platform/WordListText.h"
#include "ui/ErrorReport.h"
#include "ui/TextBoundary.h"

namespace nazorio {

QByteArray WordListFileBytes(const QString& memoText) {
    const std::string bytes = text::WordFileBytes(MemoWords(memoText), text::EndsWithLineBreak(memoText.toStdString()));
    // Copies the bytes, as the local string ends with this function.
    return QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

QString WordListMemoText(const QByteArray& fileBytes, const QString& shownName) {
    // The size is passed along, so a NUL byte does not cut the view short and can be reported as
    // NotText.
    text::WordFileRead read = text::WordFileText(std::string_view(fileBytes.constData(), static_cast<std::size_t>(fileBytes.size())));
    if (read.fault == text::WordFileFault::TooBig) throw UserError(std::string(text::WordFileTooBigMessage));
    if (read.fault == text::WordFileFault::NotText) throw UserError(text::NotTextFileMessage(shownName.toStdString()));
    return QString::fromStdString(read.text);
}

void MapMemoLines(WordMemo& memo, const std::function<std::string(std::string_view)>& map) {
    const std::vector<SjisText> lines = MemoWords(memo.toPlainText());
    // An empty list leaves the memo alone, without an empty edit.
    if (lines.empty()) return;
    QStringList mapped;
    mapped.reserve(static_cast<qsizetype>(lines.size()));
    for (const SjisText& line : lines) mapped.append(FromSjis(map(line)));
    memo.ReplaceLines(mapped);
}

WordMemo::TImeMode ImeModeForKind(int item, WordMemo::TImeMode current) {
    switch (item) {
        case 0:
        case 1: return WordMemo::imDisable;
        case 2: return WordMemo::imHira;
        case 3: return WordMemo::imKata;
        // Any other item, -1 for no selection included, changes nothing.
        default: return current;
    }
}

void SetUpWordListDialog(QFileDialog& dialog, QFileDialog::AcceptMode mode) {
    dialog.setAcceptMode(mode);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilters({QStringLiteral("Text ファイル (*.txt)"), QStringLiteral("全てのファイル (*)")});
    dialog.selectNameFilter(dialog.nameFilters().constFirst());
    dialog.setOption(QFileDialog::HideNameFilterDetails);
    // The save command asks about the file it really writes, which may be the chosen name
    // with ".txt" appended: the dialog's own question could name another file.
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
}

std::optional<QString> ExecFileDialog(QFileDialog& dialog) {
    // An accepted dialog without a file counts as cancelled; constFirst needs a non-empty list.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    return dialog.selectedFiles().constFirst();
}

QString WordListSaveName(const QString& chosen) {
    const QString extension = QStringLiteral(".txt");
    // "list" becomes "list.txt" and "list.csv" becomes "list.csv.txt", while "LIST.TXT" stays as
    // it is.
    return chosen.endsWith(extension, Qt::CaseInsensitive) ? chosen : chosen + extension;
}

}  // namespace nazorio
