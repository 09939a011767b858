#pragma once

#include "base/date.h"
#include "base/decimal.h"

#include <optional>

namespace varenso {

struct Usuario;

/// The agency, who owns the key: the payer's app shows its name and city as the receiver's.
struct RecebedorPix {
    QString chave;
    QString nome;
    QString cidade;
};

RecebedorPix recebedorPix(const Usuario& agencia);

struct CobrancaPix {
    QString descricao;
    Decimal valor;
};

/// The key as the banks keep it: a CPF or CNPJ with right check digits, a telephone "+55" with its area
/// code, an e-mail address or a random key. Nothing for any other text, since no bank would find it.
std::optional<QString> chavePix(const QString& typed);
/// What is wrong with a key that is none of those.
QString chavePixInutilizavel(const QString& typed);

/// "IMOVEL 0321 VENCIMENTO 10/01/2027", as the payment mail has it.
QString descricaoPix(int imovel, Date vencimento);
/// "LOCADOR 0007IMOVEL 0321 VENCIMENTO 10/01/2027", as the slips have it.
QString descricaoPix(int locador, int imovel, Date vencimento);

/// The text of the QR code, all ASCII. There is none without a usable key, or when nothing is to be paid.
std::optional<QString> codigoPix(const RecebedorPix& recebedor, const CobrancaPix& cobranca);

/// The CRC-16/CCITT-FALSE of a payload that ends in "6304", as four hexadecimal digits.
QString CrcPix(QStringView payload);

} // namespace varenso
