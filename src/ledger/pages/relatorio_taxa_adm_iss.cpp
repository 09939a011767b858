/*
 * Lists the stored fee rows of one reference month, one line per row, with totals at the end.
 * Nothing is recalculated except the sum of fee and ISS.
 */
#include "ledger/pages/relatorio_taxa_adm_iss.h"

#include "base/progress.h"
#include "core/lookups.h"
#include "core/tables/ledger.h"
#include "print/listing.h"

namespace varenso {

void RelatorioTaxaADM_ISS_1(Store& store, const MesDeReferencia& referencia, Report& report,
                            Progress& progress) {
    // The rate is the one amount column without a sum, since adding percentages would mean
    // nothing.
    Listing listing{report,
                    {.title = "Relação da Taxa de Administração/ISS",
                     .subtitle = "Ref: " + referencia.toString(),
                     .company = {agency(store).usuarioempresa}},
                    {{"Imóvel:", pictures::code},
                     summed("Aluguel:"),
                     {"% da Taxa:", pictures::money},
                     summed("Valor da Taxa:"),
                     summed("ISS:"),
                     summed("TOTAL:")}};
    for (const Taxa& taxa : progress.over(store.select(TAX::chave_01, referencia.month().yearFirst())))
        listing.row({taxa.codigoimovel, taxa.aluguel, taxa.percentualtaxa, taxa.valortaxa, taxa.valoriss,
                     taxa.valortaxa + taxa.valoriss});
    // A month without rows leaves the report empty, with no line of zero totals.
    if (!report.isEmpty())
        listing.total("Totais>");
}

} // namespace varenso
