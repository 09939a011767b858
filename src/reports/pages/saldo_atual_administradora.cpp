/*
 * Prints the agency's balance as three boxes on one band: debits and credits side by side, and the
 * balance under the credits. The amounts come from the given balance; only the total of each side,
 * earlier amount plus movement, is added up here.
 */
#include "reports/pages/saldo_atual_administradora.h"

#include "core/lookups.h"
#include "print/heading.h"
#include "reports/pages/partes_de_cobranca.h"

namespace varenso {
namespace {

constexpr double boxWidth = 90, gap = 6, inset = 4, titleHeight = 7;

// Callers place their amounts below the title strip, so from 7 down, and within the height they
// ask for.
Band titledBox(const QString& title, double height) {
    Band band{boxWidth, height};
    band.fill({0, 0, boxWidth, titleHeight}, ink::mist);
    band.box({0, 0, boxWidth, height});
    band.text({inset, 1.5}, title, arial(10).bold());
    return band;
}

void addAmount(Band& band, double y, const QString& label, Decimal amount, const TextStyle& style) {
    band.text({inset, y}, label, style);
    // The amount takes the right half less the inset: in a box 90 wide it starts at 45 and is 41
    // wide, ending 4 short of the frame.
    band.field({boxWidth / 2, y, boxWidth / 2 - inset}, amount, pictures::money, style);
}

Band sideBox(const QString& title, Decimal anterior, Decimal movimento) {
    Band band = titledBox(title, 31);
    addAmount(band, 10, "Saldo Anterior:", anterior, arial(10));
    addAmount(band, 16, "Movimento:", movimento, arial(10));
    band.line({inset, 22.5, boxWidth - 2 * inset});
    addAmount(band, 24.5, "Total:", anterior + movimento, arial(10).bold());
    return band;
}

Band balanceBox(Decimal saldo) {
    const QColor colour = saldo < 0 ? ink::red : saldo > 0 ? ink::blue : ink::black;
    Band band = titledBox("Saldo", 18);
    addAmount(band, 10, {}, saldo, arial(12).bold().colored(colour));
    return band;
}

} // namespace

void SaldoAtualAdministradora_2(Store& store, const SaldoDaAdministradora& saldo, Report& report, Progress&) {
    report.setHeader(
        headingBand(report, {.title = titleWithPeriod("Saldo da Administradora em", saldo.periodo),
                             .company = {agency(store).usuarioempresa}}));
    Band band = report.band();
    band.insert({0, gap}, sideBox("Débito", saldo.anterior.despesas, saldo.movimento.despesas));
    band.insert({boxWidth + gap, gap}, sideBox("Crédito", saldo.anterior.receitas, saldo.movimento.receitas));
    // Both side boxes must be inserted first, since the band's height at this point decides how
    // far down the balance goes.
    band.insert({boxWidth + gap, band.height() + gap}, balanceBox(saldo.saldo()));
    report.print(band);
}

} // namespace varenso
