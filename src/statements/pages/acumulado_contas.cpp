/*
 * Prints the sums per account as a listing with one group of rows for each account group, taking
 * the descriptions from the chart of accounts.
 */
#include "statements/pages/acumulado_contas.h"

#include "billing/rules/plano_de_contas.h"
#include "ledger/pages/paginas_do_razao.h"
#include "print/groups.h"

namespace varenso {

void Acumulado_contas_2(Store& store, const ContasAcumuladas& contas, Report& report, Progress& progress) {
    const PlanoDeContas plano{store};
    const std::vector<SomasPorConta::value_type> sums{contas.somas.begin(), contas.somas.end()};
    Listing listing{report,
                    headingOfPeriod("Contas Acumuladas", contas.criteria),
                    {{"", "@n03B", TextAlign::Right}, {"Conta:", "@s60"}, {"Valor:", pictures::money}}};
    listing.setZebra(ink::mist);

    // Progress is counted in accounts, not groups, to match the step after each row.
    progress.start(std::ssize(sums));
    for (const auto group : groupsOf(sums, [](const auto& sum) { return sum.first.grupo; })) {
        // Number 0 of a group holds its title: for group 3, account 3/0 supplies the description
        // in the heading.
        const CodigoConta title{.grupo = group.front().first.grupo, .numero = 0};
        listing.beginGroup(QString::number(title.grupo) + "  " + plano[title].descricao);
        for (const auto& [conta, valor] : group) {
            listing.row({conta.numero, plano[conta].descricao, valor});
            progress.step();
        }
        listing.endGroup();
    }
    if (sums.empty())
        report.print(report.band()); // a page of headings alone, which says that nothing was summed
}

} // namespace varenso
