/*
 * Makes the DIMOB file in two windows. GeraDIMOB asks for the base year and gathers the
 * declaration in memory under a progress window; if that process ran to its end, GeraDIMOB_2 asks
 * for a folder and writes the bytes there. Nothing is written to the folder before the second
 * window is confirmed.
 */
#include "tax/windows/gera_dimob.h"

#include "tax/rules/gera_registros_dimob.h"
#include "tax/windows/campo_do_ano.h"
#include "ui/kit/file_dialogs.h"
#include "ui/kit/message_window.h"
#include "ui/kit/process.h"

namespace varenso {
namespace {

const QString naoFoiGerado = QStringLiteral("O arquivo não foi gerado. Verifique.");
const QString semDeclarante =
    QStringLiteral("Falta o cadastro da Administradora, que declara (A-Dados -> 0-Administradora).");

Task<> GeraDIMOB_2(Activity& activity, QByteArray declaracao) {
    // The entry, the folder button and the confirm handler share this variable by reference, so it
    // has to live until accepted() returns.
    QString pasta;
    ParameterWindow window{activity,
                           {"GeraDIMOB_2", "Seleção do Caminho do arquivo "},
                           {"OK", faces::ok.iconName},
                           {"Cancela", faces::cancel.iconName}};
    window.note("Informe o caminho para gravar o arquivo da DIMOB");
    window.entry("Caminho:", pasta, "@s255")
        .width(50)
        .remembered()
        .sideButton([&]() -> Task<> {
            if (const auto chosen = co_await chooseFolder(activity, "Escolha o diretório", pasta))
                pasta = *chosen;
        })
        .named("?LOC:CaminhoArquivo");
    window.onConfirm([&]() -> Task<> {
        // The failure is caught into a value because C++ does not allow co_await inside a catch
        // handler, and the message has to be awaited.
        const std::optional<Error> failure = co_await failureOf([&] { gravaDIMOB(pasta, declaracao); });
        if (failure)
            co_await tell(activity, naoFoiGerado + u'|' + failure->text());
        else if (declaracao.isEmpty())
            co_await tell(activity, naoFoiGerado + u'|' + semDeclarante);
        // A failed write ends the handler with Cancelled once the message has been read. An empty
        // declaration is also reported, but the handler then ends normally.
        if (failure)
            throw Cancelled{};
    });
    co_await window.accepted();
}

} // namespace

Task<> GeraDIMOB(Activity& activity) {
    Range<int> numeros;
    ParameterWindow window{activity,
                           {.procedure = "GeraDIMOB", .title = "Gera Arquivo para a DIMOB", .guarded = true},
                           {"OK", faces::ok.iconName, "Clique aqui para iniciar"},
                           {"Cancela", faces::cancel.iconName, "Clique aqui para fechar esta tela"}};
    askAno(window, "Ano-base:", "Ano a que se refere o informe", numeros);
    if (!co_await window.accepted())
        co_return;

    // Filled by the process through a reference, so it is declared outside the lambda and outlives
    // it.
    QByteArray declaracao;
    const Outcome outcome =
        co_await runProcess(activity, {.text = "Gerando DIRF...", .bar = BarColours::GreenOnBlack},
                            [&](Store& store, Progress& progress) {
                                declaracao = GeraRegistrosDIMOB(store, numeros.first, progress);
                            });
    if (ranToItsEnd(outcome))
        co_await GeraDIMOB_2(activity, declaracao);
}

} // namespace varenso
