#include "FontColorDialog.h"

#include <QAbstractButton>
#include <QDialogButtonBox>
#include <QFontInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

namespace nazorio {
namespace {

// The chooser lists installed faces only: a substituted name ("ＭＳ Ｐゴシック") is
// shown as the face that stands in for it.
QFont Installed(const QFont& font) {
    QFont resolved(font);
    resolved.setFamilies({QFontInfo(font).family()});
    return resolved;
}

QIcon Swatch(const QColor& color) {
    QPixmap pixmap(16, 16);
    pixmap.fill(color);
    return QIcon(pixmap);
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

TFontColorDialog::TFontColorDialog(const QFont& font, const QColor& color, QWidget* parent)
    : QDialog(parent), chooser_(new QFontDialog(this)), colors_(new QButtonGroup(this)) {
    setWindowTitle(QStringLiteral("フォント"));
    chooser_->setWindowFlags(Qt::Widget);
    chooser_->setOptions(QFontDialog::NoButtons);

    auto* colorBox = new QGroupBox(QStringLiteral("色"), this);
    auto* grid = new QGridLayout(colorBox);
    colors_->setExclusive(true);
    const auto& basic = BasicColors();
    for (int i = 0; i < static_cast<int>(basic.size()); ++i) {
        auto* button = new QPushButton(colorBox);
        button->setCheckable(true);
        button->setIcon(Swatch(basic[static_cast<std::size_t>(i)].color));
        button->setToolTip(QString::fromUtf8(basic[static_cast<std::size_t>(i)].name));
        button->setFixedSize(28, 24);
        grid->addWidget(button, i / 8, i % 8);
        colors_->addButton(button, i);
    }
    connect(colors_, &QButtonGroup::idClicked, this,
            [this](int id) { color_ = BasicColors()[static_cast<std::size_t>(id)].color; });

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("キャンセル"));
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
    chooser_->setCurrentFont(Installed(font));
    color_ = color;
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
