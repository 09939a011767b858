/*
 * Times the store in three ways: inserting and scanning against the same work in bare SQL
 * statements, and seeking in a large ledger against a small one. The first two show what the store
 * adds to SQLCipher, the third whether a short read stays short as the ledger grows. `require`
 * checks the results, so a fast but wrong one ends the run.
 */
#include "bench/bare_ledger.h"
#include "bench/scratch_folder.h"

namespace varenso::bench {
namespace {

constexpr int rounds = 5;

std::vector<Lancamento> sampleLines() {
    constexpr int count = 60'000;
    ScratchFolder agency{{.properties = 1500, .years = 1}};
    // `take` caps the rows, so the check fails only if the sample has fewer than 60,000.
    auto lines = agency.store.select<Lancamento>().take(count);
    require(lines.size() == count, "enough lines in the sample");
    return lines;
}

// The lines come by value, so the caller's stay as they are for the next round, and the copy is
// made before the clock starts.
Seconds timeInsert(Store& store, std::vector<Lancamento> lines) {
    return timeOf([&] {
        Transaction transaction{store};
        for (Lancamento& line : lines)
            store.insert(line);
        transaction.commit();
    });
}

Times measureInsert() {
    const auto lines = sampleLines();
    return bestOf(
        rounds,
        [&] {
            // A new folder for each round, so the lines go into empty tables each time.
            ScratchFolder empty;
            return timeInsert(empty.store, lines);
        },
        [&] {
            const ScratchFolder empty;
            return BareLedger{empty.database}.timeInsert(lines);
        });
}

/// Every round reads through a new connection, so that both sides decrypt every page.
Times measureScan() {
    ScratchFolder ledger;
    timeInsert(ledger.store, sampleLines());
    // Worked out once by the store; both scans must reach it.
    const Decimal total = ledger.store.select<Lancamento>().sum(BAL::valor);
    return bestOf(
        rounds,
        [&] {
            Store store{ledger.database};
            return timeOf([&] {
                Decimal sum;
                for (const Lancamento& line : store.select(BAL::chave_01))
                    sum += line.valor;
                require(sum == total, "every line once");
            });
        },
        [&] {
            // The connection is opened before the clock starts, as on the other side.
            BareLedger bare{ledger.database};
            return timeOf([&] { require(bare.scan() == total, "every line once"); });
        });
}

/// Reads both ends of some rows, and a page each way from their middle.
std::function<void()> pagesAround(const Query<Lancamento>& rows, const Lancamento& middle) {
    // Captures copies, since the function outlives the arguments it was made from.
    return [=] {
        constexpr int page = 25;
        require(rows.first() && rows.last(), "a first and a last row");
        require(rows.after(middle).take(page).size() == page, "a full page after the row");
        require(rows.reversed().after(middle).take(page).size() == page, "a full page before the row");
    };
}

/// What browses and rules ask of a ledger, all of it about as much work whatever the ledger's size.
Seconds timeSeeks(Store& store) {
    const Date may{1, 5, 2026};
    // The first line with `codigoconta_1` 1 for property 15, from 1 May 2026 on; `value()` throws
    // if there is none.
    const Lancamento rent =
        store.select(BAL::chave_01, 15).from({15, may}).where(BAL::codigoconta_1 == 1).first().value();
    const auto ofTheDay = store.select(BAL::chave_01, rent.codigoimovel, rent.datareceita);
    const std::function<void()> seeks[] = {
        pagesAround(store.select<Lancamento>(), rent),
        pagesAround(store.select(BAL::chave_08), rent),
        pagesAround(store.select(BAL::chave_08, 1), rent),
        pagesAround(store.select(BAL::chave_08, 1, 1), rent),
        pagesAround(store.select(BAL::chave_08).where(within(BAL::codigoconta_1, {1, 2})), rent),
        pagesAround(store.select(BAL::chave_02).where(within(BAL::datareceita, {may - 9000, may + 9000})),
                    rent),
        pagesAround(store.select(BAL::chave_05, ""), rent),
        pagesAround(store.select(BAL::chave_05, "").where(within(BAL::codigocliente, {1, 9999})), rent),
        [&] { require(ofTheDay.sum(BAL::valor) >= rent.valor, "the rent in the day's sum"); },
        [&] {
            // Never committed, so the lines return when it goes out of scope; the next repeat
            // needs them for its sum.
            const Transaction undone{store};
            const auto count = ofTheDay.count();
            require(ofTheDay.remove() == count, "the day's lines to go");
        },
    };
    return timeOf([&] {
        // Ten seeks, 50 times over, make 500 in one timing.
        for (int repeat = 0; repeat < 50; ++repeat)
            for (const auto& seek : seeks)
                seek();
    });
}

Times measureSeeks() {
    ScratchFolder large{largeAgency};
    ScratchFolder small{smallAgency};
    return bestOf(rounds, [&] { return timeSeeks(large.store); }, [&] { return timeSeeks(small.store); });
}

const Benchmark insert{"store_insert", 2, measureInsert};
const Benchmark scan{"store_scan", 2, measureScan};
const Benchmark seek{"store_seek", 2, measureSeeks};

} // namespace
} // namespace varenso::bench
