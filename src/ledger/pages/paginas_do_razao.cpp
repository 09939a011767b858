/*
 * Holds what the ledger reports share: the heading of a period, the "code and name" caption, and a
 * grouped listing of one class of accounts. For the listing, the class is first resolved to its
 * accounts, then the lines on those accounts are read within the criteria, and then they are
 * printed in nested groups, landlord outside and description inside.
 */
#include "ledger/pages/paginas_do_razao.h"

#include "core/lookups.h"
#include "core/tables/financial.h"
#include "print/groups.h"

namespace varenso {
namespace {

/// Nothing when the chart has no account of that class.
std::optional<Where<Lancamento>> onAccountsOf(Store& store, const QString& classificacao) {
    std::optional<Where<Lancamento>> onAny;
    for (const Conta& conta : store.select(PLA::chave_01).where(PLA::classificacao == classificacao)) {
        const auto onThis =
            BAL::codigoconta_1 == conta.codigoconta_1 && BAL::codigoconta_2 == conta.codigoconta_2;
        // The condition grows by one alternative per account: accounts 3-1 and 3-2 give (3 and 1)
        // or (3 and 2). Both code parts are needed, as neither identifies an account alone.
        onAny = onAny ? *onAny || onThis : onThis;
    }
    return onAny;
}

std::vector<Lancamento> linesOf(Store& store, const RelacaoDeLancamentos& relacao,
                                const CriteriosDoRazao& criteria) {
    const auto onAccounts = onAccountsOf(store, relacao.classificacao);
    // A class without accounts must end here with no lines; there is no condition to dereference
    // below.
    if (!onAccounts)
        return {};
    return store.select(BAL::chave_02)
        .where(within(BAL::datareceita, criteria.periodo) && within(BAL::codigocliente, criteria.clientes) &&
               *onAccounts)
        .orderBy(relacao.order)
        .orderBy({BAL::datareceita, BAL::codigocliente})
        .all();
}

} // namespace

ReportHeading headingOfPeriod(const QString& title, const CriteriosDoRazao& criteria) {
    return {.title = QStringLiteral("%1, de: %2 até: %3")
                         .arg(title, criteria.periodo.first.toString(), criteria.periodo.last.toString()),
            .subtitle = "Ref: " + criteria.referencia.toString()};
}

QString codeAndName(const QString& caption, int code, const QString& name) {
    return caption + u' ' + pictures::code.show(code) + "  " + name;
}

void RelacaoDeLancamentos::print(Store& store, const CriteriosDoRazao& criteria, Report& report,
                                 Progress& progress) const {
    // All lines are loaded before printing, because the progress needs their number at the start.
    const std::vector<Lancamento> lines = linesOf(store, *this, criteria);
    const ListingColumn valor{
        .title = "Valor:", .picture = "@n-14.`2", .isSummed = true, .totalPicture = pictures::money};
    Listing listing{report, heading, {{imovelCaption, pictures::code}, {"", "@s80"}, valor}};

    progress.start(std::ssize(lines));
    // Lines ordered by date and then landlord can come as 7, 9 on one day and 7 on the next:
    // landlord 7 then gets two headings and two totals.
    for (const auto cliente : groupsOf(lines, &Lancamento::codigocliente)) {
        const int codigo = cliente.front().codigocliente;
        listing.beginGroup(codeAndName("Cliente:", codigo, nomeDoLocador(store, codigo)));
        // Descriptions group well only if `order` begins with the description; otherwise one
        // account would be split into several totals.
        for (const auto conta : groupsOf(cliente, &Lancamento::descricao)) {
            listing.beginGroup(descricaoCaption + conta.front().descricao);
            for (const Lancamento& line : conta) {
                listing.row({line.codigoimovel, enderecoDoImovel(store, line.codigoimovel), line.valor});
                progress.step();
            }
            listing.endGroup(totalDaConta);
        }
        listing.endGroup(totalDoCliente);
    }
}

} // namespace varenso
