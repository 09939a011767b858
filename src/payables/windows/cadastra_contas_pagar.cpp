/*
 * Runs the window of a payables header, which is a property and a month, together with its bills.
 * The header lines, the list and the buttons are built in that order, and the callbacks set on
 * them do the work once the form runs. Bills are looked up by the stored header, so editaItens
 * saves it before a bill is added or changed. exigeUmItem holds the user back while a stored
 * header has no bill.
 */
#include "payables/windows/cadastra_contas_pagar.h"

#include "audit/windows/audit_keys.h"
#include "core/lookups.h"
#include "payables/windows/cadastra_contas_pagar_itens.h"
#include "payables/windows/partes_contas.h"
#include "registers/windows/pesquisa_imoveis.h"
#include "ui/kit/browse.h"
#include "ui/kit/message_window.h"

namespace varenso {
namespace {

// Colour references, red in the low byte: a blue and a pink.
constexpr QRgb azulDoVencimento = 0xFF8080;
// With red lowest, this reads as blue C0, green 80 and red FF.
constexpr QRgb rosaDaBaixa = 0xC080FF;

/// The property is chosen, never typed.
void linhasDoImovel(Form<Pagamento>& form) {
    Pagamento& pagamento = form.row();
    Entry& imovel = form.code("Imóvel:", pagamento.adm, lookupImovel);
    imovel.tip("Código do imóvel");
    imovel.edit().setEnabled(false);
    form.controls().back()->named("?IMO:ENDERECOIM");
    // The bar reaches the headers of other months.
    form.sameLine().display(
        "Período:", [&] { return Month::fromYearFirst(pagamento.periodo).toString(); }, "@s7");
    // Looked up again at each call, so the tenant follows the property as the bar moves between
    // headers. A property without a current tenant shows a blank name.
    const auto locatario = [&] { return currentTenant(form.store(), pagamento.adm).value_or(Locatario{}); };
    form.display("Locatário:", [=] { return locatario().nomelocata; }).named("?LOCT:NOMELOCATA");
    // locatario is copied into the callback because it is local to this function, while the
    // callback is called after it returns.
    offerFieldHistory(form,
                      [&, locatario] { return AuditKeys{Imovel{.codigoimov = pagamento.adm}, locatario()}; });
    form.onOpen([&] { return form.acceptAll(); });
}

/// The bills of the header as it is stored. A new header keeps their place empty.
List<ContaPagar>& listaDeItens(Form<Pagamento>& form) {
    List<ContaPagar>& list = form.list<ContaPagar>("Browse:1");
    colunasDaConta(list, "Conta:\n", "Conta:\n");
    list.column("Vencimento:", &ContaPagar::vencimento, pictures::date)
        .coloured(azulDoVencimento)
        .column("Valor:", &ContaPagar::valor, pictures::money)
        .coloured(azulDoVencimento)
        .column("Baixa:\nData:", &ContaPagar::data_baixa, pictures::date)
        .coloured(rosaDaBaixa)
        .column("Baixa:\nValor:", &ContaPagar::valor_baixa, pictures::money)
        .coloured(rosaDaBaixa);
    // The key is the stored header's, not the one on the screen. A header being inserted has
    // nothing stored, so a blank key stands in.
    list.order({}, [&] { return itensDe(form.store(), form.isInserting() ? Pagamento{} : form.before()); });
    list.setRowColour(0xC0C0C0);
    list.setLines(9);
    list.visibleWhen([&] { return !form.isInserting(); });

    QWidget& place = *list.widget().parentWidget();
    // sizePolicy returns a copy, so the change takes effect only when it is set back. Retaining
    // the size keeps the layout from shifting when the list appears.
    QSizePolicy policy = place.sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    place.setSizePolicy(policy);
    return list;
}

/// The header is saved first, so that no bill is ever without one.
Task<> editaItens(Form<Pagamento>& form, List<ContaPagar>& itens, Request request) {
    // A bill to delete already belongs to a stored header, so no save is needed. If the save does
    // not succeed, the request is dropped and no bill window opens.
    if (request != Request::Delete && !co_await form.save())
        co_return;
    form.refresh();
    // A new bill starts with the header's property and period, the pair by which itensDe finds it;
    // without them it would not show in this list.
    co_await editRows(itens, CadastraContasPagarItens, request, [&]() -> Task<AnyRow> {
        co_return std::make_shared<ContaPagar>(
            ContaPagar{.adm = form.row().adm, .periodo = form.row().periodo});
    });
}

void botoesDosItens(Form<Pagamento>& form, List<ContaPagar>& itens) {
    const auto botao = [&](Panel& panel, const ButtonFace& face, Request request,
                           Qt::Key key) -> PushButton& {
        // The request is copied, since it is a parameter that is gone when the button is pressed;
        // the form and the list are used by reference and must outlive the button.
        PushButton& button =
            panel.button(face, [&, request] { return editaItens(form, itens, request); }).skipped().key(key);
        // Changing and deleting need a bill in the list. Inserting is open even on an unsaved
        // header, because editaItens saves it first.
        button.enabledWhen([&, request] { return request == Request::Insert || !itens.isEmpty(); });
        itens.addToMenu(&button);
        return button;
    };
    auto [linha] = form.columns(1);
    PushButton& inclui = botao(linha, faces::insert, Request::Insert, Qt::Key_F2);
    PushButton& altera = botao(linha.sameLine(), faces::change, Request::Change, Qt::Key_F4);
    PushButton& exclui = botao(linha.sameLine(), faces::remove, Request::Delete, Qt::Key_F6);
    bindEditKeys(itens, inclui, altera, exclui);
    // Activating a row goes through the change button, and so through the same save of the header.
    itens.onActivate([&altera] { altera.press(); });
    itens.takeNavigationKeys();
}

Task<> exigeUmItem(Form<Pagamento>& form) {
    // A header still being inserted may be left freely. For a stored one the store is asked, not
    // the list on the screen.
    if (form.isInserting() || itensDe(form.store(), form.before()).exists())
        co_return;
    form.refresh();
    co_await tell(form.activity(), "Não é possível abandonar sem antes incluir um item", "Aviso", Icon::Stop);
    // Thrown after the message, so that the step which asked for the lines does not go on.
    throw Cancelled{};
}

} // namespace

Task<FormResult> CadastraContasPagar(Activity& activity, FormCall call) {
    // A new header is of the caller's month, and starts with the property last shown.
    Pagamento novo = static_cast<const Pagamento&>(*call.row);
    // `novo` is copied from the call's row beforehand, because the call is moved into the form
    // here. The caller must pass a row, and it must be a Pagamento.
    Form<Pagamento> form{
        activity,
        {.procedure = "CadastraContasPagar", .title = "CONTAS a PAGAR", .number = 17, .closeBox = false},
        std::move(call)};
    linhasDoImovel(form);
    List<ContaPagar>& itens = listaDeItens(form);
    botoesDosItens(form, itens);

    // Only the key is filled in; the other fields take their defaults.
    form.onNewRow([&] { form.row() = {.adm = novo.adm, .periodo = novo.periodo}; });
    // Opened for 202612 and moved to property 9 of 202611, the window starts the next new header
    // with property 9 and 202612: the property follows the row shown, the period does not.
    form.onRowShown([&] {
        novo.adm = form.row().adm;
        itens.move(RowList::Move::First);
    });
    form.needsLines([&] { return exigeUmItem(form); });
    form.navigationBar({{PAG::periodo, "Periodo a que se refere o lançamento"}});
    // The bar steps through the headers in the order of this key, without a filter on the caller's
    // month.
    form.moveAlong(activity.store().select(PAG::chave_01));
    // Awaited here, so that the form, and `novo` which its callbacks refer to, live until the
    // window closes.
    co_return co_await form.run();
}

} // namespace varenso
