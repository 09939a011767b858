#pragma once

#include "base/progress.h"
#include "listings/rules/campos_exportaveis.h"
#include "listings/rules/csv_file.h"
#include "store/store.h"

namespace varenso {

struct PedidoDeExportacao {
    const Table* table;
    std::vector<CampoExportado> campos;
    bool cabecalho = false;
};

/// Writes a register to a CSV file, a line to a row, in the order of storage.
class Exportacao {
public:
    /// Creates the file, or throws.
    Exportacao(PedidoDeExportacao pedido, const QString& path);

    /// Writes what is still to be written, and closes the file. When a line cannot be written it says why,
    /// and the next call goes on from that line. Other failures throw.
    [[nodiscard]] std::optional<Error> run(Store& store, Progress& progress);

private:
    std::optional<Error> write(const QStringList& fields);
    QStringList headerLine() const;
    QStringList lineOf(const Row& row) const;

    PedidoDeExportacao pedido_;
    CsvFile file_;
    bool headerIsDue_;
    AnyRow lastWritten_;
};

} // namespace varenso
