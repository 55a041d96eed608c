#include "WordListTools.h"

#include <QStringList>

#include "Cp932.h"
#include "ErrorReport.h"
#include "LineEnds.h"
#include "TextBoundary.h"
#include "WordListFile.h"

namespace nazorio {
namespace {

QString LineWhere(qsizetype index) { return QStringLiteral("隠し文字データの%1行目").arg(index + 1); }

bool EndsWithLineBreak(const QString& text) { return text.endsWith(u'\n') || text.endsWith(u'\r'); }

}  // namespace

QByteArray WordListFileBytes(const QString& memoText) {
    const QStringList lines = MemoLines(memoText);
    QByteArray bytes;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (i > 0) bytes += "\r\n";
        const SjisText line = ToSjis(lines[i], LineWhere(i));
        bytes.append(line.data(), static_cast<qsizetype>(line.size()));
    }
    if (!lines.isEmpty() && EndsWithLineBreak(memoText)) bytes += "\r\n";
    return bytes;
}

QString WordListMemoText(const QByteArray& fileBytes) {
    const auto tooBig = [] { return UserError("文字列の大きさがメモの制限を越えました"); };
    if (fileBytes.size() > kWordMemoLimitBytes) throw tooBig();
    const std::string normalised = text::NormalizeLineEnds(std::string_view(fileBytes.constData(), static_cast<std::size_t>(fileBytes.size())));
    if (static_cast<qint64>(normalised.size()) > kWordMemoLimitBytes) throw tooBig();
    QString memoText = QString::fromStdString(text::DecodeWordFile(normalised));
    memoText.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return memoText;
}

void MapMemoLines(WordMemo& memo, const std::function<std::string(std::string_view)>& map) {
    const QStringList lines = memo.Lines();
    if (lines.isEmpty()) return;
    QStringList mapped;
    mapped.reserve(lines.size());
    for (qsizetype i = 0; i < lines.size(); ++i) mapped.append(FromSjis(map(ToSjis(lines[i], LineWhere(i)))));
    memo.ReplaceLines(mapped);
}

WordMemo::TImeMode ImeModeForKind(int item, WordMemo::TImeMode current) {
    switch (item) {
        case 0:
        case 1: return WordMemo::imDisable;
        case 2: return WordMemo::imHira;
        case 3: return WordMemo::imKata;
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
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    return dialog.selectedFiles().constFirst();
}

QString WordListSaveName(const QString& chosen) {
    const QString extension = QStringLiteral(".txt");
    return chosen.endsWith(extension, Qt::CaseInsensitive) ? chosen : chosen + extension;
}

}  // namespace nazorio
