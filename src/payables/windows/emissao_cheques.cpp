#include "payables/windows/emissao_cheques.h"

#include "billing/rules/plano_de_contas.h"
#include "ledger/windows/campos_do_razao.h"
#include "payables/pages/emissao_cheques.h"
#include "payables/rules/cheques.h"
#include "payables/windows/partes_contas.h"
#include "registers/windows/pesquisa_plano_contas.h"
#include "ui/kit/message_window.h"
#include "ui/report/report_run.h"

namespace varenso {
namespace {

/// Opens on the dates just printed. Dates that the clerk changes here go back to the caller.
Task<> EmissaoCheques_2(Activity& activity, Range<Date>& datas) {
    MarcacaoDeCheques marcacao{datas};
    // Taken as digits, since thirteen of them do not fit a number entry.
    QString ultimoCheque = "0";
    ParameterWindow window{
        activity, {.procedure = "EmissaoCheques_2", .title = "Atualiza Cheques Emitidos", .guarded = true}};
    window.dateRange("Data do Cheque, de:", marcacao.datas);
    window.entry("Último Cheque Emitido:", ultimoCheque, "@p<<<<<<<<<<<<#p").tip("Limite menor");
    if (!co_await window.accepted())
        co_return;
    marcacao.ultimoCheque = ultimoCheque.toLongLong();
    activity.session().remembered<LastCriteria>().period = datas = marcacao.datas;
    co_await runProcess(activity, {.text = "Atualizando Cheques Emitidos.", .bar = BarColours::GreenOnBlack},
                        AtualizaChequesEmitidos, marcacao);
}

/// A cheque pays what was settled. Bills scheduled without it would otherwise be left out unsaid; with no
/// cheque left to issue, this is what the clerk is told instead of the empty report's note.
Task<> avisaContasSemValorDaBaixa(Activity& activity, Range<Date> datas) {
    constexpr int shown = 15;
    Store& store = activity.store();
    const std::vector<ContaPagar> contas = contasSemValorDaBaixa(store, datas);
    if (contas.empty())
        co_return;
    const bool nenhumCheque = chequesAEmitir(store, datas).empty();
    QStringList linhas{nenhumCheque
                           ? "Nenhum cheque a emitir. Estes itens têm data do cheque, mas não têm "
                             "\"Valor da baixa\":"
                           : "Estes itens têm data do cheque, mas não têm \"Valor da baixa\", e ficam "
                             "fora dos cheques:"};
    for (const ContaPagar& conta : std::span{contas}.first(std::min<std::size_t>(contas.size(), shown)))
        linhas << QString{"Imóvel %1, vencimento %2, conta %3 %4, valor %5"}.arg(
            pictures::code.show(conta.adm), conta.vencimento.toString(),
            accountCode(conta.codigo_da_conta_1, conta.codigo_da_conta_2),
            descricaoDaConta(store, contaOf(conta)).trimmed(), pictures::money.show(conta.valor));
    if (std::ssize(contas) > shown)
        linhas << QString{"e mais %1."}.arg(std::ssize(contas) - shown);
    co_await tell(activity, linhas.join(u'\n'));
    if (nenhumCheque)
        throw Cancelled{};
}

} // namespace

Task<> EmissaoCheques(Activity& activity) {
    CriteriosDeContas criteria;
    ParameterWindow window{activity,
                           {.procedure = "EmissaoCheques", .title = "Emissão de Cheques", .guarded = true}};
    askPeriodo(window, "Data, de:", criteria.datas);
    askLocal(window, "Local:", criteria.local, "@s30");
    window.entry("Data a Emitir:", carriedOver(window, criteria.emissao, &LastCriteria::emissao))
        .tip("Data do documento");
    while (co_await window.accepted()) {
        ReportSpec spec = payablesReport("EmissaoCheques_1", "EmissaoCheques.PDF");
        spec.prepare = [&] { return avisaContasSemValorDaBaixa(activity, criteria.datas); };
        co_await runReport(activity, spec, EmissaoCheques_1, criteria);
        co_await EmissaoCheques_2(activity, criteria.datas);
        window.refresh();
    }
}

} // namespace varenso
