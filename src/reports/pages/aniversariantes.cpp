/*
 * Lists landlords whose birth month falls within the months of a period, one band for each under a
 * heading with the agency's name. The query only leaves out blank birth dates and sorts; the month
 * test runs here, row by row, before a band is built.
 */
#include "reports/pages/aniversariantes.h"

#include "base/progress.h"
#include "core/lookups.h"
#include "print/heading.h"
#include "reports/pages/partes_de_cobranca.h"

namespace varenso {
namespace {

Band bandOf(const Report& report, const Locador& locador) {
    Band band = report.band(760, BandUnit::Mils);
    const TextStyle caption = arial(8).colored(ink::grey), green = arial(8).bold().colored(ink::green);
    const auto captioned = [&](BandArea area, const char* label, const QString& text,
                               const TextStyle& style) {
        band.text(area, label, caption);
        // The value goes 146 mils under its caption, at the same left edge and width; the next row
        // of captions starts at 302.
        band.text({area.x, area.y + 146, area.width}, text, style);
    };
    captioned({21, 0, 800}, "Código:", pictures::code.show(locador.codigoloca), green);
    captioned({927, 0, 2650}, "Nome:", locador.nomelocado, green);
    captioned({3635, 0, 2600}, "Tel comercial:", locador.telefoneco, {});
    band.text({5635, 0}, "Nascimento:", caption);
    band.field({6300, 0}, locador.nascimento, pictures::date, arial(8).bold());
    captioned({927, 302, 1000}, "Bairro:", locador.bairro, {});
    captioned({1969, 302, 1030}, "Cidade:", locador.cidade, {});
    captioned({3042, 302, 500}, "UF:", locador.estado, {});
    captioned({3635, 302, 3200}, "Tel. Residencial:", locador.telefonere, {});
    band.text({10, 573, 6865}, QString{94, u'.'}, courier(9).whole());
    return band;
}

} // namespace

void Aniversariantes_1(Store& store, Range<Date> periodo, Report& report, Progress& progress) {
    report.setHeader(headingBand(
        report, {.title = titleWithPeriod("Listagem de Aniversariantes do período:", periodo, "Até:"),
                 .company = {agency(store).usuarioempresa}}));
    // Days play no part: a period from 20/03 to 05/04 gives months 3 to 4, so births on 1 March
    // and 30 April are listed too.
    const Range<int> months{periodo.first.month(), periodo.last.month()};
    // The year weighs first in this order, so December 1950 comes before January 1960.
    const auto oldestFirst =
        store.select(LOCD::chave_01).where(LOCD::nascimento != Date{}).orderBy({LOCD::nascimento});
    for (const Locador& locador : progress.over(oldestFirst))
        if (months.contains(locador.nascimento.month()))
            report.print(bandOf(report, locador));
}

} // namespace varenso
