#include "ui/FontColorDialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QFontInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QListView>
#include <QPainter>
#include <QPushButton>
#include <QStringListModel>
#include <QStyleOptionFocusRect>
#include <QVBoxLayout>

#include "output/FaceNames.h"

namespace nazorio {
namespace {

// The chooser lists installed faces only: a substituted name ("ＭＳ Ｐゴシック") is
// shown as the face that stands in for it.
QFont Installed(const QFont& font) {
    QFont resolved(font);
    resolved.setFamilies({QFontInfo(font).family()});
    return resolved;
}

// Qt's font chooser as a part of this dialog. Its own Escape, and Return in its lists,
// would close only the chooser and leave the dialog standing without it: they close
// the whole dialog instead.
class EmbeddedFontChooser final : public QFontDialog {
public:
    explicit EmbeddedFontChooser(QDialog* dialog) : QFontDialog(dialog), dialog_(dialog) {
        setWindowFlags(Qt::Widget);
        setOptions(QFontDialog::NoButtons);
        setSizeGripEnabled(false);
    }

    void done(int result) override { dialog_->done(result); }

private:
    QDialog* dialog_;
};

// A square of one colour; the checked one is ringed in the highlight colour.
class ColorSwatch final : public QAbstractButton {
public:
    ColorSwatch(const QColor& color, QWidget* parent) : QAbstractButton(parent), color_(color) {
        setCheckable(true);
        setFixedSize(30, 26);
        setFocusPolicy(Qt::StrongFocus);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        const QRect ring = rect().adjusted(1, 1, -2, -2);
        if (isChecked()) {
            painter.setPen(QPen(palette().color(QPalette::Highlight), 3));
            painter.drawRect(ring);
        }
        painter.setPen(palette().color(QPalette::Dark));
        painter.setBrush(color_);
        painter.drawRect(ring.adjusted(4, 4, -4, -4));
        if (hasFocus()) {
            QStyleOptionFocusRect option;
            option.initFrom(this);
            style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, this);
        }
    }

private:
    QColor color_;
};

// Lists the faces that can show Japanese, with a Japanese sample. The chooser has no
// setting for this: its writing-system box is set as if the user had chosen it.
void ShowJapaneseFaces(QFontDialog& chooser) {
    auto* writingSystems = chooser.findChild<QComboBox*>();
    auto* sample = chooser.findChild<QLineEdit*>(QStringLiteral("qt_fontDialog_sampleEdit"));
    if (!writingSystems || !sample) return;  // another Qt: its own defaults stay
    const auto japaneseSample = [writingSystems, sample](int index) {
        if (index == QFontDatabase::Japanese) sample->setText(TFontColorDialog::SampleText());
    };
    // After the chooser's own handler, which sets its sample for the writing system.
    QObject::connect(writingSystems, &QComboBox::activated, sample, japaneseSample);
    writingSystems->setCurrentIndex(QFontDatabase::Japanese);
    emit writingSystems->activated(QFontDatabase::Japanese);
}

// The chooser's list of faces: the first of its lists, made before those of styles and sizes.
QListView* FamilyList(QFontDialog& chooser) { return chooser.findChildren<QListView*>().value(0); }

// The school's faces join the list each time the chooser fills it. Klee One shows every
// character the grid draws, but fontconfig does not count it as Japanese: it lacks a few
// of the characters fontconfig asks of a Japanese face. Added last, so the chooser's own
// indexes into its list hold.
void OfferSchoolFaces(QFontDialog& chooser) {
    QListView* list = FamilyList(chooser);
    auto* model = list ? qobject_cast<QStringListModel*>(list->model()) : nullptr;
    if (!model) return;  // another Qt: its own list stays
    const auto add = [model] {
        for (const char* face : SchoolFaces) {
            const QString name = QString::fromUtf8(face);
            if (model->stringList().contains(name) || !QFontDatabase::hasFamily(name)) continue;
            const int row = model->rowCount();
            model->insertRows(row, 1);
            model->setData(model->index(row), name);
        }
    };
    QObject::connect(model, &QAbstractItemModel::modelReset, &chooser, add);
    add();
}

// Highlights `family` in the chooser when it did not find the face itself among the
// faces it lists (a face added by OfferSchoolFaces).
void HighlightFamily(QFontDialog& chooser, const QString& family) {
    QListView* list = FamilyList(chooser);
    if (!list || list->currentIndex().data().toString() == family) return;
    const QModelIndexList found = list->model()->match(list->model()->index(0, 0), Qt::DisplayRole, family, 1,
                                                      Qt::MatchExactly);
    if (!found.isEmpty()) list->setCurrentIndex(found.first());
}

}  // namespace

const std::array<TFontColorDialog::NamedColor, 16>& TFontColorDialog::BasicColors() {
    static const std::array<NamedColor, 16> colors{{
        {QColor(0, 0, 0), "黒"},          {QColor(128, 0, 0), "栗色"},     {QColor(0, 128, 0), "緑"},
        {QColor(128, 128, 0), "オリーブ"}, {QColor(0, 0, 128), "紺"},       {QColor(128, 0, 128), "紫"},
        {QColor(0, 128, 128), "青緑"},    {QColor(128, 128, 128), "灰色"}, {QColor(192, 192, 192), "銀色"},
        {QColor(255, 0, 0), "赤"},        {QColor(0, 255, 0), "黄緑"},     {QColor(255, 255, 0), "黄"},
        {QColor(0, 0, 255), "青"},        {QColor(255, 0, 255), "赤紫"},   {QColor(0, 255, 255), "水色"},
        {QColor(255, 255, 255), "白"},
    }};
    return colors;
}

QString TFontColorDialog::SampleText() { return QStringLiteral("あア亜Aa"); }

TFontColorDialog::TFontColorDialog(const QFont& font, const QColor& color, QWidget* parent)
    : QDialog(parent),
      chooser_(new EmbeddedFontChooser(this)),
      colors_(new QButtonGroup(this)),
      colorName_(new QLabel(this)) {
    setWindowTitle(QStringLiteral("フォント"));
    OfferSchoolFaces(*chooser_);
    ShowJapaneseFaces(*chooser_);

    auto* colorBox = new QGroupBox(QStringLiteral("色"), this);
    auto* grid = new QGridLayout(colorBox);
    colors_->setExclusive(true);
    const auto& basic = BasicColors();
    for (int i = 0; i < static_cast<int>(basic.size()); ++i) {
        const NamedColor& named = basic[static_cast<std::size_t>(i)];
        auto* button = new ColorSwatch(named.color, colorBox);
        button->setToolTip(QString::fromUtf8(named.name));
        button->setAccessibleName(QString::fromUtf8(named.name));
        grid->addWidget(button, i / 8, i % 8);
        colors_->addButton(button, i);
    }
    connect(colors_, &QButtonGroup::idClicked, this,
            [this](int id) { ShowColor(BasicColors()[static_cast<std::size_t>(id)].color); });
    auto* chosen = new QHBoxLayout;
    chosen->addWidget(new QLabel(QStringLiteral("選んだ色:"), colorBox));
    colorName_->setParent(colorBox);
    chosen->addWidget(colorName_);
    chosen->addStretch();
    grid->addLayout(chosen, 2, 0, 1, 8);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(chooser_);
    layout->addWidget(colorBox);
    layout->addWidget(buttons);

    Select(font, color);
    confirmedFont_ = SelectedFont();
    confirmedColor_ = color_;
}

QFont TFontColorDialog::SelectedFont() const { return chooser_->currentFont(); }

QColor TFontColorDialog::SelectedColor() const { return color_; }

void TFontColorDialog::Select(const QFont& font, const QColor& color) {
    const QFont installed = Installed(font);
    chooser_->setCurrentFont(installed);
    HighlightFamily(*chooser_, installed.family());
    ShowColor(color);
    const auto& basic = BasicColors();
    QAbstractButton* match = nullptr;
    for (std::size_t i = 0; i < basic.size(); ++i) {
        if (basic[i].color == color) match = colors_->button(static_cast<int>(i));
    }
    if (match) {
        match->setChecked(true);
    } else if (QAbstractButton* checked = colors_->checkedButton()) {
        colors_->setExclusive(false);
        checked->setChecked(false);
        colors_->setExclusive(true);
    }
}

void TFontColorDialog::ShowColor(const QColor& color) {
    color_ = color;
    QString name = color.name();
    for (const NamedColor& named : BasicColors())
        if (named.color == color) name = QString::fromUtf8(named.name);
    colorName_->setText(name);
}

void TFontColorDialog::done(int result) {
    if (result == Accepted) {
        confirmedFont_ = SelectedFont();
        confirmedColor_ = color_;
    } else {
        Select(confirmedFont_, confirmedColor_);
    }
    QDialog::done(result);
}

}  // namespace nazorio
