#include "ui/Fmain.h"

#include <QAccessible>
#include <QButtonGroup>
#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QIcon>
#include <QImageReader>
#include <QLinearGradient>
#include <QPalette>
#include <QPixmap>
#include <QStyle>
#include <QTimer>
#include <algorithm>
#include <future>
#include <optional>
#include <string>
#include <system_error>
#include <tuple>
#include <utility>

#include "BuildInfo.h"
#include "generation/GenerationWarning.h"
#include "output/Fonts.h"
#include "output/Renderer.h"
#include "platform/IntegerText.h"
#include "puzzle/PuzzleJson.h"
#include "puzzle/PuzzleRequest.h"
#include "puzzle/PuzzleSet.h"
#include "ui/Application.h"
#include "ui/Glyphs.h"
#include "ui/GradeBox.h"
#include "ui/GridScrollBar.h"

namespace nazorio {

namespace {

// The window is laid out in pixels for 96 dpi; Qt's own high-DPI scaling may enlarge
// it evenly. A "character height" below is the font's pixel size (its em square).
constexpr int kClientWidth = 675;
constexpr int kClientHeight = 495;
constexpr int kGridStart = 15;
// The grade box beside 教育漢字, the last row of rgKindOfCharacter (16, 328, 121 x 89):
// from after the caption over the group's right edge, up to GroupBox1 (x 144).
constexpr int kGradeLeft = 98;
constexpr int kGradeTop = 398;
constexpr int kGradeWidth = 45;
constexpr int kGradeHeight = 15;
// The answer phrase's row, in the band between the title's frame (bottom 39) and the
// inputs' frame (top 72), over the inputs' width (8..313).
constexpr int kPhraseTop = 46;

// The window names the first installed stand-in of a Windows face, and only that one.
// Asked for the Windows name, the font database first looks for that face and misses;
// given a second family, it asks fontconfig at once for the fallback faces of every
// script the text holds, on every font the window loads. With one family it asks only
// when a character is missing from the face. The full list stays for a system that
// has none of the stand-ins. (The installed families are compared by name:
// QFontDatabase::hasFamily would also ask fontconfig for aliases of each name.)
QStringList WindowFamilies(const char* face) {
    const QStringList standIns = SubstitutesFor(QString::fromUtf8(face));
    const QStringList installed = QFontDatabase::families();
    for (const QString& family : standIns)
        if (installed.contains(family)) return {family};
    return standIns;
}

// Fully hinted, the captions' strokes sit on whole pixels in both directions. It is also
// the cheaper hinting here: the faces' own hints take less than half the time per glyph
// of the light auto-hinter that the desktop's usual setting picks, and the first frame
// loads each glyph twice (metrics, image).
QFont FaceFont(const char* face, int characterHeight) {
    QFont font;
    font.setFamilies(WindowFamilies(face));
    font.setPixelSize(characterHeight);
    font.setHintingPreference(QFont::PreferFullHinting);
    return font;
}

template <class W>
W* Place(W* widget, int x, int y, int width, int height) {
    widget->setGeometry(x, y, width, height);
    return widget;
}

QFrame* MakeBevel(QWidget* parent, QFrame::Shadow shadow, int x, int y, int w, int h) {
    auto* frame = Place(new QFrame(parent), x, y, w, h);
    frame->setFrameStyle(QFrame::Panel | shadow);
    frame->setLineWidth(1);
    return frame;
}

// The extent of a label's caption in its own face: for a label without frame, margin or
// indent, what its sizeHint() is, in one layout of the text where sizeHint() makes three
// (its own size, then the one-line height and the narrowest width of its minimum size).
QSize CaptionExtent(const QLabel& label) {
    return label.fontMetrics().boundingRect(QRect(0, 0, 2000, 2000), Qt::AlignLeft, label.text()).size();
}

// Labels size themselves to their text, so a caption is never cut off when a
// substitute face runs a little wider than the layout's.
QLabel* MakeLabel(QWidget* parent, const char* caption, int x, int y, int w, int h) {
    auto* label = new QLabel(QString::fromUtf8(caption), parent);
    const QSize extent = CaptionExtent(*label);
    label->setGeometry(x, y, std::max(w, extent.width()), std::max(h, extent.height()));
    return label;
}

QLineEdit* MakeEdit(QWidget* parent, const QString& text, int x, int y, int w, int h) {
    // The text goes in once the box has the window's font: given to the constructor, it
    // is laid out first in the application's default face, loading fonts never shown.
    auto* edit = Place(new QLineEdit(parent), x, y, w, h);
    edit->setTextMargins(0, 0, 0, 0);
    edit->setText(text);
    return edit;
}

QScrollBar* MakeGridBar(QWidget* parent, int x, int y) {
    auto* bar = Place(new TGridScrollBar(parent), x, y, 129, 17);
    bar->setRange(GridMinCells, GridMaxCells);
    bar->setSingleStep(1);
    bar->setPageStep(10);
    bar->setValue(kGridStart);
    bar->setFocusPolicy(Qt::StrongFocus);  // a scroll bar is a Tab stop here
    return bar;
}

QPushButton* MakeButton(QWidget* parent, const char* caption, int x, int y, int w, int h) {
    return Place(new QPushButton(QString::fromUtf8(caption), parent), x, y, w, h);
}

// The picture follows once it is drawn (TForm1::ShowPictures).
QPushButton* MakeGlyphButton(QWidget* parent, const char* caption, const char* hint, int x, int y, int w, int h) {
    auto* button = MakeButton(parent, caption, x, y, w, h);
    button->setIconSize(QSize(16, 16));
    button->setToolTip(QString::fromUtf8(hint));
    return button;
}

}  // namespace

// The pictures on the buttons. The close button's comes from the style: it looks
// "window-close" up in the desktop's icon theme, and reading the theme's index costs
// about as much as building every other control; where the theme has no such icon, the
// style decodes pictures of its own in three sizes up to 128 pixels, whose memory is
// the largest part of the controls' page faults. The glyphs are drawn as images, which
// any thread may draw.
struct TForm1::Pictures {
    QIcon close;
    QImage maintenance, font, preview, print;
};

namespace {

TForm1::Pictures DrawPictures(const QStyle& style) {
    TForm1::Pictures pictures;
    pictures.close = style.standardIcon(QStyle::SP_DialogCloseButton);
    pictures.maintenance = glyphs::SpannerOverDevice();
    pictures.font = glyphs::LettersABC();
    pictures.preview = glyphs::PageUnderMagnifier();
    pictures.print = glyphs::Printer();
    return pictures;
}

// Qt's raster engine shares a fill of about a hundred lines or more among the threads of
// the global thread pool, which start at the first such fill. In the first frame twenty
// such fills paint the memo's vertical scroll bar, and the first of them would wait for
// two threads to start. A fill like those (a horizontal gradient: a vertical one is
// filled on the calling thread) starts them here instead, while the window is built.
void StartFillThreads() {
    constexpr int kLines = 128;
    QImage strip(1, kLines, QImage::Format_ARGB32_Premultiplied);
    QPainter(&strip).fillRect(strip.rect(), QLinearGradient(0, 0, 1, 0));
}

// Work done on the other core while the window is built. The font database (shared by
// all threads, behind one lock) is filled first, while the main thread waits for the
// accessibility answer (see the constructor). Then the buttons' pictures; a theme icon
// that the window shows later reads its file with a reader that names no format, which
// loads every image-format plug-in (and libjpeg) to ask each of them: loaded here too.
// Last the fill threads. Nothing else touches icon themes or the glyphs until the window
// takes the pictures, at the end of its construction.
std::future<TForm1::Pictures> ReadAhead(const QStyle& style) {
    try {
        return std::async(std::launch::async, [&style] {
            (void)QFontDatabase::families();
            TForm1::Pictures pictures = DrawPictures(style);
            (void)QImageReader(ProgramIconResource(kWindowIconSizes.front())).canRead();
            StartFillThreads();
            return pictures;
        });
    } catch (const std::system_error&) {
        return {};  // no thread to spare: the window draws them itself
    }
}

// A request's fault is the user's to mend, in the window's words.
WorksheetSettings SettingsOf(const PuzzleRequest& request) {
    WorksheetSettings settings;
    if (auto error = MakeSettings(request, settings)) throw UserError(RequestErrorMessage(*error));
    return settings;
}

void SetTextColour(QWidget* widget, const QColor& colour) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, colour);
    widget->setPalette(palette);
}

}  // namespace

TForm1::TForm1(std::unique_ptr<RandomSource> random, QWidget* parent) : QWidget(parent), Random(std::move(random)) {
    // The application's style exists before the other core asks it for the close picture.
    std::future<Pictures> pictures = ReadAhead(*style());
    // Whether assistive technology listens: the first control to change would ask, and
    // where no session bus runs, the answer waits about 10 ms for D-Bus to give up. Asked
    // here, that wait goes by while the other core fills the font database.
    (void)QAccessible::isActive();
    setWindowTitle(QStringLiteral("ナゾリオ"));
    setFont(FaceFont(PGothicFace, 12));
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

void TForm1::CreateControls() {
    // Frames first, so that they lie beneath the controls they surround.
    Bevel3 = MakeBevel(this, QFrame::Raised, 38, 8, 195, 31);
    Bevel2 = MakeBevel(this, QFrame::Sunken, 8, 72, 305, 381);
    Bevel1 = MakeBevel(this, QFrame::Sunken, 328, 21, 337, 457);

    Label4 = MakeLabel(this, ("ナゾリオ Ver. " + std::string(kProgramVersion)).c_str(), 40, 10, 191, 12);
    Label4->setFont(font());  // its own, the same as the window's
    Label4->setWordWrap(true);
    SetTextColour(Label4, Qt::blue);
    Label5 = MakeLabel(this, "問題文", 16, 76, 36, 12);
    Label6 = MakeLabel(this, "隠し文字データ", 16, 136, 78, 12);
    Label1 = MakeLabel(this, "横方向のマスの数", 16, 280, 94, 12);
    Label2 = MakeLabel(this, "縦方向のマスの数", 168, 280, 94, 12);
    Label3 = MakeLabel(this, "ﾌﾟﾘﾝﾄ番号", 208, 428, 53, 12);
    Label12 = new QLabel(QStringLiteral("ﾌﾟﾚﾋﾞｭｰ画面↓"), this);
    Label12->setFont(FaceFont(MinchoFace, 13));
    Label12->setGeometry(451, 4, std::max(91, CaptionExtent(*Label12).width()), 13);
    SetTextColour(Label12, QColor(0, 128, 128));

    EdtQsentence1 = MakeEdit(this, QStringLiteral("下のわくの中にあることばを見つけて、線でかこみましょう。"), 16, 92, 289, 20);
    EdtQsentence1->setCursorPosition(0);
    EdtQsentence2 = MakeEdit(this, QString(), 16, 108, 289, 20);

    memWordList = Place(CreateWordMemo(this), 16, 152, 209, 121);
    memWordList->setLineWrapMode(QPlainTextEdit::NoWrap);
    memWordList->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    memWordList->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    memWordList->setTabChangesFocus(true);

    const QString start = QString::number(kGridStart);
    edtYokoMasu = MakeEdit(this, start, 120, 280, 25, 20);
    edtTateMasu = MakeEdit(this, start, 272, 280, 25, 20);
    sbYokoMasu = MakeGridBar(this, 16, 304);
    sbTateMasu = MakeGridBar(this, 168, 304);

    rgKindOfCharacter = Place(new TRadioGroup(QStringLiteral("地の文字の種類"),
                                              {QStringLiteral("英語(半角英大)"), QStringLiteral("英語(半角英小)"),
                                               QStringLiteral("ひらがな"), QStringLiteral("カタカナ(全角)"),
                                               QStringLiteral("教育漢字")},
                                              1, this),
                              16, 328, 121, 89);
    rgKindOfCharacter->SetItemIndex(0);
    // Over the right of the group's last row, where 教育漢字 leaves room; no control of
    // the layout moves for it.
    cmbKanjiGrade = Place(new TGradeBox(this), kGradeLeft, kGradeTop, kGradeWidth, kGradeHeight);
    cmbKanjiGrade->addItems({QStringLiteral("指定なし"), QStringLiteral("1年"), QStringLiteral("2年"), QStringLiteral("3年"),
                             QStringLiteral("4年"), QStringLiteral("5年"), QStringLiteral("6年")});
    cmbKanjiGrade->setEnabled(false);
    rgMojiVisible = Place(new TRadioGroup(QStringLiteral("隠し文字"), {QStringLiteral("出す"), QStringLiteral("出さない")},
                                          2, this),
                          144, 328, 161, 33);
    rgMojiVisible->SetItemIndex(0);

    GroupBox1 = Place(new QGroupBox(QStringLiteral("隠す方向の指定"), this), 144, 372, 161, 41);
    cbTate = Place(new QCheckBox(QStringLiteral("縦"), GroupBox1), 8, 16, 33, 17);
    cbYoko = Place(new QCheckBox(QStringLiteral("横"), GroupBox1), 56, 16, 33, 17);
    cbNaname = Place(new QCheckBox(QStringLiteral("斜め"), GroupBox1), 104, 16, 49, 17);
    for (QCheckBox* box : {cbTate, cbYoko, cbNaname}) box->setChecked(true);

    PrnNum = MakeEdit(this, QStringLiteral("1"), 272, 424, 33, 20);

    PaintBox1 = Place(new TPaintBox(this), 337, 29, 320, 441);
    lblLaterKanji = Place(new QLabel(this), 328, 479, 337, 15);
    SetTextColour(lblLaterKanji, QColor(138, 75, 0));

    btnClear = MakeButton(this, "ｸﾘｱﾃﾞｰﾀ", 240, 132, 65, 17);
    btnCa2Sm = MakeButton(this, "英大→英小", 240, 156, 65, 17);
    btnSm2Ca = MakeButton(this, "英小→英大", 240, 176, 65, 17);
    btnHira2Kata = MakeButton(this, "ひら→カタ", 240, 196, 65, 17);
    btnKata2Hira = MakeButton(this, "カタ→ひら", 240, 216, 65, 17);
    btnOpen = MakeButton(this, "ﾃﾞｰﾀ読込", 240, 240, 65, 17);
    lbSave = MakeButton(this, "ﾃﾞｰﾀ保存", 240, 260, 65, 17);

    btnMaintenance = MakeGlyphButton(this, "印刷設定", "印刷の設定を変更", 16, 420, 89, 25);
    btnFont = MakeGlyphButton(this, "ﾌｫﾝﾄ設定", "印刷の設定を変更", 112, 420, 81, 25);
    btnPreview = MakeGlyphButton(this, "プレビュー", "印刷イメージを見る", 8, 456, 89, 25);
    btnPrint = MakeGlyphButton(this, "印刷", "パズモをを印刷", 112, 456, 89, 25);
    QFont buttonFont = font();  // the window's face, a pixel taller
    buttonFont.setPixelSize(13);
    for (QPushButton* button : {btnMaintenance, btnFont, btnPreview, btnPrint}) button->setFont(buttonFont);
    btnPrint->setEnabled(false);
    btnClose = MakeGlyphButton(this, "終了", "プログラムを終了", 232, 456, 81, 28);
    CreatePhraseControls();
}

void TForm1::CreatePhraseControls() {
    lblPhrase = MakeLabel(this, "答えの言葉", 10, kPhraseTop + 4, 59, 12);
    edtPhrase = MakeEdit(this, QString(), 72, kPhraseTop, 82, 20);
    // Drawn compactly, as the grade box is: a styled box would cut "横書き" off here.
    cmbPhraseOrder = Place(new TGradeBox(this), 158, kPhraseTop + 2, 48, 16);
    cmbPhraseOrder->addItems({QStringLiteral("横書き"), QStringLiteral("縦書き")});
    cbPhraseFit = Place(new QCheckBox(QStringLiteral("マスを合わせる"), this), 211, kPhraseTop, 102, 20);
    cmbPhraseOrder->setEnabled(false);
    cbPhraseFit->setEnabled(false);
}

void TForm1::ShowPictures(std::future<Pictures>& readAhead) {
    Pictures pictures = readAhead.valid() ? readAhead.get() : DrawPictures(*style());
    // A platform that makes no pixmaps off the GUI thread leaves the style's pictures
    // empty: ask the style again here.
    if (pictures.close.pixmap(16).isNull()) pictures.close = style()->standardIcon(QStyle::SP_DialogCloseButton);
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
