#include "ui/kit/mail_run.h"

#include "base/error.h"
#include "base/text_file.h"
#include "ui/kit/message_window.h"

#include <algorithm>

namespace varenso {
namespace {

QStringList namesOf(const std::vector<MailRun::Recipient>& recipients) {
    QStringList names;
    for (const MailRun::Recipient& recipient : recipients)
        names << recipient.name;
    return names;
}

} // namespace

MailRun::MailRun(Window& window, std::function<bool()> working, QString notServed)
    : window_{window}, notServed_{std::move(notServed)} {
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

bool MailRun::goesOn(const std::vector<Recipient>& recipients, const QString& criteria) const {
    return left_ && left_->criteria == criteria && left_->names == namesOf(recipients);
}

Task<bool> MailRun::walk(std::vector<Recipient> recipients, QString criteria) {
    Mailing mailing{.criteria = std::move(criteria),
                    .names = namesOf(recipients),
                    .served = std::vector<bool>(recipients.size())};
    if (goesOn(recipients, mailing.criteria)) {
        cutFileBackTo(notServed_, left_->listed);
        mailing.served = std::move(left_->served);
        mailing.next = left_->next;
    }
    left_.reset();

    for (; mailing.next < recipients.size(); ++mailing.next) {
        const std::size_t at = mailing.next;
        mailing.listed = fileSizeOf(notServed_);
        // "Troca Login" may have handed the window to someone who may not send.
        if (!stopAsked_ && !mayWriteNow(window_.activity())) {
            co_await endEarly(recipients, std::move(mailing), at,
                              "o operador " + window_.activity().session().user.login + " não pode enviar");
            co_return false;
        }
        // A mail whose end has gone is not broken off: the server's answer decides, and the stop comes
        // after it.
        Delivery delivery = Delivery::Stopped;
        std::optional<QString> error;
        if (!stopAsked_) {
            try {
                delivery = co_await recipients[at].serve();
            } catch (const Error& failure) {
                // Such as a list of the not served that can no longer be written: nobody after him is mailed
                // unlisted.
                error = failure.text();
            }
        }
        if (error) {
            co_await endEarly(recipients, std::move(mailing), at, *error, true);
            co_return false;
        }
        mailing.served[at] = delivery == Delivery::Sent;
        if (delivery == Delivery::Stopped) {
            co_await endEarly(recipients, std::move(mailing), at, "a pedido do usuário");
            co_return false;
        }
        // The one that failed is listed already, with what the server did.
        if (delivery == Delivery::ServerSilent && at + 1 < recipients.size()) {
            co_await endEarly(recipients, std::move(mailing), at + 1, "o servidor de e-mail não responde");
            co_return false;
        }
    }
    co_return true;
}

Task<> MailRun::endEarly(const std::vector<Recipient>& recipients, Mailing mailing, std::size_t unlisted,
                         const QString& why, bool byError) {
    const std::size_t next = mailing.next;
    std::optional<QString> unwritten;
    try {
        for (std::size_t at = unlisted; at < recipients.size(); ++at)
            recipients[at].list("Não enviado: envio interrompido, " + why);
    } catch (const Error& failure) {
        unwritten = failure.text();
    }
    // An error's text, a path among its words, is for the message: the status line would cut it.
    summary_ = byError ? QString{"Envio interrompido por um erro"} : "Envio interrompido: " + why;
    left_ = std::move(mailing);
    const QStringList& names = left_->names;
    const std::vector<bool>& served = left_->served;
    window_.refresh();

    const QString& group = recipients[next].group;
    QStringList again;
    for (std::size_t at = 0; at < next; ++at)
        if (served[at] && !group.isEmpty() && recipients[at].group == group)
            again << names[at];
    const QString listed =
        !unwritten ? QString{"Ele e os seguintes estão na lista dos que não receberam o e-mail."}
        : *unwritten == why
            ? QString{"Ele e os seguintes não puderam ser postos na lista dos que não receberam o e-mail."}
            : "Ele e os seguintes não puderam ser postos na lista dos que não receberam o e-mail: " +
                  *unwritten + u'.';
    const QString twice = again.isEmpty() ? QString{}
                                          : "|Um novo envio a partir dele manda de novo o e-mail a quem já o "
                                            "recebeu: " +
                                                again.join("; ") + u'.';
    co_await tell(window_.activity(),
                  "O envio dos e-mails foi interrompido: " + why +
                      ".|E-mails enviados: " + QString::number(std::ranges::count(served, true)) +
                      ".|O próximo seria: " + names[next] + ".|" + listed +
                      "|Um novo envio desta janela, com os mesmos critérios, continua a partir dele." +
                      twice);
}

} // namespace varenso
