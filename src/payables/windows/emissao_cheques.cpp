#include "payables/windows/emissao_cheques.h"

#include "ledger/windows/campos_do_razao.h"
#include "payables/pages/emissao_cheques.h"
#include "payables/rules/cheques.h"
#include "payables/windows/partes_contas.h"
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
    co_await runProcess(activity, {"Atualizando Cheques Emitidos."}, AtualizaChequesEmitidos, marcacao);
}

} // namespace

Task<> EmissaoCheques(Activity& activity) {
    CriteriosDeContas criteria;
    ParameterWindow window{activity,
                           {.procedure = "EmissaoCheques", .title = "Emissão de Cheques", .guarded = true}};
    askPeriodo(window, "Data, de:", criteria.datas);
    askLocal(window, "Local:", criteria.local, "@s30");
    window.entry("Data a Emitir:", carriedOver(window, criteria.emissao, &LastCriteria::data3))
        .tip("Data do documento");
    while (co_await window.accepted()) {
        co_await runReport(activity, {"EmissaoCheques_1", "EmissaoCheques.PDF"}, EmissaoCheques_1, criteria);
        co_await EmissaoCheques_2(activity, criteria.datas);
        window.refresh();
    }
}

} // namespace varenso
