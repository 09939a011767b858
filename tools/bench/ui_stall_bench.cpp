/*
 * Measures how long the window thread is blocked while a clerk works through a month, with a large
 * agency against a small one. `longestStall` presses its way through four windows, and a
 * `StallWatch` on the same thread keeps the longest gap between two turns of the event loop. The
 * ratio shows whether the longest freeze grows with the data, whatever the whole round takes.
 */
#include "bank/windows/bloquetes.h"
#include "base/clock.h"
#include "base/folders.h"
#include "bench/benchmark.h"
#include "bench/scratch_folder.h"
#include "billing/windows/gera_cobranca.h"
#include "clerk/clerk.h"
#include "ledger/windows/calculo_taxa_adm_iss.h"
#include "statements/windows/balancete.h"

#include <QMdiArea>
#include <QTimer>

using namespace std::chrono_literals;

namespace varenso::bench {
namespace {

/// The longest time that the window thread went without turning its event loop, while the watch lives. A
/// timer that fires every millisecond notes how long each turn took.
class StallWatch {
public:
    StallWatch() {
        timer_.setTimerType(Qt::PreciseTimer);
        timer_.callOnTimeout([this] { tick(); });
        timer_.start(1ms);
    }

    Seconds longest() {
        // Counts the time since the last turn too; a stall that is still going on has had no timer
        // event to note it.
        tick();
        return longest_;
    }

private:
    void tick() {
        const auto now = std::chrono::steady_clock::now();
        // A handler that holds the loop for 80 ms delays the next tick, and the gap found here is
        // then at least 80 ms.
        longest_ = std::max<Seconds>(longest_, now - last_);
        last_ = now;
    }

    QTimer timer_;
    std::chrono::steady_clock::time_point last_ = std::chrono::steady_clock::now();
    Seconds longest_{};
};

/// The month's round, as a clerk works it through the windows: next year's charges, the fees, the slips on
/// plain paper to a PDF, and the statements of last month. Gives the longest stall of the window thread.
Seconds longestStall(SampleSize size) {
    const ScratchFolder agency{size};
    const QString properties = QString::number(size.properties);
    const QString landlords = QString::number(size.properties / 3);
    // In December 2026, `last` is November 2026 and `next` is January 2027.
    const Month month{today()};
    const Month last = month - 1;
    const Month next = Month{1, month.year() + 1};

    const QString slips = programFile("BloquetesPlano_1.PDF");
    // A file left from an earlier round would satisfy the size check at the end.
    QFile::remove(slips);
    QMdiArea area;
    area.resize(1360, 620);
    area.show();
    area.activateWindow();
    Session session;
    session.area = &area;
    session.data = agency.database;
    Clerk clerk{session};
    clerk.settle();

    Seconds longest;
    {
        // Lives only for the windows' work, so that opening the agency and the checks below do not
        // count.
        StallWatch watch;
        clerk.start(Gera_cobranca)
            .fill("Imóvel, de", "1")
            .fill("Até", properties)
            .fill("Período inicial a gerar", QString::number(next.month()))
            .fill("Período inicial a gerar+1", QString::number(next.year()))
            .press("Sim")
            .answer("cobranças geradas");
        clerk.start(CalculoTaxaADM_ISS)
            .fill("Imóvel, de", "1")
            .fill("Até", properties)
            .fill("Data inicial do cálculo", month.firstDay().toString())
            .press("Sim")
            .answer("taxas lançadas");
        clerk.start(BloquetesPlano)
            .fill("Vencimento, de", month.firstDay().toString())
            .fill("Até", month.lastDay().toString())
            .fill("Imóvel, de", "1")
            .fill("Até#2", properties)
            .press("Sim")
            .openPreview("PDF")
            .press("Sai sem imprimir");
        clerk.start(Balancete)
            .fill("Pagamento, de", last.firstDay().toString())
            .fill("Até", last.lastDay().toString())
            .fill("Cliente, de", "1")
            .fill("Até#2", landlords)
            .press("Sim")
            .previewReport();
        longest = watch.longest();
    }

    // The texts of the progress windows as they closed, in that order: the charges come first,
    // then the fees.
    const QStringList& processes = clerk.processes();
    require(processes.size() >= 2 && processes.at(0) == "Processo Completado" &&
                processes.at(1) == "Processo Completado",
            "the charges and the fees done");
    require(clerk.reports().size() == 2 && !clerk.reports().back().second.pages.isEmpty(),
            "the slips and the statements");
    require(QFileInfo{slips}.size() > 0, "the slips' PDF");
    QFile::remove(slips);
    return longest;
}

Times measureStall() {
    // Each round works on a new copy, because the charges and fees are written to the ledger.
    return bestOf(2, [] { return longestStall(largeAgency); }, [] { return longestStall(smallAgency); });
}

const Benchmark uiStall{"ui_stall", 3, measureStall};

} // namespace
} // namespace varenso::bench
