#pragma once

#include "core/tables/agency.h"
#include "services/mail.h"
#include "statements/rules/proprietarios.h"

namespace varenso {

/// The owners whom the last mailing did not reach.
inline const QString arquivoDeNegados = QStringLiteral("NEGADO.TXT");

/// "000123.HTML"
QString nomeDaPagina(int cliente);

/// Lists an owner as not served, and why: "Sem endereço de e-mail". An additional owner is listed under his
/// landlord's code.
void anotaNegado(const Proprietario& owner, const QString& motivo);

/// Mails the statements of one period, over one connection.
class EnvioDeBalancetes {
public:
    EnvioDeBalancetes(Usuario agencia, Range<Date> periodo);

    /// Blocks until the server has answered.
    MailResult send(const Proprietario& owner, const QByteArray& page, const Progress& progress);

private:
    Usuario agencia_;
    Range<Date> periodo_;
    Mailer mailer_;
};

} // namespace varenso
