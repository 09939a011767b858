/*
 * Works out the closing balance of landlords for a period and stores it as a ledger line. After
 * the checks, the balances are computed from the opening balance and the payments while the old
 * lines are still in place. One transaction then deletes the balances from the end of the period
 * on and inserts the new ones. Computing first matters: the sums read the same ledger that the
 * deletion changes, and a refusal for one landlord stops the run before any deletion.
 */
#include "billing/rules/atualiza_saldos.h"

#include "base/text.h"
#include "billing/rules/razao.h"

namespace varenso {
namespace {

// Keeps the deletions to lines of the balance account, whose code is held in two parts.
Where<Lancamento> onBalanceAccount() {
    return BAL::codigoconta_1 == contaSaldo.grupo && BAL::codigoconta_2 == contaSaldo.numero;
}

/// The code that a balance line carries: ten times that of the first property paid, kept to its 16 bits.
int madeUpProperty(const std::vector<Lancamento>& paid) {
    // By payment date, then by property code where dates are equal.
    const auto order = [](const Lancamento& line) {
        return std::pair{line.datapagamento, line.codigoimovel};
    };
    // `paid` must not be empty, which closingBalance sees to. Property 6553 gives 65530, while
    // 7000 gives 70000, which wraps to 4464.
    return static_cast<std::uint16_t>(std::ranges::min_element(paid, {}, order)->codigoimovel * 10);
}

/// A month keeps only its latest balance. Once that has passed `start`, none is left to open from in
/// mid-month, and the payments before `start` would drop out of the landlord's money.
void refuseToLosePayments(Store& store, int landlord, Date start) {
    const Month month{start};
    // From the first day on, the whole start of the month is summed again, so nothing can drop
    // out.
    if (start == month.firstDay())
        return;
    const auto later = store.select(BAL::chave_09, flagSaldo, landlord)
                           .where(within(BAL::datapagamento, {start, month.lastDay()}));
    const Date since = periodoDoSaldo(store, landlord, start).first;
    // Both conditions are needed. With a start on 16/05, a balance dated 31/05 and `since` on
    // 01/05, a payment on 10/05 leads to the refusal; without such a payment the update may go on.
    if (later.exists() && pagosNoPeriodo(store, landlord, {since, start - 1}).exists())
        throw Error::refusal(QStringLiteral("O saldo do cliente %1 já foi atualizado neste mês.\n"
                                            "Para não perder os pagamentos anteriores à data inicial, "
                                            "atualize a partir de %2.")
                                 .arg(zeroPadded(landlord, 6), since.toString()),
                             "Aviso");
}

/// Nothing when the landlord had no payment in the period.
std::optional<Lancamento> closingBalance(Store& store, int landlord, Range<Date> period) {
    const auto paid = pagosNoPeriodo(store, landlord, period).all();
    if (paid.empty())
        return std::nullopt;

    // Without an earlier balance, the sum starts from the saldoatual of a default Lancamento.
    Decimal balance = saldoAnterior(store, landlord, period.first).value_or(Lancamento{}).saldoatual;
    for (const Lancamento& line : paid)
        balance += signedValue(line);
    // A period over several months yields a single line, dated its last day and filed under that
    // day's month: 01/03 to 31/05 gives one for May.
    return Lancamento{.flagsaldo = flagSaldo,
                      .anomes = Month{period.last}.yearFirst(),
                      .datareceita = dataDosSaldos,
                      .codigocliente = landlord,
                      .codigoimovel = madeUpProperty(paid),
                      .codigoconta_1 = contaSaldo.grupo,
                      .codigoconta_2 = contaSaldo.numero,
                      .datapagamento = period.last,
                      .saldoatual = balance};
}

void deleteBalancesFrom(Store& store, int landlord, Date date) {
    // Balance account lines go under both flags, whereas replaceBalance clears flagSaldo alone.
    // The date itself is included.
    for (const QString& flag : {QString{}, flagSaldo})
        store.select(BAL::chave_09, flag, landlord)
            .where(BAL::datapagamento >= date && onBalanceAccount())
            .remove();
}

/// A landlord has one balance line a month.
void replaceBalance(Store& store, Lancamento& balance) {
    // Removes a balance dated earlier in the same month, which deleteBalancesFrom leaves: one of
    // 10/05 when the period ends on 20/05.
    store.select(BAL::chave_07, flagSaldo, balance.codigocliente, balance.anomes)
        .where(onBalanceAccount())
        .remove();
    try {
        store.insert(balance);
    } catch (const Error& error) {
        // Keeps the fault of the first error and adds to its text. The throw also leaves the
        // transaction before its commit.
        throw Error{error.fault(), error.text() + " - Saldo não foi incluído"};
    }
}

} // namespace

void AtualizacaoDeSaldos::check(Store& store) const {
    checkPeriod(periodo);
    const Month last{periodo.last};
    // Whole months are tested, even those covered in part: 16/03 to 10/05 asks about March, April
    // and May.
    if (hasClosedMonth(store, locadores, {Month{periodo.first}, last}))
        throw Error::refusal(
            "Este período tem mes(es) fechado(s).\nVocê pode reabri-lo(s) em \"" +
                QString{caminhoDoFechamento} +
                "\", mas faça-o com cuidado, atualização de saldos em meses anteriores a meses já atualizados, fará com que "
                "os saldos a partir do período informado sejam excluídos. Havendo necessidade de vir atualizando "
                "esses saldos a partir desse período",
            "Aviso");
    // The update deletes the balances from the end of the period on: one of a closed month would be lost,
    // and the months after it would open from an older one.
    if (const auto later = mesFechado(store, locadores, {last + 1, Month{12, 9999}}))
        throw Error::refusal(
            QStringLiteral("O mês %1 do cliente %2 está fechado, e a atualização excluiria o seu saldo.\n"
                           "Você pode reabri-lo em \"%3\", e atualizar os saldos de %4 até ele.")
                .arg(Month::fromYearFirst(later->periodoinvertido).toString(), zeroPadded(later->empresa, 6),
                     caminhoDoFechamento, last.toString()),
            "Aviso");
}

void AtualizaSaldosProcesso(Store& store, const AtualizacaoDeSaldos& criteria, Progress& progress) {
    criteria.check(store);
    // The set gives each landlord once, so no balance is computed twice.
    const std::set<int> landlords = landlordsInLedger(store, criteria.locadores);

    progress.setText("Atualiza Saldos. Aguarde...");
    std::vector<Lancamento> balances;
    // Landlords without payments add nothing to `balances`, so its size can be smaller than that
    // of `landlords`.
    for (const int landlord : progress.over(landlords)) {
        refuseToLosePayments(store, landlord, criteria.periodo.first);
        if (auto balance = closingBalance(store, landlord, criteria.periodo))
            balances.push_back(std::move(*balance));
    }

    // Opened after the computing, so that deletions and insertions are committed together.
    Transaction transaction{store};
    progress.setText("Exclui Saldos. Aguarde...");
    // Runs over all the landlords, also those without payments in the period: their balances from
    // its last day on are removed and no new line follows.
    for (const int landlord : progress.over(landlords))
        deleteBalancesFrom(store, landlord, criteria.periodo.last);
    progress.setText("Atualiza Saldos. Aguarde...");
    // Counted now, because the loop below moves the vector away and the summary still needs the
    // number.
    const auto written = std::ssize(balances);
    for (Lancamento& balance : progress.over(std::move(balances)))
        replaceBalance(store, balance);
    transaction.commit();

    const QString period = criteria.periodo.first.toString() + " a " + criteria.periodo.last.toString();
    progress.setSummary(written == 0
                            ? "Nenhum saldo atualizado: nenhum cliente teve pagamentos de " + period + '.'
                            : QString{"%1, %2 pagamentos de %3."}.arg(
                                  counted(written, u"saldo atualizado", u"saldos atualizados"),
                                  written == 1 ? "do cliente que teve" : "dos clientes que tiveram", period));
}

} // namespace varenso
