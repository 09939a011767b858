#include "ui/kit/mail_run.h"

#include "ui/kit/message_window.h"

#include <algorithm>

namespace varenso {

MailRun::MailRun(Window& window, std::function<bool()> working) : window_{window} {
    PushButton& button =
        window.command({"&Interrompe", "process-stop", "Interrompe o envio dos e-mails"}, [] {}).unchecked();
    button.enabledWhen([this, working = std::move(working)] { return working() && !stopAsked_; });
    // The mailing is the window's action in hand, and a queued action would wait for its end.
    QObject::connect(&button.button(), &QPushButton::clicked, &window.context(), [this] { stop(); });
}

void MailRun::begin() {
    stopAsked_ = false;
    summary_.clear();
}

void MailRun::stop() {
    stopAsked_ = true;
    window_.activity().wake();
    window_.refresh();
}

Task<bool> MailRun::walk(std::vector<Recipient> recipients) {
    std::vector<bool> served(recipients.size());
    for (std::size_t at = 0; at < recipients.size(); ++at) {
        // "Troca Login" may have handed the window to someone who may not send.
        if (!stopAsked_ && !mayWriteNow(window_.activity())) {
            co_await endEarly(recipients, at, at, served,
                              "o operador " + window_.activity().session().user.login + " não pode enviar");
            co_return false;
        }
        // A mail whose end has gone is not broken off: the server's answer decides, and the stop comes
        // after it.
        const Delivery delivery = stopAsked_ ? Delivery::Stopped : co_await recipients[at].serve();
        served[at] = delivery == Delivery::Sent;
        if (delivery == Delivery::Stopped) {
            co_await endEarly(recipients, at, at, served, "a pedido do usuário");
            co_return false;
        }
        // The one that failed is listed already, with what the server did.
        if (delivery == Delivery::ServerSilent && at + 1 < recipients.size()) {
            co_await endEarly(recipients, at, at + 1, served, "o servidor de e-mail não responde");
            co_return false;
        }
    }
    co_return true;
}

Task<> MailRun::endEarly(const std::vector<Recipient>& recipients, std::size_t next, std::size_t unlisted,
                         const std::vector<bool>& served, const QString& why) {
    for (std::size_t at = unlisted; at < recipients.size(); ++at)
        recipients[at].list("Não enviado: envio interrompido, " + why);
    summary_ = "Envio interrompido: " + why;
    window_.refresh();

    const QString& group = recipients[next].group;
    QStringList again;
    for (std::size_t at = 0; at < next; ++at)
        if (served[at] && !group.isEmpty() && recipients[at].group == group)
            again << recipients[at].name;
    const QString twice = again.isEmpty() ? QString{}
                                          : "|Um novo envio a partir dele manda de novo o e-mail a quem já o "
                                            "recebeu: " +
                                                again.join("; ") + u'.';
    co_await tell(window_.activity(),
                  "O envio dos e-mails foi interrompido: " + why +
                      ".|E-mails enviados: " + QString::number(std::ranges::count(served, true)) +
                      ".|O próximo seria: " + recipients[next].name +
                      ".|Ele e os seguintes estão na lista dos que não receberam o e-mail." + twice);
}

} // namespace varenso
