/*
 * Sends a finished document to a printer, to a PDF in memory or to a file. Printing and PDF share
 * one painting loop, which scales each page from millimetres to the dots of the device and reports
 * progress. Printers are looked up by name, and a missing one becomes a refusal before a page is
 * painted. A PDF is built whole in memory and then extended with its subject. Saving first checks
 * the path, then makes the complete content in the chosen format and only then hands it to the
 * file writer.
 */
#include "print/targets.h"

#include "base/error.h"
#include "base/progress.h"
#include "base/text_file.h"
#include "print/page_painter.h"

#include <QBuffer>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QRegularExpression>

#include <algorithm>

namespace varenso {
namespace {

const QString creator = QStringLiteral("varenso");

// False means that the device refused to begin, to turn a page or to end. The callers turn that
// into an `Error` with their own wording.
[[nodiscard]] bool paintPages(QPagedPaintDevice& device, const Document& document, Progress* progress) {
    if (progress)
        progress->start(document.pages.size());
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    for (const Page& page : document.pages) {
        // The device starts with its first page open, so a page is asked for only before the
        // second and later ones. Asking on the first too would put an empty sheet in front.
        if (&page != &document.pages.first() && !device.newPage())
            return false;
        // Dots per millimetre: a device of 600 dpi gives 600 / 25.4, about 23.6. The division is
        // in floating point, so the scale is not cut to whole dots.
        paintPage(painter, page, device.logicalDpiX() / millimetresPerInch);
        if (progress)
            progress->step();
    }
    // Ending is what completes the output, so its result counts as much as that of the pages.
    return painter.end();
}

// A name that is not installed gives a null info and does not fall back to another printer. Only
// an empty name falls back: to the default printer, then to the first in the list, and to a null
// info when the list is empty.
QPrinterInfo printerNamed(const QString& name) {
    if (!name.isEmpty())
        return QPrinterInfo::printerInfo(name);
    const QPrinterInfo preferred = QPrinterInfo::defaultPrinter();
    return preferred.isNull() ? QPrinterInfo::availablePrinters().value(0) : preferred;
}

Error noPrinter(const QString& name) {
    return Error::refusal(name.isEmpty() ? "Nenhuma impressora instalada."
                                         : "Impressora não encontrada: " + name);
}

/// A text string of PDF in UTF-16, which holds any text and needs no escapes.
QByteArray pdfString(const QString& text) {
    // The byte order mark, high byte first, tells a PDF reader that UTF-16 follows. The loop then
    // writes each unit in the same order: "é" becomes `<feff00e9>`. A character outside the basic
    // plane is two units already and needs no special case.
    QByteArray utf16{"\xFE\xFF"};
    for (const QChar character : text)
        utf16.append(char(character.unicode() >> 8)).append(char(character.unicode() & 0xFF));
    return '<' + utf16.toHex() + '>';
}

/// The writer gives a PDF a title and a creator but no subject. So the subject is added as the format lets a
/// file be amended: a new version of the information dictionary, appended with a cross-reference section of
/// its own that points back to the first. A file that is not laid out as expected is left as it is.
QByteArray withSubject(QByteArray pdf, const QString& subject) {
    // Captures the entries of the last trailer and the offset of its cross-reference section. The
    // entries span several lines, so the dot must match line feeds.
    static const QRegularExpression tail{R"(trailer\s*<<(.*)>>\s*startxref\s*(\d+)\s*%%EOF\s*$)",
                                         QRegularExpression::DotMatchesEverythingOption};
    static const QRegularExpression size{R"(/Size (\d+))"}, info{R"(/Info (\d+) 0 R)"},
        root{R"(/Root (\d+) 0 R)"};
    constexpr qsizetype tailLength = 512;
    // Latin-1 maps each byte to one character, so binary data before the trailer does no harm. A
    // trailer that does not lie whole in these last bytes is not matched, the captures stay empty
    // and the file is returned unchanged.
    const QRegularExpressionMatch trailer = tail.match(QString::fromLatin1(pdf.right(tailLength)));
    const QString entries = trailer.captured(1);
    const QString infoObject = info.match(entries).captured(1);
    const QString rootObject = root.match(entries).captured(1);
    const QString objects = size.match(entries).captured(1);
    if (infoObject.isEmpty() || rootObject.isEmpty() || objects.isEmpty())
        return pdf;

    // The line feed in front keeps object 2 from being found inside "12 0 obj".
    const qsizetype start = pdf.indexOf('\n' + infoObject.toLatin1() + " 0 obj\n<<");
    const qsizetype end = pdf.indexOf(">>\nendobj", start);
    if (start < 0 || end < 0)
        return pdf;
    // From the object's number up to its closing `>>`, which is left out so that another entry can
    // be added.
    const QByteArray dictionary = pdf.sliced(start + 1, end - start - 1);

    // Taken before anything is appended, since this is the offset at which the new copy of the
    // object will start.
    const qsizetype amended = pdf.size();
    // The copy keeps the object's number, so it replaces the first one for a reader that starts
    // from the newest cross-reference section.
    pdf += dictionary + "/Subject " + pdfString(subject) + "\n>>\nendobj\n";
    const qsizetype crossReference = pdf.size();
    // One section with one entry. The format fixes an entry at 20 bytes, hence the ten digits and
    // the blank before the line feed: offset 48213 is written `0000048213 00000 n `.
    pdf += "xref\n" + infoObject.toLatin1() + " 1\n" + QByteArray::number(amended).rightJustified(10, '0') +
           " 00000 n \n";
    // `/Size` stays as it was because no object number is added. `/Prev` leads to the first
    // section, where all the other objects are found.
    pdf += "trailer\n<<\n/Size " + objects.toLatin1() + "\n/Info " + infoObject.toLatin1() + " 0 R\n/Root " +
           rootObject.toLatin1() + " 0 R\n/Prev " + trailer.captured(2).toLatin1() + "\n>>\nstartxref\n" +
           QByteArray::number(crossReference) + "\n%%EOF\n";
    return pdf;
}

} // namespace

QPrinterInfo installedPrinter(const QString& name) {
    const QPrinterInfo info = printerNamed(name);
    if (info.isNull())
        throw noPrinter(name);
    return info;
}

void printDocument(const Document& document, QPrinter& printer, Progress* progress) {
    if (document.pages.isEmpty())
        return;
    // With no printer installed, a QPrinter is a PDF writer that has no file.
    if (printer.outputFormat() == QPrinter::PdfFormat && printer.outputFileName().isEmpty())
        throw noPrinter({});

    const QPageLayout layout = document.paper.pageLayout();
    printer.setDocName(document.title);
    printer.setCreator(creator);
    // Puts the origin at the corner of the paper and not at that of the printable area, so
    // positions in millimetres hold on any printer.
    printer.setFullPage(true);
    printer.setPageSize(layout.pageSize());
    printer.setPageOrientation(layout.orientation());
    // The painter may end well while the job has failed, so the state of the printer is asked as
    // well.
    if (!paintPages(printer, document, progress) || printer.printerState() == QPrinter::Error)
        throw Error::refusal("Não foi possível imprimir em " + (printer.outputFileName().isEmpty()
                                                                    ? printer.printerName()
                                                                    : printer.outputFileName()));
}

void printDocument(const Document& document, const QString& printerName) {
    // Comes before the printer is looked up, so that an empty document raises no error where none
    // is installed.
    if (document.pages.isEmpty())
        return;
    QPrinter printer{installedPrinter(printerName), QPrinter::HighResolution};
    printDocument(document, printer);
}

bool printerTakes(const Paper& paper, const QString& printerName) {
    const QPrinterInfo info = printerNamed(printerName);
    const QPageSize wanted = paper.pageLayout().pageSize();
    // Compares dimensions and not names, since drivers may name the same size differently.
    const auto isWanted = [&](const QPageSize& size) { return size.isEquivalentTo(wanted); };
    // A null info takes no custom sizes and lists none, so a printer that is not installed gives
    // false.
    return info.supportsCustomPageSizes() || std::ranges::any_of(info.supportedPageSizes(), isWanted);
}

QByteArray toPdf(const Document& document, Progress* progress) {
    // Declared before the writer that points to it, so that it outlives the writer.
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer{&buffer};
    writer.setTitle(document.title);
    writer.setCreator(creator);
    writer.setPageLayout(document.paper.pageLayout());
    if (!paintPages(writer, document, progress))
        throw Error::refusal("Não foi possível gerar o PDF.");
    // The buffer is complete here because `paintPages` has ended the painter.
    return withSubject(buffer.data(), document.title);
}

void saveDocument(const Document& document, DocumentFormat format, const QString& path, Progress* progress) {
    // Before the pages are drawn, which may take long for nothing.
    refuseUnlessRegular(path);
    // The content is an argument of `writeWholeFile`, so it is complete before that call begins.
    // An error while drawing never reaches the file.
    switch (format) {
    case DocumentFormat::Pdf: return writeWholeFile(path, toPdf(document, progress));
    case DocumentFormat::Html: return writeWholeFile(path, toHtml(document, progress).toUtf8());
    case DocumentFormat::Text: return writeWholeFile(path, toPlainText(document, progress).toUtf8());
    }
}

} // namespace varenso
