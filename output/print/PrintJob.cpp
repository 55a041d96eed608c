#include "output/print/PrintJob.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPageLayout>
#include <QPainter>
#include <QPrinter>
#include <QStandardPaths>
#include <algorithm>
#include <cups/cups.h>
#include <dlfcn.h>
#include <optional>

#include "BuildInfo.h"
#include "output/Paper.h"
#include "output/QtPainterCanvas.h"
#include "output/SheetFiles.h"

namespace nazorio {
namespace {

const QString QuestionSheet = QStringLiteral("問題");
const QString AnswerSheet = QStringLiteral("解答");

[[noreturn]] void Fail(const QString& message) { throw PrintError(message.toStdString()); }

// The printing service's last answer on this thread, when it refused: its text. Qt's
// print plug-in brings the service's library in with the first printer; the program
// does not link it, so that the window starts without loading it and the eighteen
// libraries it needs (about 10 ms of every start). No library loaded means no answer
// to check.
std::optional<QString> ServiceRefusal() {
    void* const cups = dlopen("libcups.so.2", RTLD_LAZY | RTLD_NOLOAD);
    if (!cups) return std::nullopt;
    const auto lastError = reinterpret_cast<decltype(&cupsLastError)>(dlsym(cups, "cupsLastError"));
    const auto lastErrorString = reinterpret_cast<decltype(&cupsLastErrorString)>(dlsym(cups, "cupsLastErrorString"));
    std::optional<QString> refusal;
    if (lastError && lastErrorString && lastError() > IPP_STATUS_OK_EVENTS_COMPLETE)
        refusal = QString::fromUtf8(lastErrorString());
    dlclose(cups);  // the plug-in's own reference keeps it loaded
    return refusal;
}

// Puts the printer's output file name back however the print ends.
class OutputFileNameKeeper {
public:
    explicit OutputFileNameKeeper(QPrinter& printer) : printer_(printer), name_(printer.outputFileName()) {}
    ~OutputFileNameKeeper() {
        if (printer_.outputFileName() != name_) printer_.setOutputFileName(name_);
    }
    OutputFileNameKeeper(const OutputFileNameKeeper&) = delete;
    OutputFileNameKeeper& operator=(const OutputFileNameKeeper&) = delete;

private:
    QPrinter& printer_;
    QString name_;
};

// A sheet written as a PDF is laid out at least PaperEdgeMillimetres inside the paper's
// edge, as if the paper were a printer's with that much it cannot print; the printer's
// own margins come back afterwards, however the document ends.
class PdfMargins {
public:
    explicit PdfMargins(QPrinter& printer) : printer_(printer), layout_(printer.pageLayout()) {
        const QMarginsF own = layout_.margins(QPageLayout::Millimeter);
        const double edge = PaperEdgeMillimetres;
        printer_.setPageMargins(QMarginsF(std::max(own.left(), edge), std::max(own.top(), edge),
                                          std::max(own.right(), edge), std::max(own.bottom(), edge)),
                                QPageLayout::Millimeter);
    }
    ~PdfMargins() { printer_.setPageMargins(layout_.margins(), layout_.units()); }
    PdfMargins(const PdfMargins&) = delete;
    PdfMargins& operator=(const PdfMargins&) = delete;

private:
    QPrinter& printer_;
    QPageLayout layout_;
};

QString PreparedFolder(const QString& folder) {
    if (folder.isEmpty()) Fail(QStringLiteral("PDFファイルを保存するフォルダーが見つかりません"));
    if (!QDir().mkpath(folder)) Fail(QStringLiteral("フォルダー %1 を作成できません").arg(QDir::toNativeSeparators(folder)));
    return QDir(folder).absolutePath();
}

}  // namespace

QString SheetFileName(const QString& title, const QString& sheet) {
    QString name = title + sheet;
    for (QChar& c : name) {
        if (c.unicode() < 0x20 || QStringLiteral("/\\:*?\"<>|").contains(c)) c = u'_';
    }
    return name + QStringLiteral(".pdf");
}

PrintJob::PrintJob(QPrinter& printer, QString noQueueFolder)
    : printer_(printer), noQueueFolder_(std::move(noQueueFolder)) {}

PrintOutcome PrintJob::Print(std::int32_t printNo, const DrawSheet& draw) {
    const QString title = QString::fromStdString(PrintJobTitle(printNo));
    const OutputFileNameKeeper keeper(printer_);
    const bool noQueue = printer_.outputFormat() == QPrinter::PdfFormat && printer_.outputFileName().isEmpty();
    const QStringList files = PdfTargets(title);
    printer_.setDocName(title);
    printer_.setCreator(QString::fromLatin1(kProgramAndVersion));
    PrintDocument(0, draw, files.value(0));
    PrintDocument(1, draw, files.value(1));
    return PrintOutcome{files, noQueue};
}

QStringList PrintJob::PdfTargets(const QString& title) const {
    if (printer_.outputFormat() == QPrinter::NativeFormat) return {};
    const QString chosen = printer_.outputFileName();
    QString folder;
    if (chosen.isEmpty()) {
        // No print queue at all: the teacher still gets the sheets.
        folder = noQueueFolder_.isEmpty() ? QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)
                                          : noQueueFolder_;
    } else if (QFileInfo(chosen).isDir()) {
        folder = chosen;
    } else {
        // A file chosen in the setup dialog: the two sheets go beside it, never one over the other.
        QString stem = chosen;
        if (stem.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive)) stem.chop(4);
        return {stem + u'_' + QuestionSheet + QStringLiteral(".pdf"), stem + u'_' + AnswerSheet + QStringLiteral(".pdf")};
    }
    const QDir dir(PreparedFolder(folder));
    return {dir.filePath(SheetFileName(title, QuestionSheet)), dir.filePath(SheetFileName(title, AnswerSheet))};
}

void PrintJob::PrintDocument(int answersFlag, const DrawSheet& draw, const QString& pdfFile) {
    if (!pdfFile.isEmpty()) printer_.setOutputFileName(pdfFile);
    // Set after the output file: a change of output format may carry the layout over anew.
    printer_.setPageOrientation(QPageLayout::Portrait);
    std::optional<PdfMargins> pdfMargins;
    if (!pdfFile.isEmpty()) pdfMargins.emplace(printer_);
    const int pageWidth = printer_.width();
    const int pageHeight = printer_.height();

    QPainter painter;
    if (!painter.begin(&printer_)) {
        if (!pdfFile.isEmpty()) Fail(QStringLiteral("PDFファイル %1 を作成できません").arg(QDir::toNativeSeparators(pdfFile)));
        const QString name = printer_.printerName().isEmpty() ? QStringLiteral("(なし)") : printer_.printerName();
        Fail(QStringLiteral("印刷を開始できません（プリンター: %1）").arg(name));
    }
    // A PDF's paper goes on past the page: what the page cannot hold is cut off at its edge.
    if (!pdfFile.isEmpty()) painter.setClipRect(0, 0, pageWidth, pageHeight);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    try {
        QtPainterCanvas canvas(painter);
        draw(canvas, pageWidth, pageHeight, answersFlag);
    } catch (...) {
        // Nothing half-drawn may reach the queue or stay on disk.
        printer_.abort();
        painter.end();
        if (!pdfFile.isEmpty()) QFile::remove(pdfFile);
        throw;
    }
    if (!painter.end()) Fail(QStringLiteral("印刷を完了できません（%1）").arg(printer_.docName()));
    if (printer_.outputFormat() == QPrinter::NativeFormat) CheckTakenByService(answersFlag);
}

void PrintJob::CheckTakenByService(int answersFlag) const {
    // Qt hands the finished document to the printing service and drops the answer; the
    // service's last answer on this thread is that hand-over's. A sheet it did not take
    // is lost: say which, so that the teacher prints again.
    const std::optional<QString> refusal = ServiceRefusal();
    if (!refusal) return;
    const QString& cause = *refusal;
    const QString name = printer_.printerName().isEmpty() ? QStringLiteral("(なし)") : printer_.printerName();
    Fail(answersFlag == 0
             ? QStringLiteral("問題用紙を印刷できませんでした（プリンター: %1、%2）。印刷サービスが動いているか確かめて、もう一度印刷して下さい。")
                   .arg(name, cause)
             : QStringLiteral("解答用紙を印刷できませんでした（プリンター: %1、%2）。問題用紙は送られています。印刷サービスが動いているか確かめて、もう一度印刷して下さい。")
                   .arg(name, cause));
}

}  // namespace nazorio
