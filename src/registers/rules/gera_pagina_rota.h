#pragma once

#include <QString>

namespace varenso {

class Store;

/// Where a route begins or ends.
struct Endereco {
    QString rua;
    QString bairro;
    QString cidade;
    QString estado;
};

/// Writes "mostrarota.html", which asks the map service for the best route from the agency to `destino`, and
/// opens it in the browser. When it cannot be written this throws, and nothing is opened.
void GeraPaginaRota(Store& store, const Endereco& destino);

} // namespace varenso
