/*
 * Lists tenants whose property had its last amendment within a period. Tenants are read by
 * property range, the property of each is then looked up, and its amendment date decides whether a
 * row is printed. The heading is drawn by hand so that one caption can span two date columns.
 */
#include "reports/pages/contratos_vencer.h"

#include "base/progress.h"
#include "core/lookups.h"
#include "core/tables/people.h"
#include "core/tables/properties.h"
#include "print/listing.h"
#include "print/typesetting.h"
#include "store/store.h"

namespace varenso {
namespace {

Listing listingOfContracts(Store& store, Report& report) {
    const std::vector<ListingColumn> columns{{"Imóvel", pictures::code}, {"", "@s40"},
                                             {"Locatário", "@s40"},      {"Inicio", pictures::date},
                                             {"Fim", pictures::date},    {"Útimo Aditivo", pictures::date}};
    // One word stands over the two dates of the contract, wherever a listing puts them.
    const Listing plain{report, Band{}, columns};
    // The plain listing is never printed to: it only tells where the columns fall and which style
    // they use, which must be known before the real heading is built.
    const BandArea start = plain.area(3), end = plain.area(4);
    Band heading = headingBand(
        report, {.title = "Contratos a Vencer/Vencidos", .company = {agency(store).usuarioempresa}});
    // It is the first line of the column titles, which stand between two rules.
    constexpr double padding = 1;
    const double top = heading.height();
    heading.rule(top);
    heading.fill({0, top, heading.width(), lineHeightOf(plain.style().face) + padding}, ink::mist);
    heading.text({start.x, top + padding, end.x + end.width - start.x}, "Contrato",
                 plain.style().bold().centred());
    return {report, heading, columns};
}

} // namespace

void ContratosVencer_1(Store& store, const ImoveisNoPeriodo& criteria, Report& report, Progress& progress) {
    // The first day itself is left out: 01/03 to 31/03 accepts amendments from 02/03 to 31/03.
    const Range<Date> amended{criteria.periodo.first + 1, criteria.periodo.last};
    Listing listing = listingOfContracts(store, report);
    for (const Locatario& tenant :
         progress.over(store.select(LOCT::chave_01).where(within(LOCT::codigoimov, criteria.imoveis)))) {
        const std::optional<Imovel> imovel = store.find(IMO::chave_01, tenant.codigoimov);
        // A tenant whose property is not found is skipped, and that test must come first because
        // the date is read through the optional.
        if (imovel && amended.contains(imovel->ultimoadit))
            listing.row({tenant.codigoimov, imovel->enderecoim, tenant.nomelocata, imovel->iniciocont,
                         imovel->fimcontrat, imovel->ultimoadit});
    }
}

} // namespace varenso
