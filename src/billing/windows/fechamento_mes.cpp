/*
 * Shows the closing marks in an editable list, each with a landlord's code, a month and a flag for
 * closed or open. The required fields, the values of a new mark and the saving are handed over to
 * the billing rules. Two entries beside the list search it by code and month: Enter leads from the
 * first to the second, and from there runs the search.
 */
#include "billing/windows/fechamento_mes.h"

#include "billing/rules/fechamento_mes.h"
#include "billing/windows/partes.h"
#include "registers/windows/pesquisa_locadores.h"
#include "ui/kit/edit_browse.h"

namespace varenso {
namespace {

const Picture pictureEmpresa = "@N6_";

struct Procura {
    int empresa = 0;
    QString periodo;
};

void entradasDeProcura(List<Fecha>& list, Procura& procura) {
    Window& window = list.window();
    // `procura` and the list live in `Fechamento_mes`, so references to them hold while the window
    // runs. The action itself is copied into its handlers, because this function has returned by
    // the time they are called.
    const Action procure = [&] {
        // Reading the entries also empties them. The search can be set off both by the edit of the
        // month and by Enter, and a second run then finds the code 0 and leaves the list where it
        // is.
        const auto [empresa, periodo] = std::exchange(procura, {});
        if (empresa == 0)
            return;
        const auto mark = procuraFechamento(window.store(), empresa, periodo);
        mark ? list.seek(*mark) : list.move(RowList::Move::Last);
        list.focus();
    };

    Entry& empresa = list.entryBesideOrder("Empresa:", procura.empresa, pictureEmpresa);
    empresa.tip("Código da Empresa").enabledWhen([&list] { return !list.isEmpty(); });
    Entry& periodo = list.entryBesideOrder("Mês/Ano:", procura.periodo, pictures::month);
    periodo.onEdit(procure);
    list.typeInto(empresa);
    window.onKey(
        Qt::Key_Return, [&periodo] { periodo.focus(); }, [&empresa] { return empresa.widget().hasFocus(); });
    window.onKey(
        Qt::Key_Return, [&window, procure] { window.perform(procure); },
        [&periodo] { return periodo.widget().hasFocus(); });
}

} // namespace

Task<> Fechamento_mes(Activity& activity) {
    // Declared before `browse`, whose entries write into it, so that it is destroyed after it.
    Procura procura;
    EditBrowse<Fecha> browse{activity, {"Fechamento_mes", "Fechamento do Mês", 10}};
    auto& list = browse.mainList();
    list.order("&1-Descrição", FEC::chave_01).setRowColour(amareloClaro);
    browse.cell("Empresa:", FEC::empresa, pictureEmpresa).lookup(lookupLocador);
    list.column(
        "Nome do locador:",
        [&](const Fecha& mark) { return lookupLocador.nameOf(browse.store(), mark.empresa).value_or(""); },
        "@s40");
    browse.cell("Periodo:", FEC::periodo, pictures::month);
    browse.dropCell("Situação:", FEC::flag, {"Fechado", "Aberto"});
    entradasDeProcura(list, procura);
    browse.note("F = Fechado  A = Aberto");

    browse.require(obrigatoriosDoFechamento);
    browse.startWith(novoFechamento);
    browse.saveWith([](Store& store, Fecha& mark) {
        gravaFechamento(store, mark);
        return true;
    });
    co_await browse.run();
}

} // namespace varenso
