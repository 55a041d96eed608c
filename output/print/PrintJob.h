// The print command's output: the question sheet and the answer sheet as two
// one-page documents under one title, on a print queue or, without one, as PDF files.
#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <stdexcept>

#include "output/Canvas.h"

class QPrinter;

namespace nazorio {

// A failure of the printing service or of writing a PDF file; the message is UTF-8.
class PrintError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Draws one sheet (answersFlag 0: question, 1: answers) onto a page of the given
// size in device pixels.
using DrawSheet = std::function<void(Canvas& canvas, int pageWidth, int pageHeight, int answersFlag)>;

// What a print produced besides print jobs: the PDF files written instead, in order
// question then answer; empty when the sheets went to a print queue.
struct PrintOutcome {
    QStringList pdfFiles;
    bool noQueue = false;  // the files were written because there is no print queue
};

// "パズモ(No.7)問題.pdf" for the title "パズモ(No.7)" and the sheet "問題": characters
// that are not allowed in a file name become "_".
QString SheetFileName(const QString& title, const QString& sheet);

class PrintJob {
public:
    // The printer keeps what the setup dialog chose; only the orientation is changed
    // (to portrait). `noQueueFolder` is where the sheets go when there is no print
    // queue; empty means the user's documents folder.
    explicit PrintJob(QPrinter& printer, QString noQueueFolder = {});

    // Prints both sheets for problem number printNo: the question sheet (flag 0),
    // then the answer sheet (flag 1), each its own document titled "パズモ(No.n)".
    // - A printer queue: two print jobs.
    // - A PDF file chosen in the setup dialog: two files beside it, "<name>_問題.pdf"
    //   and "<name>_解答.pdf" (into it, by title, when the choice is a folder).
    // - No queue at all: two files named after the title in noQueueFolder.
    // A sheet is laid out on the printer's printable page; in a PDF, at least
    // PaperEdgeMillimetres inside the paper's edge (the printer's paper and margins
    // otherwise), and cut off there.
    // Throws PrintError when a document cannot be begun or finished, or the printing
    // service does not take it (the sheets before it stay sent); an exception from
    // `draw` aborts the document and passes through. The printer's output file name is
    // left as it was.
    PrintOutcome Print(std::int32_t printNo, const DrawSheet& draw);

private:
    void PrintDocument(int answersFlag, const DrawSheet& draw, const QString& pdfFile);
    // Throws PrintError when the printing service did not take the document just ended.
    void CheckTakenByService(int answersFlag) const;
    QStringList PdfTargets(const QString& title) const;

    QPrinter& printer_;
    QString noQueueFolder_;
};

}  // namespace nazorio
