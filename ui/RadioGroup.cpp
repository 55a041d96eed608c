/*
 * Builds a framed set of radio buttons whose ids are their positions in the item list, and places
 * them by hand, again at every resize.
 */
#include "ui/RadioGroup.h"

#include <QStyle>
#include <QStyleOptionGroupBox>
#include <algorithm>

namespace nazorio {

// A column count below 1 becomes 1, because PlaceItems divides by it.
TRadioGroup::TRadioGroup(const QString& caption, const QStringList& items, int columns, QWidget* parent)
    : QGroupBox(caption, parent), group_(this), columns_(columns < 1 ? 1 : columns) {
    for (int i = 0; i < items.size(); ++i) {
        auto* button = new QRadioButton(items[i], this);
        group_.addButton(button, i);
    }
    // A change toggles two buttons, the old one off and the new one on; only the second is passed
    // on.
    connect(&group_, &QButtonGroup::idToggled, this, [this](int id, bool checked) {
        if (checked) emit ItemSelected(id);
    });
    PlaceItems();
}

void TRadioGroup::SetItemIndex(int index) {
    // An index with no button, such as -1, leaves the selection as it is.
    if (auto* button = group_.button(index)) button->setChecked(true);
}

void TRadioGroup::resizeEvent(QResizeEvent* event) {
    QGroupBox::resizeEvent(event);
    PlaceItems();
}

// Items share the inside of the frame evenly, column by column, whatever the style
// makes of the caption.
void TRadioGroup::PlaceItems() {
    const int count = static_cast<int>(group_.buttons().size());
    if (count == 0) return;
    QStyleOptionGroupBox option;
    initStyleOption(&option);
    const QRect inside = style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxContents, this);
    // Rounded up: 5 items in 2 columns make 3 rows, items 0 to 2 on the left, 3 and 4 on the
    // right.
    const int rows = (count + columns_ - 1) / columns_;
    const int left = inside.left() + 6;
    const int columnWidth = (inside.right() - left) / columns_;
    const int rowHeight = std::max(1, inside.height() / rows);
    const int top = inside.top() + (inside.height() - rowHeight * rows) / 2;
    for (int i = 0; i < count; ++i) {
        const int col = i / rows;
        const int row = i % rows;
        group_.button(i)->setGeometry(left + col * columnWidth, top + row * rowHeight, columnWidth, rowHeight);
    }
}

}  // namespace nazorio
