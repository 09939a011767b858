/*
 * Asks for the first label and the number of copies, then prints through PrintDynaLabels with the
 * label model of the chosen command. Three commands share one routine that prints once, while the
 * sender's command comes back to its window after each run until it is no longer accepted.
 * Confirming keeps the run in the session, and only the sender's command reads its copies back
 * from there.
 */
#include "listings/windows/etiquetas.h"

#include "listings/windows/on_focus.h"
#include "listings/windows/print_dyna_labels.h"

namespace varenso {
namespace {

Entry& askCount(Window& window, const QString& prompt, int& count, const QString& tip) {
    Entry& entry = window.entry(prompt, count, "@n03");
    // `name` is a copy without the colon, made for the message: "Nº de Cópias:" becomes "Nº de
    // Cópias". `count` is held by reference and must outlive the window. 255 passes and 256 is
    // refused.
    entry.tip(tip).onAccept([&count, name = prompt.chopped(1)] {
        if (count > 255)
            throw Error{Fault::OutOfRange, "Valor fora dos limites"}.as(10, name, "0 e 255");
    });
    return entry;
}

/// Gives the entry of the first label.
Entry& askTiragem(ParameterWindow& window, Tiragem& tiragem) {
    // Opening the window deletes the stored typefaces, so the next run asks for one again.
    window.onOpen(forgetTypefaces);
    // Runs after this function has returned, so callers declare `tiragem` before the window and
    // keep both until the window is done.
    window.onConfirm([&] { window.activity().session().remembered<Tiragem>() = tiragem; });
    Entry& inicio =
        askCount(window, "Começa na Etiqueta:", tiragem.inicio, "Informe a etiqueta inicial a imprimir");
    askCount(window, "Nº de Cópias:", tiragem.copias, "Informe o número de cópias a emitir");
    return inicio;
}

Task<> etiquetasDoCadastro(Activity& activity, WindowSpec spec, const ModeloDeEtiqueta& modelo) {
    Tiragem tiragem{.inicio = 1, .copias = 1};
    ParameterWindow window{activity, std::move(spec)};
    askTiragem(window, tiragem);
    if (co_await window.accepted())
        co_await PrintDynaLabels(activity, modelo, tiragem);
}

} // namespace

Task<> EtiquetasClientes(Activity& activity) {
    return etiquetasDoCadastro(activity, {"EtiquetasClientes", "Seleciona Etiquetas dos Clientes"},
                               etiquetaDeCliente);
}

Task<> EtiquetasLocatarios(Activity& activity) {
    return etiquetasDoCadastro(activity, {"EtiquetasLocatarios", "Seleciona Etiquetas dos Locatários"},
                               etiquetaDeLocatario);
}

Task<> EtiquetasClientesAdicionais(Activity& activity) {
    return etiquetasDoCadastro(
        activity, {"EtiquetasClientesAdicionais", "Seleciona Etiquetas dos Proprietários Adicionais"},
        etiquetaDeAdicional);
}

Task<> SelecionaEtiquetasRemetente(Activity& activity) {
    // The copies of the last confirmed run are offered again, but the first label starts at 1.
    Tiragem tiragem{.inicio = 1, .copias = activity.session().remembered<Tiragem>().copias};
    ParameterWindow window{activity,
                           {.procedure = "SelecionaEtiquetasRemetente",
                            .title = "Seleciona Etiquetas do Remetente",
                            .guarded = true}};
    // Coming back to the first label sets it to 1 again, so a start used for a half-used sheet is
    // not carried into the next run by mistake.
    resetOnFocus(askTiragem(window, tiragem), 1);
    while (co_await window.accepted())
        co_await PrintDynaLabels(activity, etiquetaDeRemetente, tiragem);
}

} // namespace varenso
