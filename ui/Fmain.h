// The main window: every input of a worksheet, the preview box and the command buttons.
#pragma once

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QWidget>
#include <future>
#include <memory>

#include "generation/Puzzle.h"
#include "generation/RandomSource.h"
#include "generation/Worksheet.h"
#include "output/Sheet.h"
#include "puzzle/PuzzleRequest.h"
#include "ui/ErrorReport.h"
#include "ui/PaintBox.h"
#include "ui/RadioGroup.h"
#include "ui/StartupWarmUp.h"

namespace nazorio {

class Canvas;

class TForm1 : public QWidget {
    Q_OBJECT
public:
    // A null random source means one seeded from the clock in FormCreate.
    explicit TForm1(std::unique_ptr<RandomSource> random = nullptr, QWidget* parent = nullptr);
    ~TForm1() override;

    // Runs a handler; an exception it throws becomes the error report.
    template <class F>
    void Guarded(F&& handler) {
        RunGuarded(this, std::forward<F>(handler));
    }

    // The settings as the controls stand now: grid size from the scroll bars, text as
    // code page 932. Throws UserError for a character code page 932 lacks.
    WorksheetSettings ReadWorksheetSettings() const;

    // Generation over the current settings: the puzzle made becomes the sheet's, and a
    // warning it stopped with is shown in a modal box.
    const Puzzle& GeneratePuzzle();
    // Draws the current sheet (answersFlag 1: answer sheet) onto a page of the given size;
    // nothing before the first puzzle.
    void MakePrint(Canvas& canvas, int pageWidth, int pageHeight, int answersFlag);

    // Handlers of the window itself.
    void FormCreate();
    void FormClose();
    void sbYokoMasuChange();
    void sbTateMasuChange();
    void edtYokoMasuChange();
    void edtTateMasuChange();

    // Preview and printing handlers (FmainPrint.cpp).
    void btnPreviewClick();
    void PaintBox1Paint(QPainter& painter);
    void btnPrintClick();
    void btnFontClick();
    void btnMaintenanceClick();

    // Word-list handlers (FmainWordList.cpp).
    void btnClearClick();
    void btnOpenClick();
    void lbSaveClick();
    void btnHira2KataClick();
    void btnKata2HiraClick();
    void btnCa2SmClick();
    void btnSm2CaClick();
    void rgKindOfCharacterClick();

    // The one worksheet and the one random source.
    Worksheet Sheet;
    std::unique_ptr<RandomSource> Random;

    // Frames and labels.
    QFrame* Bevel3;
    QLabel* Label4;
    QFrame* Bevel2;
    QLabel* Label5;
    QLabel* Label6;
    QLabel* Label1;
    QLabel* Label2;
    QLabel* Label3;
    QLabel* Label12;
    QFrame* Bevel1;

    // Inputs and the preview box.
    QLineEdit* EdtQsentence1;
    QLineEdit* EdtQsentence2;
    QPlainTextEdit* memWordList;
    QLineEdit* edtYokoMasu;
    QLineEdit* edtTateMasu;
    QScrollBar* sbYokoMasu;
    QScrollBar* sbTateMasu;
    TRadioGroup* rgKindOfCharacter;
    TRadioGroup* rgMojiVisible;
    QGroupBox* GroupBox1;
    QCheckBox* cbTate;
    QCheckBox* cbYoko;
    QCheckBox* cbNaname;
    QLineEdit* PrnNum;
    TPaintBox* PaintBox1;

    // Buttons.
    QPushButton* btnClear;
    QPushButton* btnCa2Sm;
    QPushButton* btnSm2Ca;
    QPushButton* btnHira2Kata;
    QPushButton* btnKata2Hira;
    QPushButton* btnOpen;
    QPushButton* lbSave;
    QPushButton* btnMaintenance;
    QPushButton* btnFont;
    QPushButton* btnPreview;
    QPushButton* btnPrint;
    QPushButton* btnClose;

    // Beside 教育漢字 and enabled for that kind only: the school grade whose kanji the
    // fillers come from, item 0 "指定なし" (the 1,006 kanji) and items 1..6 "1年".."6年".
    QComboBox* cmbKanjiGrade;
    // Under the preview box: after a preview, the words' kanji that grade does not teach yet.
    QLabel* lblLaterKanji;

    // In the band under the title: the answer phrase (答えの言葉), optional. With one, the
    // cells no word covers, read in the chosen order, spell it. Its order and the grid's
    // fit serve a phrase only, and are enabled while one is typed.
    QLabel* lblPhrase;
    QLineEdit* edtPhrase;
    QComboBox* cmbPhraseOrder;  // item 0 "横書き" (PhraseOrder::Rows), 1 "縦書き" (Columns)
    QCheckBox* cbPhraseFit;     // "マスを合わせる": a preview chooses the grid and shows it in the size controls

protected:
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    // Makes the controls of the table in FmainControls.cpp and sets what they show first.
    void CreateControls();
    // Puts the pictures on the buttons once the warm-up has them (or draws them here).
    void ShowPictures(std::future<ButtonPictures>& warmUp);
    void SetTabOrder();
    void ConnectHandlers();
    void GridSizeScrolled(QScrollBar* bar, QLineEdit* edit);
    void GridSizeEdited(QLineEdit* edit, QScrollBar* bar);
    // What the controls ask for; the memo's lines and the phrase only for a generation
    // (the page shows the last generation's words and phrase, never what is being typed).
    PuzzleRequest ReadRequest(bool forGeneration) const;
    WorksheetSettings ReadControls(bool forGeneration) const;
    // The grid size a generation chose, shown in both size pairs.
    void ShowGridSize(int cols, int rows);
    void ShowLaterKanji(const QString& text);

    // Word-list tools
public:
    // Creates the word memo: an edit whose input mode follows the kind of characters.
    static QPlainTextEdit* CreateWordMemo(QWidget* parent);
    // Runs the word-list file dialog (a QFileDialog, set up) modally and returns the
    // chosen file, nothing when cancelled; unset means the real dialog. Tests answer here.
    std::function<std::optional<QString>(QWidget& fileDialog)> RunFileDialog;

    // Preview and printing
public:
    // The one printer (it keeps what the setup dialog chose) and the grid-font dialog,
    // made at first use; the type is in FmainPrintState.h.
    struct PrintState;
    PrintState& Printing();

private:
    std::shared_ptr<PrintState> printing_;
};

}  // namespace nazorio
