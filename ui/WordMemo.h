// The word memo: a plain-text edit with an input mode, and edits of whole lines or
// of the whole text that the user can undo in one step.
#pragma once

#include <QPlainTextEdit>
#include <QStringList>

namespace nazorio {

class WordMemo : public QPlainTextEdit {
    Q_OBJECT
    Q_PROPERTY(TImeMode ImeMode READ ImeMode WRITE SetImeMode)
public:
    // imDisable switches the input method off; imHira and imKata leave it on (no
    // toolkit call asks an input method for hiragana or katakana); imDontCare leaves it to the user.
    enum TImeMode { imDontCare, imDisable, imHira, imKata };
    Q_ENUM(TImeMode)

    explicit WordMemo(QWidget* parent = nullptr);

    TImeMode ImeMode() const { return imeMode_; }
    void SetImeMode(TImeMode mode);

    // Replaces line i by lines[i] for every line of the memo (one entry per line, as
    // text::SplitLines counts them);
    // one undo step, the cursor stays where it was.
    void ReplaceLines(const QStringList& lines);
    // Replaces the whole text as one undo step (also for an empty text).
    void ReplaceText(const QString& text);

    // Input methods ask through either form: the event-based virtual or the invokable
    // two-argument one, which the toolkit prefers when deciding whether to enable them.
    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;
    Q_INVOKABLE QVariant inputMethodQuery(Qt::InputMethodQuery query, QVariant argument) const;

private:
    TImeMode imeMode_ = imDontCare;
};

}  // namespace nazorio
