#include "app/commands.h"

#include "registers/windows/pesquisa_bancos.h"
#include "registers/windows/pesquisa_catalogo.h"
#include "registers/windows/pesquisa_favorecidos.h"
#include "registers/windows/pesquisa_imoveis.h"
#include "registers/windows/pesquisa_indices.h"
#include "registers/windows/pesquisa_locadores.h"
#include "registers/windows/pesquisa_locatarios.h"
#include "registers/windows/pesquisa_plano_contas.h"
#include "registers/windows/pesquisa_taxas.h"
#include "ui/report_output.h"

namespace varenso {

CommandTable commandTable() {
    return {
        // The agency, operators and the frame
        {"PrinterSetup", printerSetup},

        // Appearance and help

        // Properties
        {"PesquisaImoveis", PesquisaImoveis},
        {"PesquisaIndices", PesquisaIndices},
        {"PesquisaCatalogo", PesquisaCatalogo},

        // People and financial registers
        {"PesquisaBancos", PesquisaBancos},
        {"PesquisaFavorecidos", PesquisaFavorecidos},
        {"PesquisaLocadores", PesquisaLocadores},
        {"PesquisaLocatarios", PesquisaLocatarios},
        {"PesquisaPlanoContas", PesquisaPlanoContas},
        {"PesquisaTaxas", PesquisaTaxas},

        // Charges and settlement

        // Ledger and upkeep

        // Bank slips and bank files

        // E-mail

        // Statements and fee reports

        // Accounts payable

        // Collection and management

        // Listings, labels and exports

        // The query tool

        // Audit trail

        // Sales and DIMOB
    };
}

} // namespace varenso
