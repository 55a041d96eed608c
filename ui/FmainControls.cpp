// The main window's controls as data: where each one lies, how large it is and what it
// says, in the order they are made; and the walk that makes them.
#include <QFont>
#include <QPalette>
#include <algorithm>
#include <initializer_list>
#include <span>
#include <type_traits>
#include <variant>

#include "BuildInfo.h"
#include "output/FaceNames.h"
#include "output/WindowFonts.h"
#include "ui/Fmain.h"
#include "ui/GradeBox.h"
#include "ui/GridScrollBar.h"

namespace nazorio {
namespace {

// A control's member in the window; its type says what is made.
using Member = std::variant<QFrame* TForm1::*, QLabel* TForm1::*, QLineEdit* TForm1::*, QPlainTextEdit* TForm1::*,
                            QScrollBar* TForm1::*, TRadioGroup* TForm1::*, QComboBox* TForm1::*, QGroupBox* TForm1::*,
                            QCheckBox* TForm1::*, TPaintBox* TForm1::*, QPushButton* TForm1::*>;

// How a frame or a label differs from the plain one of its type.
enum class Look {
    Plain,
    Raised,   // a frame standing out
    Sunken,   // a frame set in
    Title,    // a label whose caption the program's version follows, in a font of its own
    Heading,  // a label whose height the layout fixes; only its width follows the caption
    Line,     // a label of fixed size whose text comes later
};

// The window is laid out in pixels for 96 dpi; Qt's own high-DPI scaling may enlarge it
// evenly. A character height is the font's pixel size (its em square).
struct Control {
    Member member;
    const char* name;  // the member's name, also the widget's object name
    QRect place;       // in the window, or in `parent`
    const char* caption = "";  // a label's, button's or box's caption; an edit's first text
    Look look = Look::Plain;
    const char* hint = nullptr;  // a button with a hint also shows a picture (TForm1::ShowPictures)
    std::span<const char* const> items = {};  // of a radio group or a drop-down box
    int columns = 1;                            // of a radio group
    const char* face = nullptr;                 // nullptr: the window's
    int characterHeight = 0;                    // 0: the window's
    QGroupBox* TForm1::* parent = nullptr;      // nullptr: the window
};

constexpr const char* kKinds[] = {"英語(半角英大)", "英語(半角英小)", "ひらがな", "カタカナ(全角)", "教育漢字"};
constexpr const char* kListShown[] = {"出す", "出さない"};
constexpr const char* kGrades[] = {"指定なし", "1年", "2年", "3年", "4年", "5年", "6年"};
constexpr const char* kPhraseOrders[] = {"横書き", "縦書き"};

// Frames first, so that they lie beneath the controls they surround; a control made later
// lies over one made earlier.
constexpr Control kControls[] = {
    {.member = &TForm1::Bevel3, .name = "Bevel3", .place = {38, 8, 195, 31}, .look = Look::Raised},
    {.member = &TForm1::Bevel2, .name = "Bevel2", .place = {8, 72, 305, 381}, .look = Look::Sunken},
    {.member = &TForm1::Bevel1, .name = "Bevel1", .place = {328, 21, 337, 457}, .look = Look::Sunken},

    {.member = &TForm1::Label4, .name = "Label4", .place = {40, 10, 191, 12}, .caption = "ナゾリオ Ver. ", .look = Look::Title},
    {.member = &TForm1::Label5, .name = "Label5", .place = {16, 76, 36, 12}, .caption = "問題文"},
    {.member = &TForm1::Label6, .name = "Label6", .place = {16, 136, 78, 12}, .caption = "隠し文字データ"},
    {.member = &TForm1::Label1, .name = "Label1", .place = {16, 280, 94, 12}, .caption = "横方向のマスの数"},
    {.member = &TForm1::Label2, .name = "Label2", .place = {168, 280, 94, 12}, .caption = "縦方向のマスの数"},
    {.member = &TForm1::Label3, .name = "Label3", .place = {208, 428, 53, 12}, .caption = "ﾌﾟﾘﾝﾄ番号"},
    {.member = &TForm1::Label12, .name = "Label12", .place = {451, 4, 91, 13}, .caption = "ﾌﾟﾚﾋﾞｭｰ画面↓",
     .look = Look::Heading, .face = MinchoFace, .characterHeight = 13},

    {.member = &TForm1::EdtQsentence1, .name = "EdtQsentence1", .place = {16, 92, 289, 20},
     .caption = "下のわくの中にあることばを見つけて、線でかこみましょう。"},
    {.member = &TForm1::EdtQsentence2, .name = "EdtQsentence2", .place = {16, 108, 289, 20}},
    {.member = &TForm1::memWordList, .name = "memWordList", .place = {16, 152, 209, 121}},
    {.member = &TForm1::edtYokoMasu, .name = "edtYokoMasu", .place = {120, 280, 25, 20}},
    {.member = &TForm1::edtTateMasu, .name = "edtTateMasu", .place = {272, 280, 25, 20}},
    {.member = &TForm1::sbYokoMasu, .name = "sbYokoMasu", .place = {16, 304, 129, 17}},
    {.member = &TForm1::sbTateMasu, .name = "sbTateMasu", .place = {168, 304, 129, 17}},

    {.member = &TForm1::rgKindOfCharacter, .name = "rgKindOfCharacter", .place = {16, 328, 121, 89},
     .caption = "地の文字の種類", .items = kKinds},
    // Over the right of rgKindOfCharacter's last row, from after the caption 教育漢字 up to
    // GroupBox1 (x 144): no control of the layout moves for it.
    {.member = &TForm1::cmbKanjiGrade, .name = "cmbKanjiGrade", .place = {98, 398, 45, 15}, .items = kGrades},
    {.member = &TForm1::rgMojiVisible, .name = "rgMojiVisible", .place = {144, 328, 161, 33}, .caption = "隠し文字",
     .items = kListShown, .columns = 2},
    {.member = &TForm1::GroupBox1, .name = "GroupBox1", .place = {144, 372, 161, 41}, .caption = "隠す方向の指定"},
    {.member = &TForm1::cbTate, .name = "cbTate", .place = {8, 16, 33, 17}, .caption = "縦", .parent = &TForm1::GroupBox1},
    {.member = &TForm1::cbYoko, .name = "cbYoko", .place = {56, 16, 33, 17}, .caption = "横", .parent = &TForm1::GroupBox1},
    {.member = &TForm1::cbNaname, .name = "cbNaname", .place = {104, 16, 49, 17}, .caption = "斜め",
     .parent = &TForm1::GroupBox1},
    {.member = &TForm1::PrnNum, .name = "PrnNum", .place = {272, 424, 33, 20}, .caption = "1"},

    {.member = &TForm1::PaintBox1, .name = "PaintBox1", .place = {337, 29, 320, 441}},
    {.member = &TForm1::lblLaterKanji, .name = "lblLaterKanji", .place = {328, 479, 337, 15}, .look = Look::Line},

    {.member = &TForm1::btnClear, .name = "btnClear", .place = {240, 132, 65, 17}, .caption = "ｸﾘｱﾃﾞｰﾀ"},
    {.member = &TForm1::btnCa2Sm, .name = "btnCa2Sm", .place = {240, 156, 65, 17}, .caption = "英大→英小"},
    {.member = &TForm1::btnSm2Ca, .name = "btnSm2Ca", .place = {240, 176, 65, 17}, .caption = "英小→英大"},
    {.member = &TForm1::btnHira2Kata, .name = "btnHira2Kata", .place = {240, 196, 65, 17}, .caption = "ひら→カタ"},
    {.member = &TForm1::btnKata2Hira, .name = "btnKata2Hira", .place = {240, 216, 65, 17}, .caption = "カタ→ひら"},
    {.member = &TForm1::btnOpen, .name = "btnOpen", .place = {240, 240, 65, 17}, .caption = "ﾃﾞｰﾀ読込"},
    {.member = &TForm1::lbSave, .name = "lbSave", .place = {240, 260, 65, 17}, .caption = "ﾃﾞｰﾀ保存"},
    {.member = &TForm1::btnMaintenance, .name = "btnMaintenance", .place = {16, 420, 89, 25}, .caption = "印刷設定",
     .hint = "印刷の設定を変更", .characterHeight = 13},
    {.member = &TForm1::btnFont, .name = "btnFont", .place = {112, 420, 81, 25}, .caption = "ﾌｫﾝﾄ設定",
     .hint = "印刷の設定を変更", .characterHeight = 13},
    {.member = &TForm1::btnPreview, .name = "btnPreview", .place = {8, 456, 89, 25}, .caption = "プレビュー",
     .hint = "印刷イメージを見る", .characterHeight = 13},
    {.member = &TForm1::btnPrint, .name = "btnPrint", .place = {112, 456, 89, 25}, .caption = "印刷",
     .hint = "パズモをを印刷", .characterHeight = 13},
    {.member = &TForm1::btnClose, .name = "btnClose", .place = {232, 456, 81, 28}, .caption = "終了",
     .hint = "プログラムを終了"},

    // The answer phrase's row, in the band between the title's frame (bottom 39) and the
    // inputs' frame (top 72), over the inputs' width (8..313).
    {.member = &TForm1::lblPhrase, .name = "lblPhrase", .place = {10, 50, 59, 12}, .caption = "答えの言葉"},
    {.member = &TForm1::edtPhrase, .name = "edtPhrase", .place = {72, 46, 82, 20}},
    {.member = &TForm1::cmbPhraseOrder, .name = "cmbPhraseOrder", .place = {158, 48, 48, 16}, .items = kPhraseOrders},
    {.member = &TForm1::cbPhraseFit, .name = "cbPhraseFit", .place = {211, 46, 102, 20}, .caption = "マスを合わせる"},
};

QString Text(const char* utf8) { return QString::fromUtf8(utf8); }

QStringList Texts(std::span<const char* const> utf8) {
    QStringList texts;
    for (const char* text : utf8) texts.append(Text(text));
    return texts;
}

// The extent of a label's caption in its own face: for a label without frame, margin or
// indent, what its sizeHint() is, in one layout of the text where sizeHint() makes three
// (its own size, then the one-line height and the narrowest width of its minimum size).
QSize CaptionExtent(const QLabel& label) {
    return label.fontMetrics().boundingRect(QRect(0, 0, 2000, 2000), Qt::AlignLeft, label.text()).size();
}

// The control's own font where it has one.
void SetFont(QWidget& widget, const Control& c) {
    if (c.face != nullptr) {
        widget.setFont(WindowFont(c.face, c.characterHeight));
    } else if (c.characterHeight != 0) {
        QFont font = widget.font();  // the window's face, at another height
        font.setPixelSize(c.characterHeight);
        widget.setFont(font);
    }
}

// Each Make makes and places the control the type of its last argument names; what it
// shows first (values, selections, colours) the window sets once all are made.
QFrame* Make(const Control& c, QWidget* parent, QFrame*) {
    auto* frame = new QFrame(parent);
    frame->setGeometry(c.place);
    frame->setFrameStyle(QFrame::Panel | (c.look == Look::Raised ? QFrame::Raised : QFrame::Sunken));
    frame->setLineWidth(1);
    return frame;
}

// Labels size themselves to their caption, so that a caption is never cut off when a
// substitute face runs a little wider than the layout's.
QLabel* Make(const Control& c, QWidget* parent, QLabel*) {
    if (c.look == Look::Line) {
        auto* line = new QLabel(parent);
        line->setGeometry(c.place);
        return line;
    }
    QString caption = Text(c.caption);
    if (c.look == Look::Title) caption += QString::fromLatin1(kProgramVersion);
    auto* label = new QLabel(caption, parent);
    SetFont(*label, c);
    const QSize extent = CaptionExtent(*label);
    const int height = c.look == Look::Heading ? c.place.height() : std::max(c.place.height(), extent.height());
    label->setGeometry(c.place.x(), c.place.y(), std::max(c.place.width(), extent.width()), height);
    if (c.look == Look::Title) label->setFont(parent->font());  // its own, the same as the window's
    return label;
}

QLineEdit* Make(const Control& c, QWidget* parent, QLineEdit*) {
    // The text goes in once the box has the window's font: given to the constructor, it
    // is laid out first in the application's default face, loading fonts never shown.
    auto* edit = new QLineEdit(parent);
    edit->setGeometry(c.place);
    edit->setTextMargins(0, 0, 0, 0);
    edit->setText(Text(c.caption));
    return edit;
}

QPlainTextEdit* Make(const Control& c, QWidget* parent, QPlainTextEdit*) {
    QPlainTextEdit* memo = TForm1::CreateWordMemo(parent);
    memo->setGeometry(c.place);
    memo->setLineWrapMode(QPlainTextEdit::NoWrap);
    memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    memo->setTabChangesFocus(true);
    return memo;
}

QScrollBar* Make(const Control& c, QWidget* parent, QScrollBar*) {
    auto* bar = new TGridScrollBar(parent);
    bar->setGeometry(c.place);
    bar->setRange(GridMinCells, GridMaxCells);
    bar->setSingleStep(1);
    bar->setPageStep(10);
    bar->setFocusPolicy(Qt::StrongFocus);  // a scroll bar is a Tab stop here
    return bar;
}

TRadioGroup* Make(const Control& c, QWidget* parent, TRadioGroup*) {
    auto* group = new TRadioGroup(Text(c.caption), Texts(c.items), c.columns, parent);
    group->setGeometry(c.place);
    return group;
}

// Drawn compactly: a styled box would cut "横書き" off at these sizes.
QComboBox* Make(const Control& c, QWidget* parent, QComboBox*) {
    auto* box = new TGradeBox(parent);
    box->setGeometry(c.place);
    box->addItems(Texts(c.items));
    return box;
}

QGroupBox* Make(const Control& c, QWidget* parent, QGroupBox*) {
    auto* group = new QGroupBox(Text(c.caption), parent);
    group->setGeometry(c.place);
    return group;
}

QCheckBox* Make(const Control& c, QWidget* parent, QCheckBox*) {
    auto* box = new QCheckBox(Text(c.caption), parent);
    box->setGeometry(c.place);
    return box;
}

TPaintBox* Make(const Control& c, QWidget* parent, TPaintBox*) {
    auto* box = new TPaintBox(parent);
    box->setGeometry(c.place);
    return box;
}

// The picture follows once it is drawn (TForm1::ShowPictures).
QPushButton* Make(const Control& c, QWidget* parent, QPushButton*) {
    auto* button = new QPushButton(Text(c.caption), parent);
    button->setGeometry(c.place);
    if (c.hint != nullptr) {
        button->setIconSize(QSize(16, 16));
        button->setToolTip(Text(c.hint));
    }
    SetFont(*button, c);
    return button;
}

void SetTextColour(QWidget* widget, const QColor& colour) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, colour);
    widget->setPalette(palette);
}

}  // namespace

void TForm1::CreateControls() {
    for (const Control& c : kControls) {
        std::visit(
            [&](auto member) {
                using Widget = std::remove_pointer_t<std::remove_reference_t<decltype(this->*member)>>;
                QWidget* parent = c.parent != nullptr ? static_cast<QWidget*>(this->*c.parent) : this;
                Widget* widget = Make(c, parent, static_cast<Widget*>(nullptr));
                widget->setObjectName(QString::fromLatin1(c.name));
                this->*member = widget;
            },
            c.member);
    }

    Label4->setWordWrap(true);
    SetTextColour(Label4, Qt::blue);
    SetTextColour(Label12, QColor(0, 128, 128));
    SetTextColour(lblLaterKanji, QColor(138, 75, 0));
    EdtQsentence1->setCursorPosition(0);

    const WorksheetSettings defaults;  // the command's and the page's start too
    ShowGridSize(defaults.YokoMasu, defaults.TateMasu);

    rgKindOfCharacter->SetItemIndex(0);
    rgMojiVisible->SetItemIndex(0);
    for (QCheckBox* box : {cbTate, cbYoko, cbNaname}) box->setChecked(true);
    // Enabled for the kanji kind, a phrase, a puzzle (ConnectHandlers, FmainPrint.cpp).
    for (QWidget* control : std::initializer_list<QWidget*>{cmbKanjiGrade, cmbPhraseOrder, cbPhraseFit, btnPrint})
        control->setEnabled(false);
}

}  // namespace nazorio
