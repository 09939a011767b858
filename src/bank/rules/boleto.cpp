#include "bank/rules/boleto.h"

#include "billing/rules/plano_de_contas.h"

namespace varenso {
namespace {

constexpr int complementoImpresso = 30;

QString referenciaDe(const Lancamento& linha) {
    return linha.periodo.isEmpty() ? QString{} : linha.periodo.left(2) + u'/' + linha.periodo.mid(2);
}

} // namespace

Query<Imovel> imoveisDe(Store& store, const CriteriosBoletos& criterios) {
    return store.select(IMO::chave_01)
        .where(within(IMO::codigoimov, criterios.faixa.imoveis) && IMO::prioridade == criterios.prioridade);
}

Query<Lancamento> linhasDoRecibo(Store& store, int imovel, Range<Date> vencimentos) {
    return store.select(BAL::chave_01, imovel)
        .where(within(BAL::datareceita, vencimentos) && BAL::tipolancamento == Tipo::recibo);
}

Boleto novoBoleto(Store& store, int imovel, Locatario locatario) {
    Locador locador = store.find(LOCD::chave_01, locatario.cliente).value_or(Locador{});
    return {.imovel = imovel, .locatario = std::move(locatario), .locador = std::move(locador)};
}

void incluiLinhas(Boleto& boleto, const Query<Lancamento>& linhas, const PlanoDeContas& plano) {
    std::optional<ItemDoBoleto> ultimo;
    Decimal demais;
    for (const Lancamento& linha : linhas) {
        boleto.cliente = linha.codigocliente;
        boleto.vencimento = linha.datareceita;
        boleto.total += signedValue(linha);
        ItemDoBoleto item{.descricao = plano[contaOf(linha)].descricao,
                          .complemento = linha.complemento.left(complementoImpresso),
                          .referencia = referenciaDe(linha),
                          .valor = linha.valor};
        if (boleto.itens.size() + 1 < Boleto::itensImpressos) {
            boleto.itens.push_back(std::move(item));
            continue;
        }
        // The last line that there is room for stands for the rest, so that the lines add up to the total.
        demais += signedValue(linha);
        ultimo = ultimo ? ItemDoBoleto{.descricao = "Demais lançamentos", .valor = demais} : std::move(item);
    }
    if (ultimo)
        boleto.itens.push_back(std::move(*ultimo));
}

} // namespace varenso
