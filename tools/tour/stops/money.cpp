/*
 * Drives the billing, payment, balance and fee routines. The batch stops fill in a range, confirm,
 * answer the closing message if there is one, and then compare the clerk's processes with the
 * completions they expect. The browse stops edit a row in place and photograph it before Return
 * ends the editing. Values that depend on the sample are read from the store or from the list on
 * screen.
 */
#include "billing/rules/razao.h"
#include "billing/rules/recibos.h"
#include "core/tables/financial.h"
#include "tour/tour.h"

namespace varenso {
namespace {

using testing::ElementsAre;

Clerk& allProperties(Clerk& clerk) {
    return clerk.fill("Imóvel, de", "1").fill("Até", "30");
}

/// The property's slip of December.
Recibo lastSlip(Store& store, int imovel) {
    // Last in the order of chave_03 among the property's slips; a property with none fails at
    // value().
    return reciboOf(store.select(INA::chave_03, imovel).last().value());
}

// Matches a list of exactly one entry, so a job that never ran fails, and so does one that
// reported twice.
const auto completed = ElementsAre("Processo Completado");

} // namespace

TEST_F(Tour, GeraCobranca) {
    allProperties(open("Gera_cobranca"))
        .fill("Período inicial a gerar", "1")
        .fill("Período inicial a gerar+1", "2027");
    clerk.press("Sim");
    photograph("Gera_cobranca.fim");
    // Month 1 and year 2027 come back as 01/2027, and the run covers twelve months from there.
    clerk.answer("cobranças geradas de 01/2027 a 12/2027");
    EXPECT_THAT(clerk.processes(), completed);
}

TEST_F(Tour, ExclusaoCobranca) {
    const QString prompt = "Período a partir do qual vai excluir";
    // "+1" steps to the field after the prompt: the month goes into the first, the year into the
    // second.
    allProperties(open("Exclusao_cobranca")).fill(prompt, "12").fill(prompt + "+1", "2026");
    EXPECT_THAT(clerk.press("Sim").processes(), completed);
}

TEST_F(Tour, ReconstituiInadimplentes) {
    allProperties(open("Reconstitui_inadimplentes")).fill("Período", "12").fill("Período+1", "2026");
    clerk.press("Sim");
    photograph("Reconstitui_inadimplentes.fim");
    clerk.answer("boletos de 12/2026.");
    // Two completions are expected here, so the shared matcher for one would fail.
    EXPECT_THAT(clerk.processes(), ElementsAre("Processo Completado", "Processo Completado"));
}

TEST_F(Tour, PesquisaRecibos) {
    open("PesquisaRecibos").fill("Vencimento", "01/09/2026");
    // The first date only brings the list near; the second is read from the fourth column of its
    // top line, so the browse ends on a date that a slip really has.
    clerk.fill("Vencimento", clerk.lines("List").front().split(u'|').at(3));
    photograph();
    clerk.key(Qt::Key_F2).fill("Conta", "2").fill("Conta+1", "1").fill("Complemento", "Acerto combinado");
    // The last digits name no field and go to wherever the focus stands after "Valor", so this
    // order matters.
    clerk.fill("Valor", "35,50").type("082026");
    photograph("PesquisaRecibos.editando");
    clerk.key(Qt::Key_Return).press("Saída");
}

TEST_F(Tour, PesquisaBaixas) {
    const Recibo slip = lastSlip(store, 7);
    open("PesquisaBaixas").tab("7").fill("Vencimento", slip.vencimento.toString()).key(Qt::Key_F4);
    // The amount paid is copied from the fourth column of the top line, so it follows what the
    // list shows.
    clerk.fill("Valor pago", clerk.lines("List").front().split(u'|').at(3)).fill("Data Pgto", "26/12/2026");
    photograph("PesquisaBaixas.editando");
    clerk.key(Qt::Key_Return).press("Saída");
}

TEST_F(Tour, AtualizaSaldos) {
    open("Atualiza_saldos")
        .fill("Cliente, de", "1")
        .fill("Até", "10")
        .fill("Data inicial do cálculo", "01/12/2026");
    clerk.press("Sim");
    photograph("Atualiza_saldos.fim");
    clerk.answer("saldos atualizados");
    EXPECT_THAT(clerk.processes(), completed);
}

TEST_F(Tour, TransfereLancamentosBala) {
    open("TransfereLancamentosBala").choose("Do período", "Dezembro").fill("Ano", "2026");
    EXPECT_THAT(clerk.press("Sim").press("Não").processes(), completed);
}

TEST_F(Tour, FechamentoMes) {
    open("Fechamento_mes").key(Qt::Key_F2).fill("Empresa", "1").fill("Periodo", "112026");
    photograph("Fechamento_mes.editando");
    clerk.key(Qt::Key_Return).press("Saída");
}

TEST_F(Tour, SelecionaBalancete) {
    open("SelecionaBalancete").fill("Imóvel", "2").fill("Data", "30/11/2026").press("Sim");
    clerk.key(Qt::Key_F4).press("Cancela").press("Saída").press("Não");
}

TEST_F(Tour, LimitaRecibos) {
    open("LimitaRecibos_1").fill("Imóvel", "2").fill("Data", lastSlip(store, 2).vencimento.toString());
    clerk.press("Sim").press("Saída").press("Não");
}

TEST_F(Tour, CalculoTaxas) {
    allProperties(open("CalculoTaxaADM_ISS")).fill("Data inicial do cálculo", "01/12/2026");
    clerk.press("Sim");
    photograph("CalculoTaxaADM_ISS.fim");
    // No date was typed for the fees, and the message shows that they went to 31/12/2026; the
    // second run below types another.
    clerk.answer("taxas lançadas em 31/12/2026");
    EXPECT_THAT(clerk.processes(), completed);
    // The same period once more, on another day: the clerk is asked before its fees are replaced.
    allProperties(open("CalculoTaxaADM_ISS")).fill("Data inicial do cálculo", "01/12/2026");
    clerk.fill("As taxas devem ser incluídas em", "04/01/2027").press("Sim").answer("Substituir?", "Não");
}

TEST_F(Tour, CalculoTaxasSemConta) {
    // The account is a copy, so clearing its classification takes effect only with the update,
    // which must come before the calculation looks for it.
    Conta cpmf = store.find(PLA::chave_03, Classificacao::cpmf).value();
    cpmf.classificacao.clear();
    store.update(cpmf);
    allProperties(open("CalculoTaxaADM_ISS")).fill("Data inicial do cálculo", "01/12/2026").press("Sim");
    photograph("CalculoTaxaADM_ISS.semConta");
    clerk.answer("Classifique uma conta como \"CPMF\"").press("Não");
}

TEST_F(Tour, ExclusaoLancamentos) {
    allProperties(open("ExclusaoLancamentos")).fill("Data, de", "01/01/2026").fill("Até#2", "31/03/2026");
    EXPECT_THAT(clerk.tick("Balancete").press("Sim").press("Não").processes(), completed);
}

} // namespace varenso
