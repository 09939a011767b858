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

/// A charge that the file leaves out, since its bank would refuse its due date.
struct ForaDaRemessa {
    Inadimplente cobranca;
    /// Why, in the bank's name: "o Santander só registra ...".
    QString motivo;
};

struct Remessa {
    /// The file written. There is none for a bank without a layout, or when no charge is to be registered.
    std::optional<QString> caminho;
    std::vector<ForaDaRemessa> foraDoArquivo;
};

/// Writes the file that registers slips with the agency's bank, into the data folder. The charges whose due
/// date the bank refuses are left out, and the others written.
///
/// A run that writes no file or throws leaves the remittance number as it was, and no file of the bank's that
/// could be sent by mistake. A file that takes the place of the last one has the last one's name; Bradesco's
/// files of one day each get one of their own, and the earlier ones stay.
Remessa GravaRemessa(Store& store, const CriteriosRemessa& criterios, Progress& progress);

/// What the clerk is told of the charges left out: each, and why.
QString contaDoQueFicouFora(const std::vector<ForaDaRemessa>& foraDoArquivo);

/// Why `GravaRemessa` wrote no file, when it left nothing out: the bank has no layout, its agreement is of no
/// use, there is no landlord in range, or no charge of the day that the bank could register, and then what
/// the clerk can do about it.
QString semRemessa(Store& store, const CriteriosRemessa& criterios);

/// The code in this user's last file for bank 033; "0" at first.
QString ultimoCodigoTransmissao();

} // namespace varenso
