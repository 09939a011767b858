#pragma once

#include "print/targets.h"
#include "ui/kit/session.h"

// Sends finished pages to the printer or to a file. The work is done on another thread, and errors are shown
// here.

namespace varenso {

/// Where and how pages are printed. The session has one: `session.remembered<PrinterSetup>()`.
struct PrinterSetup {
    /// Empty is the default printer.
    QString name;
    /// When not empty, jobs go to this PDF file instead.
    QString file;
    /// The sheet in the tray. Without one, each document asks for its own.
    std::optional<Paper> sheet;
    bool twoSided = false;
    bool grey = false;
    bool draft = false;
    Tray tray = Tray::Automatic;
};

/// Lets the user change a set-up. False, with nothing changed, when the dialog is cancelled.
Task<bool> choosePrinter(Activity& activity, PrinterSetup& setup, QString title = "Selecione a Impressora");
/// The menu command that changes the session's set-up.
Task<> printerSetup(Activity& activity);

/// True when the printer has taken every page.
Task<bool> printPages(Activity& activity, Document document, PrinterSetup setup);
/// Without a file name the user is asked for one. True when the file was written.
Task<bool> savePages(Activity& activity, Document document, DocumentFormat format, QString fileName = {});

/// "PDF", "HTML" or "Text", as the user sees it.
QString nameOf(DocumentFormat format);

} // namespace varenso
