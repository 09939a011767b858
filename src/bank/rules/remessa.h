#pragma once

#include "base/date.h"
#include "base/progress.h"
#include "core/tables/ledger.h"

#include <optional>
#include <vector>

namespace varenso {

class Store;

struct CriteriosRemessa {
    Range<int> locadores;
    /// All these charges get their slip numbers, but only those of the first day are remitted.
    Range<Date> vencimentos;
    /// Bank 033 alone asks for it.
    QString codigoTransmissao;
};

/// What the user is told whenever `GravaRemessa` gives no path, for whatever reason.
inline constexpr const char* remessaNaoGerada = "O arquivo Remessa não foi gerado. Verifique !";

/// A charge of the day that the file leaves out: one that the bank would refuse, or that has no slip to
/// register yet. A charge refused for several reasons is named under each.
struct ForaDaRemessa {
    Inadimplente cobranca;
    /// Why, in the bank's name where it is the bank's rule: "o Santander só registra ...".
    QString motivo;
    /// What the clerk can do about it.
    QString remedio;
};

struct Remessa {
    /// The file written. There is none for a bank without a layout, or when no charge is to be registered.
    std::optional<QString> caminho;
    /// How many titles the file registers.
    std::size_t titulos = 0;
    /// Every charge due on the day, for the landlords of the range, that the file does not hold.
    std::vector<ForaDaRemessa> foraDoArquivo;
    /// The charges of the later days of the range, which got their slip numbers and go in their own day's
    /// file.
    std::vector<Inadimplente> deOutrosDias;
};

/// Writes the file that registers slips with the agency's bank, into the data folder. The charges due on the
/// range's first day are written, but those that the bank would refuse, for their due date, amount or
/// payer's record, those whose property or due date or amount its slip number or bar code does not take, and
/// those without a slip total or number yet, which are named.
///
/// A run that writes no file or throws leaves the remittance number as it was, and no file of the bank's that
/// could be sent by mistake. A file that takes the place of the last one has the last one's name; Bradesco's
/// files of one day each get one of their own, and the earlier ones stay. What refuses the whole file is met
/// before anything changes: an agreement that gives no slip a bar code, a Banco do Brasil agreement of six
/// digits, whose layout is not written, and any other fault of the agency's record or of the criteria.
Remessa GravaRemessa(Store& store, const CriteriosRemessa& criterios, Progress& progress);

/// "1 título no arquivo."
QString titulosNoArquivo(std::size_t titulos);

/// What the clerk is told besides the file: each charge left out, why and what to do, and the charges of
/// the later days. Empty when there is nothing to tell. A message names ten charges at most, counts the
/// rest, and says that the whole account follows.
QString contaDaRemessa(const Remessa& remessa);

/// The whole account, every charge left out named, line by line, when the message does not name them all;
/// none otherwise.
QStringList contaCompletaDaRemessa(const Remessa& remessa);

/// Why `GravaRemessa` wrote no file, when it left nothing out: the bank has no layout, its agreement is of no
/// use, there is no landlord in range, or no charge due that day.
QString semRemessa(Store& store, const CriteriosRemessa& criterios);

/// The code in this user's last file for bank 033; "0" at first.
QString ultimoCodigoTransmissao();

} // namespace varenso
