/*
 * Mails each owner the page prepared for him and notes those who were not reached. The start
 * button runs `runJob`, which checks the agency's data, dials if needed and lets `mailEveryone`
 * hand one recipient per owner to the `MailRun`. That run calls back into `mail`, whose result
 * tells it how the delivery went. The window reads its texts and its idle state through callbacks,
 * so changes go through `show` and `setWorking`, which also refresh it. After the close,
 * `BalancetePorEmail_2` opens the list if anyone was refused.
 */
#include "statements/windows/envia_email.h"

#include "base/folders.h"
#include "base/text_file.h"
#include "core/lookups.h"
#include "statements/rules/envio_de_balancetes.h"
#include "statements/windows/mostra_email_negado.h"
#include "ui/kit/mail_run.h"
#include "ui/kit/message_window.h"
#include "ui/kit/process.h"
#include "ui/kit/window.h"

namespace varenso {
namespace {

constexpr int dialAttempts = 6;

const char* const noAgency = "Você ainda não preencheu os dados do usuário.|"
                             "Faça o preenchimento desses, especialmente o seu e-mail.|"
                             "Use a opção A-Cadastros da Barra de Menu";
const char* const noPassword = "Sua Senha não está cadastrada. Faça: |Iniciar -> |Configurações -> |"
                               "Painel De Controle -> |Internet -> |Conexão -> |Configurações -> |";
const char* const noServer = "Você ainda não preencheu o nome do servidor SMTP|"
                             "do seu provedor. Para saber qual é faça o seguinte:|"
                             "1. Chame o Outlook Express.|"
                             "2. Clique em Ferramentas -> Contas -> Correio.|"
                             "3. Na tela que vai abrir ilumine o seu provedor.|"
                             "4. Clique em propriedades -> Servidores.|"
                             "Anote o nome do servidor SMTP e o inclua no cadastro de usuário.|"
                             "Use a opção A-Cadastros da Barra de Menu.|"
                             "Se o Outlook Express não for o seu progama de e-mail,|"
                             "consulte o seu provedor para saber o nome do servidor SMTP.";

// The callbacks given to the window and to the `MailRun` capture `this`, so an object must stay
// where it was built.
class SendingWindow {
public:
    SendingWindow(Activity& activity, BalancetesAEnviar mailing, DialUp& line)
        : activity_{activity},
          mailing_{std::move(mailing)},
          line_{line},
          window_{activity, {mailing_.procedure, "ENVIA E-MAIL"}} {
        window_.group("Escolha").note(
            "Os clientes que não receberam o e-mail serão listados após o fechamento desta janela. "
            "Verifique no cadastro de LOCADORES se o endereço de e-mail está preenchido.");
        window_.display({}, [this] { return aviso_; }, "@s60").named("?LOC:Aviso");
        window_.display({}, [this] { return mensagem_; }, "@s60").bold().named("?LOC:Mensagem");

        // Shared by the start and close buttons, so that neither can be pressed while a job is
        // running.
        const auto isIdle = [this] { return !working_; };
        PushButton& start = window_.command(faces::yes, [this] { return runJob(); });
        start.enabledWhen(isIdle);
        window_.setDefault(start);
        mailRun_.emplace(window_, [this] { return working_; }, arquivoDeNegados);
        window_.closeCommand(faces::no).enabledWhen(isIdle);
    }

    /// Whether there are owners to list.
    Task<bool> run() {
        // The window is closed before the answer goes back, so the list of the refused opens after
        // it has gone.
        co_await window_.run();
        window_.close();
        co_return anyRefused_;
    }

private:
    Task<> runJob() {
        // The job can be started again in the same window, so the texts of the last run are
        // cleared first.
        show(aviso_, {});
        show(mensagem_, {});
        if (!activity_.store().select<Usuario>().exists())
            co_return co_await giveUp(noAgency);
        // "Sim" means that a connection is already there, and `dial` is skipped.
        const bool isOnLine = co_await confirm(
            activity_, "Você utiliza provedor de conexão permanente tipo Vírtua, Ajato, Speedy, DVI etc.", {},
            Button::No);
        if (!isOnLine && !co_await dial()) {
            // `dial` has already told the user why and finished the window; with this cleared, it
            // closes without a list.
            anyRefused_ = false;
            co_return;
        }
        const Usuario agencia = agency(activity_.store());
        if (agencia.smtp.isEmpty())
            co_return co_await giveUp(noServer);

        setWorking(true);
        // Two flags tell three endings apart: stopped early, gone through to the end, or broken
        // off, which puts up neither closing message.
        bool stoppedEarly = false;
        const bool reachedTheEnd =
            co_await attempt(activity_, [&]() -> Task<> { stoppedEarly = !co_await mailEveryone(agencia); });
        // Done for all three endings, before the closing message is chosen, so the buttons come
        // back and the line is dropped.
        setWorking(false);
        line_.disconnect();
        if (stoppedEarly) {
            show(aviso_, mailRun_->summary());
            show(mensagem_, "*** TRABALHO INTERROMPIDO ***");
        } else if (reachedTheEnd) {
            show(mensagem_, "*** TRABALHO ENCERRADO ***");
        }
    }

    /// False when it gave up.
    Task<bool> dial() {
        // Each `false` from here follows a `giveUp`, so the caller has nothing more to tell.
        DialUp::Entry active;
        for (const DialUp::Entry& entry : line_.entries()) {
            active = entry;
            if (!entry.hasPassword) {
                co_await giveUp(noPassword);
                co_return false;
            }
            if (co_await confirm(activity_, "Vai se conectar com: " + entry.name, "Aviso"))
                break;
        }
        // The count is raised before it is tested: six rounds dial, and a seventh gives up. A line
        // that is already connected skips the loop.
        for (int attempts = 0; !line_.isConnected();) {
            if (++attempts > dialAttempts) {
                co_await giveUp("Número máximo de tentativas alcançado|Tente mais tarde.");
                co_return false;
            }
            show(mensagem_, "Conectando... Tentativa # " + QString::number(attempts));
            // Nothing is read from the job itself; the loop's next look at `isConnected` decides
            // whether the dialling worked.
            co_await runUnseen(activity_, [&](Store&, Progress&) { line_.connect(active); });
        }
        QApplication::beep();
        co_return true;
    }

    /// False when the mailing ended early. After an early end, "Sim" passes over those already reached, and
    /// adds to the list of the not served.
    Task<bool> mailEveryone(const Usuario& agencia) {
        // One sender serves the whole walk. It lives in this frame because the `serve` callbacks
        // hold a reference to it.
        EnvioDeBalancetes envio{agencia, mailing_.criteria.periodo};
        std::vector<MailRun::Recipient> recipients;
        for (const Proprietario& owner : mailing_.owners(activity_.store(), mailing_.criteria.clientes)) {
            // Under the code that "Cliente, de:" takes, and the list too: an additional owner's landlord's,
            // so a run begun from it reaches all of that landlord's additional owners again.
            const QString cliente = QString::number(owner.locador);
            // The callbacks copy `owner`, since the list that the loop runs over is gone by the
            // time they are called. Additional owner 7 of landlord 12 is named "12 - ", then his
            // name, then " (proprietário adicional 7)", and his group is "12"; a landlord's group
            // is empty.
            recipients.push_back(
                {.name = cliente + " - " + owner.nome +
                         (owner.adicional ? " (proprietário adicional " + QString::number(owner.codigo) + u')'
                                          : QString{}),
                 .serve = [this, &envio, owner] { return mail(envio, owner); },
                 .list = [this, owner](const QString& motivo) { refuse(owner, motivo); },
                 .group = owner.adicional ? cliente : QString{}});
        }
        // Kept from before the walk, because the answer is needed again after it.
        const bool goesOn = mailRun_->goesOn();
        // A fresh run starts with no list, while a continued one keeps the list and the flag of
        // the run before.
        if (!goesOn) {
            DeleteFileByName(arquivoDeNegados);
            anyRefused_ = false;
        }
        const bool reachedTheEnd = co_await mailRun_->walk(std::move(recipients));
        // Those whom the early end listed, and who are now served, have left the list.
        if (goesOn)
            anyRefused_ = anyRefused_ && fileSizeOf(arquivoDeNegados) > 0;
        co_return reachedTheEnd;
    }

    // Keeps the file and the flag in step: without the flag, the list would not be shown at the
    // close.
    void refuse(const Proprietario& owner, const QString& motivo) {
        anotaNegado(owner, motivo);
        anyRefused_ = true;
    }

    // Serves one owner and reports the outcome to the run. A missing address, a missing page and a
    // failed sending put him on the list; a stop does not do so here.
    Task<Delivery> mail(EnvioDeBalancetes& envio, const Proprietario& owner) {
        // Tested before the page, so an owner who lacks both is listed for his address.
        if (owner.email.isEmpty()) {
            co_await tell(activity_, "Cliente " + owner.nome +
                                         " não tem e-mail cadastrado.|Para ele a mensagem não foi enviada");
            refuse(owner, "Sem endereço de e-mail");
            co_return Delivery::NotServed;
        }
        // Pages are found by the owner's own code, not by the landlord's code that heads the
        // recipient's name.
        const auto page = mailing_.pages.find(owner.codigo);
        if (page == mailing_.pages.end()) {
            show(aviso_, "Sem balancete: " + owner.nome);
            refuse(owner, "Sem balancete no período");
            co_return Delivery::NotServed;
        }

        show(aviso_, "Enviando: " + owner.nome);
        MailResult result;
        try {
            co_await runUnseen(
                activity_,
                [&](Store&, Progress& progress) { result = envio.send(owner, page->second, progress); },
                [this] { return mailRun_->stopAsked(); });
        } catch (const Cancelled&) {
            // A cancel that came from the run's own stop becomes a result; any other goes on up to
            // the caller.
            if (!mailRun_->stopAsked())
                throw;
            co_return Delivery::Stopped;
        }
        show(aviso_, result.sent() ? "Mensagem enviada com sucesso"
                                   : "Falha, erro nº: " + QString::number(result.number()) +
                                         (result.cause.isEmpty() ? QString{} : u' ' + result.cause));
        QApplication::beep();
        if (result.sent())
            co_return Delivery::Sent;
        refuse(owner, result.reason());
        // The owner is on the list either way, but a silent server is told apart from a failure
        // that concerns him alone.
        co_return result.serverSilent() ? Delivery::ServerSilent : Delivery::NotServed;
    }

    // Finishes the window but not the caller, which has to return by itself.
    Task<> giveUp(const char* why) {
        co_await tell(activity_, why, "Aviso", Icon::Stop);
        window_.finish();
    }

    // `line` is one of the two members that the window's displays read, so the refresh brings the
    // new text to the screen.
    void show(QString& line, const QString& text) {
        line = text;
        window_.refresh();
    }

    // The refresh comes last, so that the buttons are tested against the new state.
    void setWorking(bool working) {
        if (working)
            mailRun_->begin();
        working_ = working;
        window_.widget().setCursor(working ? Qt::BusyCursor : Qt::ArrowCursor);
        window_.refresh();
    }

    Activity& activity_;
    // Must stand before `window_`: members are initialised in the order of their declaration, and
    // the window takes its name from `mailing_.procedure`, the parameter having been moved from by
    // then.
    BalancetesAEnviar mailing_;
    // Belongs to the caller and must outlive this object.
    DialUp& line_;
    /// About the owner in hand, and about the whole job.
    QString aviso_, mensagem_;
    bool working_ = false;
    bool anyRefused_ = false;
    Window window_;
    // Optional because it is built in the constructor's body, once the window has its texts and
    // start button. Standing after `window_`, it is destroyed before it.
    std::optional<MailRun> mailRun_;
};

} // namespace

Task<> BalancetePorEmail_2(Activity& activity, BalancetesAEnviar mailing, DialUp& line) {
    SendingWindow window{activity, std::move(mailing), line};
    if (co_await window.run())
        co_await MostraEmailNegado(activity);
}

} // namespace varenso
