#include "ui/kit/mail_run.h"

#include "base/error.h"
#include "base/text_file.h"
#include "ui/kit/message_window.h"

#include <algorithm>
#include <functional>

namespace varenso {
namespace {

/// Who each is to a mailing that goes on: his name, which carries his code, whatever address he has now; two
/// of one name are told apart by their order.
std::vector<QString> identitiesOf(const std::vector<MailRun::Recipient>& recipients) {
    std::vector<QString> identities;
    std::map<QString, int> seen;
    for (const MailRun::Recipient& recipient : recipients) {
        identities.push_back(recipient.name + u'\n' + QString::number(seen[recipient.name]++));
    }
    return identities;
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

bool MailRun::goesOn(const QString& criteria) const {
    return left_ && left_->criteria == criteria;
}

void MailRun::goOn(const QString& criteria) {
    // Only whoever may send now takes away what the early end listed; for another the walk refuses.
    if (!goesOn(criteria) || !mayWriteNow(window_.activity()))
        return;
    takeTailOff(notServed_, left_->unreached);
    left_->unreached.clear();
}

Task<bool> MailRun::walk(std::vector<Recipient> recipients, QString criteria) {
    Mailing mailing{.criteria = std::move(criteria)};
    // "Troca Login" may have handed the window to someone who may not send: the mailing stays where it
    // ended, with its list, for whoever may go on with it.
    if (goesOn(mailing.criteria) && !mayWriteNow(window_.activity()))
        throw Error::refusal("O operador " + window_.activity().session().user.login +
                                 " não pode enviar estes e-mails; o envio continua de onde parou quando quem "
                                 "pode enviá-los o retomar.",
                             "Aviso");
    if (goesOn(mailing.criteria)) {
        goOn(mailing.criteria);
        mailing.reached = std::move(left_->reached);
    }
    left_.reset();

    const std::vector<QString> identities = identitiesOf(recipients);
    const auto isReached = [&mailing](const QString& identity) { return mailing.reached.contains(identity); };
    int sent = 0;
    for (std::size_t at = 0; at < recipients.size(); ++at) {
        if (isReached(identities[at]))
            continue;
        std::optional<QString> why;
        bool byError = false;
        std::size_t unlisted = at;
        // The failure that a silent server leaves is among the lines that a mailing going on takes away
        // again, since he is mailed again; what other windows write during his mail is not, but cannot be
        // told apart from it.
        const qint64 beforeHim = fileSizeOf(notServed_);
        std::optional<qint64> listed;
        try {
            // "Troca Login" may have handed the window to someone who may not send.
            if (!stopAsked_ && !mayWriteNow(window_.activity()))
                why = "o operador " + window_.activity().session().user.login + " não pode enviar";
            // A mail whose end has gone is not broken off: the server's answer decides, and the stop comes
            // after it.
            const Delivery delivery = why || stopAsked_ ? Delivery::Stopped : co_await recipients[at].serve();
            if (!why && delivery == Delivery::Stopped)
                why = "a pedido do usuário";
            // The one that failed is listed already, with what the server did.
            if (delivery == Delivery::ServerSilent &&
                std::any_of(identities.begin() + at + 1, identities.end(), std::not_fn(isReached))) {
                why = "o servidor de e-mail não responde";
                unlisted = at + 1;
                listed = beforeHim;
            } else if (delivery != Delivery::Stopped) {
                mailing.reached[identities[at]] = delivery == Delivery::Sent;
                sent += delivery == Delivery::Sent ? 1 : 0;
            }
        } catch (const Error& failure) {
            // Such as a list of the not served that can no longer be written, or rights that cannot be
            // read: nobody after him is mailed unlisted.
            why = failure.text();
            byError = true;
            unlisted = at;
        }
        if (why) {
            co_await endEarly(recipients, identities, std::move(mailing), at, unlisted, listed, sent, *why,
                              byError);
            co_return false;
        }
    }
    co_return true;
}

Task<> MailRun::endEarly(const std::vector<Recipient>& recipients, const std::vector<QString>& identities,
                         Mailing mailing, std::size_t next, std::size_t unlisted,
                         std::optional<qint64> listed, int sent, const QString& why, bool byError) {
    // Lines that other windows wrote during the mails are not the early end's own.
    const qint64 from = listed.value_or(fileSizeOf(notServed_));
    std::optional<QString> unwritten;
    try {
        for (std::size_t at = unlisted; at < recipients.size(); ++at)
            if (!mailing.reached.contains(identities[at]))
                recipients[at].list("Não enviado: envio interrompido, " + why);
    } catch (const Error& failure) {
        unwritten = failure.text();
    }
    // Only these bytes are taken away again by a mailing that goes on: what others wrote stays.
    try {
        if (fileSizeOf(notServed_) > from)
            mailing.unreached = readWholeFile(notServed_).sliced(from);
    } catch (const Error&) {
        mailing.unreached.clear();
    }
    // An error's text, a path among its words, is for the message: the status line would cut it.
    summary_ = byError ? QString{"Envio interrompido por um erro"} : "Envio interrompido: " + why;
    const bool hasCriteria = !mailing.criteria.isEmpty();
    QStringList again;
    const QString& group = recipients[next].group;
    if (!group.isEmpty())
        for (std::size_t at = 0; at < recipients.size(); ++at)
            if (const auto reached = mailing.reached.find(identities[at]);
                recipients[at].group == group && reached != mailing.reached.end() && reached->second)
                again << recipients[at].name;
    left_ = std::move(mailing);
    window_.refresh();

    const QString onTheList =
        !unwritten ? QString{"Ele e os seguintes estão na lista dos que não receberam o e-mail."}
        : *unwritten == why
            ? QString{"Ele e os seguintes não puderam ser postos na lista dos que não receberam o e-mail."}
            : "Ele e os seguintes não puderam ser postos na lista dos que não receberam o e-mail: " +
                  *unwritten + u'.';
    const QString twice =
        again.isEmpty() ? QString{}
                        : "|Um envio em outra janela, a partir do cliente " + group +
                              ", manda de novo o e-mail a quem já o recebeu: " + again.join("; ") + u'.';
    co_await tell(window_.activity(),
                  "O envio dos e-mails foi interrompido: " + why + ".|E-mails enviados neste envio: " +
                      QString::number(sent) + ".|O próximo seria: " + recipients[next].name + ".|" +
                      onTheList + "|Um novo envio desta janela" +
                      (hasCriteria ? ", com os mesmos critérios," : "") + " continua a partir dele." + twice);
}

} // namespace varenso
