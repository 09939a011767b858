/*
 * Exports a table in chunks and can resume after a line that could not be written. run() keeps its
 * place in headerIsDue_ and lastWritten_, which change just after a successful write, so the next
 * call neither repeats nor skips a line.
 */
#include "listings/rules/exportacao.h"

namespace varenso {

Exportacao::Exportacao(PedidoDeExportacao pedido, const QString& path)
    : pedido_{std::move(pedido)}, file_{path}, headerIsDue_{pedido_.cabecalho} {}

std::optional<Error> Exportacao::run(Store& store, Progress& progress) {
    if (headerIsDue_) {
        if (auto failure = write(headerLine()))
            return failure;
        headerIsDue_ = false;
    }

    const Selection all{store, *pedido_.table};
    // An empty lastWritten_ means that no row is written yet, so the whole selection remains. Each
    // chunk evaluates rest() anew and so starts behind the last row written.
    const auto rest = [&] { return lastWritten_ ? all.after(*lastWritten_) : all; };
    progress.start(rest().count());
    for (std::vector<AnyRow> chunk; !(chunk = rest().take(all.chunkSize())).empty();) {
        for (const AnyRow& row : chunk) {
            if (auto failure = write(lineOf(*row)))
                return failure;
            lastWritten_ = row;
            progress.step();
        }
    }
    file_.close();
    return std::nullopt;
}

std::optional<Error> Exportacao::write(const QStringList& fields) {
    try {
        file_.addLine(fields);
        return std::nullopt;
    } catch (const Error& failure) {
        return failure;
    }
}

QStringList Exportacao::headerLine() const {
    QStringList fields;
    for (const CampoExportado& campo : pedido_.campos)
        fields << csvField(campo.label, "@s50");
    return fields;
}

QStringList Exportacao::lineOf(const Row& row) const {
    QStringList fields;
    for (const CampoExportado& campo : pedido_.campos)
        fields << csvField(campo.field->get(row), campo.picture);
    return fields;
}

} // namespace varenso
