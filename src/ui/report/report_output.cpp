#include "ui/report/report_output.h"

#include "base/display_strings.h"
#include "base/folders.h"
#include "base/text_file.h"
#include "ui/kit/file_dialogs.h"
#include "ui/kit/message_window.h"
#include "ui/kit/process.h"
#include "ui/kit/window.h"

#include <QDir>
#include <QPrinter>
#include <QPrinterInfo>

namespace varenso {
namespace {

const QString toFile = "Arquivo PDF";

struct Sheet {
    const char* name;
    std::optional<Paper> paper;
};
constexpr std::array sheets{Sheet{"O de cada relatório", {}}, Sheet{"A4", Paper::a4()},
                            Sheet{"Carta", Paper::letter()}, Sheet{"Ofício", Paper::inches(8.5, 14)}};

FileRequest requestFor(DocumentFormat format, const QString& name) {
    switch (format) {
    case DocumentFormat::Pdf: return {"Gravar Arquivo PDF", "PDF|*.PDF|All|*.*", name};
    case DocumentFormat::Html: return {"Gravar Arquivo HTML", "HTML|*.HTML;*.HTM|All|*.*", name};
    case DocumentFormat::Text: break;
    }
    const DisplayStrings texts = LoadDisplayStrings();
    return {texts.asciiOutTitle, texts.asciiOutMasks.join(u'|'), name};
}

/// The installed printers, the default one first, and then the file.
Options destinations() {
    QStringList names = QPrinterInfo::availablePrinterNames();
    if (const qsizetype preferred = names.indexOf(QPrinterInfo::defaultPrinterName()); preferred > 0)
        names.move(preferred, 0);
    names << toFile;
    return {names.begin(), names.end()};
}

void addSheetList(Panel& panel, std::optional<Paper>& sheet) {
    Options names;
    for (const Sheet& offered : sheets)
        names.emplace_back(offered.name, static_cast<int>(names.size()));
    const Binding index{[&sheet] {
                            return static_cast<int>(std::ranges::find(sheets, sheet, &Sheet::paper) -
                                                    sheets.begin());
                        },
                        [&sheet](const Value& chosen) { sheet = sheets.at(std::get<int>(chosen)).paper; }};
    panel.dropList("Papel:", index, names);
}

QPrinter::PaperSource sourceOf(Tray tray) {
    switch (tray) {
    case Tray::Upper: return QPrinter::Upper;
    case Tray::Lower: return QPrinter::Lower;
    case Tray::Manual: return QPrinter::Manual;
    case Tray::Automatic: break;
    }
    return QPrinter::Auto;
}

void print(Document document, const PrinterSetup& setup, Progress& progress) {
    QPrinter printer{setup.file.isEmpty() ? installedPrinter(setup.name) : QPrinterInfo{},
                     QPrinter::HighResolution};
    if (!setup.file.isEmpty()) {
        // The printer opens the file itself, and would wait on a pipe for ever.
        refuseUnlessRegular(setup.file);
        printer.setOutputFileName(programFile(setup.file));
        printer.setOutputFormat(QPrinter::PdfFormat);
    }
    printer.setDuplex(setup.twoSided ? QPrinter::DuplexAuto : QPrinter::DuplexNone);
    printer.setColorMode(setup.grey ? QPrinter::GrayScale : QPrinter::Color);
    if (setup.tray != Tray::Automatic)
        printer.setPaperSource(sourceOf(setup.tray));
    if (setup.draft && !printer.supportedResolutions().isEmpty())
        printer.setResolution(std::ranges::min(printer.supportedResolutions()));
    if (setup.sheet)
        document.paper = document.paper.turned ? setup.sheet->landscape() : *setup.sheet;
    // A job that has begun cannot be called back, and the caller must know that all of it was printed.
    progress.ignoreCancel();
    printDocument(document, printer, &progress);
}

/// A file that the program named, or one named without its folder, lies where the clerk did not choose it.
Task<> sayWhere(Activity& activity, DocumentFormat format, const QString& fileName, const QString& title) {
    co_await tell(activity,
                  QString{"Arquivo %1 gravado em %2"}.arg(nameOf(format),
                                                          QDir::toNativeSeparators(programFile(fileName))),
                  title, Icon::Information);
}

} // namespace

Task<bool> choosePrinter(Activity& activity, PrinterSetup& setup, QString title) {
    PrinterSetup edited = setup;
    const Options offered = destinations();
    QString destination = setup.file.isEmpty() ? setup.name : toFile;
    if (std::ranges::find(offered, destination, &Option::text) == offered.end())
        destination = offered.front().text;
    const auto printsToFile = [&] { return destination == toFile; };
    const auto browse = [&]() -> Task<> {
        const auto path = co_await chooseFileToSave(activity, requestFor(DocumentFormat::Pdf, edited.file));
        if (!path)
            throw Cancelled{};
        edited.file = *path;
    };

    ParameterWindow window{activity,
                           {.procedure = "PrinterDialog", .title = title, .isProcedure = false},
                           {"OK", "dialog-ok-apply"},
                           faces::cancel};
    window.dropList("Impressora:", destination, offered);
    window.entry("Arquivo:", edited.file, "@s4096").width(40).sideButton(browse).enabledWhen(printsToFile);
    addSheetList(window, edited.sheet);
    window.check("Frente e verso", edited.twoSided).enabledWhen(std::not_fn(printsToFile));
    window.check("Tons de cinza", edited.grey);
    window.onConfirm([&]() -> Task<> {
        if (printsToFile() && edited.file.isEmpty())
            co_await browse();
    });
    if (!co_await window.accepted())
        co_return false;

    if (!printsToFile()) {
        edited.name = destination;
        edited.file.clear();
    }
    setup = edited;
    co_return true;
}

Task<> printerSetup(Activity& activity) {
    co_await choosePrinter(activity, activity.session().remembered<PrinterSetup>(),
                           "Configuração da Impressora");
}

Task<bool> printPages(Activity& activity, Document document, PrinterSetup setup) {
    if (document.pages.isEmpty())
        co_return false;
    const ProcessSpec spec{.text = "* Imprimindo relatório...",
                           .title = LoadDisplayStrings().progWinTitlePrnt,
                           .quiet = true,
                           .cancellable = false};
    const Job job = [=](Store&, Progress& progress) { print(document, setup, progress); };
    if (co_await runProcess(activity, spec, job) != Outcome::Completed)
        co_return false;
    // A name typed without its folder puts the file in the program's.
    if (!setup.file.isEmpty() && programFile(setup.file).startsWith(programFile({}) + u'/'))
        co_await sayWhere(activity, DocumentFormat::Pdf, setup.file, spec.title);
    co_return true;
}

Task<bool> savePages(Activity& activity, Document document, DocumentFormat format, QString fileName) {
    if (document.pages.isEmpty())
        co_return false;
    const bool named = !fileName.isEmpty();
    if (!named) {
        const auto path = co_await chooseFileToSave(activity, requestFor(format, document.title));
        if (!path)
            co_return false;
        fileName = *path;
    }
    const ProcessSpec spec{.text = "Gravando " + QFileInfo{fileName}.fileName(),
                           .title = LoadDisplayStrings().progWinTitlePrvw,
                           .quiet = true};
    const Job job = [=](Store&, Progress& progress) { saveDocument(document, format, fileName, &progress); };
    if (co_await runProcess(activity, spec, job) != Outcome::Completed)
        co_return false;
    if (named)
        co_await sayWhere(activity, format, fileName, spec.title);
    co_return true;
}

QString nameOf(DocumentFormat format) {
    switch (format) {
    case DocumentFormat::Pdf: return "PDF";
    case DocumentFormat::Html: return "HTML";
    case DocumentFormat::Text: return "Text";
    }
    Q_UNREACHABLE();
}

} // namespace varenso
