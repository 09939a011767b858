/*
 * Sets up the browse of the index values: three columns, a single order searched by index type,
 * and the form for a row. `finderEntry` has to follow the order whose entry it dresses with a tip
 * and a name. The result of the run goes back to the caller.
 */
#include "registers/windows/pesquisa_indices.h"

#include "registers/windows/cadastra_indices.h"
#include "ui/kit/browse.h"

namespace varenso {

Task<std::optional<Indice>> PesquisaIndices(Activity& activity, std::optional<Indice> selectFrom) {
    Browse<Indice> browse{activity, {"PesquisaIndices", "Pesquisa ÍNDICES", 11}, selectFrom};
    List<Indice>& indices = browse.mainList();
    indices.column("Tipo do Índice:", IND::tipoindice)
        .aligned(Qt::AlignHCenter)
        .column("Data do Índice:", IND::datadoindice)
        .column("Indice:", IND::indice, pictureIndice)
        .aligned(Qt::AlignRight, Qt::AlignHCenter);
    indices.order("&1-Tipo de Índice", IND::chave_01,
                  Finder::entry("Tipo do Índice:", IND::tipoindice, {}, /*remembered=*/true));
    indices.finderEntry().tip(dicaTipoIndice).named("?IND:TIPOINDICE");
    indices.setRowColour(0x80FFFF);
    indices.tip("Pesquisando Registros");
    browse.form(CadastraIndices);
    co_return co_await browse.run();
}

} // namespace varenso
