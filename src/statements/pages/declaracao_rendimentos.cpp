/*
 * Prints a yearly income declaration for each lease of the chosen landlords, one to a page.
 * DeclaracaoRendimentos_1 selects the leases, has the year's income worked out for each and prints
 * three bands in order: the parties, the table of months, and the closing with date and signature
 * line. Each band is laid out on its own, in millimetres from its top, so a change in one does not
 * shift positions within the others.
 */
#include "statements/pages/declaracao_rendimentos.h"

#include "base/progress.h"
#include "base/text.h"
#include "core/lookups.h"
#include "print/groups.h"
#include "print/heading.h"
#include "statements/rules/rendimentos.h"

namespace varenso {
namespace {

const TextStyle plain = arial(10);
const TextStyle strong = plain.bold();
/// In millimetres.
constexpr double lineStep = 6.5, textInset = 1.2;

/// A caption and its text, with a tax number at the right when that has a caption too.
void addParty(Band& band, double y, const QString& caption, const QString& text,
              const QString& taxCaption = {}, const QString& taxNumber = {}) {
    // Beside a tax number the text gets 102 mm from 25, and so ends at 127, clear of the number at
    // 150.
    constexpr double textAt = 25, taxAt = 150;
    band.text({0, y}, caption, plain);
    band.text({textAt, y, taxCaption.isEmpty() ? 0 : 102}, text, strong.whole());
    band.text({taxAt - 2, y}, taxCaption, plain.right());
    band.text({taxAt, y}, taxNumber, strong.whole());
}

Band partiesOf(Store& store, const Report& report, const Locatario& lease, const QString& ano) {
    // A lease whose landlord is not found still gets its page, with the name and tax number blank.
    const Locador locador = store.find(LOCD::chave_01, lease.cliente).value_or(Locador{});
    Band band = report.band();
    addParty(band, lineStep, "Ano Base:", ano);
    addParty(band, 2 * lineStep, "Imóvel:",
             pictures::code.show(lease.codigoimov) + "  " + enderecoDoImovel(store, lease.codigoimov));
    addParty(band, 3 * lineStep, "Locador(a):", locador.nomelocado, "CPF:", locador.cgccpf);
    addParty(band, 4 * lineStep, "Locatário(a):", lease.nomelocata, "CNPJ/CPF:", lease.cgccpf);
    band.rule(5.2 * lineStep);
    band.text(
        {0, 6 * lineStep},
        "Informo-vos, para fins de instruir vossa declaração de imposto de renda relativa ao ano-base de " +
            ano + ", que pelos nossos",
        plain.whole());
    band.text(
        {0, 6.8 * lineStep},
        "escritórios foram recebidos aluguéis líquidos do sobredito imóvel no total abaixo discriminado:",
        plain);
    band.pad(1.5 * lineStep);
    return band;
}

Band tableOf(const Report& report, const Rendimentos& income) {
    static const QStringList months{
        "Janeiro:", "Feveiro:", "Março:",    "Abril:",   "Maio:",     "Junho:",
        "Julho:",   "Agosto:",  "Setembro:", "Outubro:", "Novembro:", "Dezembro:"};
    constexpr double columnWidth = 48;
    // Row 0 holds the titles, so January (index 0) is at 6.5 mm, December (index 11) at 78 and the
    // totals at 84.5. Labels, shading and amounts all use this function, which keeps them in line.
    const auto rowAt = [](qsizetype month) { return static_cast<double>(month + 1) * lineStep; };
    const double totalsAt = rowAt(months.size());

    Band band = report.band();
    band.rule(lineStep);
    for (qsizetype month = 0; month < months.size(); ++month) {
        // Shades every second month, from the second on. The shade is drawn before the label and
        // the amounts, so that they lie on top of it.
        if (month % 2 == 1)
            band.fill({0, rowAt(month), band.width(), lineStep}, ink::mist);
        band.text({2, rowAt(month) + textInset}, months[month], plain);
    }
    band.rule(totalsAt);

    // Places the three columns so that the last ends 2 mm from the right edge: in a band 190 mm
    // wide they start at 44, 92 and 140.
    double x = band.width() - 2 - 3 * columnWidth;
    for (const auto& [title, amounts] :
         {std::pair{"ALUGUÉIS", income.aluguel}, {"IRRF", income.irrf}, {"COMISSÕES", income.comissao}}) {
        band.text({x, textInset, columnWidth}, title, strong.right());
        // The amounts carry no month of their own; their order alone decides the row, so they must
        // run from January.
        for (qsizetype month = 0; const Decimal amount : amounts)
            band.field({x, rowAt(month++) + textInset, columnWidth}, amount, pictures::money, plain);
        band.field({x, totalsAt + 2 * textInset, columnWidth}, sumOf(amounts, std::identity{}), "@n-17.`2",
                   strong);
        x += columnWidth;
    }
    return band;
}

Band closingOf(const Report& report, const CriteriosDaDeclaracao& criteria, const Rendimentos& income) {
    constexpr double signatureWidth = 80;
    Band band = report.band();
    if (income.temCarneLeao)
        band.text({0, 1.5 * lineStep}, "Carnet Leão: Documentos seguem anexos", strong);
    // The comma belongs to the place, so without a place the line starts with the date.
    const QString local = criteria.local.isEmpty() ? QString{} : criteria.local + ", ";
    band.text({0, 3.5 * lineStep}, local + criteria.data.toString(), plain);
    // Centres the signature line: in a band 190 mm wide it starts at 55. The caption below has the
    // same start and width, and so is centred under it.
    const double x = (band.width() - signatureWidth) / 2;
    band.line({x, 7.5 * lineStep, signatureWidth});
    band.text({x, 7.5 * lineStep + textInset, signatureWidth}, "Departamento de Locações", plain.centred());
    return band;
}

} // namespace

void DeclaracaoRendimentos_1(Store& store, const CriteriosDaDeclaracao& criteria, Report& report,
                             Progress& progress) {
    const PlanoDeContas plano{store};
    // The order keeps the declarations of one landlord together, sorted by property, ready to be
    // handed over as a set.
    const auto leases = store.select(LOCT::chave_01)
                            .where(within(LOCT::cliente, criteria.clientes))
                            .orderBy({LOCT::cliente, LOCT::codigoimov, LOCT::sequenciai});
    // Set before the first newPage, so that the first page carries the heading as well.
    report.setHeader(
        headingBand(report, {.title = "DECLARAÇÃO DE RENDIMENTOS LOCATÍCIOS", .stamped = false}));
    for (const Locatario& lease : progress.over(leases)) {
        const Rendimentos income = rendimentosOf(store, plano, lease, criteria.anoBase);
        report.newPage();
        report.print(partiesOf(store, report, lease, zeroPadded(criteria.anoBase, 4)));
        report.print(tableOf(report, income));
        report.print(closingOf(report, criteria, income));
    }
}

} // namespace varenso
