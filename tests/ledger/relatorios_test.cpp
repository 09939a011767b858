/*
 * Prints the fee and CPMF reports for a December that has already been run and reads the totals
 * back from the PDF text. The fixture's constructor posts the month before each test, and both
 * reports are drawn into its one Report.
 */
#include "ledger/pages/relatorio_cpmfs.h"
#include "ledger/pages/relatorio_taxa_adm_iss.h"
#include "print/report.h"
#include "support/pdf.h"
#include "support/worked_month_test.h"

namespace varenso {
namespace {

using testing::Contains;
using testing::ElementsAre;

class RelatoriosDeTaxasTest : public WorkedMonthTest {
protected:
    RelatoriosDeTaxasTest() { clerk.runDecember(); }

    Report report;
};

TEST_F(RelatoriosDeTaxasTest, TheFeeReportTotalsTheMonth) {
    // A month without fees and an empty month name must both leave the report untouched, because
    // December is printed into the same object next.
    RelatorioTaxaADM_ISS_1(store, {"Novembro", 2026}, report, progress);
    RelatorioTaxaADM_ISS_1(store, {"", 2026}, report, progress);
    EXPECT_TRUE(report.isEmpty());

    RelatorioTaxaADM_ISS_1(store, {"Dezembro", 2026}, report, progress);
    const QStringList lines = PdfReader{report.finish()}.lines();
    // Rent 1000 at 10 percent gives 100; 5 percent ISS on that fee is 5, together 105.
    EXPECT_THAT(lines, Contains("000001 1.000,00 10,00 100,00 5,00 105,00"));
    EXPECT_EQ(lines.last(), "Totais> 4.452,50 361,18 18,06 379,24");
}

TEST_F(RelatoriosDeTaxasTest, TheCpmfReportTotalsEachLandlord) {
    RelatorioCPMFs_1(store, {.periodo = december.days(), .clientes = everyone}, report, progress);
    const QStringList lines = PdfReader{report.finish()}.lines();
    EXPECT_THAT(lines, Contains("Descrição: CPMF"));
    // The lines write their cents after a comma, as the totals do.
    EXPECT_THAT(lines, Contains("000001 Rua das Acácias, 10 3,80"));
    EXPECT_THAT(lines.filter("Total"), ElementsAre("Total Conta: 11,40", "Total Clientes> 11,40",
                                                   "Total Conta: 5,71", "Total Clientes> 5,71"));
}

} // namespace
} // namespace varenso
