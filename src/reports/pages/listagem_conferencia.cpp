/*
 * Prints ledger lines for checking, grouped by date and by client within the date, and closes each
 * date with its debits and credits. The lines are loaded whole, in the order the grouping relies
 * on, and the totals are gathered while the rows are printed, so they cover just what was listed.
 */
#include "reports/pages/listagem_conferencia.h"

#include "billing/rules/plano_de_contas.h"
#include "core/lookups.h"
#include "ledger/pages/paginas_do_razao.h"
#include "print/groups.h"
#include "reports/pages/partes_de_cobranca.h"

namespace varenso {
namespace {

// Counted from zero, this is the "Valor:" column of the listing below; it must change if a column
// is put before that one.
constexpr int valueColumn = 3;

// Groups are runs of neighbouring lines with equal keys, so the order must begin with date and
// then client, or a group would be split. Lines whose second account number is that of
// `contaSaldo` are left out.
std::vector<Lancamento> linesOf(Store& store, const CriteriosDoRazao& criteria) {
    return store.select(BAL::chave_02)
        .where(within(BAL::datareceita, criteria.periodo) && within(BAL::codigocliente, criteria.clientes) &&
               BAL::codigoconta_2 != contaSaldo.numero)
        .orderBy({BAL::datareceita, BAL::codigocliente, BAL::codigoimovel})
        .all();
}

} // namespace

void ListagemConferencia_1(Store& store, const CriteriosDoRazao& criteria, Report& report,
                           Progress& progress) {
    const PlanoDeContas plano{store};
    const std::vector<Lancamento> lines = linesOf(store, criteria);
    Listing listing{
        report,
        ReportHeading{.title = titleWithPeriod("Listagem para Conferência, de:", criteria.periodo),
                      .company = {agency(store).usuarioempresa}},
        {{"Imóvel:", pictures::code},
         {"", "@s46"},
         {"Baixa:", pictures::date},
         {.title = "Valor:", .picture = "@n-14.`2", .totalPicture = pictures::money},
         {"Conta:", "@s8", TextAlign::Right},
         {"", "@s24"}}};

    progress.start(std::ssize(lines));
    for (const auto day : groupsOf(lines, &Lancamento::datareceita)) {
        // Starts afresh for each date, so nothing carries over from the day before.
        Totais totais;
        listing.beginGroup("Movimento: " + day.front().datareceita.toString());
        for (const auto cliente : groupsOf(day, &Lancamento::codigocliente)) {
            const int codigo = cliente.front().codigocliente;
            listing.beginGroup(codeAndName("Cliente:", codigo, nomeDoLocador(store, codigo)));
            for (const Lancamento& line : cliente) {
                listing.row({line.codigoimovel, enderecoDoImovel(store, line.codigoimovel),
                             line.datapagamento, line.valor, codigoDaConta(line),
                             plano[contaOf(line)].descricao});
                totais.add(line);
                progress.step();
            }
            listing.endGroup();
        }
        // The totals come after the last client's group is closed and before the date's own, as
        // they sum all clients of the date.
        listing.summary("Totais Débito>", valueColumn, {totais.despesas});
        listing.summary("Totais Crébito>", valueColumn, {totais.receitas}, /*ruled=*/false);
        listing.endGroup();
    }
}

} // namespace varenso
