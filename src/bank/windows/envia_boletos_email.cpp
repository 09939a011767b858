/*
 * Mails the slips of a range to their tenants, one PDF page each. A run first numbers the slips
 * and composes them all into one document, then reports the slips without a barcode, asks for
 * confirmation, and hands the window a list of recipients with the functions that build their
 * mails. The window's fields write into one criteria object, which is copied into each run.
 */
#include "bank/windows/envia_boletos_email.h"

#include "bank/pages/bloquetes_plano.h"
#include "bank/rules/emails.h"
#include "bank/windows/criterios_boletos.h"
#include "bank/windows/janela_de_envio.h"
#include "ui/kit/message_window.h"
#include "ui/report/report_run.h"

namespace varenso {
namespace {

/// The slips of one run, and a page for each.
struct Lote {
    Emitidos boletos;
    Document paginas;
};

// Only the status "A" counts as an active tenant. With another status the name and address are
// still filled in, but the window lists the property instead of mailing it.
Destinatario destinatarioDe(const Boleto& boleto) {
    return {.imovel = boleto.imovel,
            .nome = boleto.locatario.nomelocata,
            .email = boleto.locatario.email,
            .temLocatario = boleto.locatario.situacao == "A"};
}

/// Throws when the run did not reach its end, so that nothing of it is mailed.
Task<Lote> emite(Activity& activity, CriteriosBoletos criterios) {
    // The numbers are stored before the report is composed; if this throws, no page is made.
    co_await numeraBoletos(activity, criterios.faixa);
    Emitidos boletos;
    const ReportOutcome result = co_await composeReport(
        activity, {"BloquetesPlano_1"}, [&](Store& store, Report& report, Progress& progress) {
            boletos = BloquetesPlano_1(store, criterios, report, progress);
        });
    if (!ranToItsEnd(result.outcome))
        throw Cancelled{};
    co_return Lote{std::move(boletos), result.document};
}

Task<> enviaBoletos(JanelaDeEnvio& window, CriteriosBoletos criterios) {
    const Lote lote = co_await emite(window.activity(), criterios);
    const std::vector<Boleto>& semCodigo = lote.boletos.semCodigo;
    if (!semCodigo.empty())
        co_await tell(window.activity(), semCodigoDeBarras(semCodigo));
    // A clerk who stopped to mend what the slips say gets a fresh mailing.
    const QString outrosCriterios = QString{" %1 %2 %3"}
                                        .arg(criterios.dataDocumento.number())
                                        .arg(criterios.especieDoc, QString::number(criterios.prioridade));
    // The date, kind and priority are part of what identifies a mailing, so a change in one of
    // them keeps a later run from passing over tenants already reached.
    if (!co_await window.confirmaEnvio(criterios.faixa, outrosCriterios))
        co_return;
    // The mailing that this one goes on from listed them already, before the lines of its early end.
    if (!window.continua(criterios.faixa, outrosCriterios))
        for (const Boleto& boleto : semCodigo)
            window.nega(destinatarioDe(boleto), motivoSemCodigo(boleto));
    std::vector<JanelaDeEnvio::Envio> envios;
    // Pages count from 1 in the order of `impressos`, so the third printed slip is mailed as page
    // 3. This needs the report to give each printed slip exactly one page, in that order.
    for (int pagina = 0; const Boleto& boleto : lote.boletos.impressos) {
        ++pagina;
        // The PDF is made only when the mail's turn comes. `lote` and `boleto` are held by
        // reference, which works because this coroutine waits for the whole mailing; `pagina` is
        // copied, since the loop goes on changing it.
        envios.push_back({destinatarioDe(boleto), [&window, &lote, &boleto, pagina] {
                              return emailDoBoleto(window.agencia(), boleto,
                                                   toPdf(lote.paginas.selection({pagina})));
                          }});
    }
    co_await window.enviaATodos(std::move(envios), criterios.faixa, outrosCriterios);
}

} // namespace

Task<> Envia_boletos_email(Activity& activity) {
    CriteriosBoletos criterios = ultimosCriterios(activity.session());
    Range<Date>& vencimentos = criterios.faixa.vencimentos;
    JanelaDeEnvio window{
        activity,
        {.window = {.procedure = "Envia_boletos_email", .title = "Envia Boletos por e-mail", .guarded = true},
         .semConta =
             "A aba \"7-Internet\" do cadastro da \"Administradora\" deve ser inteiramente preenchida. "
             "Faça esse preenchimento antes de processar esta rotina.",
         .nota = "É preciso que os locatários tenham em seus cadastros um endereço válido de e-mail, e que o "
                 "endereço seu SMTP esteja cadastrado no \"cadastro da administradora\".",
         .inicia = {"OK", "mail-send", "Clique aqui para iniciar"},
         .fecha = {"Cancela", "dialog-cancel", "Clique aqui para fechar esta tela"}}};
    Panel& boletos = window.group("Boletos");
    askImoveis(boletos, criterios.faixa);
    // `vencimentos` refers into `criterios`, so accepting the one date sets both ends and the
    // range covers a single day.
    boletos.entry("Vencimento:", vencimentos.first).onAccept([&] { vencimentos.last = vencimentos.first; });
    askDocumento(boletos, criterios);
    askPrioridade(boletos, criterios);

    // The range is remembered before the mailing starts, so a run that is refused or stopped still
    // leaves it for the next window.
    co_await window.runJobs([&] {
        guardaFaixa(activity.session(), criterios.faixa);
        return enviaBoletos(window, criterios);
    });
}

} // namespace varenso
