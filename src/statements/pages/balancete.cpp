/*
 * Prints landlords' statements of income and expenses, in full or as balances only. Each owner is
 * a group that openOwner starts with the previous balance and closeOwner ends with the current
 * one; in the full form, printProperty nests a group for each property between the two. The entry
 * points differ in where the statements come from: Balancete_1 and SaldosPorCliente_1 gather them,
 * while BalanceteAdi_3 receives them ready.
 */
#include "statements/pages/balancete.h"

#include "base/text.h"
#include "core/lookups.h"
#include "ledger/pages/paginas_do_razao.h"

namespace varenso {
namespace {

const ListingColumn markColumn{"", "@s2"};
// Positions counted from 0 in the columns that printStatements lists, so they must change along
// with that list.
constexpr int debitColumn = 4, creditColumn = 5;

ListingCell unlessZero(Decimal amount) {
    return amount == 0 ? ListingCell{} : amount;
}

// Gives two cells, so the mark falls in the column after the amount: a balance placed in column 5
// has its mark in 6. Negative is red, positive blue and zero black.
Listing::Cells amountAndMark(Decimal saldo) {
    const QColor colour = saldo == 0 ? ink::black : (saldo < 0 ? ink::red : ink::blue);
    return {{saldo, colour}, marcaDoSaldo(saldo)};
}

void setMessage(Report& report, const QString& mensagem) {
    Band footer = report.band(8);
    footer.text({0, 3, footer.width()}, mensagem, arial(9).centred().whole());
    report.setFooter(footer);
}

void openOwner(Listing& listing, const Demonstrativo& statement, int balanceColumn) {
    listing.beginGroup(codeAndName("Cliente:", statement.cliente, statement.nome),
                       "Saldo Anterior:", balanceColumn, amountAndMark(statement.saldoAnterior));
}

void closeOwner(Report& report, Listing& listing, const QString& label, Decimal saldo, int balanceColumn) {
    listing.summary(label, balanceColumn, amountAndMark(saldo));
    listing.endGroup();
    Band rule = report.band(2);
    rule.rule(1);
    // Kept with what precedes it, so that the line does not end up alone at the top of a new page.
    report.print(rule, KeepWith::Previous);
}

void printProperty(Listing& listing, const Demonstrativo::Bloco& block) {
    listing.beginGroup(codeAndName("Imóvel:", block.imovel, block.endereco));
    // Group 2, account 7 reads "2 007", which just fills the five characters of the column. A zero
    // debit or credit leaves its cell empty, so a row shows only the side that was used.
    for (const Demonstrativo::Linha& line : block.linhas)
        listing.row({QString::number(line.conta.grupo) + u' ' + zeroPadded(line.conta.numero, 3),
                     line.descricao, line.complemento, line.periodo, unlessZero(line.debito),
                     unlessZero(line.credito)});
    // Starts at the debit column, and the second amount runs on into the credit column.
    listing.summary("Totais>", debitColumn, {unlessZero(block.totalDebito), unlessZero(block.totalCredito)});
    listing.endGroup();
}

void printStatements(Store& store, const CriteriosDoRazao& criteria, const Demonstrativos& statements,
                     Report& report, Progress& progress) {
    Listing listing{report,
                    headingOfPeriod("Demonstrativo de Receitas/Despesas", criteria),
                    {{"Conta:", "@s5"},
                     {"", "@s22"},
                     {"Complemento:", "@s40"},
                     {"", pictures::month},
                     {"Débito:", pictures::money},
                     {"Crédito:", pictures::money},
                     markColumn}};
    if (agency(store).emite_zebras == 1)
        listing.setZebra(ink::silver);
    setMessage(report, criteria.mensagem);

    for (const Demonstrativo& statement : progress.over(std::span{statements})) {
        openOwner(listing, statement, creditColumn);
        for (const Demonstrativo::Bloco& block : statement.blocos)
            printProperty(listing, block);
        closeOwner(report, listing, "Saldo Atual do Cliente>", statement.saldoAtual, creditColumn);
    }
}

} // namespace

void Balancete_1(Store& store, const CriteriosDoRazao& criteria, Report& report, Progress& progress) {
    printStatements(store, criteria, demonstrativosPorPagamento(store, criteria, progress), report, progress);
}

void BalanceteAdi_3(Store& store, const Balancetes& balancetes, Report& report, Progress& progress) {
    printStatements(store, balancetes.criteria, balancetes.demonstrativos, report, progress);
}

// Gathers by due date, where Balancete_1 goes by payment, so the two can differ for the same
// period. The properties are left out, and the balance stands in column 1, right after the wide
// blank one.
void SaldosPorCliente_1(Store& store, const CriteriosDoRazao& criteria, Report& report, Progress& progress) {
    constexpr int saldo = 1;
    Listing listing{report,
                    headingOfPeriod("Saldos do Demonstrativo de Receitas/Despesas", criteria),
                    {{"", "@s90"}, {"Saldo:", pictures::money}, markColumn}};
    setMessage(report, criteria.mensagem);
    for (const Demonstrativo& statement :
         progress.over(demonstrativosPorVencimento(store, criteria, Parte::Inteira, progress))) {
        openOwner(listing, statement, saldo);
        closeOwner(report, listing, "Saldo Atual>", statement.saldoAtual, saldo);
    }
}

} // namespace varenso
