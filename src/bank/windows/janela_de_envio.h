#pragma once

#include "bank/rules/grava_nosso_numero.h"
#include "core/tables/agency.h"
#include "services/mail.h"
#include "ui/kit/mail_run.h"
#include "ui/kit/window.h"

namespace varenso {

struct Destinatario {
    int imovel = 0;
    QString nome;
    QString email;
    /// Off when the property has no active tenant, whom the other fields would name.
    bool temLocatario = true;
};

/// A window that mails tenants. Below its criteria it shows how the job goes, and when it closes it lists
/// those who got no mail. One connection serves all of its runs.
class JanelaDeEnvio : public Window {
public:
    struct Spec {
        WindowSpec window;
        /// Said in place of opening, when the agency's mail settings are incomplete.
        QString semConta;
        QString nota;
        ButtonFace inicia = faces::yes;
        ButtonFace fecha = faces::no;
        /// Where the talk with the server is logged, if anywhere.
        QString logFile;
    };

    JanelaDeEnvio(Activity& activity, Spec spec);

    /// Opens the window, and does `job` each time that it is confirmed. A job that throws has not ended.
    Task<> runJobs(Action job);

    const Usuario& agencia() const { return agencia_; }
    /// Asks whether to mail, unless the stop button has been pressed: then the mailing ends at once. Comes
    /// before the job lists anyone: a mailing that goes on under the same `faixa` and `outrosCriterios` first
    /// takes away the lines that its early end listed.
    Task<bool> confirmaEnvio(const FaixaDeBoletos& faixa, const QString& outrosCriterios = {});
    /// Whether the job goes on from the window's last mailing, which ended early, under these criteria.
    bool continua(const FaixaDeBoletos& faixa, const QString& outrosCriterios = {}) const;
    struct Envio {
        Destinatario destinatario;
        /// Builds the mail, on another thread.
        std::function<Mail()> compose;
    };
    /// Mails each in turn. A failure is shown and listed, and the job goes on; a tenant without an address,
    /// and a property without a tenant, are only listed. When the mailing ends early, it says so, and lists
    /// those not reached; the next mailing under the same `faixa` and `outrosCriterios` passes over those
    /// already reached.
    Task<> enviaATodos(std::vector<Envio> envios, const FaixaDeBoletos& faixa,
                       const QString& outrosCriterios = {});
    /// Lists a tenant as not served, and why: "Sem endereço de e-mail".
    void nega(const Destinatario& destinatario, const QString& motivo);

private:
    /// Why a mail did not go: what the server or the mailer said, and the reason for the list.
    struct Falha {
        QString texto;
        QString motivo;
        bool servidorCalado = false;
    };

    void completeLayout() override;
    Task<> doJob();
    Task<Delivery> envia(Destinatario destinatario, std::function<Mail()> compose);
    /// Nothing when the mail went. Throws `Cancelled` when the stop button breaks it off.
    Task<std::optional<Falha>> transmit(std::function<Mail()> compose);
    void setWorking(bool working);

    Spec envio_;
    Usuario agencia_;
    QString negados_;
    Mailer mailer_;
    Action job_;
    std::optional<MailRun> mailRun_;
    bool working_ = false;
    bool interrompido_ = false;
    bool hasSent_ = false;
    std::atomic<int> bytes_ = 0;
    QString mensagem_, aviso_, ultimaFalha_;
};

/// Two property codes, neither of which follows the other.
void askImoveis(Panel& panel, FaixaDeBoletos& faixa);

} // namespace varenso
