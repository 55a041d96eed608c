// A captioned group of radio buttons laid out in columns: one Tab stop, arrow keys
// move the selection, ItemIndex is the selected item.
#pragma once

#include <QButtonGroup>
#include <QGroupBox>
#include <QRadioButton>
#include <QStringList>

namespace nazorio {

class TRadioGroup : public QGroupBox {
    Q_OBJECT
public:
    TRadioGroup(const QString& caption, const QStringList& items, int columns, QWidget* parent);

    int ItemIndex() const { return group_.checkedId(); }
    void SetItemIndex(int index);
    QRadioButton* Item(int index) const { return qobject_cast<QRadioButton*>(group_.button(index)); }
    int Count() const { return static_cast<int>(group_.buttons().size()); }

signals:
    // The selected item changed (by the user or by SetItemIndex); not raised when
    // the selected item is clicked again.
    void ItemSelected(int index);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void PlaceItems();

    QButtonGroup group_;
    int columns_;
};

}  // namespace nazorio
