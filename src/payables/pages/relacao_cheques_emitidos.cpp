/*
 * Prints the issued cheques in two levels of groups, the date and within it the cheque, with the
 * bills as rows. chequesEmitidos supplies them already ordered and whole, so bills of properties
 * outside the range appear when they share a cheque with one inside it.
 */
#include "payables/pages/relacao_cheques_emitidos.h"

#include "core/lookups.h"
#include "payables/pages/cabecalho.h"
#include "payables/rules/cheques.h"
#include "print/groups.h"
#include "print/listing.h"

namespace varenso {
namespace {

// Counted from zero: the "Valor:" column of the listing below. It must follow if the columns are
// rearranged.
constexpr int colunaDoValor = 3;

/// The amount beside each bill is the cheque's total so far.
void printCheque(Store& store, const Cheque& cheque, Listing& listing) {
    // A cheque that was marked by hand may have no settled values.
    const bool temBaixa =
        std::ranges::any_of(cheque.itens, [](const ContaPagar& item) { return item.valor_baixa != 0; });
    Decimal total;
    listing.beginGroup("Nº do cheque: " + cheque.numero());
    for (const ContaPagar& item : cheque.itens) {
        // One settled value switches the whole cheque. Bills of 100 and 50 settled at 100 and 0
        // show 100 and 100; with neither settled they show 100 and 150.
        total += temBaixa ? item.valor_baixa : item.valor;
        listing.row({item.adm, enderecoDoImovel(store, item.adm), item.finalidade, total});
    }
    listing.summary("Total do cheque>", colunaDoValor, {total});
    listing.endGroup();
}

} // namespace

void RelacaoChequesEmitidos_1(Store& store, const CriteriosDeContas& criteria, Report& report,
                              Progress& progress) {
    const std::vector<Cheque> cheques = chequesEmitidos(store, criteria.datas, criteria.imoveis);
    Listing listing{report,
                    cabecalho(store, "Relação de Cheques Emitidos", criteria.datas),
                    {{"Imóvel:", pictures::code},
                     {"", "@s40"},
                     {"Finalidade:", "@s32"},
                     {.title = "Valor:", .picture = "@n-15.`2b", .totalPicture = pictures::money}}};
    // The progress counts cheques, not bills, hence the step after each printCheque.
    progress.start(std::ssize(cheques));
    for (const auto dia : groupsOf(cheques, &Cheque::data)) {
        listing.beginGroup("Data do cheque: " + dia.front().data().toString());
        for (const Cheque& cheque : dia) {
            printCheque(store, cheque, listing);
            progress.step();
        }
        listing.endGroup();
    }
}

} // namespace varenso
