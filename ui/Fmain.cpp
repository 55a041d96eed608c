#include "ui/Fmain.h"

#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QIcon>
#include <QPixmap>
#include <QTimer>
#include <algorithm>
#include <future>
#include <optional>
#include <tuple>
#include <utility>

#include "generation/GenerationWarning.h"
#include "output/FaceNames.h"
#include "output/Renderer.h"
#include "output/WindowFonts.h"
#include "platform/IntegerText.h"
#include "puzzle/PuzzleJson.h"
#include "puzzle/PuzzleRequest.h"
#include "puzzle/PuzzleSet.h"

namespace nazorio {

namespace {

// In pixels for 96 dpi, as the controls' table (FmainControls.cpp).
constexpr int kClientWidth = 675;
constexpr int kClientHeight = 495;

// A request's fault is the user's to mend, in the window's words.
WorksheetSettings SettingsOf(const PuzzleRequest& request) {
    WorksheetSettings settings;
    if (auto error = MakeSettings(request, settings)) throw UserError(RequestErrorMessage(*error));
    return settings;
}

}  // namespace

TForm1::TForm1(std::unique_ptr<RandomSource> random, QWidget* parent) : QWidget(parent), Random(std::move(random)) {
    // The application's style exists before the other core asks it for the close picture.
    std::future<ButtonPictures> pictures = StartWarmUp(*style());
    setWindowTitle(QStringLiteral("ナゾリオ"));
    setFont(WindowFont(PGothicFace, 12));
    resize(kClientWidth, kClientHeight);
    {
        // Every QLineEdit lays its still empty text out in the application's font inside
        // its constructor, before it can take the window's: with Qt's default face that
        // loads a font engine (DejaVu Sans) that the window never draws with. While the
        // controls are built the window's face is the application's; the controls take
        // the window's font as before, and the dialogs find the application's font as it was.
        const QFont applicationFont = QGuiApplication::font();
        QGuiApplication::setFont(font());
        CreateControls();
        QGuiApplication::setFont(applicationFont);
    }
    SetTabOrder();
    ConnectHandlers();
    memWordList->setFocus();
    Guarded([this] { FormCreate(); });
    ShowPictures(pictures);
}

TForm1::~TForm1() = default;

void TForm1::ShowPictures(std::future<ButtonPictures>& warmUp) {
    ButtonPictures pictures = TakeButtonPictures(warmUp, *style());
    btnClose->setIcon(pictures.close);
    btnMaintenance->setIcon(QIcon(QPixmap::fromImage(std::move(pictures.maintenance))));
    btnFont->setIcon(QIcon(QPixmap::fromImage(std::move(pictures.font))));
    btnPreview->setIcon(QIcon(QPixmap::fromImage(std::move(pictures.preview))));
    btnPrint->setIcon(QIcon(QPixmap::fromImage(std::move(pictures.print))));
}

void TForm1::SetTabOrder() {
    // The keyboard order of the layout; a radio group is one stop (its checked item),
    // the check boxes take their places inside GroupBox1.
    QList<QWidget*> chain = {memWordList, sbYokoMasu, sbTateMasu, edtYokoMasu, edtTateMasu};
    for (int i = 0; i < rgKindOfCharacter->Count(); ++i) chain.append(rgKindOfCharacter->Item(i));
    chain.append({cmbKanjiGrade, btnOpen, lbSave, btnClear, btnPreview, btnPrint, btnMaintenance, btnClose, btnFont,
                  EdtQsentence1, PrnNum, EdtQsentence2});
    for (int i = 0; i < rgMojiVisible->Count(); ++i) chain.append(rgMojiVisible->Item(i));
    chain.append({btnHira2Kata, btnKata2Hira, cbTate, cbYoko, cbNaname, btnCa2Sm, btnSm2Ca, edtPhrase, cmbPhraseOrder,
                  cbPhraseFit});
    for (qsizetype i = 1; i < chain.size(); ++i) QWidget::setTabOrder(chain[i - 1], chain[i]);
}

void TForm1::ConnectHandlers() {
    const auto on = [this](auto* sender, auto signal, void (TForm1::*handler)()) {
        connect(sender, signal, this, [this, handler] { Guarded([this, handler] { (this->*handler)(); }); });
    };
    on(sbYokoMasu, &QScrollBar::valueChanged, &TForm1::sbYokoMasuChange);
    on(sbTateMasu, &QScrollBar::valueChanged, &TForm1::sbTateMasuChange);
    on(edtYokoMasu, &QLineEdit::textChanged, &TForm1::edtYokoMasuChange);
    on(edtTateMasu, &QLineEdit::textChanged, &TForm1::edtTateMasuChange);
    on(rgKindOfCharacter, &TRadioGroup::ItemSelected, &TForm1::rgKindOfCharacterClick);
    connect(rgKindOfCharacter, &TRadioGroup::ItemSelected, this,
            [this](int index) { cmbKanjiGrade->setEnabled(index == KyoikuKanji); });
    connect(edtPhrase, &QLineEdit::textChanged, this, [this](const QString& phrase) {
        cmbPhraseOrder->setEnabled(!phrase.isEmpty());
        cbPhraseFit->setEnabled(!phrase.isEmpty());
    });

    on(btnClear, &QPushButton::clicked, &TForm1::btnClearClick);
    on(btnCa2Sm, &QPushButton::clicked, &TForm1::btnCa2SmClick);
    on(btnSm2Ca, &QPushButton::clicked, &TForm1::btnSm2CaClick);
    on(btnHira2Kata, &QPushButton::clicked, &TForm1::btnHira2KataClick);
    on(btnKata2Hira, &QPushButton::clicked, &TForm1::btnKata2HiraClick);
    on(btnOpen, &QPushButton::clicked, &TForm1::btnOpenClick);
    on(lbSave, &QPushButton::clicked, &TForm1::lbSaveClick);
    on(btnMaintenance, &QPushButton::clicked, &TForm1::btnMaintenanceClick);
    on(btnFont, &QPushButton::clicked, &TForm1::btnFontClick);
    on(btnPreview, &QPushButton::clicked, &TForm1::btnPreviewClick);
    on(btnPrint, &QPushButton::clicked, &TForm1::btnPrintClick);
    connect(btnClose, &QPushButton::clicked, this, &QWidget::close);

    PaintBox1->OnPaint = [this](QPainter& painter) {
        // A modal box cannot open inside a paint event: report after it. Closing the box
        // repaints the preview, so the same failure is reported only once until a paint
        // succeeds; otherwise the boxes would never end.
        std::optional<QString> failure;
        try {
            PaintBox1Paint(painter);
        } catch (const std::exception& error) {
            failure = ErrorReportText(error);
        } catch (...) {
            failure = QStringLiteral("不明なエラーが発生しました");
        }
        if (!failure) {
            PaintBox1->LastPaintFailure.clear();
        } else if (*failure != PaintBox1->LastPaintFailure) {
            PaintBox1->LastPaintFailure = *failure;
            QTimer::singleShot(0, this, [this, message = *failure] { ShowErrorReport(this, message); });
        }
    };
}

void TForm1::FormCreate() {
    if (!Random) Random = std::make_unique<SeededRandom>(SeededRandom::SeedFromClock());
    const auto printNo = StrToInt(PrnNum->text().toStdString());
    if (!printNo) throw NotAnIntegerError(PrnNum->text());
    Sheet.PrintNo = *printNo;
    Sheet.GridFontName = GothicFace;
    Sheet.Puzzle.reset();
}

void TForm1::FormClose() { Sheet.Puzzle.reset(); }

// Once the application's font has been set, Qt no longer takes the desktop's font up when
// the desktop's theme changes; the window does that in its place, as Qt would.
bool TForm1::event(QEvent* event) {
    if (event->type() == QEvent::ThemeChange)
        QGuiApplication::setFont(QFontDatabase::systemFont(QFontDatabase::GeneralFont));
    return QWidget::event(event);
}

void TForm1::closeEvent(QCloseEvent* event) {
    Guarded([this] { FormClose(); });
    event->accept();
}

// Scroll bar moved: its position becomes the edit box's text. An equal text is left
// alone, so the edit box raises no change event and the round trip ends here.
void TForm1::GridSizeScrolled(QScrollBar* bar, QLineEdit* edit) {
    const QString text = QString::number(bar->value());
    if (edit->text() != text) edit->setText(text);
}

// Edit box changed: the number, clamped to the bar's range, becomes the position.
// The text stays as typed when the clamped value is the present position ("500").
void TForm1::GridSizeEdited(QLineEdit* edit, QScrollBar* bar) {
    const QString text = edit->text();
    const auto value = StrToInt(text.toStdString());
    if (!value) throw NotAnIntegerError(text);
    const int clamped = std::clamp<std::int32_t>(*value, GridMinCells, GridMaxCells);
    if (clamped != bar->value()) bar->setValue(clamped);
}

void TForm1::sbYokoMasuChange() { GridSizeScrolled(sbYokoMasu, edtYokoMasu); }
void TForm1::sbTateMasuChange() { GridSizeScrolled(sbTateMasu, edtTateMasu); }
void TForm1::edtYokoMasuChange() { GridSizeEdited(edtYokoMasu, sbYokoMasu); }
void TForm1::edtTateMasuChange() { GridSizeEdited(edtTateMasu, sbTateMasu); }

const Puzzle& TForm1::GeneratePuzzle() {
    const PuzzleRequest request = ReadRequest(true);
    WorksheetSettings settings = SettingsOf(request);
    // The command's class set of one: a fitted grid comes back in the settings.
    Sheet.Puzzle = std::move(MakePuzzleSet(settings, request.fit, *Random, 1).front());
    if (request.fit) ShowGridSize(settings.YokoMasu, settings.TateMasu);
    ShowLaterKanji(QString::fromStdString(LaterKanjiMessage(Sheet.Puzzle->Words(), settings.KanjiGrade)));
    if (Sheet.Puzzle->Warning()) ShowWarningBox(this, QString::fromStdString(WarningText(*Sheet.Puzzle->Warning())));
    return *Sheet.Puzzle;
}

// The page shows the words of the last generation, never the memo's lines: a word being
// typed that the code page lacks must not break the repaint of the preview.
void TForm1::MakePrint(Canvas& canvas, int pageWidth, int pageHeight, int answersFlag) {
    if (!Sheet.Puzzle) return;
    nazorio::MakePrint(canvas, pageWidth, pageHeight, answersFlag, *Sheet.Puzzle, Sheet, ReadControls(false));
}

// One line; a longer text ends in "…" and shows whole as the line's hint.
void TForm1::ShowLaterKanji(const QString& text) {
    const QString line = lblLaterKanji->fontMetrics().elidedText(text, Qt::ElideRight, lblLaterKanji->width());
    lblLaterKanji->setText(line);
    lblLaterKanji->setToolTip(line == text ? QString() : text);
}

WorksheetSettings TForm1::ReadWorksheetSettings() const { return ReadControls(true); }

// The bar first, then the box: its change finds the bar already there, so a box that read
// "500" with the bar at 50 reads the size too.
void TForm1::ShowGridSize(int cols, int rows) {
    for (auto [bar, edit, cells] : {std::tuple(sbYokoMasu, edtYokoMasu, cols), std::tuple(sbTateMasu, edtTateMasu, rows)}) {
        bar->setValue(cells);
        edit->setText(QString::number(cells));
    }
}

PuzzleRequest TForm1::ReadRequest(bool forGeneration) const {
    PuzzleRequest request;
    request.cols = sbYokoMasu->value();
    request.rows = sbTateMasu->value();
    request.kind = static_cast<KindOfCharacter>(rgKindOfCharacter->ItemIndex());
    request.directions = DirectionSet{cbTate->isChecked(), cbNaname->isChecked(), cbYoko->isChecked()};
    if (request.kind == KyoikuKanji) request.kanjiGrade = cmbKanjiGrade->currentIndex();
    request.listHidden = rgMojiVisible->ItemIndex() != 0;
    request.sentence1 = EdtQsentence1->text().toStdString();
    request.sentence2 = EdtQsentence2->text().toStdString();
    if (forGeneration) {
        request.words = memWordList->toPlainText().toStdString();
        request.phrase = edtPhrase->text().toStdString();
        request.phraseOrder = cmbPhraseOrder->currentIndex() == 1 ? PhraseOrder::Columns : PhraseOrder::Rows;
        request.fit = !request.phrase.empty() && cbPhraseFit->isChecked();
    }
    return request;
}

WorksheetSettings TForm1::ReadControls(bool forGeneration) const { return SettingsOf(ReadRequest(forGeneration)); }

}  // namespace nazorio
