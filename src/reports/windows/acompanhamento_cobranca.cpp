#include "reports/windows/acompanhamento_cobranca.h"

#include "core/opening.h"
#include "core/tables/work.h"
#include "reports/cross_tab/grid_settings_window.h"
#include "reports/pages/acompanhamento_cobranca.h"
#include "reports/rules/gera_trabalho_cobranca.h"
#include "reports/windows/campos_de_cobranca.h"
#include "services/desktop.h"
#include "ui/kit/message_window.h"
#include "ui/report/report_run.h"

namespace varenso {
namespace {

const QString reportName = "AcompanhamentoCobranca_2";
const QString escapeHint = "Pressione Esc para Cancelar";

/// Asks for the criteria and fills the workstation's work table, where the query tool finds it too.
Task<Outcome> AcompanhamentoCobranca(Activity& activity, ImoveisNoPeriodo& criteria,
                                     std::optional<Database>& work) {
    ParameterWindow window{activity,
                           {.procedure = "AcompanhamentoCobranca",
                            .title = "Acompanhamento de Cobrança",
                            .guarded = true,
                            .offersHelp = false}};
    askImoveisNoPeriodo(window, "Data, de:", criteria);
    if (!co_await window.accepted())
        co_return Outcome::Cancelled;
    co_return co_await runProcess(
        activity, {.text = "Gera Arquivo de Trabalho. Aguarde...", .bar = BarColours::GreenOnBlack},
        [&](Store& store, Progress& progress) {
            work = openWorkstationDatabase(WOR_1::table, computerName());
            Store rows{*work, store.author()};
            GeraTrabalhoCobranca(store, criteria, rows, progress);
        });
}

/// False when the user gives up. They may also stop the reading, and print what it has.
Task<bool> readWork(Activity& activity, const Database& work, CrossTab& valores) {
    enum Answer { goOn = 1, stop, giveUp };
    int answer = goOn;
    const auto interrupt = [&]() -> Task<bool> {
        const Message question{.text =
                                   "Continuar a leitura, parar e imprimir só o que já foi lido, ou cancelar?",
                               .title = "Leitura Interrompida",
                               .icon = Icon::Question,
                               .leadsToWrite = false};
        answer = co_await MessageWindow(activity, question, {"C&ontinuar", "&Parar", "&Cancelar"}, goOn);
        co_return answer != goOn;
    };
    const Outcome outcome = co_await runProcess(
        activity, {.text = escapeHint, .title = "Lendo Arquivo", .quiet = true, .confirmCancel = interrupt},
        [&](Store&, Progress& progress) {
            Store rows{work};
            carregaGrade(rows, valores, progress);
        });
    co_return outcome != Outcome::Failed && (answer == goOn || answer == stop);
}

/// The paper, the tray and the copies hold for this run alone.
Task<> deliver(Activity& activity, Document document, const GridSettings& settings) {
    PrinterSetup printer = activity.session().remembered<PrinterSetup>();
    printer.tray = settings.tray;
    if (settings.paper())
        printer.sheet = settings.paper();

    PrintOrder order = everyPage(document);
    if (settings.preview) {
        const auto chosen =
            co_await ReportPreview(activity, document, {.offersFiles = false, .printer = &printer});
        if (!chosen)
            co_return;
        order = *chosen;
    }
    const int copies = order.copies > 1 ? order.copies : settings.copies;
    co_await printPages(activity, document.selection(order.pages, copies), printer);
}

} // namespace

Task<> AcompanhamentoCobranca_2(Activity& activity) {
    ImoveisNoPeriodo criteria;
    std::optional<Database> work;
    const Outcome outcome = co_await AcompanhamentoCobranca(activity, criteria, work);
    if (outcome == Outcome::NothingSelected)
        co_await tell(activity, "Nenhum registro localizado. Relatório não será impresso.");
    if (outcome != Outcome::Completed)
        co_return;

    const std::optional<GridSettings> settings = co_await askGridSettings(activity, reportName);
    if (!settings)
        co_return;
    GradeDeCobranca grade{criteria.periodo, *settings};
    if (!co_await readWork(activity, *work, grade.valores))
        co_return;

    const ReportOutcome pages =
        co_await composeReport(activity, {.name = reportName, .progressText = escapeHint},
                               composerOf(printGradeDeCobranca, std::move(grade)), settings->preview);
    if (!pages.document.pages.isEmpty())
        co_await deliver(activity, pages.document, *settings);
}

} // namespace varenso
