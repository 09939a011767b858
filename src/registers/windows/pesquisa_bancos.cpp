/*
 * Puts the bank accounts in a browse with two orders, by bank and by account, and hands it the
 * form for a row. The coroutine returns whatever the run yields.
 */
#include "registers/windows/pesquisa_bancos.h"

#include "registers/windows/cadastra_bancos.h"
#include "ui/kit/browse.h"

namespace varenso {

Task<std::optional<Banco>> PesquisaBancos(Activity& activity, std::optional<Banco> selectFrom) {
    Browse<Banco> browse{activity, {"PesquisaBancos", "Pesquisa BANCOS", 11}, selectFrom};
    List<Banco>& list = browse.mainList();
    list.column("Banco:", BAN::codigobanco, "@n04")
        .column("Nome do banco:", BAN::nomebanco)
        .column("Agência:", BAN::codigoagencia, "@n04")
        .column("Nome da agência:", BAN::nomeagencia)
        .column("Conta:", BAN::numeroconta)
        .column("Saldo Atual:", BAN::saldoatual);
    list.order("&1-Banco", BAN::chave_01, Finder::entry("Banco:", BAN::codigobanco, "@n04"));
    list.order("&2-Conta", BAN::chave_02, Finder::entry("Conta:", BAN::numeroconta));
    list.setRowColour(0x80FFFF);
    browse.form(CadastraBancos);
    // `browse` lives in this coroutine's frame, so the window has to finish before the function
    // returns.
    co_return co_await browse.run();
}

} // namespace varenso
