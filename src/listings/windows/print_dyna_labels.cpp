/*
 * Prints one run of labels: the user picks a layout, the right to a guarded model is checked, the
 * printer is settled, and the report is run. Paper and typeface are dealt with in the `prepare`
 * step handed to runReport. Chosen typefaces are kept by printer in an ini file, which
 * forgetTypefaces deletes so that they are asked for again.
 */
#include "listings/windows/print_dyna_labels.h"

#include "base/ini_file.h"
#include "base/text_file.h"
#include "listings/rules/folha_de_etiquetas.h"
#include "listings/windows/browse_dyna_lbls.h"
#include "ui/kit/message_window.h"
#include "ui/kit/window.h"
#include "ui/report/report_output.h"
#include "ui/report/report_run.h"

#include <QFontDatabase>
#include <QPrinterInfo>

namespace varenso {
namespace {

const QString typefacesFile = ".\\ZIRORIZA.INI";
const QString typefacesSection = "Fast DM Fonts";

/// A layout has room for only the start of a long printer name.
QString wholePrinterName(const QString& stored) {
    // A printer installed under exactly the stored name comes first. Otherwise the first one whose
    // name, cut to the column's length and trimmed, equals the stored text is taken, and without a
    // match the stored text is given back.
    const QStringList installed = QPrinterInfo::availablePrinterNames();
    if (!installed.contains(stored))
        for (const QString& name : installed)
            if (name.left(DYN::printername.type.length()).trimmed() == stored)
                return name;
    return stored;
}

PrinterSetup printerFor(const LabelLayout& layout, PrinterSetup current) {
    // A printer named by the layout replaces the whole current setup, including any output file
    // chosen there.
    if (!layout.printername.isEmpty())
        return {.name = wholePrinterName(layout.printername)};
    if (current.name.isEmpty())
        current.name = QPrinterInfo::defaultPrinterName();
    // Label stock has its own size, and nothing on its back.
    current.sheet.reset();
    current.twoSided = false;
    return current;
}

bool isOnPaper(const PrinterSetup& printer) {
    return printer.file.isEmpty() && !printer.name.isEmpty();
}

Task<> checkPaper(Activity& activity, const LabelLayout& layout, const PrinterSetup& printer) {
    // Output to a file is not checked, as no printer has to take the paper.
    if (!isOnPaper(printer) || printerTakes(papelDe(layout), installedPrinter(printer.name).printerName()))
        co_return;
    co_await tell(activity, "Sorry!||" + printer.name + "||Does not support paper type: " + layout.papername,
                  "Problem!", Icon::Information);
    throw Cancelled{};
}

Task<QString> askTypeface(Activity& activity, QString printer) {
    QString family = Typeface{}.family;
    const QStringList families = QFontDatabase::families(QFontDatabase::Latin);
    ParameterWindow window{
        activity,
        {.procedure = "FontDialog", .title = "Pick a Font for " + printer, .isProcedure = false},
        {"OK", "dialog-ok-apply"},
        faces::cancel};
    window.dropList("Fonte:", family, {families.begin(), families.end()});
    const Display& sample = window.display("Exemplo:", [] { return QString{"Avenida São João, 1234"}; });
    window.onRefresh([&] { sample.widget().setFont(QFont{family}); });
    // Throws instead of returning the default family, so typefaceFor stores nothing and the choice
    // is asked for again next time.
    if (!co_await window.accepted())
        throw Cancelled{};
    co_return family;
}

Task<QString> typefaceFor(Activity& activity, const PrinterSetup& printer) {
    // Printers whose names agree in the first 32 characters share a typeface, and so does all
    // output that is not on paper.
    const QString key = isOnPaper(printer) ? printer.name.left(32).trimmed() : "Arquivo PDF";
    const IniFile typefaces{typefacesFile};
    if (typefaces.has(typefacesSection, key))
        co_return typefaces.text(typefacesSection, key);
    const QString family = co_await askTypeface(activity, key);
    typefaces.set(typefacesSection, key, family);
    co_return family;
}

} // namespace

Task<> PrintDynaLabels(Activity& activity, const ModeloDeEtiqueta& modelo, Tiragem tiragem) {
    const std::optional<LabelLayout> layout = co_await BrowseDynaLbls(activity);
    if (!layout)
        co_return;
    Session& session = activity.session();
    if (modelo.guarded && !(rightsOf(activity.store(), session.user.number, modelo.procedure) & MayOpen))
        co_return co_await AccessRestricted(activity);

    PedidoDeEtiquetas pedido{modelo, *layout, tiragem};
    const PrinterSetup printer = printerFor(*layout, session.remembered<PrinterSetup>());
    // Captures by reference, which holds because runReport is awaited in this same frame.
    const auto setUpPage = [&]() -> Task<> {
        // With no rows and a start at the first label, the user is not troubled with paper or
        // typeface. A start above 1 goes on to both without looking for rows.
        if (tiragem.inicio <= 1 && !modelo.rows(activity.store()).first())
            co_return;
        co_await checkPaper(activity, *layout, printer);
        pedido.fonte = co_await typefaceFor(activity, printer);
    };
    const ReportSpec spec{.name = modelo.procedure,
                          .pdfName = modelo.pdfName,
                          .asksPreview = false,
                          .countsRecords = !modelo.guarded,
                          .area = modelo.guarded ? modelo.procedure : QString{},
                          .printer = printer,
                          .prepare = setUpPage};
    // `pedido` is taken by reference, so the typeface that setUpPage puts into it reaches
    // printEtiquetas.
    co_await runReport(activity, spec, [&pedido](Store& store, Report& report, Progress& progress) {
        printEtiquetas(store, pedido, report, progress);
    });
}

void forgetTypefaces() {
    DeleteFileByName(typefacesFile);
}

} // namespace varenso
