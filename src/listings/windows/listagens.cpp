/*
 * Runs four listings, two over a range of names and two over a range of codes. Each offers limits
 * that start from what the session remembers, stores them only once the window is accepted, and
 * then gives the range and a page function to runReport. listaPorNome makes its own window, while
 * the callers of listaPorCodigo make theirs first, because their prompts and lookups differ.
 */
#include "listings/windows/listagens.h"

#include "listings/pages/listagens.h"
#include "listings/windows/on_focus.h"
#include "registers/windows/pesquisa_imoveis.h"
#include "registers/windows/pesquisa_locadores.h"
#include "ui/memory/last_criteria.h"
#include "ui/report/report_run.h"

namespace varenso {
namespace {

template <class T>
using Pages = void (*)(Store&, const Range<T>&, Report&, Progress&);

/// Where the last listing by name began.
struct UltimoNomeInicial {
    QString nome;
};

// "ListagemClientes" gives the report name "ListagemClientes_1" and the file name
// "ListagemClientes.PDF".
ReportSpec reportOf(const Window& window) {
    return {window.procedure() + "_1", window.procedure() + ".PDF"};
}

Task<> listaPorNome(Activity& activity, WindowSpec spec, QString prompt, Pages<QString> pages) {
    // A reference into the session, so the assignment after the window is accepted is what
    // remembers the name. Cancelling leaves the old one.
    QString& ultimo = activity.session().remembered<UltimoNomeInicial>().nome;
    // Only the first limit is remembered. The last one starts as forty letters Z, so that by
    // default the range reaches far down the alphabet.
    Range<QString> nomes{ultimo, QString{40, u'Z'}};
    ParameterWindow window{activity, std::move(spec)};
    window.entry(prompt, nomes.first).width(46).remembered().tip("Primeiro limite para seleção de clientes");
    window.entry("Até:", nomes.last).width(46).remembered().tip("Segundo limite para seleção de clientes");
    if (!co_await window.accepted())
        co_return;
    ultimo = nomes.first;
    co_await runReport(activity, reportOf(window), pages, nomes);
}

/// `codigos` is what the window's entries edit, and `kind` the codes of that kind that windows share.
Task<> listaPorCodigo(ParameterWindow& window, Range<int>& codigos, Range<int> LastCriteria::* kind,
                      Pages<int> pages) {
    Range<int>& ultimos = window.activity().session().remembered<LastCriteria>().*kind;
    // The entries already edit `codigos`, so filling it before the window is awaited is what gives
    // them their starting values.
    codigos = ultimos;
    if (!co_await window.accepted())
        co_return;
    ultimos = codigos;
    co_await runReport(window.activity(), reportOf(window), pages, codigos);
}

} // namespace

Task<> ListagemClientes(Activity& activity) {
    return listaPorNome(activity, {"ListagemClientes", "Seleciona Clientes"},
                        "Cliente, de:", ListagemClientes_1);
}

Task<> ListagemLocatarios(Activity& activity) {
    return listaPorNome(activity, {"ListagemLocatarios", "Seleciona Locatários"},
                        "Locatário, de:", ListagemLocatarios_1);
}

Task<> ListagemImoveis(Activity& activity) {
    // The entries refer to this range, so it has to stay in the frame until listaPorCodigo is
    // done. That is why the task is awaited here and not just returned.
    Range<int> imoveis;
    ParameterWindow window{activity, {"ListagemImoveis", "Seleciona Imóveis"}};
    window.code("Imóvel, de:", imoveis.first, lookupImovel).tip("Primeiro limite da pesquisa");
    window.code("Até:", imoveis.last, lookupImovel);
    co_await listaPorCodigo(window, imoveis, &LastCriteria::imoveis, ListagemImoveis_1);
}

Task<> ClientesComImoveis(Activity& activity) {
    Range<int> clientes;
    ParameterWindow window{activity, {"ClientesComImoveis", "Seleciona Clientes com Imóveis"}};
    window.code("Cliente, de:", clientes.first, lookupLocador);
    // The upper limit goes back to 999 when the user comes to it by key or click, even if another
    // code was remembered.
    resetOnFocus(window.code("Até:", clientes.last, lookupLocador), 999);
    co_await listaPorCodigo(window, clientes, &LastCriteria::clientes, ClientesComImoveis_1);
}

} // namespace varenso
