#pragma once

#include "base/date.h"
#include "base/progress.h"

#include <optional>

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

/// Writes the file that registers slips with the agency's bank, into the data folder, and gives its path.
/// There is none for a bank without a layout, or when no charge is to be registered.
///
/// A run that gives no path or throws leaves the remittance number as it was, and no file of the bank's that
/// could be sent by mistake.
std::optional<QString> GravaRemessa(Store& store, const CriteriosRemessa& criterios, Progress& progress);

/// Why `GravaRemessa` gave no path: the bank has no layout, its agreement is of no use, there is no landlord
/// in range, or no charge of the day that the bank could register, and then what the clerk can do about it.
QString semRemessa(Store& store, const CriteriosRemessa& criterios);

/// The code in this user's last file for bank 033; "0" at first.
QString ultimoCodigoTransmissao();

} // namespace varenso
