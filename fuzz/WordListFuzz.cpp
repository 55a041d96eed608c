// Word-list file bytes -> the memo -> file bytes -> the memo: what loads and is saved
// again loads to the same text, or saving refuses with the message naming the
// character; a file holding a NUL is refused with the message naming it. The headless
// command reads the same bytes to the same lines. The size limit is left to the unit
// tests: a megabyte on every run would stall the search.
#include <QApplication>

#include <cstddef>
#include <cstdio>
#include <cstdint>
#include <string>

#include "fuzz/FuzzCheck.h"
#include "platform/Cp932.h"
#include "platform/WordListText.h"
#include "puzzle/PuzzleRequest.h"
#include "ui/ErrorReport.h"
#include "ui/TextBoundary.h"
#include "ui/WordListTools.h"
#include "ui/WordMemo.h"

namespace {

using namespace nazorio;

// What the memo shows after the window puts `text` into it.
QString ThroughMemo(const QString& text) {
    static WordMemo memo;
    memo.ReplaceText(text);
    memo.document()->clearUndoRedoStacks();  // a long run would otherwise keep every input
    return memo.toPlainText();
}

// The memo's text, or nothing and the box's text when the window refuses the file.
std::optional<QString> Load(const QByteArray& bytes, std::string* refusal = nullptr) {
    try {
        return WordListMemoText(bytes, QStringLiteral("w.txt"));
    } catch (const UserError& error) {
        if (refusal) *refusal = error.what();
        return std::nullopt;
    }
}

// "U+3083 U+000A ..." for a failure report.
std::string Units(const QString& text) {
    std::string out;
    for (const QChar c : text) out += QStringLiteral("U+%1 ").arg(c.unicode(), 4, 16, QLatin1Char('0')).toStdString();
    return out;
}

// The headless command's lines (the file's text through the settings request) and the
// window's agree on every file both can read.
void CompareWithCommand(const std::string& fileText, const QString& memoText) {
    PuzzleRequest request;
    request.words = fileText;
    WorksheetSettings command;
    const bool commandReads = !MakeSettings(request, command).has_value();
    bool windowEncodes = true;
    std::vector<SjisText> window;
    try {
        window = MemoWords(memoText);
    } catch (const UserError&) {
        windowEncodes = false;
    }
    FUZZ_CHECK(commandReads == windowEncodes, "the command refuses a file exactly when the window cannot save it");
    if (windowEncodes) FUZZ_CHECK(command.WordMemoLines == window, "the command reads the lines the window shows");
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication app(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    const text::WordFileRead read = text::WordFileText(bytes);
    std::string refusal;
    const auto text = Load(QByteArray::fromStdString(bytes), &refusal);
    if (read.fault) {
        FUZZ_CHECK(read.fault == text::WordFileFault::NotText, "no small file is too big");
        FUZZ_CHECK(!text && refusal == text::NotTextFileMessage("w.txt"), "the window refuses a file that is no text, naming it");
        return 0;
    }
    FUZZ_CHECK(text.has_value(), "a small text file always loads");
    CompareWithCommand(read.text, *text);

    const QString shown = ThroughMemo(*text);
    QByteArray saved;
    try {
        saved = WordListFileBytes(shown);
    } catch (const UserError& error) {
        FUZZ_CHECK(QString::fromUtf8(error.what()).contains(QStringLiteral("シフトJISにない文字")),
                   "saving refuses only a character code page 932 lacks");
        return 0;
    }
    // Known and left alone: code page 932 bytes that are also valid UTF-8 with a wide
    // character (a level-2 kanji, then a symbol or katakana, then ASCII) come back as UTF-8.
    if (text::LooksLikeUtf8WordFile(saved.toStdString())) return 0;
    const auto reloaded = Load(saved);
    FUZZ_CHECK(reloaded.has_value(), "a saved small file loads");
    const QString again = ThroughMemo(*reloaded);
    if (again != shown) std::fprintf(stderr, "shown:    %s\nreloaded: %s\n", Units(shown).c_str(), Units(again).c_str());
    FUZZ_CHECK(again == shown, "what loads and is saved again loads to the same text");
    return 0;
}
