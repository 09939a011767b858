/*
 * Gathers a year's ledger lines, tenants, landlords and sales from the store, turns them into the
 * text of the DIMOB declaration, and writes or deletes the file that holds it.
 * `GeraRegistrosDIMOB` walks the properties and then the sales, and has `RegistrosDIMOB` make the
 * records. A refusal there leaves by exception, so no partial declaration is returned.
 * `gravaDIMOB` is a separate step that takes the finished bytes.
 */
#include "tax/rules/gera_registros_dimob.h"

#include "base/text.h"
#include "base/text_file.h"
#include "billing/rules/plano_de_contas.h"
#include "tax/rules/registros_dimob.h"

namespace varenso {
namespace {

/// Lines count by their date in the ledger, paid or not.
std::vector<Lancamento> lancamentosDoAno(Store& store, int imovel, int ano) {
    // A year that `Month` does not accept yields no lines, and the dates below are never built
    // from it.
    if (!Month{1, ano}.isValid())
        return {};
    return store.select(BAL::chave_01, imovel)
        .where(within(BAL::datareceita, {Date{1, 1, ano}, Date{31, 12, ano}}))
        .all();
}

ValoresDoAno somaPorMes(const std::vector<Lancamento>& lines, const PlanoDeContas& plano) {
    ValoresDoAno meses;
    for (const Lancamento& line : lines) {
        // March goes to index 2. `at` throws outside 0 to 11, so the lines passed in must carry
        // real dates.
        ValoresDoMes& mes = meses.at(line.datareceita.month() - 1);
        const QString& classificacao = plano[contaOf(line)].classificacao;
        // The tests are independent, so one line can count as rent by its account and again by its
        // classification. Amounts keep their sign: 1000.00 and -200.00 in one month give 800.00. A
        // month that ends below zero is refused later, when `r02` writes it.
        if (contaOf(line) == contaAluguel)
            mes.aluguel += line.valor;
        if (classificacao == Classificacao::comissao || classificacao == Classificacao::taxaAdm)
            mes.comissao += line.valor;
        if (classificacao == Classificacao::irrf)
            mes.imposto += line.valor;
    }
    return meses;
}

/// The active tenant, unless its contract began after the year; otherwise the property's first.
Locatario locatarioDoAno(Store& store, int imovel, int ano) {
    const auto ativos = store.select(LOCT::chave_05, imovel, "A");
    if (const auto ativo = ativos.where(LOCT::data_contrato <= Date{31, 12, ano}).first())
        return *ativo;
    // A property without a tenant gets a blank one, so its ledger lines are still declared.
    return store.find(LOCT::chave_03, imovel).value_or(Locatario{});
}

std::optional<LocacaoDeclarada> locacaoDoAno(Store& store, const PlanoDeContas& plano, const Imovel& imovel,
                                             int ano) {
    const std::vector<Lancamento> lines = lancamentosDoAno(store, imovel.codigoimov, ano);
    if (lines.empty())
        return std::nullopt;
    const Locatario locatario = locatarioDoAno(store, imovel.codigoimov, ano);
    // The landlord is reached through the tenant's `cliente`, so the choice of tenant also decides
    // whose name is declared.
    const Locador locador = store.find(LOCD::chave_01, locatario.cliente).value_or(Locador{});
    return LocacaoDeclarada{imovel, locatario, locador, somaPorMes(lines, plano)};
}

} // namespace

QByteArray GeraRegistrosDIMOB(Store& store, int ano, Progress& progress) {
    const std::optional<Usuario> declarante = store.select<Usuario>().first();
    progress.start(declarante ? 1 : 0);
    if (!declarante)
        return {};

    const RegistrosDIMOB registros{*declarante, ano};
    const PlanoDeContas plano{store};
    // The records are appended in file order: header, R01, the R02 of each property with lines,
    // the R04 of each sale, then T9.
    QByteArray declaracao = RegistrosDIMOB::header() + registros.r01();
    for (const Imovel& imovel : progress.over(store.select(IMO::chave_01)))
        if (const auto locacao = locacaoDoAno(store, plano, imovel, ano))
            declaracao += registros.r02(*locacao);
    for (const Venda& venda : progress.over(store.select(VEN::chave_01, ano)))
        declaracao += registros.r04(venda);
    return declaracao + RegistrosDIMOB::t9();
}

void gravaDIMOB(const QString& pasta, const QByteArray& declaracao) {
    const QString typed = clipped(pasta);
    // "C:\Dados" and "C:\Dados\" both give "C:\Dados\DIMOB.TXT".
    const QString arquivo = typed + (typed.endsWith(u'\\') ? "DIMOB.TXT" : "\\DIMOB.TXT");
    if (declaracao.isEmpty())
        DeleteFileByName(arquivo);
    else
        writeWholeFile(arquivo, declaracao);
}

} // namespace varenso
