#include "bank/pages/bloquetes_plano.h"
#include "base/clock.h"
#include "bench/benchmark.h"
#include "bench/scratch_folder.h"
#include "print/report.h"
#include "print/targets.h"

namespace varenso::bench {
namespace {

constexpr int slips = 2000;
/// Vacant properties and those of the second priority get no slip.
constexpr SampleSize agencySize{.properties = 2700, .years = 1};

/// This month's first `slips` charges, none of them numbered yet.
CriteriosBoletos prepare(Store& store) {
    CriteriosBoletos criterios{.faixa = {Month{today()}.days(), {1, agencySize.properties}},
                               .dataDocumento = today()};
    int count = 0;
    for (const Imovel& imovel : imoveisDe(store, criterios))
        if (linhasDoRecibo(store, imovel.codigoimov, criterios.faixa.vencimentos).exists() &&
            ++count == slips)
            criterios.faixa.imoveis.last = imovel.codigoimov;

    Transaction transaction{store};
    for (Inadimplente& cobranca :
         store.select(INA::chave_01).where(within(INA::data_vencim, criterios.faixa.vencimentos)))
        store.set(cobranca, INA::nossonumero, "");
    transaction.commit();
    return criterios;
}

Times measureSlips() {
    ScratchFolder folder{agencySize};
    Document pages;
    const auto writePdf = [&] {
        require(pages.pages.size() == slips && !toPdf(pages).isEmpty(), "a page for each slip");
    };
    const auto wholeRun = [&] {
        const CriteriosBoletos criterios = prepare(folder.store);
        pages = {};
        return timeOf([&] {
            Report report;
            Progress progress;
            GravaNossoNumero(folder.store, criterios.faixa, progress);
            BloquetesPlano_1(folder.store, criterios, report, progress);
            pages = report.finish();
            writePdf();
        });
    };
    return bestOf(2, wholeRun, [&] { return timeOf(writePdf); });
}

const Benchmark slipsPdf{"slips_pdf", 1.5, measureSlips};

} // namespace
} // namespace varenso::bench
