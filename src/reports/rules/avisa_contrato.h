#pragma once

#include <QString>

namespace varenso {

class Store;

inline const QString arquivoDeContratos = QStringLiteral("CONTRATO.TXT");

/// Replaces that file with the leases that end from tomorrow to 30 days from now. When there is none it
/// removes the file, and returns false.
bool gravaContratosAVencer(Store& store);

} // namespace varenso
