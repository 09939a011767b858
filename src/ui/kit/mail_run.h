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
/// operator logged in meanwhile who may not send, by a server that stops answering, or by an error such as a
/// list of the not served that cannot be written. It then says why, how many mails went and who was next, and
/// lists everyone not reached as not served, so that they can be mailed later without mailing the others
/// again: the window's next mailing of the same recipients and criteria goes on from the one named as next.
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

    /// Adds the stop button to the window's row, on while `working` holds. `notServed` is the file that the
    /// recipients' `list` writes to.
    MailRun(Window& window, std::function<bool()> working, QString notServed);

    /// The window's job begins, and with it the stop button's: a press counts from now on, even while the job
    /// still gathers what it mails.
    void begin();
    /// Whether `walk` goes on from the one named as next by the last mailing, which ended early: the same
    /// recipients, under the same criteria. It then mails only those not reached, and the lines that the
    /// early end added to the list of the not served are taken away again first.
    bool goesOn(const std::vector<Recipient>& recipients, const QString& criteria = {}) const;
    /// False when it ended early, after saying so.
    Task<bool> walk(std::vector<Recipient> recipients, QString criteria = {});

    /// Whether the stop button was pressed during the job in hand: for the worker of a mail, and for a job
    /// that would ask about a mailing that has been stopped already.
    bool stopAsked() const { return stopAsked_; }
    /// How the last mailing ended early, for the window's status line; empty when it did not.
    const QString& summary() const { return summary_; }

private:
    /// A mailing, and how far it came.
    struct Mailing {
        QString criteria;
        QStringList names;
        std::vector<bool> served;
        /// Who is next, and the size of the list of the not served before anything was listed of him.
        std::size_t next = 0;
        qint64 listed = 0;
    };

    void stop();
    /// Lists those from `unlisted` on, and names the one who is next, and those of his group that were
    /// served.
    Task<> endEarly(const std::vector<Recipient>& recipients, Mailing mailing, std::size_t unlisted,
                    const QString& why, bool byError = false);

    Window& window_;
    QString notServed_;
    bool stopAsked_ = false;
    QString summary_;
    /// The last mailing, while it ended early.
    std::optional<Mailing> left_;
};

} // namespace varenso
