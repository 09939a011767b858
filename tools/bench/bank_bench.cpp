#include "bank/pages/bloquetes_plano.h"
#include "bank/rules/remessa.h"
#include "base/clock.h"
#include "base/text_file.h"
#include "bench/benchmark.h"
#include "bench/scratch_folder.h"
#include "core/lookups.h"
#include "print/report.h"
#include "print/targets.h"

#include <QDir>

#include <map>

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

constexpr int earlierFiles = 2000;

/// The sample agency's agreement is Bradesco's. Its next file carries a number that no earlier file of the
/// folder carries.
void numberAfterEarlierFiles(Store& store) {
    Usuario agencia = agency(store);
    require(agencia.codigobancocedente == "237", "a Bradesco agency");
    store.set(agencia, USU::numeroremessa, earlierFiles + 1);
}

/// This month's due date of the most charges.
Date busiestDueDate(Store& store) {
    std::map<Date, int> charges;
    for (const Inadimplente& cobranca :
         store.select(INA::chave_01).where(within(INA::data_vencim, Month{today()}.days())))
        ++charges[cobranca.data_vencim];
    return std::ranges::max_element(charges, {}, &std::pair<const Date, int>::second)->first;
}

/// What years of remittances leave in a data folder: earlier files of the agreement, whole, numbered from 1,
/// each on a day of the past year but today, under that day's next name.
void writeEarlierFiles(const QString& folder, const QByteArray& file) {
    constexpr int days = 364;
    for (int numero = 1; numero <= earlierFiles; ++numero) {
        const Date dia = today() - 1 - (numero - 1) % days;
        const int variavel = 1 + (numero - 1) / days;
        QByteArray bytes = file;
        bytes.replace(110, 7, QByteArray::number(numero).rightJustified(7, '0'));
        const QString nome =
            QString{"CB%1%2.REM"}.arg(dia.toQDate().toString("ddMM")).arg(variavel, 2, 10, QChar{u'0'});
        writeWholeFile(QDir{folder}.filePath(nome), bytes);
    }
}

/// Each side's first run numbers the slips; the file of every run is taken away, so that the next finds the
/// folder as it was.
Times measureRemittanceFolder() {
    ScratchFolder crowded{agencySize}, empty{agencySize};
    const Date dia = busiestDueDate(crowded.store);
    const CriteriosRemessa criterios{{1, 65535}, {dia, dia}};
    std::size_t titulos = 0;
    const auto remit = [&](ScratchFolder& folder) {
        numberAfterEarlierFiles(folder.store);
        Progress progress;
        std::optional<Remessa> remessa;
        const Seconds time = timeOf([&] { remessa = GravaRemessa(folder.store, criterios, progress); });
        require(remessa->caminho && (titulos == 0 || remessa->titulos == titulos),
                "the same titles each time");
        titulos = remessa->titulos;
        const QByteArray bytes = readWholeFile(*remessa->caminho);
        DeleteFileByName(*remessa->caminho);
        return std::pair{time, bytes};
    };
    remit(empty);
    writeEarlierFiles(crowded.folder.path(), remit(crowded).second);
    return bestOf(5, [&] { return remit(crowded).first; }, [&] { return remit(empty).first; });
}

const Benchmark remittanceFolder{"remittance_folder", 1.25, measureRemittanceFolder};

} // namespace
} // namespace varenso::bench
