/*
 * Asks for a return file and its bank, settles the charges in a job with a progress bar, then
 * shows the account of that run. The window's entries are bound to locals of the coroutine, and
 * the job takes its criteria from them once the window has closed. Only the file's path outlives
 * the window, in the session.
 */
#include "bank/windows/baixa_arquivo_retorno_cnab400.h"

#include "bank/rules/processa_retorno_cnab.h"
#include "ui/kit/file_dialogs.h"
#include "ui/kit/process.h"
#include "ui/kit/text_viewer.h"
#include "ui/kit/window.h"

namespace varenso {
namespace {

// Kept in the session so that the next window opens on the same file. The bank is not kept: it
// starts at Itau each time.
struct UltimoRetorno {
    QString arquivo;
};

Options bancos() {
    Options options;
    // The numbers count up from Itau in the order of the names, so the third name gets Itau + 2.
    // The names must therefore follow `BancoRetorno` without a gap, since the choice is cast back
    // to it.
    for (int banco = static_cast<int>(BancoRetorno::Itau); const QString& nome : bancosDeRetorno())
        options.emplace_back(nome, banco++);
    return options;
}

Task<> escolhe(Activity& activity, QString& arquivo) {
    const FileRequest request{"Selecione o arquivo", "TXT|*.TXT|RET|*.RET|Todos|*.*", arquivo};
    // A dialog closed without a choice leaves the path as it was.
    arquivo = (co_await chooseFileToOpen(activity, request)).value_or(arquivo);
}

} // namespace

Task<> BaixaArquivoRetornoCNAB400(Activity& activity) {
    auto& ultimo = activity.session().remembered<UltimoRetorno>();
    QString arquivo = ultimo.arquivo;
    int banco = static_cast<int>(BancoRetorno::Itau);

    ParameterWindow window{activity,
                           {.procedure = "BaixaArquivoRetornoCNAB400",
                            .title = "Baixa em lote através do arquivo retorno CNAB400/240",
                            .offersHelp = false},
                           {"OK", faces::ok.iconName},
                           faces::cancel};
    Panel& informe = window.group("Informe");
    informe.entry("Arquivo a importar:", arquivo, "@s4096").width(55).sideButton([&] {
        return escolhe(activity, arquivo);
    });
    informe.note(
        "ATENÇÃO:\nNão deixe de fazer backup antes de processar esta rotina. A tela de backup aparece "
        "quando se sai do sistema");
    informe.note("O arquivo retorno é enviado pelo banco com todas as baixas realizadas no período, que pode "
                 "ser diário ou mensal");
    informe.options("Selecione o banco:", banco, bancos(), Qt::Vertical);

    const bool confirmed = co_await window.accepted();
    // Stored before the answer is looked at, so the path is kept on cancel too.
    ultimo.arquivo = arquivo;
    if (!confirmed)
        co_return;
    ContaDoRetorno conta;
    // The criteria are copied into the job, but the account is filled by reference; `conta` lives
    // on because this coroutine awaits the run.
    const Job baixa = [&conta, criterios = CriteriosRetorno{arquivo, static_cast<BancoRetorno>(banco)}](
                          Store& store, Progress& progress) {
        conta = ProcessaRetornoCNAB(store, criterios, progress);
    };
    if (ranToItsEnd(co_await runProcess(
            activity, {.text = "Baixando Cobrança...", .bar = BarColours::GreenOnBlack}, baixa)))
        co_await viewTextFile(activity, {.window = {"ContaDoRetorno", "Baixa pelo arquivo retorno", 8},
                                         .lines = conta.texto(),
                                         .note = arquivo});
}

} // namespace varenso
