#pragma once

#include "ui/kit/window.h"

namespace varenso {

/// How a recipient of a mailing came off.
enum class Delivery {
    Sent,
    /// Listed as not served, with the reason, by whoever tried.
    NotServed,
    /// Broken off by the stop button before the whole mail had gone, or not begun. Nothing is listed yet.
    Stopped,
    /// Failed, and listed, because the server cannot be reached or has stopped answering.
    ServerSilent,
};

/// A mailing of one recipient after another, which may end before the last: by its stop button, by another
/// operator logged in meanwhile who may not send, or by a server that stops answering. It then says why, how
/// many mails went and who was next, and lists everyone not reached as not served, so that they can be mailed
/// later without mailing the others again.
class MailRun {
public:
    struct Recipient {
        /// "000123 - JOSE DA SILVA"
        QString name;
        /// Mails him, or lists him as not served.
        std::function<Task<Delivery>()> serve;
        /// Lists him as not served, with the reason.
        std::function<void(const QString& reason)> list;
        /// Those of one group are reached again together, by a later run begun from the one named as next:
        /// the additional owners of one landlord. Blank when he is reached alone.
        QString group;
    };

    /// Adds the stop button to the window's row, on while `working` holds.
    MailRun(Window& window, std::function<bool()> working);

    /// The window's job begins, and with it the stop button's: a press counts from now on, even while the job
    /// still gathers what it mails.
    void begin();
    /// False when it ended early, after saying so.
    Task<bool> walk(std::vector<Recipient> recipients);

    /// Whether the stop button was pressed during the job in hand: for the worker of a mail, and for a job
    /// that would ask about a mailing that has been stopped already.
    bool stopAsked() const { return stopAsked_; }
    /// How the last mailing ended early, for the window's status line; empty when it did not.
    const QString& summary() const { return summary_; }

private:
    void stop();
    /// Lists those from `unlisted` on, and names the one at `next`, and those of his group that were served.
    Task<> endEarly(const std::vector<Recipient>& recipients, std::size_t next, std::size_t unlisted,
                    const std::vector<bool>& served, const QString& why);

    Window& window_;
    bool stopAsked_ = false;
    QString summary_;
};

} // namespace varenso
