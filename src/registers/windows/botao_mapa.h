#pragma once

#include "registers/rules/gera_pagina_rota.h"
#include "ui/kit/browse.h"

namespace varenso {

/// Gives a browse the button that shows the route from the agency to an address.
inline PushButton& botaoMapa(RecordBrowse& browse, std::function<Endereco()> destino) {
    const auto mostraRota = [&browse, destino = std::move(destino)] {
        GeraPaginaRota(browse.store(), destino());
    };
    PushButton& button = browse.extraCommand({"Mapa", "map-globe", "Mostra a melhor rota até o endereço"},
                                             mostraRota, /*needsRow=*/false);
    button.named("?Mapa");
    return button;
}

} // namespace varenso
