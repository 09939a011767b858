/*
 * Prints the ledger lines of the CPMF class by filling in a RelacaoDeLancamentos and letting its
 * print do the reading, grouping and totalling.
 */
#include "ledger/pages/relatorio_cpmfs.h"

#include "core/lookups.h"
#include "ledger/pages/paginas_do_razao.h"

namespace varenso {

void RelatorioCPMFs_1(Store& store, const CriteriosDoRazao& criteria, Report& report, Progress& progress) {
    // The description leads the order because print groups by it; the property only orders the
    // lines within one description.
    RelacaoDeLancamentos relacao{.heading = headingOfPeriod("Relação de CPMFs", criteria),
                                 .classificacao = Classificacao::cpmf,
                                 .order = {BAL::descricao, BAL::codigoimovel},
                                 .imovelCaption = "Imóvel:",
                                 .descricaoCaption = "Descrição: ",
                                 .totalDaConta = "Total Conta:",
                                 .totalDoCliente = "Total Clientes>"};
    // The company is added afterwards, as headingOfPeriod fills only title and subtitle.
    relacao.heading.company = {agency(store).usuarioempresa};
    relacao.print(store, criteria, report, progress);
}

} // namespace varenso
