/*
 * Builds an HTML page that asks the map service for a driving route between two addresses, writes
 * it to disk and opens it in the browser. The page is a list of lines: fixed text, script elements
 * whose addresses come from the [Map] settings, and JavaScript that receives the two addresses as
 * string literals. Texts from settings and tables are escaped for the place they go to, either
 * JavaScript or an attribute.
 */
#include "registers/rules/gera_pagina_rota.h"

#include "base/folders.h"
#include "base/settings.h"
#include "base/text.h"
#include "base/text_file.h"
#include "core/lookups.h"
#include "services/desktop.h"

#include <QUrl>

namespace varenso {
namespace {

constexpr auto arquivo = "mostrarota.html";

// This text closes the head that pagina opens and opens the body that pagina closes, so what is
// added before it lands in the head and what follows it in the body.
constexpr auto estiloECorpo = R"(
    <style>
    html,
    body {
      height: 100%;
      margin: 0;
      padding: 0;
    }

    #container {
      height: 100%;
      display: flex;
    }

    #sidebar {
      flex-basis: 15rem;
      flex-grow: 1;
      padding: 1rem;
      max-width: 30rem;
      height: 100%;
      box-sizing: border-box;
      overflow: auto;
    }

    #map {
      flex-basis: 0;
      flex-grow: 4;
      height: 100%;
    }
    </style>
  </head>
  <body>
    <div id="container">
      <div id="map"></div>
      <div id="sidebar">
        <p>Distância Total: <span id="total"></span></p>
        <div id="panel"></div>
      </div>
    </div>

    <!--
      With "defer" the map service's script runs
      only when the whole page has been read,
      so the function that it calls back
      and the elements it draws in are there.
      -->)";

/// %1 is the name of the service's interface, %2 the origin and %3 the destination.
constexpr auto funcoes = R"(    function initMap() {
      window.mapService = %1.split(".").reduce((outer, name) => outer[name], window);
      const map = new mapService.Map(document.getElementById("map"), {
        zoom: 4,
        center: { lat: -24.345, lng: 134.46 },
      });
      const service = new mapService.DirectionsService();
      const display = new mapService.DirectionsRenderer({
        draggable: true,
        map,
        panel: document.getElementById("panel"),
      });
      display.addListener("directions_changed", () => {
        const result = display.getDirections();
        if (result) computeTotalDistance(result);
      });
      displayRoute(
        %2,
        %3,
        service,
        display
      );
    }

    function displayRoute(origin, destination, service, display) {
      service
        .route({ origin, destination, travelMode: mapService.TravelMode.DRIVING, avoidTolls: true })
        .then((result) => display.setDirections(result))
        .catch((error) => alert("Could not display directions due to: " + error));
    }

    function computeTotalDistance(result) {
      const [route] = result.routes;
      if (!route) return;
      const metres = route.legs.reduce((sum, leg) => sum + leg.distance.value, 0);
      document.getElementById("total").textContent = metres / 1000 + " km";
    }

    document.querySelector("script[defer]").onerror = () => {
      document.getElementById("panel").textContent =
        "O serviço de mapas não respondeu. Confira a conexão e a seção [Map] de Settings.ini.";
    };

    window.initMap = initMap;)";

/// A string literal that nothing in the text can end, nor the script element round it.
QString scriptString(const QString& text) {
    QString escaped;
    for (const QChar c : text) {
        if (c == u'\\' || c == u'"')
            escaped += QString{u'\\'} + c;
        else if (c == u'<' || c.category() == QChar::Other_Control)
            escaped += QString::asprintf("\\u%04X", c.unicode());
        else
            escaped += c;
    }
    return u'"' + escaped + u'"';
}

QString scriptString(const Endereco& endereco) {
    // An empty part still leaves its comma: without a district the text reads like "Rua
    // A,,Santos,SP".
    return scriptString(QStringList{clipped(endereco.rua), clipped(endereco.bairro), clipped(endereco.cidade),
                                    clipped(endereco.estado)}
                            .join(u','));
}

/// The address in a setting, with a query added to it.
QString withQuery(const QString& address, const QString& query) {
    // The address is escaped for a quoted attribute, but the query is added as it stands, so the
    // caller encodes what goes into it. "m.js" is followed by "?", and "m.js?a=1" by "&".
    return address.toHtmlEscaped() + (address.contains(u'?') ? u'&' : u'?') + query;
}

/// Another site's code runs only when the browser can check that it is the code that was approved.
QStringList scriptDeCompatibilidade() {
    const QString address = setting("Map", "CompatibilityScript");
    const QString hash = setting("Map", "CompatibilityIntegrity");
    // Both settings are needed; with either one empty the page has no such element. Browsers check
    // the integrity of a script from another origin only with crossorigin, hence that attribute.
    if (address.isEmpty() || hash.isEmpty())
        return {};
    return {QString{R"(    <script src="%1" integrity="%2" crossorigin="anonymous"></script>)"}.arg(
        withQuery(address, "features=default"), hash.toHtmlEscaped())};
}

QStringList scriptDoServico() {
    // Percent-encoding keeps an "&" in the key from starting another parameter: "a&b" becomes
    // "a%26b".
    const QString key = QUrl::toPercentEncoding(setting("Map", "Key"));
    const QString address = withQuery(setting("Map", "Script"), "key=" + key + "&callback=initMap&v=weekly");
    // The functions come after this element in the page, so without defer the service could call
    // initMap before it exists. The page also finds the element by that attribute, to report a
    // failed load.
    return {"    <script", "      src=\"" + address + u'"', "      defer>", "    </script> ", ""};
}

QStringList pagina(const Endereco& origem, const Endereco& destino) {
    // Given three texts at once, arg replaces the markers in a single pass, so a "%2" inside an
    // address stays as typed. The interface is a dotted path followed from window: "a.b" leads to
    // window.a.b.
    const QString script = QString{funcoes}.arg(scriptString(setting("Map", "Interface")),
                                                scriptString(origem), scriptString(destino));
    QStringList lines{"<html>", "  <head>", "    <title>Melhor Rota</title>"};
    lines << scriptDeCompatibilidade() << QString{estiloECorpo}.split(u'\n') << scriptDoServico();
    lines << "    <script>" << script.split(u'\n') << "    </script> ";
    return lines + QStringList{"  </body>", "</html> "};
}

} // namespace

void GeraPaginaRota(Store& store, const Endereco& destino) {
    const Usuario administradora = agency(store);
    const Endereco origem{administradora.usuarioendereco, administradora.usuariobairro,
                          administradora.usuariocidade, administradora.usuarioestado};
    writeLines(arquivo, pagina(origem, destino));
    // The page is already written here, so a refusal leaves it on disk.
    if (!ShellOpenFile(arquivo))
        throw Error::refusal("Não foi possível abrir no navegador a página " + programFile(arquivo), "Mapa");
}

} // namespace varenso
