#include "RadioGroup.h"

#include <QFontMetrics>

namespace nazorio {

TRadioGroup::TRadioGroup(const QString& caption, const QStringList& items, int columns, QWidget* parent)
    : QGroupBox(caption, parent), group_(this), columns_(columns < 1 ? 1 : columns) {
    for (int i = 0; i < items.size(); ++i) {
        auto* button = new QRadioButton(items[i], this);
        group_.addButton(button, i);
    }
    connect(&group_, &QButtonGroup::idToggled, this, [this](int id, bool checked) {
        if (checked) emit ItemSelected(id);
    });
    PlaceItems();
}

void TRadioGroup::SetItemIndex(int index) {
    if (auto* button = group_.button(index)) button->setChecked(true);
}

void TRadioGroup::resizeEvent(QResizeEvent* event) {
    QGroupBox::resizeEvent(event);
    PlaceItems();
}

// Items fill the area below the caption evenly, column by column, as a radio group
// of this size always has.
void TRadioGroup::PlaceItems() {
    const int count = static_cast<int>(group_.buttons().size());
    if (count == 0) return;
    const int rows = (count + columns_ - 1) / columns_;
    const int top = fontMetrics().height();
    const int left = 8;
    const int columnWidth = (width() - left * 2) / columns_;
    const int rowHeight = (height() - top - 4) / rows;
    for (int i = 0; i < count; ++i) {
        const int col = i / rows;
        const int row = i % rows;
        group_.button(i)->setGeometry(left + col * columnWidth, top + row * rowHeight, columnWidth,
                                      rowHeight > 0 ? rowHeight : 1);
    }
}

}  // namespace nazorio
