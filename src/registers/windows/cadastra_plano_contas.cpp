/*
 * Builds and runs the form of one account in the chart of accounts. The code is typed in two
 * parts, a one-digit kind and a three-digit sequence, and the remaining entries say how other
 * calculations treat the account. New rows start with both yes/no options at NÃO.
 */
#include "registers/windows/cadastra_plano_contas.h"

#include "core/tables/financial.h"
#include "registers/windows/form_blocks.h"

namespace varenso {

Task<FormResult> CadastraPlanoContas(Activity& activity, FormCall call) {
    Form<Conta> form{activity, {"CadastraPlanoContas", "Cadastra PLANO DE CONTAS", 10}, std::move(call)};
    Conta& conta = form.row();
    Panel& geral = form.tab("&1-Conta");
    geral.entry("Código da Conta:", conta.codigoconta_1, "@n1")
        .required()
        .tip("1 créditos, 2 débitos, 9 saldo");
    // Sequence 000 makes the row the title of its group: 2 with 000 heads the debits, and 2 with
    // 015 is an account among them.
    geral.sameLine()
        .entry({}, conta.codigoconta_2, "@n03")
        .tip("Código sequencial da conta")
        .suffix("(000 dá título ao grupo)");
    geral.entry("Descrição:", conta.descricao).required();
    geral
        .dropList("Classificação:", conta.classificacao,
                  {"", "Aluguel", "CPMF", "Carnet Leão", "Comissão", "Dif. de Aluguel", "Despesa da Adm",
                   "IRRF", "ISS", "Taxa de Adm", "Taxa de Comer", "Taxa de Renova"})
        .tip("Como as taxas, os balancetes e a declaração anual tratam esta conta");
    // The shared entry refuses a rate above 100 as soon as it is accepted.
    percentageEntry(geral, "% da Taxa:", conta.percentualtaxa);
    geral.options("Transporte:", conta.transporte, {"SIM", "NÃO"})
        .tip("Se a conta é transportada para o mês seguinte");
    geral.options("CPMF:", conta.ipmf, {"SIM", "NÃO"}).tip("Se a CPMF incide sobre esta conta");

    // The stored text has to match an option of both entries, accent included, for that option to
    // show as chosen.
    form.onNewRow([&] { conta.transporte = conta.ipmf = "NÃO"; });
    form.describeKey(PLA::chave_01, "Código da conta");
    form.navigationBar({{PLA::descricao, "Descrição da conta"}, {PLA::classificacao, "Classificação"}});
    co_return co_await form.run();
}

} // namespace varenso
