/*
 * Defines the browse of the payees and the lookup by code built on it. The browse sets up its
 * columns, two orders and form, then returns what the run yields. `lookupFavorecido` turns a code
 * into the payee's name, and opens this browse to choose another.
 */
#include "registers/windows/pesquisa_favorecidos.h"

#include "registers/windows/cadastra_favorecidos.h"
#include "registers/windows/register_lookup.h"

namespace varenso {

Task<std::optional<Favorecido>> PesquisaFavorecidos(Activity& activity,
                                                    std::optional<Favorecido> selectFrom) {
    Browse<Favorecido> browse{activity, {"PesquisaFavorecidos", "Pesquisa FAVORECIDOS", 11}, selectFrom};
    List<Favorecido>& list = browse.mainList();
    list.column("Código:", FAV::cod_favorec)
        .column("Favorecido:", FAV::nome_favore)
        .column("CNPJ/CPF:", FAV::cgccpfcont)
        .column("Banco:", FAV::codigobanc, "@n04b")
        .column("Agência:", FAV::codigoagen, "@n04b")
        .column("Conta:", FAV::contacorre);
    list.order("&1-Nome", FAV::chave_02, Finder::incremental(FAV::nome_favore)).letters(FAV::nome_favore);
    list.order("&2-Código", FAV::chave_01, Finder::entry("Código:", FAV::cod_favorec));
    list.setRowColour(0x80FFFF);
    browse.form(CadastraFavorecidos);
    co_return co_await browse.run();
}

// `registerLookup` keeps references to the key and the columns, so they must live as long as this
// object.
const CodeLookup lookupFavorecido =
    registerLookup(FAV::chave_01, FAV::cod_favorec, FAV::nome_favore, PesquisaFavorecidos);

} // namespace varenso
