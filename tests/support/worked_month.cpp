/*
 * Sets up a small agency with two owners and three leases, and takes it through a month with the
 * program's own billing and ledger rules. The constructor writes the master data; `runDecember`
 * then chains generating, rebuilding, extras, payments, fees and balances, and tests can also call
 * these steps singly. The reading methods query the store anew, so they show the state after the
 * last step. `booksOf` and `expectAllOrNothing` serve another purpose: they check that a cancelled
 * run leaves the books as they were.
 */
#include "support/worked_month.h"

#include "billing/rules/atualiza_saldos.h"
#include "billing/rules/gera_cobranca.h"
#include "billing/rules/reconstitui_inadimplentes.h"
#include "core/lookups.h"
#include "core/tables/financial.h"
#include "ledger/rules/cadastra_balancete.h"
#include "ledger/rules/calculo_taxa_adm_iss.h"
#include "support/printers.h"

namespace varenso {
namespace {

void writeChart(Store& store) {
    // Only the rent account gets "SIM" in `transporte` and `ipmf`. An account without a role, such
    // as IPTU or the repair, is known by its code alone.
    const auto add = [&](CodigoConta codigo, QString descricao, QString role = {}, Decimal rate = 0) {
        const QString onlyRent = codigo == contaAluguel ? "SIM" : "NÃO";
        store.insert(Conta{.codigoconta_1 = codigo.grupo,
                           .codigoconta_2 = codigo.numero,
                           .descricao = std::move(descricao),
                           .transporte = onlyRent,
                           .classificacao = std::move(role),
                           .percentualtaxa = rate,
                           .ipmf = onlyRent});
    };
    add(contaAluguel, "Aluguel", Classificacao::aluguel);
    add(WorkedMonth::iptu, "IPTU");
    add({2, 1}, "Taxa de Adm", Classificacao::taxaAdm);
    add({2, 2}, "Taxa de Renovação", Classificacao::taxaRenova);
    add({2, 3}, "ISS", Classificacao::iss, 5);
    add({2, 4}, "CPMF", Classificacao::cpmf, 0.38_dec);
    add(WorkedMonth::discount, "Desconto");
    add(WorkedMonth::repair, "Conserto");
    // The bands meet to the cent: the first ends at 1000 with 10 percent, the second runs from
    // 1000.01 to 2000 with 7.
    store.insert(TabelaTaxas{.faixa1de = 0.01_dec,
                             .faixa1ate = 1000,
                             .percentual = 10,
                             .faixa2de = 1000.01_dec,
                             .faixa2ate = 2000,
                             .percentuaa = 7});
}

// What differs between the leases; `writeLease` fixes the rest. The constructor fills it by
// position, so a new field must go in at the same place there: lease 1 reads rent 1000, day 5,
// incidence "01", rate 10, renewal 0, "SIM".
struct Lease {
    int imovel, locador;
    const char *address, *tenant;
    Decimal rent;
    int day;
    const char* incidence;
    Decimal rate, renewal;
    const char* renews;
};

// Writes the property and its tenant as a pair, joined by `codigoimov` and both with sequence 1.
// The tenant's status "A" is what `changeTenant` later turns into "D".
void writeLease(Store& store, const Lease& lease) {
    store.insert(Imovel{.codigoimov = lease.imovel,
                        .sequenciai = 1,
                        .enderecoim = lease.address,
                        .ocupacao = "LOCADO",
                        .fimcontrat = {31, 12, 2027},
                        .taxarenova = lease.renewal,
                        .taxaadmini = lease.rate,
                        .calculataxaadm = "SIM",
                        .calculataxarenova = lease.renews,
                        .incidencia = lease.incidence,
                        .aluguelatu = lease.rent,
                        .dia_cobranca = lease.day});
    store.insert(Locatario{.codigoimov = lease.imovel,
                           .cliente = lease.locador,
                           .sequenciai = 1,
                           .nomelocata = lease.tenant,
                           .endereco = lease.address,
                           .situacao = "A"});
}

// Builds the line without storing it, so callers can still add dates or a type. The period follows
// the date of the selection, not today's.
Lancamento typedLine(const LocacaoNaData& selecao, CodigoConta conta, Decimal valor) {
    Lancamento line = selecao.newLine();
    line.codigoconta_1 = conta.grupo;
    line.codigoconta_2 = conta.numero;
    line.valor = valor;
    line.periodo = Month{selecao.data}.monthFirst();
    return line;
}

} // namespace

// One transaction covers the whole set and is committed after the last row. Owner 1 has properties
// 1 and 2, owner 2 has property 3, and the leases differ in incidence, rate and renewal so that
// one month takes in several cases.
WorkedMonth::WorkedMonth(Store& store) : store_{store} {
    Transaction transaction{store};
    writeChart(store);
    store.insert(Locador{.codigoloca = 1, .nomelocado = "Helena Prado", .percentual_rateio = 100});
    store.insert(Locador{.codigoloca = 2, .nomelocado = "Otávio Nunes", .percentual_rateio = 100});
    writeLease(store, {1, 1, "Rua das Acácias, 10", "Ana Lima", 1000, 5, "01", 10, 0, "SIM"});
    writeLease(store, {2, 1, "Rua do Bosque, 20", "Bruno Reis", 2000, 10, "03", 8, 1, "SIM"});
    writeLease(store, {3, 2, "Avenida Central, 30", "Célia Matos", 1502.50_dec, 10, "02", 0, 1, "NÃO"});
    transaction.commit();
}

void WorkedMonth::generate() {
    Progress progress;
    GeraCobrancaProcesso(store_, {everyone, december}, progress);
}

// Both steps get the same selection, and the deletion comes first so that rows from an earlier
// rebuild do not stay beside the new ones.
void WorkedMonth::rebuild(Month month) {
    Progress progress;
    ExcluiInadimplentesProcesso(store_, {everyone, month}, progress);
    ReconstituiInadimplentesProcesso(store_, {everyone, month}, progress);
}

// Covers two ways into the books: the charges go through the slip editor at the slip's due date,
// the repair through `gravaBalancete` on a date of its own.
void WorkedMonth::enterExtras() {
    const auto charge = [&](int imovel, CodigoConta conta, Decimal valor) {
        const EdicaoDeRecibos editor{.selecao =
                                         selecionaBalancete(store_, imovel, slip(imovel).vencimento).value()};
        Lancamento line = typedLine(editor.selecao, conta, valor);
        editor.grava(store_, line);
    };
    charge(1, iptu, 100);
    charge(2, discount, 50);

    Lancamento expense = typedLine(selecionaBalancete(store_, 3, {15, 12, 2026}).value(), repair, 200);
    // Marks the expense as paid on the day it is entered under.
    expense.datapagamento = expense.datareceita;
    gravaBalancete(store_, expense);
}

// Pays the slip in full by copying its total as it stands at this moment. The slip needs its
// totals row by then, or `value()` fails.
void WorkedMonth::settle(Recibo recibo, Date paid) {
    Inadimplente total = totalsOf(store_, recibo).first().value();
    total.valor_pago = total.valor_recibo;
    total.data_pagamento = paid;
    GravaBaixaRecibos(store_, total);
}

// Property 1 is due on the 5th and paid that day; property 2 is due on the 10th and paid a day
// late. Slip 3 is left as it is.
void WorkedMonth::settleFirstTwo() {
    settle(slip(1), {5, 12, 2026});
    settle(slip(2), {11, 12, 2026});
}

void WorkedMonth::calculateFees(Range<int> imoveis) {
    Progress progress;
    // The fees are worked out for the days of December and dated on its last day.
    CalculaTaxas(store_, {imoveis, december.days(), december.lastDay()}, progress);
}

void WorkedMonth::updateBalances(Month month) {
    Progress progress;
    AtualizaSaldosProcesso(store_, {everyone, month.days()}, progress);
}

// The order matters. `settle` looks up the totals of a slip and copies the amount, so a charge
// entered after it would be missing from what was paid; fees and balances come last, when the
// payments are in.
void WorkedMonth::runDecember() {
    generate();
    rebuild();
    enterExtras();
    settleFirstTwo();
    calculateFees();
    updateBalances();
}

// Takes the day from the property as stored now: property 2 in December 2026 gives 10/12/2026. If
// a test changes `dia_cobranca`, this no longer names a slip generated with the old day.
Recibo WorkedMonth::slip(int imovel, Month month) const {
    return {imovel, {store_.find(IMO::chave_01, imovel).value().dia_cobranca, month.month(), month.year()}};
}

// Selects by due date, so slips of other months stay out even if they are still open. The values
// come in the order of the key.
std::vector<Decimal> WorkedMonth::totals(Month month) const {
    std::vector<Decimal> values;
    for (const Inadimplente& total :
         store_.select(INA::chave_03).where(within(INA::data_vencim, month.days())))
        values.push_back(total.valor_recibo);
    return values;
}

// Reads only the balance rows, which `flagSaldo` marks, and not the ordinary lines of the month.
std::vector<Decimal> WorkedMonth::balances(Month month) const {
    std::vector<Decimal> values;
    for (const Lancamento& line :
         store_.select(BAL::chave_07, flagSaldo).where(BAL::anomes == month.yearFirst()))
        values.push_back(line.saldoatual);
    return values;
}

// `change` works on a copy, so nothing is stored if it throws.
void WorkedMonth::changeProperty(int imovel, const std::function<void(Imovel&)>& change) {
    Imovel row = store_.find(IMO::chave_01, imovel).value();
    change(row);
    store_.update(row);
}

// Keeps the former tenant's row as history with status "D" and gives the new one the next
// sequence: after the constructor's 1 comes 2. The changed address makes it visible in a result
// whose row was used.
void WorkedMonth::changeTenant(int imovel, int locador) {
    Locatario former = currentTenant(store_, imovel).value();
    store_.set(former, LOCT::situacao, "D");
    store_.insert(Locatario{.codigoimov = imovel,
                            .cliente = locador,
                            .sequenciai = former.sequenciai + 1,
                            .nomelocata = "Davi Souto",
                            .endereco = former.endereco + ", fundos",
                            .situacao = "A"});
}

Lancamento WorkedMonth::addLine(Recibo where, CodigoConta conta, Decimal valor, const QString& tipo,
                                Date paid) {
    Lancamento line =
        typedLine(selecionaBalancete(store_, where.imovel, where.vencimento).value(), conta, valor);
    // Comes before the type and the payment date are set, so the caller's values stand whatever it
    // fills in. The line is then inserted directly, without `gravaBalancete`.
    completeLine(store_, line);
    line.tipolancamento = tipo;
    line.datapagamento = paid;
    return store_.insert(line);
}

// Turns each row of the three tables into one text, the table's label and then its fields, so that
// two states can be compared and a failure shows the values. The fields are printed by the
// `PrintTo` overloads of `printers.h`.
std::vector<QString> booksOf(Store& store) {
    std::vector<QString> rows;
    for (const Table* table : std::initializer_list<const Table*>{&BAL::table, &INA::table, &TAX::table}) {
        for (const AnyRow& row : Selection{store, *table}.take()) {
            QString& text = rows.emplace_back(table->label());
            for (const Field* field : table->fields)
                text += '|' + QString::fromStdString(
                                  std::visit([](const auto& value) { return testing::PrintToString(value); },
                                             field->get(*row)));
        }
    }
    // Rows that were deleted and written again may come in another order; sorting makes equal
    // books compare equal. Duplicates stay as separate entries.
    std::ranges::sort(rows);
    return rows;
}

// Cancels the run after 1 row, then after 2 and so on, until it gets through. If it first
// completes with a limit of 4, three cancelled runs were compared. The completed run stays in the
// store.
void expectAllOrNothing(Store& store, const std::function<void(Progress&)>& run) {
    // Taken once, since a cancelled run must bring the books back to exactly this before the next
    // try starts.
    const auto before = booksOf(store);
    for (int rows = 1;; ++rows) {
        Progress progress;
        progress.cancelAfter(rows);
        try {
            run(progress);
            // Completing at the first limit means that no cancellation took place, and unchanged
            // books mean that there was nothing to undo. Either would make the comparisons
            // worthless.
            EXPECT_GT(rows, 1) << "the run cannot be cancelled";
            EXPECT_NE(booksOf(store), before) << "the run had nothing to do";
            return;
        } catch (const Cancelled&) {
            // `ASSERT` ends the loop at the first difference, because later tries would start from
            // changed books.
            ASSERT_EQ(booksOf(store), before) << "cancelled after " << rows;
        }
    }
}

} // namespace varenso
