/*
 * Runs a mailing from its window, one mail at a time, and keeps a file of those who got none.
 * `doJob` puts the window in its working state and runs the caller's job, which asks for
 * confirmation and passes its recipients to `enviaATodos`. From there `mailRun_` walks the list
 * and calls back `envia`, which leaves composing and sending to `transmit`. The status lines read
 * their texts from members, so a change appears at the next refresh. `mailRun_` exists only once
 * `completeLayout` has run, so the methods that use it belong inside a job.
 */
#include "bank/windows/janela_de_envio.h"

#include "bank/windows/mostra_negados.h"
#include "base/folders.h"
#include "base/text.h"
#include "base/text_file.h"
#include "core/lookups.h"
#include "registers/windows/pesquisa_imoveis.h"
#include "ui/kit/message_window.h"
#include "ui/kit/process.h"

#include <QTimer>

namespace varenso {
namespace {

constexpr std::chrono::milliseconds counterInterval{100};

// One empty field is enough to refuse the window; whether the values work shows only when a mail
// is sent.
bool temContaDeEmail(const Usuario& agencia) {
    return !agencia.seu_email.isEmpty() && !agencia.nome_usuario.isEmpty() &&
           !agencia.senha_usuario.isEmpty() && !agencia.smtp.isEmpty();
}

// Property 42 gives "000042 - " and the text. Control characters are dropped because a server's
// reply may hold line breaks, and each entry must stay on one line.
QString linhaDe(int imovel, const QString& text) {
    return zeroPadded(imovel, 6) + " - " + withoutControls(text);
}

/// A window takes its size when it opens, so a line that appears later would squeeze the others.
void keepRoomWhileHidden(QWidget& line) {
    QSizePolicy policy = line.sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    line.setSizePolicy(policy);
}

/// What a mailing goes on under: the range, and what else the slips say.
QString criteriosDe(const FaixaDeBoletos& faixa, const QString& outrosCriterios) {
    // `outrosCriterios` is appended without a separator, so a caller that passes one begins it
    // with a space. Two mailings count as the same only when these strings are equal.
    return QString{"%1 %2 %3 %4"}
               .arg(faixa.imoveis.first)
               .arg(faixa.imoveis.last)
               .arg(faixa.vencimentos.first.number())
               .arg(faixa.vencimentos.last.number()) +
           outrosCriterios;
}

} // namespace

// The base takes `spec.window` before `spec` is moved away, and `mailer_` is built from `agencia_`
// and `envio_`, so these must stay declared before it. The name of the list is fixed here: a
// window left open past midnight goes on with the same file.
JanelaDeEnvio::JanelaDeEnvio(Activity& activity, Spec spec)
    : Window{activity, spec.window},
      envio_{std::move(spec)},
      agencia_{agency(activity.store())},
      negados_{arquivoDeNegadosDoDia()},
      mailer_{mailAccountOf(agencia_), envio_.logFile.isEmpty() ? QString{} : programFile(envio_.logFile)} {}

Task<> JanelaDeEnvio::runJobs(Action job) {
    if (spec().guarded && !(rightsOf(store(), activity().session().user.number, procedure()) & MayOpen))
        co_return co_await AccessRestricted(activity());
    if (!temContaDeEmail(agencia_))
        co_return co_await tell(activity(), envio_.semConta, "Interrupção", Icon::Stop);
    // `nega` only appends, so a list left from earlier in the day would otherwise show up again in
    // this window's. The two refusals above come first and leave such a list untouched.
    DeleteFileByName(negados_);
    if (!envio_.logFile.isEmpty())
        DeleteFileByName(envio_.logFile);

    // The job is kept, not run: `doJob` runs it each time the window is confirmed.
    job_ = std::move(job);
    co_await run();
    close();
    // A mailing that went on may have taken every line away again.
    if (fileSizeOf(negados_) > 0)
        co_await MostraNegados(activity(), negados_);
}

Task<bool> JanelaDeEnvio::confirmaEnvio(const FaixaDeBoletos& faixa, const QString& outrosCriterios) {
    // A press of the stop button while the job gathered what it mails has answered already: the mailing
    // ends before its first mail, and says so.
    if (!mailRun_->stopAsked() && !co_await confirm(activity(), "Enviar e-mails agora ?", "Aviso"))
        co_return false;
    // Before the job lists anyone, while the list still ends with what the early end added.
    mailRun_->goOn(criteriosDe(faixa, outrosCriterios));
    co_return true;
}

bool JanelaDeEnvio::continua(const FaixaDeBoletos& faixa, const QString& outrosCriterios) const {
    return mailRun_->goesOn(criteriosDe(faixa, outrosCriterios));
}

// A tenant named Ana in property 42 gives "000042 - Ana - Sem endereço de e-mail"; with no active
// tenant, or a blank name, the reason follows the code directly.
void JanelaDeEnvio::nega(const Destinatario& destinatario, const QString& motivo) {
    const QString& who = destinatario.temLocatario ? destinatario.nome.trimmed() : QString{};
    AppendLineToFile(negados_, linhaDe(destinatario.imovel, who.isEmpty() ? motivo : who + " - " + motivo));
}

Task<> JanelaDeEnvio::enviaATodos(std::vector<Envio> envios, const FaixaDeBoletos& faixa,
                                  const QString& outrosCriterios) {
    std::vector<MailRun::Recipient> recipients;
    for (Envio& envio : envios) {
        const Destinatario& destinatario = envio.destinatario;
        // Each recipient carries its own copy of the data and its own `compose`, so it no longer
        // depends on `envios`. `envia` receives a copy of `compose`, which leaves the stored one
        // usable.
        recipients.push_back(
            {.name = destinatario.temLocatario && !destinatario.nome.trimmed().isEmpty()
                         ? linhaDe(destinatario.imovel, destinatario.nome.trimmed())
                         : zeroPadded(destinatario.imovel, 6),
             .serve = [this, destinatario,
                       compose = std::move(envio.compose)] { return envia(destinatario, compose); },
             .list = [this, destinatario](const QString& motivo) { nega(destinatario, motivo); }});
    }
    interrompido_ = !co_await mailRun_->walk(std::move(recipients), criteriosDe(faixa, outrosCriterios));
}

Task<Delivery> JanelaDeEnvio::envia(Destinatario destinatario, std::function<Mail()> compose) {
    // The tenant is checked before the address: a property without a tenant usually has no address
    // either, and would be listed under the wrong reason. Both cases return before the status
    // lines change.
    if (!destinatario.temLocatario) {
        nega(destinatario, "Imóvel sem locatário ativo");
        co_return Delivery::NotServed;
    }
    if (destinatario.email.trimmed().isEmpty()) {
        nega(destinatario, "Sem endereço de e-mail");
        co_return Delivery::NotServed;
    }

    // The counter restarts for each mail. `hasSent_` stays on afterwards, so the line remains
    // visible once the first mail has been tried.
    bytes_ = 0;
    hasSent_ = true;
    aviso_ = "Enviando: " + linhaDe(destinatario.imovel, destinatario.nome);
    refresh();
    std::optional<Falha> falha;
    try {
        falha = co_await transmit(std::move(compose));
    } catch (const Cancelled&) {
        // Only a cancellation that the stop button caused becomes a result; another one goes on to
        // the caller. The tenant whose mail was broken off is not listed here.
        if (!mailRun_->stopAsked())
            throw;
        co_return Delivery::Stopped;
    }
    QApplication::beep();
    mensagem_ = falha ? "Falha ao enviar e-mail" : "Mensagem enviada com sucesso";
    if (falha) {
        // The status line shows what the server or mailer said, while the list gets the reason.
        ultimaFalha_ = linhaDe(destinatario.imovel, falha->texto);
        nega(destinatario, falha->motivo);
    }
    refresh();
    if (!falha)
        co_return Delivery::Sent;
    // The tenant is already listed in both cases; the result only tells a silent server from a
    // failure of this one mail.
    co_return falha->servidorCalado ? Delivery::ServerSilent : Delivery::NotServed;
}

Task<std::optional<JanelaDeEnvio::Falha>> JanelaDeEnvio::transmit(std::function<Mail()> compose) {
    QTimer counter;
    counter.callOnTimeout([this] {
        // An error must not reach the event loop; the refresh after the mail meets it again, and shows it.
        try {
            refresh();
        } catch (const Error&) {
            return;
        }
    });
    counter.start(counterInterval);

    std::optional<Falha> falha;
    // The mail is built and sent on another thread, while the timer redraws the window every 100
    // ms. That is why `bytes_` is atomic. The last argument lets the stop button break the sending
    // off.
    co_await runUnseen(
        activity(),
        [&](Store&, Progress& progress) {
            // An error in building or sending becomes the failure of this one mail, so the walk
            // can go on to the next tenant.
            try {
                const MailResult result = mailer_.send(
                    compose(), progress, [this](qint64 sent) { bytes_ = static_cast<int>(sent); });
                if (!result.sent())
                    falha = Falha{result.said(), result.reason(), result.serverSilent()};
            } catch (const Error& error) {
                falha = Falha{error.text(), "Falha no envio: " + error.text()};
            }
        },
        [this] { return mailRun_->stopAsked(); });
    co_return falha;
}

void JanelaDeEnvio::completeLayout() {
    note(envio_.nota);
    Panel& status = group("Envio");
    status.display("Andamento:", [this] { return aviso_; }, "@s60").bold().named("?LOC:Aviso");
    status.display("Resultado:", [this] { return mensagem_; }, "@s60").named("?LOC:Mensagem");
    status.display("Última falha:", [this] { return ultimaFalha_; }, "@s100");
    Display& counter = status.display("Qtde de bytes enviada:", [this] { return bytes_.load(); }, "@n13.");
    counter.visibleWhen([this] { return hasSent_; });
    keepRoomWhileHidden(*counter.widget().parentWidget());

    // While a job runs, neither the start nor the close button can be pressed, so jobs do not
    // overlap and the window is not closed under one.
    const auto isIdle = [this] { return !working_; };
    PushButton& inicia = command(envio_.inicia, [this] { return doJob(); });
    inicia.enabledWhen(isIdle);
    setDefault(inicia);
    mailRun_.emplace(*this, [this] { return working_; }, negados_);
    closeCommand(envio_.fecha).enabledWhen(isIdle);
}

Task<> JanelaDeEnvio::doJob() {
    if (!co_await acceptAll())
        co_return;
    // `interrompido_` is set only by `enviaATodos`, so it is cleared here for a job that returns
    // before reaching it.
    mensagem_ = aviso_ = ultimaFalha_ = {};
    interrompido_ = false;
    setWorking(true);
    const bool ended = co_await attempt(activity(), [this]() -> Task<> {
        // Once, before anything is asked or sent: a log that is no file refuses the run, not each mail.
        if (!envio_.logFile.isEmpty())
            refuseUnlessRegular(envio_.logFile);
        co_await job_.run();
    });
    // A job that failed leaves the line blank. The texts are set before `setWorking`, whose
    // refresh shows them.
    aviso_ = !ended ? "" : interrompido_ ? "*** TRABALHO INTERROMPIDO ***" : "*** TRABALHO ENCERRADO ***";
    if (interrompido_)
        mensagem_ = mailRun_->summary();
    setWorking(false);
    QApplication::beep();
}

void JanelaDeEnvio::setWorking(bool working) {
    // `begin` comes while `working_` is still false, and the refresh comes last, because the
    // buttons take their state from `working_`.
    if (working)
        mailRun_->begin();
    working_ = working;
    widget().setCursor(working ? Qt::BusyCursor : Qt::ArrowCursor);
    refresh();
}

void askImoveis(Panel& panel, FaixaDeBoletos& faixa) {
    const auto [first, last] = panel.codeRange("Imóvel, de:", faixa.imoveis, lookupImovel, false);
    for (Entry* entry : {&first, &last})
        entry->tip("Código numérico da empresa");
}

} // namespace varenso
