/*
 * Selects the properties and rent lines to bill, and gathers a property's lines into one slip. A
 * slip starts without lines in novoBoleto, and incluiLinhas then adds lines, total, landlord code
 * and due date. semBoletos repeats the property selection to explain an empty run.
 */
#include "bank/rules/boleto.h"

#include "billing/rules/plano_de_contas.h"

namespace varenso {
namespace {

constexpr int complementoImpresso = 30;

QString referenciaDe(const Lancamento& linha) {
    // 012025 becomes 01/2025; an empty period stays empty, without a lone slash.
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

QString semBoletos(Store& store, const CriteriosBoletos& criterios) {
    const auto [primeiro, ultimo] = criterios.faixa.imoveis;
    const auto [de, ate] = criterios.faixa.vencimentos;
    if (!store.select(IMO::chave_01).where(within(IMO::codigoimov, criterios.faixa.imoveis)).exists())
        return QString{"Nenhum imóvel tem código de %1 a %2."}.arg(primeiro).arg(ultimo);
    // Each test is narrower than the one before, so the last message is reached by elimination:
    // rent lines are not looked up here.
    if (!imoveisDe(store, criterios).exists())
        return QString{"Nenhum imóvel de %1 a %2 tem a prioridade %3."}.arg(primeiro).arg(ultimo).arg(
            criterios.prioridade);
    return QString{"Nenhum imóvel de %1 a %2 com a prioridade %3 tem aluguel com vencimento de %4 a %5.|Os "
                   "aluguéis são lançados em \"Cobrança de Alugueis\", \"Gera Cobrança por Período\"."}
        .arg(primeiro)
        .arg(ultimo)
        .arg(criterios.prioridade)
        .arg(de.toString(), ate.toString());
}

Boleto novoBoleto(Store& store, int imovel, Locatario locatario) {
    // The tenant's client code is read here, before the tenant is moved into the slip below.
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
        // Seven lines go straight in and the eighth is held back, since only a further line tells
        // whether it prints as itself.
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
