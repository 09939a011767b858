/*
 * Writes the bank's registration file for a range of landlords and due dates, and shows the
 * outcome in a blinking field of a window that stays open. Each accepted run saves its criteria in
 * the session, writes the file, tells the user what was left out, and returns the text for that
 * field. The session's criteria also supply the first values of the next window.
 */
#include "bank/windows/gera_remessa_cnab400.h"

#include "bank/rules/remessa.h"
#include "base/clock.h"
#include "registers/windows/pesquisa_locadores.h"
#include "ui/kit/message_window.h"
#include "ui/kit/process.h"
#include "ui/kit/text_viewer.h"
#include "ui/kit/window.h"
#include "ui/memory/last_criteria.h"

#include <QTimer>

namespace varenso {
namespace {

constexpr std::chrono::milliseconds blinkInterval{500};

CriteriosRemessa criteriosIniciais(const LastCriteria& last) {
    // A date that was never set tests false and becomes today, each end of the period on its own.
    const auto orToday = [](Date date) { return date ? date : today(); };
    return {.locadores = {last.clientes.first, 1},
            .vencimentos = {orToday(last.period.first), orToday(last.period.last)},
            .codigoTransmissao = ultimoCodigoTransmissao()};
}

// The transmission code is not kept here; the window's first value for it comes from
// `ultimoCodigoTransmissao`.
void guarda(LastCriteria& last, const CriteriosRemessa& criterios) {
    last.clientes = criterios.locadores;
    last.period = criterios.vencimentos;
}

/// The text alternates between its own colour and blue.
void blink(QWidget& widget) {
    // The widget owns the timer, so the timer dies with it and the callback cannot meet a
    // destroyed widget.
    auto* timer = new QTimer{&widget};
    timer->callOnTimeout([&widget, other = QColor{Qt::blue}]() mutable {
        QPalette palette = widget.palette();
        // `exchange` puts the waiting colour into the palette and keeps the one it replaces. With
        // black text, the first tick shows blue and keeps black, and the second shows black and
        // keeps blue; at 500 ms a tick, a full cycle takes a second.
        palette.setColor(QPalette::Text, std::exchange(other, palette.color(QPalette::Text)));
        widget.setPalette(palette);
    });
    timer->start(blinkInterval);
}

/// Every charge left out, when the message could not name them all, to be read and printed.
Task<> mostraContaCompleta(Activity& activity, const Remessa& remessa, const QString& arquivo) {
    QStringList linhas = contaCompletaDaRemessa(remessa);
    if (!linhas.isEmpty())
        co_await viewTextFile(activity, {.window = {"ContaDaRemessa", "Cobranças fora do arquivo remessa", 8},
                                         .lines = std::move(linhas),
                                         .note = arquivo});
}

/// The file's path and the number of its titles, or the news that there is none, and why; and the charges
/// that it left out.
Task<QString> gera(Activity& activity, CriteriosRemessa criterios) {
    Remessa remessa;
    QString semArquivo;
    // The reason for having no file is looked up only when no charge was left out either;
    // otherwise the account of those charges explains the result. The lookup needs the store, so
    // it is done inside the process.
    co_await runProcess(activity, {.quiet = true}, [&](Store& store, Progress& progress) {
        remessa = GravaRemessa(store, criterios, progress);
        if (!remessa.caminho && remessa.foraDoArquivo.empty())
            semArquivo = semRemessa(store, criterios);
    });
    QApplication::beep();
    // Either text may be empty. Removing the empty ones keeps stray separators out of the joined
    // message, and an empty list means that there is nothing to tell.
    QStringList conta{semArquivo, contaDaRemessa(remessa)};
    conta.removeAll(QString{});
    if (!remessa.caminho) {
        if (!conta.isEmpty())
            co_await tell(activity, remessaNaoGerada + QString{"|"} + conta.join(u'|'));
        co_await mostraContaCompleta(activity, remessa, remessaNaoGerada);
        co_return remessaNaoGerada;
    }
    const QString caminho = QDir::toNativeSeparators(*remessa.caminho);
    if (!conta.isEmpty())
        co_await tell(activity, QString{"O arquivo Remessa foi gerado: %1|%2|%3"}.arg(
                                    caminho, titulosNoArquivo(remessa.titulos), conta.join(u'|')));
    co_await mostraContaCompleta(activity, remessa, caminho);
    co_return caminho + "\n" + titulosNoArquivo(remessa.titulos);
}

} // namespace

Task<> GeraRemessaCNAB400(Activity& activity) {
    // This is a reference into the session, so what `guarda` writes outlasts the window.
    auto& last = activity.session().remembered<LastCriteria>();
    CriteriosRemessa criterios = criteriosIniciais(last);
    QString mensagem;

    ParameterWindow window{
        activity,
        {.procedure = "GeraRemessaCNAB400", .title = "Gera Arquivo Remessa CNAB400/240", .offersHelp = false},
        {"OK", faces::ok.iconName},
        faces::cancel};
    Panel& cobranca = window.group("COBRANÇA REGISTRADA");
    cobranca.codeRange("Locador, de:", criterios.locadores, lookupLocador, false);
    cobranca.dateRange("Data do Vencimento, de:", criterios.vencimentos);
    cobranca.entry("Código de transmissão:", criterios.codigoTransmissao, "@p###############p")
        .tip("Código fornecido pelo banco")
        .suffix("(Santander)");
    window.note("ATENÇÃO:\nO arquivo remessa a ser gerado será mostrado logo abaixo. Depois será necessário "
                "entrar no site do banco onde os boletos serão registrados e fazer a importação e validação "
                "desse arquivo");
    blink(window.memo({}, mensagem, 2).readOnly().named("?LOC:Mensagem").widget());

    while (co_await window.accepted()) {
        guarda(last, criterios);
        mensagem = co_await gera(activity, criterios);
        // The field shows `mensagem`, and the refresh brings the new result onto the screen.
        window.refresh();
    }
    // Criteria that were changed after the last run, or never run, are remembered on closing too.
    guarda(last, criterios);
}

} // namespace varenso
