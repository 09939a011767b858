/*
 * Lets the user mark pages in a preview, asks which of them to print and how often, and sends the
 * result to the printer. PrintRangeChoice leads: the marked pages go to askPrintChoice, whose
 * panels write straight into one PrintChoice, and pagesToPrint turns that into a flat list of page
 * numbers. Copies are made by repeating pages in that list. The limits of a range count places
 * among the marked pages, not page numbers of the document.
 */
#include "listings/query/windows/print_range_choice.h"

#include "listings/query/windows/preview_report_pages.h"
#include "ui/kit/window.h"
#include "ui/report/report_output.h"

#include <QPrinterInfo>

namespace varenso {
namespace {

// The values double as positions of the radio buttons in addRange, so their order must match the
// options listed there.
enum Extent { AllPages, CurrentPage, PageRange };

struct PrintChoice {
    int extent = AllPages;
    /// Places among the marked pages.
    Range<int> range;
    int copies = 1;
    bool collates = false;
};

// With pages 2, 5, 7 and 9 marked and a range of 2 to 3, first(3) keeps 2, 5, 7 and sliced(1)
// leaves 5, 7. Should the first limit lie past the last, min reduces the range to the last one
// alone.
QList<int> pagesToPrint(const MarkedPages& marked, const PrintChoice& choice) {
    QList<int> pages = marked.pages;
    if (choice.extent == CurrentPage)
        pages = {pages.at(marked.current - 1)};
    else if (choice.extent == PageRange)
        pages = pages.first(choice.range.last).sliced(std::min(choice.range.first, choice.range.last) - 1);

    QList<int> copies;
    for (int copy = 0; copy < choice.copies; ++copy)
        copies += pages;
    // Two copies of pages 1 and 2 are gathered as 1, 2, 1, 2; sorting makes them 1, 1, 2, 2.
    if (!choice.collates)
        std::ranges::sort(copies);
    return copies;
}

/// Three stacks of three sheets, numbered as they will come out.
QPixmap stacksPicture(bool collated) {
    QPixmap picture{156, 52};
    picture.fill(Qt::transparent);
    QPainter painter{&picture};
    QFont small = painter.font();
    small.setPixelSize(9);
    painter.setFont(small);
    painter.setPen(Qt::darkGray);
    painter.setBrush(Qt::white);
    for (int stack = 0; stack < 3; ++stack) {
        // Drawn from the back to the front, so that a nearer sheet covers the one behind it.
        for (int depth = 2; depth >= 0; --depth) {
            const QRect sheet{stack * 52 + depth * 10, (2 - depth) * 10, 22, 30};
            painter.drawRect(sheet);
            // Collated stacks read 1, 2, 3 from the front; otherwise the first stack is all 1, the
            // second all 2, the third all 3.
            painter.drawText(sheet.adjusted(0, 0, -2, -1), Qt::AlignRight | Qt::AlignBottom,
                             QString::number((collated ? depth : stack) + 1));
        }
    }
    // The painter must let go of the picture before it is returned.
    painter.end();
    return picture;
}

// A file in the setup goes before a printer, and an empty printer name stands for the default
// printer.
void addPrinter(Panel& group, const PrinterSetup& setup) {
    const bool toFile = !setup.file.isEmpty();
    const QPrinterInfo printer =
        setup.name.isEmpty() ? QPrinterInfo::defaultPrinter() : QPrinterInfo::printerInfo(setup.name);
    const QString name = toFile ? "Arquivo PDF" : printer.printerName();
    const QString port = toFile ? QFileInfo{setup.file}.fileName() : printer.location();
    group.display("Nome", [name] { return name; });
    group.display("Porta", [port] { return port.isEmpty() ? port : "em " + port; });
    group.check("Página para arquivo", {[] { return 0; }, [](const Value&) {}}).readOnly();
}

void addRange(Panel& group, PrintChoice& choice, const MarkedPages& marked) {
    const Options extents{{"&Todas as páginas", AllPages},
                          {"&Página corrente", CurrentPage},
                          {"&Intervalo de páginas", PageRange}};
    const QWidget& radios = group.options({}, choice.extent, extents, Qt::Vertical).named("?Extent").widget();
    // Without a current page pagesToPrint would ask for index -1, so this choice is closed then.
    radios.findChildren<QAbstractButton*>().at(CurrentPage)->setEnabled(marked.current != 0);

    Range<int>& range = choice.range;
    const int count = static_cast<int>(marked.pages.size());
    // A limit that passes the other takes it along.
    const auto limit = [&](const QString& prompt, int& edited, int& other) {
        Entry& entry = group.entry(prompt, edited, "@n5");
        entry.enabledWhen([&choice] { return choice.extent == PageRange; });
        // The limits are captured by reference and must outlive the window; count is copied
        // because it ends with this function.
        entry.onEdit([&range, &edited, &other, count] {
            // With 8 marked pages a typed 12 becomes 8, with a beep. The clamp needs a count of at
            // least 1, which holds because PrintRangeChoice returns early when nothing is marked.
            const int typed = std::exchange(edited, std::clamp(edited, 1, count));
            if (typed != edited || range.first > range.last)
                QApplication::beep();
            // Typing 6 as the first page of 2 to 4 gives 6 to 6.
            if (range.first > range.last)
                other = edited;
        });
    };
    limit("&Da página", range.first, range.last);
    limit("&Até a pág.", range.last, range.first);
}

/// Nothing when the user gives up.
Task<std::optional<PrintChoice>> askPrintChoice(Activity& activity, MarkedPages marked) {
    // Declared before the window, whose controls and refresh handler refer to it.
    PrintChoice choice{.range = {1, static_cast<int>(marked.pages.size())}};
    ParameterWindow window{
        activity,
        {.procedure = "PrintRangeChoice", .title = "Imprime", .isProcedure = false, .offersHelp = false},
        {"OK", "document-print", "Começa a imprimir"},
        {"Cancela", "dialog-cancel", "Sai sem imprimir"}};
    addPrinter(window.group("Impressora"), activity.session().remembered<PrinterSetup>());
    auto [left, right] = window.columns(1, 1);
    addRange(left.group("Limite das Páginas"), choice, marked);

    Panel& copies = right.group("Cópias de páginas");
    copies.spin("&Cópias", choice.copies, {1, 999});
    copies.check("Cola&gem", choice.collates).enabledWhen([&] { return choice.copies > 1; });
    QLabel& stacks = copies.add(new QLabel, 1);
    window.onRefresh([&] { stacks.setPixmap(stacksPicture(choice.collates)); });

    if (!co_await window.accepted())
        co_return std::nullopt;
    co_return choice;
}

} // namespace

Task<> PrintRangeChoice(Activity& activity, Document document) {
    const MarkedPages marked = co_await PreviewReportPages(activity, document);
    if (marked.pages.isEmpty())
        co_return;
    if (const std::optional<PrintChoice> choice = co_await askPrintChoice(activity, marked))
        co_await printPages(activity, document.selection(pagesToPrint(marked, *choice)),
                            activity.session().remembered<PrinterSetup>());
}

} // namespace varenso
