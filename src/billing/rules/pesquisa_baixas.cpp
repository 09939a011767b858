/*
 * Applies the rules for settling a slip by hand: the checks judge the amounts as they were read,
 * and gravaBaixa decides whether anything is to be written.
 */
#include "billing/rules/pesquisa_baixas.h"

#include "billing/rules/criterios.h"
#include "core/lookups.h"

namespace varenso {

QString enderecoDaBaixa(Store& store, const Inadimplente& total) {
    return currentTenant(store, total.codigo_adm).value_or(Locatario{}).endereco;
}

bool isDescontoAceito(const Inadimplente& read, Decimal pedido, Decimal desconto) {
    // With 500 asked and stored and 450 paid, a discount of 50 passes and one of 40 does not.
    return read.valor_pago == 0 || read.valor_pago + desconto >= std::min(pedido, read.valor_recibo);
}

bool isPagamentoAceito(const Inadimplente& read, Decimal pedido) {
    // A payment of 530 with a fine of 40, a correction of 10 and a discount of 20 gives a
    // principal of 500.
    const Decimal principal = read.valor_pago - read.multa - read.correcao_monetaria + read.desconto;
    return principal == 0 || principal == pedido || principal == read.valor_recibo;
}

Inadimplente novaBaixa(Recibo recibo) {
    if (!recibo.imovel || !recibo.vencimento)
        throw Error::refusal("Informe o imóvel e o vencimento.", "Aviso");
    return {.codigo_adm = recibo.imovel, .data_vencim = recibo.vencimento};
}

bool gravaBaixa(Store& store, Inadimplente& total) {
    // A new total never counts as stored, so it always goes on to the insert.
    if (isAsStored(store, total))
        return false;
    if (total.isStored())
        GravaBaixaRecibos(store, total);
    else
        store.insert(total);
    return true;
}

} // namespace varenso
