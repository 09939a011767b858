/*
 * Shows the saved label layouts in a browse, lets the user add or change them in a form, and
 * returns the picked layout to the caller. The browse opens the form through UpdateDynaLbls, and
 * the form's controls work directly on the fields of its row. Choosing a paper writes that paper's
 * size into the row, and a refresh then shows or hides the size group by the paper's code. Lengths
 * are entered in inches, each within limits of its own.
 */
#include "listings/windows/browse_dyna_lbls.h"

#include "listings/rules/folha_de_etiquetas.h"
#include "listings/windows/on_focus.h"
#include "ui/kit/browse.h"
#include "ui/report/report_output.h"

#include <QToolButton>

namespace varenso {
namespace {

// These values are stored in `labeltype` and select the rows of the second and third orders of the
// browse, so changing one would change what existing layouts mean.
constexpr int matricial = 1, laser = 2;
const Picture polegadas = "@n-7.3";

struct PapelOferecido {
    int codigo;
    const char* nome;
    Decimal largura;
    Decimal altura;
};
// Sizes are in inches. The number that begins each name repeats `codigo`, because codigoDoPapel
// gets the code from the name kept in the row. takePaperSize compares the whole name, spaces
// included, while showForOwnPaper goes by the code alone.
constexpr std::array papeis{PapelOferecido{1, "1  8.5x11", 8.5_dec, 11},
                            PapelOferecido{5, "5   8.5x14", 8.5_dec, 14},
                            PapelOferecido{9, "9   A4", 8.27_dec, 11.69_dec},
                            PapelOferecido{papelDefinido, "254 Definido", 8.5_dec, 11}};

/// A length in inches, typed or stepped with the arrows. One outside its limits is not taken.
class Medida : public Entry {
public:
    Medida(Window& window, Decimal& inches, Range<Decimal> limits, Decimal step)
        : Entry{window, inches, polegadas}, limits_{limits} {
        auto* arrows = new QVBoxLayout;
        arrows->setSpacing(0);
        line().addLayout(arrows);
        // One handler serves both arrows: the lower one is given the negated step.
        addArrow(*arrows, Qt::UpArrow, Qt::Key_Up, step);
        addArrow(*arrows, Qt::DownArrow, Qt::Key_Down, -step);
    }

private:
    void addArrow(QVBoxLayout& arrows, Qt::ArrowType direction, Qt::Key key, Decimal step) {
        // Steps from what the entry holds now and clamps the result, so an arrow stops at a limit
        // instead of being refused. With limits of 0.25 and 16 and a step of 0.25, going up from
        // 15.9 gives 16, and going down from 0.25 stays at 0.25.
        const auto move = [this, step] {
            window().perform([this, step] {
                setValue(std::clamp(toDecimal(value()) + step, limits_.first, limits_.last));
            });
        };
        auto* arrow = new QToolButton;
        // Half the height of the edit for each, so that the two stacked arrows are about as tall
        // as the entry. The divisions are whole: a hint of 25 gives a height of 12 and a width of
        // 18.
        const int height = edit().sizeHint().height() / 2;
        arrow->setArrowType(direction);
        arrow->setAutoRepeat(true);
        // A click on the arrow leaves the focus where it was, so typing in the entry can go on.
        arrow->setFocusPolicy(Qt::NoFocus);
        arrow->setFixedSize(height * 3 / 2, height);
        arrows.addWidget(arrow);
        QObject::connect(arrow, &QToolButton::clicked, &window().context(), move);
        // A form holds several measures that bind the same two keys. The focus test lets a key
        // move only the one the user is in.
        window().onKey(key, move, [this] { return edit().hasFocus(); });
    }

    // Gives nothing both when the base class reads nothing and when the value is outside the
    // limits: 16.5 typed for a size that ends at 16 gives nothing. Unlike the arrows, typing is
    // not clamped.
    std::optional<Value> read() const override {
        const std::optional<Value> typed = Entry::read();
        return typed && limits_.contains(toDecimal(*typed)) ? typed : std::nullopt;
    }

    Range<Decimal> limits_;
};

class LayoutForm : public Form<LabelLayout> {
public:
    LayoutForm(Activity& activity, FormCall call) : Form{activity, {"UpdateDynaLbls"}, std::move(call)} {
        onNewRow([this] { startNewLayout(); });
        onRefresh([this] { setTitle(isInserting() ? "Registo será incluido" : "Registro será alterado"); });
        addPaper();
        addLabel();
        addPrinter();
    }

private:
    void startNewLayout() {
        // Assigns a whole new row, so the fields not named here, such as the margins, the
        // printer's name and the two adjustments, go back to their defaults and keep nothing of an
        // earlier row.
        row() = {.labelname = "Nova Definição",
                 .labeltype = matricial,
                 .papername = "1    8.5x11",
                 .paperwidth = 3.6_dec,
                 .paperheight = 11,
                 .labelwidth = 3.5_dec,
                 .labelheight = 1};
    }

    // The panel takes over the control. The reference handed back lets addPrinter place the
    // vertical distance in the tab order.
    Medida& measure(Panel& panel, const QString& prompt, Decimal& inches, Range<Decimal> limits,
                    Decimal step = 0.01_dec) {
        return panel.add(std::make_unique<Medida>(*this, inches, limits, step), prompt);
    }

    // Paper and label sizes begin at 0.25, so none can be entered as zero. Margins and field
    // distances, where zero is allowed, call `measure` themselves with the finer step of 0.01.
    void size(Panel& panel, const QString& prompt, Decimal& inches) {
        measure(panel, prompt, inches, {0.25_dec, 16}, 0.25_dec);
    }

    void addPaper() {
        auto [left, right] = columns(1, 0);
        left.entry("Nome da Etiqueta:", row().labelname).remembered();
        left.options("Tipo da Etiqueta:", row().labeltype, {{"Matricial", matricial}, {"Laser", laser}});
        QStringList nomes;
        for (const PapelOferecido& papel : papeis)
            nomes << papel.nome;
        left.combo("Tipo do Papel:", row().papername, nomes).remembered().onEdit([this] { takePaperSize(); });

        Panel& tamanho = right.group("Tamanho do Papel");
        size(tamanho, "Largura:", row().paperwidth);
        size(tamanho, "Altura:", row().paperheight);
        showForOwnPaper(tamanho.host());
    }

    // Picking "9   A4" puts 8.27 by 11.69 into the row. Picking "254 Definido" puts 8.5 by 11
    // there, as a start for the sizes the user then enters. A name that matches no offered paper
    // leaves both sizes alone.
    void takePaperSize() {
        for (const PapelOferecido& papel : papeis) {
            if (row().papername == papel.nome) {
                row().paperwidth = papel.largura;
                row().paperheight = papel.altura;
            }
        }
    }

    void showForOwnPaper(QWidget& box) {
        // The hidden box keeps its room, so the rest of the form does not shift when the paper
        // changes.
        QSizePolicy policy = box.sizePolicy();
        policy.setRetainSizeWhenHidden(true);
        box.setSizePolicy(policy);
        box.hide();
        // Of the offered codes, 254 shows the box and 1, 5 and 9 hide it. A code that is not among
        // them leaves the box as it was, which at the start is hidden.
        onRefresh([this, &box] {
            const int codigo = codigoDoPapel(row());
            if (std::ranges::count(papeis, codigo, &PapelOferecido::codigo) > 0)
                box.setVisible(codigo == papelDefinido);
        });
    }

    void addLabel() {
        auto [left, right] = columns(1, 1);
        Panel& etiqueta = left.group("Etiqueta (polegadas)");
        size(etiqueta, "Largura da Etiqueta:", row().labelwidth);
        size(etiqueta, "Altura da Etiqueta:", row().labelheight);
        Panel& margens = right.group("Margens (polegadas)");
        measure(margens, "Margem do Topo:", row().topmargin, {0, 5});
        measure(margens, "Margem Esquerda:", row().leftmargin, {0, 2.5_dec});
    }

    void addPrinter() {
        entry("Impressora:", row().printername).remembered();
        PushButton& escolhe = sameLine().button({{}, "document-print", "Escolha uma Impressora"},
                                                [this] { return pickPrinter(); });
        Panel& distancia = group("Distância dos campos");
        measure(distancia, "Horizontal:", row().xprintadj, {-3, 3});
        const Medida& vertical = measure(distancia.sameLine(), "Vertical:", row().yprintadj, {-3, 3});

        // Reaching the button presses it, so a click must not also give it the focus.
        escolhe.button().setFocusPolicy(Qt::TabFocus);
        onFocus(escolhe, [&escolhe] { escolhe.press(); });
        // The button is laid out beside the printer's name, but Tab reaches it only after the
        // vertical distance. Otherwise tabbing on from the name would press it at once, since
        // gaining the focus presses it.
        onOpen([&] { QWidget::setTabOrder(&vertical.widget(), &escolhe.widget()); });
    }

    // Stores a name only if the dialog was accepted and no output file was chosen. The name is cut
    // to the length of its column, and wholePrinterName finds the full one again when labels are
    // printed.
    Task<> pickPrinter() {
        PrinterSetup setup{.name = row().printername};
        if (co_await choosePrinter(activity(), setup, "Escolha uma Impressora...") && setup.file.isEmpty())
            row().printername = setup.name.left(DYN::printername.type.length());
    }
};

// The form lives in this coroutine's frame, so `run` has to be awaited here. Returning its task
// directly would destroy the form first.
Task<FormResult> UpdateDynaLbls(Activity& activity, FormCall call) {
    LayoutForm form{activity, std::move(call)};
    co_return co_await form.run();
}

// Any type other than `matricial` reads as "Laser". The first text is shortened to six letters to
// suit the column.
Value tipoDe(const LabelLayout& layout) {
    return QString{layout.labeltype == matricial ? "Matric" : "Laser"};
}

} // namespace

Task<std::optional<LabelLayout>> BrowseDynaLbls(Activity& activity) {
    Browse<LabelLayout> browse{activity,
                               {.procedure = "BrowseDynaLbls",
                                .title = "Definições de Etiquetas Disponíveis...",
                                .number = 11,
                                .guarded = true},
                               LabelLayout{}};
    // The layouts are its own area's affair.
    browse.registerRight = 0;
    // Hands back a function, so the rows are selected when an order is asked for and not while the
    // list is being set up. `tipo` is copied into it because it is called after `ofType` has
    // returned.
    const auto ofType = [&activity](int tipo) {
        return [&activity, tipo] { return activity.store().select(DYN::labeltypenamekey, tipo); };
    };
    List<LabelLayout>& list = browse.mainList();
    list.setWidth(130);
    // The first order goes by name and has an incremental finder. The other two each narrow the
    // list to one type and have none.
    list.column("Nome da Etiqueta", DYN::labelname)
        .column("Tipo", tipoDe, "@s6")
        .aligned(Qt::AlignLeft, Qt::AlignHCenter)
        .column("Nome do Papel", DYN::papername)
        .column("Papel\nLargura", DYN::paperwidth, polegadas)
        .column("Papel\nAltura", DYN::paperheight, polegadas)
        .column("Etiqueta\nLargura", DYN::labelwidth, polegadas)
        .column("Etiqueta\nAltura", DYN::labelheight, polegadas)
        .column("Margem\nTopo", DYN::topmargin, polegadas)
        .column("Margem\nEsquerda", DYN::leftmargin, polegadas)
        .order("&1-Nome da Etiqueta", DYN::labelnamekey, Finder::incremental(DYN::labelname))
        .order("&2-Matricial", ofType(matricial))
        .order("&3-Laser", ofType(laser));
    browse.form(UpdateDynaLbls);
    co_return co_await browse.run();
}

} // namespace varenso
