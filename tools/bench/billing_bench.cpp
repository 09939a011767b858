/*
 * Times three jobs on ledgers: generating a year of charges, closing a month, and browsing slips
 * and landlords. The generation is set against a bare insert of the same lines, while the other
 * two run the same work on a large and a small history, so their ratio shows how far the cost
 * grows with the ledger. The set-up, such as copying an agency or writing leases, stays outside
 * `timeOf`, and `require` checks that the work was really done.
 */
#include "base/clock.h"
#include "bench/bare_ledger.h"
#include "bench/scratch_folder.h"
#include "billing/rules/atualiza_saldos.h"
#include "billing/rules/gera_cobranca.h"
#include "billing/rules/razao.h"
#include "billing/windows/pesquisa_baixas.h"
#include "billing/windows/pesquisa_recibos.h"
#include "clerk/clerk.h"
#include "core/tables/properties.h"
#include "ledger/rules/calculo_taxa_adm_iss.h"
#include "sample/chapters.h"
#include "ui/memory/last_criteria.h"

namespace varenso::bench {
namespace {

constexpr int rounds = 3;
constexpr Range<int> everyone{1, 65535};

/// A tenth of the sample's properties are vacant, so 5,555 make 5,000 to charge.
void writeLeases(Store& store, Month month) {
    Transaction transaction{store};
    sample::writeOffice(store, {month, month});
    sample::writeRegisters(store, 5555, month);
    // Moves `fimcontrat` to the last day of the month twelve months on: for January 2026 that is
    // 31 January 2027, past the twelve months to be charged.
    for (Imovel& imovel : store.select(IMO::chave_01))
        store.set(imovel, IMO::fimcontrat, (month + 12).lastDay());
    transaction.commit();
}

Times measureGenerateYear() {
    const Month january{1, today().year()};
    std::vector<Lancamento> lines;
    const auto generate = [&] {
        ScratchFolder agency;
        writeLeases(agency.store, january);
        Progress progress;
        const Seconds time =
            timeOf([&] { GeraCobrancaProcesso(agency.store, {everyone, january}, progress); });
        // `bestOf` calls this side first in each round, so the lines are there when the baseline
        // inserts them. 5,000 properties times 12 months make 60,000.
        lines = agency.store.select<Lancamento>().all();
        require(lines.size() == 60'000, "twelve rents for each rented property");
        return time;
    };
    return bestOf(rounds, generate, [&] {
        const ScratchFolder empty;
        require(!lines.empty(), "the generated lines");
        return BareLedger{empty.database}.timeInsert(lines);
    });
}

/// Through a new connection, as on a worker thread, so that no page is cached.
Seconds timeMonthEnd(const Database& database) {
    const Month month{today()};
    Store store{database};
    Progress progress;
    const Seconds time = timeOf([&] {
        CalculaTaxas(store, {everyone, month.days(), month.lastDay()}, progress);
        AtualizaSaldosProcesso(store, {everyone, month.days()}, progress);
    });
    require(saldoAnterior(store, 1, month.lastDay() + 1).value().datapagamento == month.lastDay(),
            "the month's balance");
    return time;
}

Times measureMonthEnd() {
    const auto withHistory = [](int years) {
        // The temporary folder lives until `timeMonthEnd` returns. A fresh copy for each round
        // keeps the fees and balances written by one round out of the next.
        return [=] { return timeMonthEnd(ScratchFolder{{largeAgency.properties, years}}.database); };
    };
    return bestOf(rounds, withHistory(10), withHistory(1));
}

/// Opens both browses on this month's slip of the first property, and reads them to their ends.
Seconds timeChargesOpen(ScratchFolder& agency) {
    Session session;
    session.data = agency.database;
    // Set before the clock starts, from the last `INA::chave_03` row of property 1; `value()`
    // throws if there is none.
    session.remembered<LastCriteria>().dia = agency.store.select(INA::chave_03, 1).last().value().data_vencim;
    Clerk clerk{session};
    return timeOf([&] {
        require(!clerk.start(PesquisaRecibos).lines("List:4").isEmpty(), "the landlords");
        for (int landlord = 0; landlord < 5; ++landlord)
            clerk.focus("?List:4").key(Qt::Key_Down).focus("?List").key(Qt::Key_End);
        clerk.closeWindow();
        require(clerk.start(PesquisaBaixas).lines("List").size() == 1, "the slip");
        clerk.focus("?List:2").key(Qt::Key_End).closeWindow();
    });
}

Times measureChargesOpen() {
    ScratchFolder millionLines{largeAgency};
    ScratchFolder tenThousandLines{{.properties = largeAgency.properties / 10, .years = 1}};
    return bestOf(
        rounds, [&] { return timeChargesOpen(millionLines); },
        [&] { return timeChargesOpen(tenThousandLines); });
}

const Benchmark chargesOpen{"charges_open", 2, measureChargesOpen};
const Benchmark generateYear{"generate_year", 3, measureGenerateYear};
const Benchmark monthEnd{"month_end", 2, measureMonthEnd};

} // namespace
} // namespace varenso::bench
