/*
 * Keeps the memo's input mode and rewrites its text through cursors on the document, since
 * setPlainText would clear the undo history. SetImeMode stores the mode before it prompts the
 * input method, whose questions inputMethodQuery answers from that stored value. Both replacing
 * methods group their edits in one edit block and then set the visible cursor.
 */
#include "ui/WordMemo.h"

#include <QGuiApplication>
#include <QInputMethod>
#include <QTextBlock>
#include <QTextCursor>


namespace nazorio {

WordMemo::WordMemo(QWidget* parent) : QPlainTextEdit(parent) {}

void WordMemo::SetImeMode(TImeMode mode) {
    imeMode_ = mode;
    // The attribute alone does not switch the input method off: the edit answers
    // ImEnabled itself, hence the inputMethodQuery override.
    setAttribute(Qt::WA_InputMethodEnabled, mode != imDisable);
    // The update concerns the focused object only; without focus there is nothing to refresh yet.
    if (hasFocus()) QGuiApplication::inputMethod()->update(Qt::ImEnabled);
}

QVariant WordMemo::inputMethodQuery(Qt::InputMethodQuery query) const {
    return inputMethodQuery(query, QVariant());
}

QVariant WordMemo::inputMethodQuery(Qt::InputMethodQuery query, QVariant argument) const {
    if (query == Qt::ImEnabled && imeMode_ == imDisable) return false;
    return QPlainTextEdit::inputMethodQuery(query, argument);
}

void WordMemo::ReplaceLines(const QStringList& lines) {
    const QTextCursor view = textCursor();
    const int anchor = view.anchor(), position = view.position();
    QTextCursor edit(document());
    edit.beginEditBlock();
    QTextBlock block = document()->firstBlock();
    for (const QString& line : lines) {
        // Surplus entries are dropped; with too few, the remaining lines keep their text.
        if (!block.isValid()) break;
        edit.setPosition(block.position());
        // A block's length counts its separator: "abc" has length 4, so 3 characters are selected
        // and the line break survives. An empty line selects nothing.
        edit.setPosition(block.position() + block.length() - 1, QTextCursor::KeepAnchor);
        edit.insertText(line);
        block = edit.block().next();
    }
    edit.endEditBlock();
    // Each line keeps its length, so the old cursor still points at the same character.
    QTextCursor restored(document());
    // characterCount includes the final separator, so the last valid position is one less. Setting
    // the anchor first, then the position, also restores a selection's direction.
    restored.setPosition(qMin(anchor, document()->characterCount() - 1));
    restored.setPosition(qMin(position, document()->characterCount() - 1), QTextCursor::KeepAnchor);
    setTextCursor(restored);
}

void WordMemo::ReplaceText(const QString& text) {
    QTextCursor edit(document());
    edit.beginEditBlock();
    edit.select(QTextCursor::Document);
    edit.insertText(text);
    edit.endEditBlock();
    setTextCursor(edit);
}

}  // namespace nazorio
