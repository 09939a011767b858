/*
 * Builds the table through which a command's name reaches the procedure that carries it out. The
 * start-up code calls the function once for each data folder it works on, after the database is
 * open and the audit observers are in place, and hands the result straight to the main procedure.
 * The function reads no session or database and keeps no state, so a second folder in the same run
 * gets an equal table. Nearly the whole program meets here, which is why the include list reaches
 * into so many modules: a new window needs its header above and a row below.
 */
#include "app/commands.h"

#include "audit/windows/browse_audit.h"
#include "audit/windows/clean_audit.h"
#include "bank/windows/ajusta_bloquetos.h"
#include "bank/windows/baixa_arquivo_retorno_cnab400.h"
#include "bank/windows/bloquetes.h"
#include "bank/windows/envia_boletos_email.h"
#include "bank/windows/envia_transf_bancaria.h"
#include "bank/windows/gera_remessa_cnab400.h"
#include "billing/windows/atualiza_saldos.h"
#include "billing/windows/exclusao_cobranca.h"
#include "billing/windows/fechamento_mes.h"
#include "billing/windows/gera_cobranca.h"
#include "billing/windows/pesquisa_baixas.h"
#include "billing/windows/pesquisa_recibos.h"
#include "billing/windows/reconstitui_inadimplentes.h"
#include "billing/windows/transfere_lancamentos_bala.h"
#include "frame/help/help.h"
#include "frame/main_procedure.h"
#include "frame/windows/currently_logged_in.h"
#include "frame/windows/fontes.h"
#include "frame/windows/lock_screen.h"
#include "frame/windows/menu_principal.h"
#include "frame/windows/meu_papel_parede.h"
#include "frame/windows/operator_browse.h"
#include "frame/windows/pesquisa_usuarios.h"
#include "frame/windows/program_setup.h"
#include "frame/windows/sobre_o_sistema.h"
#include "frame/windows/temas.h"
#include "frame/windows/troca_senha.h"
#include "frame/windows/verifica_versao.h"
#include "ledger/windows/calculo_taxa_adm_iss.h"
#include "ledger/windows/relatorio_cpmfs.h"
#include "ledger/windows/relatorio_taxa_adm_iss.h"
#include "ledger/windows/seleciona_balancete.h"
#include "listings/query/windows/qbe_consulta.h"
#include "listings/windows/etiquetas.h"
#include "listings/windows/exporta_cadastros.h"
#include "listings/windows/listagens.h"
#include "payables/windows/ajusta_cheques.h"
#include "payables/windows/emissao_cheques.h"
#include "payables/windows/emissao_docs.h"
#include "payables/windows/emissao_vauchers.h"
#include "payables/windows/pesquisa_contas_pagar.h"
#include "payables/windows/plano_de_contas.h"
#include "payables/windows/relacao_cheques_emitidos.h"
#include "payables/windows/relacao_contas_baixadas.h"
#include "payables/windows/relacao_contas_pagar.h"
#include "registers/windows/pesquisa_bancos.h"
#include "registers/windows/pesquisa_catalogo.h"
#include "registers/windows/pesquisa_favorecidos.h"
#include "registers/windows/pesquisa_imoveis.h"
#include "registers/windows/pesquisa_indices.h"
#include "registers/windows/pesquisa_locadores.h"
#include "registers/windows/pesquisa_locatarios.h"
#include "registers/windows/pesquisa_plano_contas.h"
#include "registers/windows/pesquisa_taxas.h"
#include "reports/windows/acompanhamento_cobranca.h"
#include "reports/windows/aniversariantes.h"
#include "reports/windows/avisa_contrato.h"
#include "reports/windows/cartas_de_cobranca.h"
#include "reports/windows/contratos_vencer.h"
#include "reports/windows/listagem_conferencia.h"
#include "reports/windows/listagem_inadimplentes.h"
#include "reports/windows/relatorios_de_cobranca.h"
#include "reports/windows/saldo_atual_administradora.h"
#include "statements/windows/acumulado_contas.h"
#include "statements/windows/balancete.h"
#include "statements/windows/balancete_por_email.h"
#include "statements/windows/declaracao_rendimentos.h"
#include "statements/windows/entrega_de_saldos.h"
#include "statements/windows/relacao_despesas.h"
#include "statements/windows/saldos_por_cliente.h"
#include "tax/windows/gera_dimob.h"
#include "tax/windows/pesquisa_vendas.h"
#include "tax/windows/relat_intermediacao_vendas.h"
#include "ui/report/report_output.h"
#include "upkeep/windows/exclusao_contas_pagar.h"
#include "upkeep/windows/exclusao_lancamentos.h"
#include "upkeep/windows/transfere_lancamentos.h"

namespace varenso {

// Returns the table by value, built anew on each call, so the caller owns it and no static object
// has to be set up before `main`. The two halves of a row are checked differently. The compiler
// rejects a procedure that does not exist or whose signature does not fit, but the name is plain
// text, and a misspelt one still compiles. When a procedure is renamed, its text must therefore
// stay as it is unless the places that use the name change too.
CommandTable commandTable() {
    // The text is often the same as the procedure's name, but that is no rule to rely on:
    // "ChangeLogin" leads to `changeOperator`, "PlanoDeContas" to `ListagemPlanoDeContas`, and
    // "PrinterSetup" differs from `printerSetup` in its first letter. Underscores and capitals in
    // the texts are uneven as well, as in "Gera_cobranca" beside "GeraRemessaCNAB400", and tidying
    // them would change the names themselves. `outsideProgram` is called while the table is being
    // built, and what it returns is the procedure for that row, whereas the other rows name a
    // function that is not run here. The group comments order the list for the reader and have no
    // effect on the table.
    return {
        // The agency, operators and the frame
        {"PrinterSetup", printerSetup},
        {"Pesquisa_usuarios", Pesquisa_usuarios},
        {"OperatorBrowse", OperatorBrowse},
        {"Troca_senha", Troca_senha},
        {"LockScreen", LockScreen},
        {"ChangeLogin", changeOperator},
        {"CurrentlyLoggedIn", CurrentlyLoggedIn},
        {"ProgramSetup", ProgramSetup},
        {"Calculadora", outsideProgram("Calculator")},
        {"Agenda", outsideProgram("Agenda")},

        // Appearance and help
        {"MenuPrincipal", MenuPrincipal},
        {"HelpIndex", HelpIndex},
        {"HelpSearch", HelpSearch},
        {"HelpOnHelp", HelpOnHelp},
        {"SobreOSistema", SobreOSistema},
        {"VerificaVersao", VerificaVersao},
        {"Temas", Temas},
        {"Fontes", Fontes},
        {"MeuPapelParede", MeuPapelParede},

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
        {"Gera_cobranca", Gera_cobranca},
        {"PesquisaRecibos", PesquisaRecibos},
        {"Exclusao_cobranca", Exclusao_cobranca},
        {"TransfereLancamentosBala", TransfereLancamentosBala},
        {"PesquisaBaixas", PesquisaBaixas},
        {"Reconstitui_inadimplentes", Reconstitui_inadimplentes},
        {"Atualiza_saldos", Atualiza_saldos},
        {"Fechamento_mes", Fechamento_mes},

        // Ledger and upkeep
        {"SelecionaBalancete", SelecionaBalancete},
        {"LimitaRecibos_1", LimitaRecibos_1},
        {"CalculoTaxaADM_ISS", CalculoTaxaADM_ISS},
        {"ExclusaoLancamentos", ExclusaoLancamentos},

        // Bank slips and bank files
        {"AjustaBloquetos", AjustaBloquetos},
        {"Bloquetes", Bloquetes},
        {"BloquetesPlano", BloquetesPlano},
        {"BloquetesPlanoFV", BloquetesPlanoFV},
        {"BloquetesPlanoLocal", BloquetesPlanoLocal},
        {"GeraRemessaCNAB400", GeraRemessaCNAB400},
        {"BaixaArquivoRetornoCNAB400", BaixaArquivoRetornoCNAB400},

        // E-mail
        {"Envia_boletos_email", Envia_boletos_email},
        {"Envia_transf_bancaria", Envia_transf_bancaria},

        // Statements and fee reports
        {"Balancete", Balancete},
        {"BalanceteAdi", BalanceteAdi},
        {"BalancetePorEmail", BalancetePorEmail},
        {"BalancetePorEmailAdi", BalancetePorEmailAdi},
        {"EntregaDeSaldos", EntregaDeSaldos},
        {"EntregaDeSaldosAdi", EntregaDeSaldosAdi},
        {"SaldosPorCliente", SaldosPorCliente},
        {"RelacaoDespesas", RelacaoDespesas},
        {"Acumulado_contas", Acumulado_contas},
        {"DeclaracaoRendimentos", DeclaracaoRendimentos},
        {"RelatorioTaxaADM_ISS", RelatorioTaxaADM_ISS},
        {"RelatorioCPMFs", RelatorioCPMFs},

        // Accounts payable
        {"PesquisaContasPagar", PesquisaContasPagar},
        {"RelacaoContasPagar", RelacaoContasPagar},
        {"RelacaoContasBaixadas", RelacaoContasBaixadas},
        {"EmissaoDOCs", EmissaoDOCs},
        {"EmissaoVauchers", EmissaoVauchers},
        {"AjustaCheques", AjustaCheques},
        {"EmissaoCheques", EmissaoCheques},
        {"RelacaoChequesEmitidos", RelacaoChequesEmitidos},
        {"ExclusaoContasPagar", ExclusaoContasPagar},
        {"TransfereLancamentos", TransfereLancamentos},
        {"PlanoDeContas", ListagemPlanoDeContas},

        // Collection and management
        {"AcompanhamentoCobranca_2", AcompanhamentoCobranca_2},
        {"Cobranca_analitica", Cobranca_analitica},
        {"Cobranca_sintetica", Cobranca_sintetica},
        {"ListagemInadimplentes", ListagemInadimplentes},
        {"ListagemInadimplentesCli", ListagemInadimplentesCli},
        {"ListagemConferencia", ListagemConferencia},
        {"SaldoAtualAdministradora", SaldoAtualAdministradora},
        {"ContratosVencer", ContratosVencer},
        {"Avisa_contrato", Avisa_contrato},
        {"Aniversariantes", Aniversariantes},
        {"AvisoDeDebito", AvisoDeDebito},
        {"CartaDeCobranca", CartaDeCobranca},

        // Listings, labels and exports
        {"ListagemClientes", ListagemClientes},
        {"ListagemLocatarios", ListagemLocatarios},
        {"ListagemImoveis", ListagemImoveis},
        {"ClientesComImoveis", ClientesComImoveis},
        {"SelecionaEtiquetasRemetente", SelecionaEtiquetasRemetente},
        {"EtiquetasClientes", EtiquetasClientes},
        {"EtiquetasLocatarios", EtiquetasLocatarios},
        {"EtiquetasClientesAdicionais", EtiquetasClientesAdicionais},
        {"ExportaLocadores", ExportaLocadores},
        {"ExportaLocatarios", ExportaLocatarios},
        {"ExportaImoveis", ExportaImoveis},

        // The query tool
        {"QbeConsulta", QbeConsulta},

        // Audit trail
        {"BrowseAUDIT", BrowseAUDIT},
        {"BrowseAUDITBck", BrowseAUDITBck},
        {"ReprocessExposedKey", ReprocessExposedKey},
        {"ReprocessExposedKeyBck", ReprocessExposedKeyBck},
        {"RangCleanAudit", RangCleanAudit},

        // Sales and DIMOB
        {"Pesquisa_vendas", Pesquisa_vendas},
        {"Relat_intermediacao_vendas", Relat_intermediacao_vendas},
        {"GeraDIMOB", GeraDIMOB},
    };
}

} // namespace varenso
