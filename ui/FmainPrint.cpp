// Preview, repaint, printing, grid font and printer setup handlers of the main window.
#include <QDialogButtonBox>
#include <QDir>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPushButton>
#include <cstdint>

#include "output/QtPainterCanvas.h"
#include "output/Renderer.h"
#include "output/print/PrintJob.h"
#include "platform/IntegerText.h"
#include "ui/Fmain.h"
#include "ui/FmainPrintState.h"

namespace nazorio {
namespace {

// Shows the window again however generation ends: an error must not leave the
// program running without a window.
class ShownAgain {
public:
    explicit ShownAgain(QWidget& window) : window_(window) {}
    ~ShownAgain() { window_.show(); }
    ShownAgain(const ShownAgain&) = delete;
    ShownAgain& operator=(const ShownAgain&) = delete;

private:
    QWidget& window_;
};

void ShowPdfNotice(QWidget* parent, const PrintOutcome& outcome) {
    QString text = outcome.noQueue ? QStringLiteral("プリンターが見つからないため、PDFファイルに保存しました。")
                                   : QStringLiteral("PDFファイルに保存しました。");
    text += u'\n';
    for (const QString& file : outcome.pdfFiles) text += u'\n' + QDir::toNativeSeparators(file);
    QMessageBox box(QMessageBox::Information, QStringLiteral("ナゾリオ"), text, QMessageBox::Ok, parent);
    box.exec();
}

}  // namespace

TForm1::PrintState& TForm1::Printing() {
    if (!printing_) printing_ = std::make_shared<PrintState>();
    return *printing_;
}

void TForm1::btnPreviewClick() {
    {
        const ShownAgain shownAgain(*this);
        // Hidden while generating; a warning box still shows, as a window of its own.
        hide();
        GeneratePuzzle();
    }
    // After a warning too: the page shows what generation left.
    PaintBox1->repaint();
    btnPrint->setEnabled(true);
}

void TForm1::PaintBox1Paint(QPainter& painter) {
    if (!Sheet.Puzzle) return;
    painter.setRenderHint(QPainter::TextAntialiasing);
    QtPainterCanvas canvas(painter);
    MakePrint(canvas, PreviewBoxWidth, PreviewBoxHeight, 1);
}

void TForm1::btnPrintClick() {
    const QString text = PrnNum->text();
    const auto printNo = StrToInt(text.toStdString());
    if (!printNo) throw NotAnIntegerError(text);
    Sheet.PrintNo = *printNo;

    const PrintOutcome outcome = PrintJob(Printing().Printer).Print(
        Sheet.PrintNo, [this](Canvas& canvas, int pageWidth, int pageHeight, int answersFlag) {
            if (Printing().BeforeSheet) Printing().BeforeSheet(answersFlag);
            MakePrint(canvas, pageWidth, pageHeight, answersFlag);
        });

    // The largest number wraps round to the smallest rather than overflowing.
    Sheet.PrintNo = static_cast<std::int32_t>(static_cast<std::uint32_t>(Sheet.PrintNo) + 1u);
    PrnNum->setText(QString::number(Sheet.PrintNo));
    if (!outcome.pdfFiles.isEmpty()) ShowPdfNotice(this, outcome);
}

void TForm1::btnFontClick() {
    PrintState& state = Printing();
    if (!state.fdFontChange) {
        QFont start(QString::fromUtf8(PGothicFace));
        start.setPixelSize(12);
        state.fdFontChange = new TFontColorDialog(start, Qt::black, this);
    }
    // Only the face and the colour count; the renderer sizes the grid itself. Nothing
    // is redrawn here: the next repaint, preview or print shows the new font.
    if (state.fdFontChange->exec() != QDialog::Accepted) return;
    Sheet.GridFontName = state.fdFontChange->SelectedFont().family().toStdString();
    const QColor color = state.fdFontChange->SelectedColor();
    Sheet.GridFontColor = Rgb{static_cast<std::uint8_t>(color.red()), static_cast<std::uint8_t>(color.green()),
                              static_cast<std::uint8_t>(color.blue())};
}

void TForm1::btnMaintenanceClick() {
    // What is chosen stays on the one printer; each print sets portrait again.
    QPrintDialog dialog(&Printing().Printer, this);
    dialog.setWindowTitle(QStringLiteral("印刷設定"));
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    dialog.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
    dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
    // This dialog only sets the printer up: its confirm button must not promise a print.
    if (auto* buttons = dialog.findChild<QDialogButtonBox*>()) {
        if (QPushButton* ok = buttons->button(QDialogButtonBox::Ok)) ok->setText(QStringLiteral("OK"));
    }
    dialog.exec();
}

}  // namespace nazorio
