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
    for (const Lancamento& linha : linhas) {
        boleto.cliente = linha.codigocliente;
        boleto.vencimento = linha.datareceita;
        boleto.total += signedValue(linha);
        if (boleto.itens.size() < Boleto::itensImpressos)
            boleto.itens.push_back({.descricao = plano[contaOf(linha)].descricao,
                                    .complemento = linha.complemento.left(complementoImpresso),
                                    .referencia = referenciaDe(linha),
                                    .valor = linha.valor});
    }
}

} // namespace varenso
