#pragma once

#include "base/date.h"
#include "base/decimal.h"

#include <optional>

namespace varenso {

struct Usuario;

/// The agency: it owns the key, and its name and city stand in for blank ones of a charge.
struct RecebedorPix {
    QString chave;
    QString nome;
    QString cidade;
};

RecebedorPix recebedorPix(const Usuario& agencia);

struct CobrancaPix {
    QString descricao;
    Decimal valor;
    /// Slips and mails put the tenant's tax number here.
    QString nome;
    QString cidade;
};

/// "IMOVEL 0321 VENCIMENTO 10/01/2027", as the payment mail has it.
QString descricaoPix(int imovel, Date vencimento);
/// "LOCADOR 0007IMOVEL 0321 VENCIMENTO 10/01/2027", as the slips have it.
QString descricaoPix(int locador, int imovel, Date vencimento);

/// The text of the QR code, all ASCII. There is none without a usable key, or when nothing is to be paid.
std::optional<QString> codigoPix(const RecebedorPix& recebedor, const CobrancaPix& cobranca);

/// The CRC-16/CCITT-FALSE of a payload that ends in "6304", as four hexadecimal digits.
QString CrcPix(QStringView payload);

} // namespace varenso
