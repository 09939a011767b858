#pragma once

#include "print/document.h"

#include <QByteArray>

class QPrinter;
class QPrinterInfo;

// Where a document goes. Each target takes all of its pages: choose some with `Document::selection`.
// A failure throws `Error`. Those that take a `Progress` count pages on it.

namespace varenso {

class Progress;

/// Where a printer takes its paper from.
enum class Tray { Automatic, Upper, Lower, Manual };

/// An empty name is the default printer.
QPrinterInfo installedPrinter(const QString& name);

/// Prints at true size, whatever the paper in the tray. A document without pages starts no job.
void printDocument(const Document& document, QPrinter& printer, Progress* progress = nullptr);
/// An empty name is the default printer.
void printDocument(const Document& document, const QString& printerName = {});
/// Whether that printer is installed and takes this paper.
bool printerTakes(const Paper& paper, const QString& printerName = {});

/// Real text, with its fonts embedded. The document's title is the file's title and subject.
QByteArray toPdf(const Document& document, Progress* progress = nullptr);
/// One file that needs no other, with links from page to page.
QString toHtml(const Document& document, Progress* progress = nullptr);
/// Texts and rules on a grid of characters, with a form feed between pages.
QString toPlainText(const Document& document, Progress* progress = nullptr);

enum class DocumentFormat { Pdf, Html, Text };

/// Writes the whole file, or leaves what was there. A bare name lies in the program folder.
void saveDocument(const Document& document, DocumentFormat format, const QString& path,
                  Progress* progress = nullptr);

} // namespace varenso
