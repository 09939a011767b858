#include "services/mail_message.h"

#include "base/clock.h"
#include "services/transfer.h"

#include <QRegularExpression>
#include <QUuid>

namespace varenso {
namespace {

/// A line end in a header would let a stored text add headers, or recipients, of its own.
const QString& checked(const QString& headerText, MailFault fault = MailFault::BadCharacter) {
    static const QRegularExpression control{R"(\p{Cc})"};
    if (headerText.contains(control))
        throw fault;
    return headerText;
}

/// RFC 2047: a text of more than plain words travels as encoded words, one to a line.
QString encoded(const QString& text) {
    static const QRegularExpression plainWords{"^[A-Za-z0-9 -]{0,60}$"};
    if (checked(text).contains(plainWords))
        return text;
    constexpr int bytesPerWord = 39;
    const QByteArray bytes = text.toUtf8();
    QStringList words;
    for (qsizetype start = 0, end = 0; start < bytes.size(); start = end) {
        end = std::min(start + bytesPerWord, bytes.size());
        while (end < bytes.size() && (bytes[end] & 0xC0) == 0x80) // never in the middle of a character
            --end;
        words << "=?UTF-8?B?" + QString::fromLatin1(bytes.sliced(start, end - start).toBase64()) + "?=";
    }
    return words.join("\r\n ");
}

struct Mailbox {
    QString name;
    QString address;

    QString bracketed() const { return u'<' + address + u'>'; }
    QString inHeader() const { return name.isEmpty() ? bracketed() : encoded(name) + "\r\n " + bracketed(); }
};

/// Reads "a@b", "<a@b>" and "Name <a@b>".
Mailbox mailboxOf(const QString& text) {
    const qsizetype bracket = checked(text).indexOf(u'<');
    QString address = text.mid(bracket + 1).trimmed();
    if (address.endsWith(u'>'))
        address = address.chopped(1).trimmed();

    static const QRegularExpression valid{R"(^[A-Za-z0-9.!#$%&'*+/=?^_`{|}~-]+@[A-Za-z0-9._-]+$)"};
    if (address.isEmpty())
        throw MailFault::NoAddress;
    if (!address.contains(u'@'))
        throw MailFault::NoAtSign;
    if (text.count(u'@') > 1)
        throw MailFault::TooManyAtSigns;
    if (!address.contains(valid))
        throw MailFault::BadCharacter;
    return {bracket > 0 ? text.first(bracket).remove(u'"').trimmed() : QString{}, address};
}

std::vector<Mailbox> mailboxesOf(const QString& list) {
    std::vector<Mailbox> mailboxes;
    for (const QString& text : checked(list).split(u';'))
        if (!text.trimmed().isEmpty())
            mailboxes.push_back(mailboxOf(text));
    if (mailboxes.empty())
        throw MailFault::NoAddress;
    return mailboxes;
}

[[nodiscard]] curl_slist* appended(curl_slist* list, const QString& line) {
    return curl_slist_append(list, line.toUtf8().constData());
}

/// Without an `encoding`, the content goes as it is.
curl_mimepart* addPart(curl_mime* parent, const QString& type, const QByteArray& content,
                       const char* encoding = nullptr) {
    curl_mimepart* part = curl_mime_addpart(parent);
    curl_mime_type(part, type.toUtf8().constData());
    curl_mime_data(part, content.constData(), static_cast<std::size_t>(content.size()));
    if (encoding)
        curl_mime_encoder(part, encoding);
    return part;
}

/// RFC 2045, of lines that end in CR LF. It is done here because libcurl's own encoder leaves the size of the
/// mail unknown, and with it the moment when the whole mail has gone.
QByteArray quotedPrintable(const QByteArray& text) {
    // With room for the "=" of a soft line break.
    constexpr qsizetype width = 75;
    QByteArray encoded;
    const QList<QByteArray> lines = text.split('\n');
    for (qsizetype at = 0; at < lines.size(); ++at) {
        const QByteArray line = lines[at].endsWith('\r') ? lines[at].chopped(1) : lines[at];
        qsizetype column = 0;
        for (qsizetype i = 0; i < line.size(); ++i) {
            const auto byte = static_cast<unsigned char>(line[i]);
            // A blank that ends a line would be dropped on the way.
            const bool blank = (byte == ' ' || byte == '\t') && i + 1 < line.size();
            const bool plain = blank || (byte > ' ' && byte < 0x7F && byte != '=');
            const QByteArray piece =
                plain ? QByteArray(1, line[i])
                      : '=' + QByteArray::number(byte, 16).toUpper().rightJustified(2, '0');
            if (column + piece.size() > width) {
                encoded += "=\r\n";
                column = 0;
            }
            encoded += piece;
            column += piece.size();
        }
        if (at + 1 < lines.size())
            encoded += "\r\n";
    }
    return encoded;
}

void addBody(curl_mime* parent, const QString& type, QString text) {
    static const QRegularExpression lineEnd{"\r\n|\r|\n"};
    curl_mimepart* part =
        addPart(parent, type + "; charset=UTF-8", quotedPrintable(text.replace(lineEnd, "\r\n").toUtf8()));
    curl_mime_headers(part, appended(nullptr, "Content-Transfer-Encoding: quoted-printable"), 1);
}

void addFile(curl_mime* parent, const MailAttachment& file, const QString& disposition) {
    constexpr MailFault fault = MailFault::BadAttachmentName;
    const QString name = QString{checked(file.name, fault)}.replace(u'\\', "\\\\").replace(u'"', "\\\"");
    QStringList lines{QString{"Content-Disposition: %1; filename=\"%2\""}.arg(disposition, name)};
    if (!file.description.isEmpty())
        lines << "Content-Description: " + encoded(checked(file.description, fault));
    if (!file.contentId.isEmpty())
        lines << "Content-ID: <" + checked(file.contentId, fault) + u'>';

    curl_mimepart* part = addPart(parent, checked(file.type, fault), file.content, "base64");
    curl_slist* headers = nullptr;
    for (const QString& line : lines)
        headers = appended(headers, line);
    curl_mime_headers(part, headers, 1);
}

/// A multipart, which `parent` owns.
curl_mime* addGroup(CURL* handle, curl_mime* parent, const char* type) {
    curl_mime* group = curl_mime_init(handle);
    curl_mimepart* part = curl_mime_addpart(parent);
    curl_mime_subparts(part, group);
    curl_mime_type(part, type);
    return group;
}

/// mixed( alternative( text, related( html, pictures ) ), attachments ), less the groups of one.
void addParts(CURL* handle, curl_mime* root, const Mail& mail) {
    const bool twoBodies = !mail.text.isEmpty() && !mail.html.isEmpty();
    curl_mime* bodies = twoBodies ? addGroup(handle, root, "multipart/alternative") : root;
    if (twoBodies || mail.html.isEmpty())
        addBody(bodies, "text/plain", mail.text);
    if (!mail.html.isEmpty()) {
        curl_mime* page = mail.pictures.empty()
                              ? bodies
                              : addGroup(handle, bodies, R"(multipart/related; type="text/html")");
        addBody(page, "text/html", mail.html);
        for (const MailAttachment& picture : mail.pictures)
            addFile(page, picture, "inline");
    }
    for (const MailAttachment& attachment : mail.attachments)
        addFile(root, attachment, "attachment");
}

} // namespace

MailMessage::MailMessage(const Mail& mail, const QString& sender) : mail_{mail} {
    if (sender.trimmed().isEmpty())
        throw MailFault::NoSender;
    Mailbox from = mailboxOf(sender);
    if (!mail.fromName.isEmpty())
        from.name = checked(mail.fromName, MailFault::BadSenderName);
    sender_ = from.bracketed();

    QStringList to;
    for (const Mailbox& mailbox : mailboxesOf(mail.to)) {
        recipients_.reset(appended(recipients_.release(), mailbox.bracketed()));
        to << mailbox.inHeader();
    }

    const QString unique = QUuid::createUuid().toString(QUuid::Id128);
    addHeader("Date", now().toString(Qt::RFC2822Date));
    addHeader("Message-ID", QString{"<%1@%2>"}.arg(unique, from.address.section(u'@', 1)));
    addHeader("From", from.inHeader());
    addHeader("Reply-To", from.bracketed());
    addHeader("To", to.join(",\r\n "));
    addHeader("Subject", encoded(checked(mail.subject, MailFault::BadSubject)));
    // The agency names itself there too.
    addHeader("X-Mailer", encoded(checked(mail.mailer, MailFault::BadSenderName)));
}

void MailMessage::loadInto(Transfer& transfer) {
    parts_.reset(curl_mime_init(transfer.handle()));
    addParts(transfer.handle(), parts_.get(), mail_);
    transfer.set(CURLOPT_MAIL_FROM, sender_);
    transfer.set(CURLOPT_MAIL_RCPT, recipients_.get());
    transfer.set(CURLOPT_HTTPHEADER, headers_.get());
    transfer.set(CURLOPT_MIMEPOST, parts_.get());
}

void MailMessage::addHeader(const QString& name, const QString& value) {
    if (!value.isEmpty())
        headers_.reset(appended(headers_.release(), name + ": " + value));
}

} // namespace varenso
