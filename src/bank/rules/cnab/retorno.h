#pragma once

#include "base/date.h"
#include "base/decimal.h"

#include <QByteArray>
#include <QStringList>

#include <vector>

namespace varenso {

/// The layouts of the banks' return files.
enum class BancoRetorno { Itau = 1, Bradesco, Santander, Cef, BancoDoBrasil, Banrisul, Sicoob };

/// Their captions, in that order.
QStringList bancosDeRetorno();

/// A slip that was paid, and what the payer paid on it: the slip's value plus fine and interest, less the
/// discount. The fine holds what a bank reports as interest and fine together, or as other receipts; the
/// discount holds the abatement too.
struct Liquidacao {
    int imovel = 0;
    /// None when the bank gives none, as for a title that it never registered.
    Date vencimento;
    Date credito;
    Decimal pago;
    Decimal multa;
    Decimal juros;
    Decimal desconto;

    bool operator==(const Liquidacao&) const = default;
};

/// What a return file says, once it was found sound.
struct Retorno {
    /// The lines that tell of one slip each: in CNAB-240, each segment U with its segment T.
    int detalhes = 0;
    /// The payments, in the file's order. Lines that bring no money are not among them.
    std::vector<Liquidacao> liquidacoes;
};

/// Reads a return file of the bank's layout. A file that is damaged, cut short, not a return file of that
/// bank, or that reports a credit later than its own date or `hoje`, is refused whole: the error names the
/// line and what is wrong with it.
Retorno leRetorno(const QByteArray& arquivo, BancoRetorno banco, Date hoje);

} // namespace varenso
