/*
 * Mails an owner's finished page as an HTML attachment, names the page files and logs the owners
 * not reached. The account is worked out once, when the object is built, and each send uses the
 * same mailer.
 */
#include "statements/rules/envio_de_balancetes.h"

#include "base/text.h"
#include "base/text_file.h"

namespace varenso {
namespace {

/// We greet "smtp.example.com" as "example.com".
MailAccount accountOf(const Usuario& agencia) {
    static const QString label = QStringLiteral("smtp");
    MailAccount account = mailAccountOf(agencia);
    // The extra 1 skips the dot after the label. A server name without "smtp" keeps the domain
    // that mailAccountOf gave.
    if (const qsizetype at = account.server.indexOf(label, 0, Qt::CaseInsensitive); at >= 0)
        account.domain = account.server.mid(at + label.size() + 1);
    return account;
}

} // namespace

// Serves both the file and the attachment. deleteOldPages matches six digits and this ending, so
// the two must change together.
QString nomeDaPagina(int cliente) {
    return zeroPadded(cliente, 6) + ".HTML";
}

// A line break in the reason would split the entry, so control characters are taken out.
void anotaNegado(const Proprietario& owner, const QString& motivo) {
    AppendLineToFile(arquivoDeNegados, QString::number(owner.locador) + " - " + fitted(owner.nome, 40) +
                                           " - " + withoutControls(motivo));
}

// The mailer reads the member, since the parameter has been moved from; agencia_ must therefore
// stay declared before mailer_.
EnvioDeBalancetes::EnvioDeBalancetes(Usuario agencia, Range<Date> periodo)
    : agencia_{std::move(agencia)}, periodo_{periodo}, mailer_{accountOf(agencia_)} {}

MailResult EnvioDeBalancetes::send(const Proprietario& owner, const QByteArray& page,
                                   const Progress& progress) {
    const Mail mail{
        .to = owner.email,
        .subject = "Prestação de Contas ao Cliente",
        .text =
            "Abra o arquivo anexado para visualizar e imprimir o seu balancete referente ao período de: " +
            periodo_.first.toString() + " até " + periodo_.last.toString() + "\n\n\n\n",
        .attachments = {{.name = nomeDaPagina(owner.codigo),
                         .type = "text/html; charset=windows-1252",
                         .content = page}},
        .from = agencia_.email,
        .fromName = agencia_.usuarioempresa,
        .mailer = agencia_.usuarioempresa};
    return mailer_.send(mail, progress);
}

} // namespace varenso
