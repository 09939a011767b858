#pragma once

#include "bank/rules/boleto.h"
#include "core/tables/agency.h"
#include "services/mail.h"

// The two mails that ask a tenant to pay. Each is built in memory, from nothing but its own charge.

namespace varenso {

/// `pdf` is the slip's page.
Mail emailDoBoleto(const Usuario& agencia, const Boleto& boleto, const QByteArray& pdf);

/// What a property still owes of its rent lines in a range of due dates.
struct Debito {
    int imovel = 0;
    Decimal valor;
    /// The earliest.
    Date vencimento;
};

Debito debitoDe(Store& store, int imovel, Range<Date> vencimentos);

/// Throws a refusal unless the agency has a key that a PIX code can carry.
void exigeChavePix(const Usuario& agencia);

/// The amount must be above 0.
Mail emailDoPix(const Usuario& agencia, const Locatario& locatario, const Debito& debito);

} // namespace varenso
