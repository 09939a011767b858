/*
 * Shows the totals of one property and due date beside a list of properties, and lets their
 * amounts and payment date be edited in place. The property under the cursor and the typed date
 * make up the slip, from which both the query and a new row are drawn. Two cells hold the cursor
 * while their check fails, and leave the reason in `mensagem` for the refresh to show in a label.
 */
#include "billing/windows/pesquisa_baixas.h"

#include "audit/windows/audit_keys.h"
#include "billing/rules/pesquisa_baixas.h"
#include "billing/windows/partes.h"
#include "core/tables/properties.h"
#include "ui/kit/edit_browse.h"

namespace varenso {
namespace {

/// Five amounts must fit across the window; one of millions still shows whole.
constexpr int larguraDosValores = 10;

List<Imovel>& listaDeImoveis(Panel& panel) {
    auto& list = panel.list<Imovel>("List:2");
    list.column("Imóvel:", IMO::codigoimov).column("Endereço:", IMO::enderecoim).tip("Código do imóvel");
    list.order({}, IMO::chave_01, Finder::step(IMO::codigoimov)).letters(IMO::codigoimov);
    list.setRowColour(0xB5FFFF);
    list.setLines(10);
    return list;
}

/// `mensagem` says why the cursor is held in a cell.
void colunasDaBaixa(EditBrowse<Inadimplente>& browse, QString& mensagem) {
    auto& list = browse.mainList();
    const auto valor = [&](const QString& title, const Field& field) -> auto& {
        auto& cell = browse.cell(title, field, pictures::money);
        // `setColumnWidth` names no column, so it has to follow the cell it is meant for.
        list.setColumnWidth(larguraDosValores);
        return cell;
    };
    // Passes the verdict on unchanged and keeps `mensagem` in step with it, so that a reason goes
    // away once the value is accepted.
    const auto explains = [&mensagem](bool isRight, const char* fault) {
        mensagem = isRight ? "" : fault;
        return isRight;
    };

    list.column("Imóvel:", INA::codigo_adm);
    list.column(
        "Endereço:", [&](const Inadimplente& total) { return enderecoDaBaixa(browse.store(), total); },
        "@s40");
    list.column("Vencimento:", INA::data_vencim);
    list.column("Valor Recibo:", INA::valor_recibo).setColumnWidth(larguraDosValores);
    valor("Valor pago:", INA::valor_pago);
    valor("Multa:", INA::multa);
    valor("Cor. monetária:", INA::correcao_monetaria);
    // Asks for the slip's rent lines through `valorPedido`, so it can differ from the "Valor
    // Recibo:" shown. Like `explains`, it is copied into the checks, which run after this function
    // has returned.
    const auto pedido = [&browse] { return valorPedido(browse.store(), browse.before()); };
    // The typed discount is weighed against the row as it was before the edit. A paid value typed
    // in the same edit does not count until it is saved.
    valor("Desconto:", INA::desconto).holdUnless([&browse, explains, pedido] {
        return explains(isDescontoAceito(browse.before(), pedido(), browse.row().desconto),
                        "O valor pago já gravado mais o desconto não cobre o valor do recibo.");
    });
    // The typed date plays no part in the check, only the amounts stored before the edit. A
    // settlement therefore takes two steps: save the amounts, then edit the row again to enter the
    // date.
    browse.cell("Data Pgto:", INA::data_pagamento).holdUnless([&browse, explains, pedido] {
        return explains(isPagamentoAceito(browse.before(), pedido()),
                        "Os valores já gravados não conferem com o valor do recibo. Tecle Esc, corrija-os e "
                        "grave com Enter antes de informar a data.");
    });
    browse.cell("Nosso Número:", INA::nossonumero);
}

} // namespace

Task<> PesquisaBaixas(Activity& activity) {
    Date vencimento;
    // This and `vencimento` are declared before `browse`, whose callbacks refer to them, so they
    // outlive it.
    QString mensagem;
    EditBrowse<Inadimplente> browse{activity, {"PesquisaBaixas", "Pesquisa BAIXAS", 10}};
    auto [left, right] = browse.columns(1, 0);
    auto& imoveis = listaDeImoveis(left);
    entradaVencimento(right, vencimento, [&]() -> RowList& { return browse.mainList(); });
    // Worked out anew at each call, so it follows both the cursor in the list of properties and
    // the date.
    const auto recibo = [&] { return Recibo{imoveis.current().codigoimov, vencimento}; };

    auto& totais = browse.mainList();
    colunasDaBaixa(browse, mensagem);
    totais.order("&1-Descrição", [&] { return totalsOf(browse.store(), recibo()); }).follows(imoveis);
    totais.setRowColour(amareloClaro);
    // A slip has one total as a rule, so the height to spare goes to the properties.
    totais.setLines(3);
    totais.widget().parentWidget()->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    totais.setWidth(larguraDaJanela);
    QLabel& linha = alerta(browse, {});
    browse.onRefresh([&] {
        // The reason belongs to the edit under way and is dropped once no row is being edited.
        if (!browse.isEditingRow())
            mensagem.clear();
        linha.setText(mensagem);
    });

    browse.hideInsertButton();
    browse.startWith([&] { return novaBaixa(recibo()); });
    browse.saveWith(gravaBaixa);
    // The history is looked up by the property under the cursor, not by the total being shown.
    offerRecordHistory(browse, [&] { return AuditKeys{imoveis.current()}; });
    co_await browse.run();
}

} // namespace varenso
