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

/// Who the agency is at its bank, as its record says: a return file's header must name the same. A blank
/// field is not compared.
struct Beneficiario {
    QString banco;
    QString agencia;
    /// The account, or the code that the bank gives the beneficiary in its place.
    QString conta;
    /// The agreement's or the company's code at the bank.
    QString codigo;
};

/// What a detail line does to the slip that it names.
enum class Movimento {
    /// The payer paid: the slip's value plus fine and interest, less the discount. The fine holds what a bank
    /// reports as interest and fine together, or as other receipts; the discount holds the abatement too.
    Pagamento,
    /// The bank undoes a payment that it reported before: a returned cheque, a cancelled payment. The amounts
    /// are those that it takes back, where it gives them.
    Estorno,
};

struct Liquidacao {
    Movimento movimento = Movimento::Pagamento;
    int imovel = 0;
    /// None when the bank gives none: a title that it never registered, or one payable on sight.
    Date vencimento;
    /// The day of the credit; for a reversal, of the event.
    Date credito;
    /// What the payer paid, as far as the line tells it: see `tarifaEmAberto`.
    Decimal pago;
    Decimal multa;
    Decimal juros;
    Decimal desconto;
    /// What the bank put into the beneficiary's account, where its manual gives it apart; else what the payer
    /// paid.
    Decimal creditado;
    /// The bank's collection fee.
    Decimal tarifa;
    /// The manual leaves open whether the paid amount that the line gives is net of the fee: some contracts
    /// take the fee from the payment, others debit it apart. The payer then paid the amount and, as far as
    /// the slip asks for it, the fee.
    bool tarifaEmAberto = false;
    /// The line's paid field as it stands, which tells the line apart from others of the same slip.
    Decimal lido;
    /// The paid field as lines were recorded before the payer's amounts were kept apart: as it stands, but
    /// Banrisul's with the interest added.
    Decimal antigo;
    /// Where the manual lets the bank's agreement shape the paid field, how the line was read, for the
    /// clerk to check against the bank's statement; else blank.
    QString leitura;
    /// Where the paid field reads two ways and neither accounts for the title, as of a part, what the payer
    /// paid by the lower of them: only what that reading pays beyond the slip is paid over. Else none.
    Decimal menor;
    /// The slip's number at the bank, where the line gives no due date to find the slip by.
    QString nossoNumero;
    /// The bank's code of the event, as the line gives it.
    int ocorrencia = 0;
    /// The file's line that says it, counting from 1.
    int linha = 0;

    bool operator==(const Liquidacao&) const = default;
};

/// What a return file says, once it was found sound.
struct Retorno {
    /// The bank's code, as its files give it.
    QString banco;
    /// The lines that tell of one slip each: in CNAB-240, each segment U with its segment T.
    int detalhes = 0;
    /// The payments and reversals, in the file's order. Lines that bring no money are not among them.
    std::vector<Liquidacao> liquidacoes;
    /// The other detail lines, which pay nothing: other events, payments without money, partners' records
    /// of a shared title. Only the slip that each names and its occurrence are read.
    std::vector<Liquidacao> passadas;
};

/// What a bank's occurrence does to a slip, in any of the bank's layouts: lines recorded before this was
/// kept with them take it from here once.
Movimento movimentoDe(const QString& banco, int ocorrencia);

/// Reads a return file of the bank's layout. A file that is damaged, cut short, not a return file of that
/// bank or of that beneficiary, whose dates cannot be, or whose titles are told in a layout that is not read,
/// is refused whole: the error names the line and what is wrong with it.
Retorno leRetorno(const QByteArray& arquivo, BancoRetorno banco, const Beneficiario& beneficiario);

} // namespace varenso
