// The grid-font dialog: Qt's font chooser, limited to faces that can show Japanese and the
// school's faces (SchoolFaces) where installed, with a colour choice of the sixteen basic
// colours beside it. It keeps its own font and colour between openings: cancelling
// returns it to the last confirmed choice.
#pragma once

#include <QAbstractButton>
#include <QButtonGroup>
#include <QColor>
#include <QDialog>
#include <QFont>
#include <QFontDialog>
#include <QLabel>
#include <array>

namespace nazorio {

class TFontColorDialog : public QDialog {
public:
    struct NamedColor {
        QColor color;
        const char* name;  // UTF-8, the button's tip and accessible name
    };
    static const std::array<NamedColor, 16>& BasicColors();

    // What the chooser shows as its sample: kana, a kanji and Latin letters.
    static QString SampleText();

    // Opens with `font` (resolved to an installed face) and `color`.
    TFontColorDialog(const QFont& font, const QColor& color, QWidget* parent = nullptr);

    QFont SelectedFont() const;
    QColor SelectedColor() const;
    // Shows this choice; a colour outside the sixteen leaves no button checked.
    void Select(const QFont& font, const QColor& color);

    QFontDialog* FontChooser() const { return chooser_; }
    QButtonGroup* ColorButtons() const { return colors_; }
    // Names the colour chosen now.
    QLabel* ColorName() const { return colorName_; }

    void done(int result) override;

private:
    void ShowColor(const QColor& color);

    QFontDialog* chooser_;
    QButtonGroup* colors_;
    QLabel* colorName_;
    QColor color_;
    QFont confirmedFont_;
    QColor confirmedColor_;
};

}  // namespace nazorio
