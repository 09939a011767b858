#pragma once

#include "ui/kit/window.h"

#include <map>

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
/// operator logged in meanwhile who may not send, by a server that stops answering, or by an error such as a
/// list of the not served that cannot be written. It then says why, how many mails went and who was next, and
/// lists everyone not reached as not served, so that they can be mailed later without mailing the others
/// again: the window's next mailing under the same criteria passes over those whom its earlier mailings
/// reached, even when the recipients have changed meanwhile, and mails the others in order.
class MailRun {
public:
    struct Recipient {
        /// "000123 - JOSE DA SILVA": who he is to a mailing that goes on.
        QString name;
        /// Mails him, or lists him as not served.
        std::function<Task<Delivery>()> serve;
        /// Lists him as not served, with the reason.
        std::function<void(const QString& reason)> list;
        /// Those of one group are reached again together, by a later run begun from the one named as next:
        /// the additional owners of one landlord. Blank when he is reached alone.
        QString group;
    };

    /// Adds the stop button to the window's row, on while `working` holds. `notServed` is the file that the
    /// recipients' `list` writes to.
    MailRun(Window& window, std::function<bool()> working, QString notServed);

    /// The window's job begins, and with it the stop button's: a press counts from now on, even while the job
    /// still gathers what it mails.
    void begin();
    /// Whether `walk` goes on after the last mailing, which ended early: under the same criteria. It then
    /// mails only those whom no earlier mailing of the window reached, and first takes the lines that the
    /// early end added to the list of the not served away again, while the list still ends with them.
    bool goesOn(const QString& criteria = {}) const;
    /// At the start of a job that may go on from the last mailing, before the job lists anyone: when it goes
    /// on, takes the lines that the early end added to the list of the not served away again, while the list
    /// still ends with them. `walk` does it itself for a job that lists no one before it.
    void goOn(const QString& criteria = {});
    /// False when it ended early, after saying so.
    Task<bool> walk(std::vector<Recipient> recipients, QString criteria = {});

    /// Whether the stop button was pressed during the job in hand: for the worker of a mail, and for a job
    /// that would ask about a mailing that has been stopped already.
    bool stopAsked() const { return stopAsked_; }
    /// How the last mailing ended early, for the window's status line; empty when it did not.
    const QString& summary() const { return summary_; }

private:
    /// The mailings of the window under one set of criteria, and how far they came.
    struct Mailing {
        QString criteria;
        /// Those reached, by name, and whether they were mailed.
        std::map<QString, bool> reached;
        /// What the early end added to the list of the not served.
        QByteArray unreached;
    };

    void stop();
    /// Lists those not reached from `unlisted` on, and names the one at `next`, and those of his group who
    /// were mailed. What the list of the not served gains from here on, or after it had `listed` bytes
    /// when the one in hand was listed by his own mail, is what a mailing that goes on takes away again.
    Task<> endEarly(const std::vector<Recipient>& recipients, const std::vector<QString>& identities,
                    Mailing mailing, std::size_t next, std::size_t unlisted, std::optional<qint64> listed,
                    int sent, const QString& why, bool byError);

    Window& window_;
    QString notServed_;
    bool stopAsked_ = false;
    QString summary_;
    /// The last mailing, while it ended early.
    std::optional<Mailing> left_;
};

} // namespace varenso
