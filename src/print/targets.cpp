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

#include <algorithm>

namespace varenso {
namespace {

const QString creator = QStringLiteral("varenso");

[[nodiscard]] bool paintPages(QPagedPaintDevice& device, const Document& document, Progress* progress) {
    if (progress)
        progress->start(document.pages.size());
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    for (const Page& page : document.pages) {
        if (&page != &document.pages.first() && !device.newPage())
            return false;
        paintPage(painter, page, device.logicalDpiX() / millimetresPerInch);
        if (progress)
            progress->step();
    }
    return painter.end();
}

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
    printer.setFullPage(true);
    printer.setPageSize(layout.pageSize());
    printer.setPageOrientation(layout.orientation());
    if (!paintPages(printer, document, progress) || printer.printerState() == QPrinter::Error)
        throw Error::refusal("Não foi possível imprimir em " + (printer.outputFileName().isEmpty()
                                                                    ? printer.printerName()
                                                                    : printer.outputFileName()));
}

void printDocument(const Document& document, const QString& printerName) {
    if (document.pages.isEmpty())
        return;
    QPrinter printer{installedPrinter(printerName), QPrinter::HighResolution};
    printDocument(document, printer);
}

bool printerTakes(const Paper& paper, const QString& printerName) {
    const QPrinterInfo info = printerNamed(printerName);
    const QPageSize wanted = paper.pageLayout().pageSize();
    const auto isWanted = [&](const QPageSize& size) { return size.isEquivalentTo(wanted); };
    return info.supportsCustomPageSizes() || std::ranges::any_of(info.supportedPageSizes(), isWanted);
}

QByteArray toPdf(const Document& document, Progress* progress) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer{&buffer};
    writer.setTitle(document.title);
    writer.setCreator(creator);
    writer.setPageLayout(document.paper.pageLayout());
    if (!paintPages(writer, document, progress))
        throw Error::refusal("Não foi possível gerar o PDF.");
    return buffer.data();
}

void saveDocument(const Document& document, DocumentFormat format, const QString& path, Progress* progress) {
    switch (format) {
    case DocumentFormat::Pdf: return writeWholeFile(path, toPdf(document, progress));
    case DocumentFormat::Html: return writeWholeFile(path, toHtml(document, progress).toUtf8());
    case DocumentFormat::Text: return writeWholeFile(path, toPlainText(document, progress).toUtf8());
    }
}

} // namespace varenso
