/*
 * Builds and runs the form of a bank account. Entries are tied to the fields of the form's own
 * row, and both live in this coroutine until the run ends.
 */
#include "registers/windows/cadastra_bancos.h"

#include "core/tables/financial.h"

namespace varenso {

Task<FormResult> CadastraBancos(Activity& activity, FormCall call) {
    Form<Banco> form{activity, {"CadastraBancos", "Cadastra BANCOS", 10}, std::move(call)};
    Banco& banco = form.row();
    Panel& geral = form.tab("&1-Conta Bancária");
    // Only the bank's number and name are marked as required; branch, account, balance and date
    // are not.
    geral.entry("Banco:", banco.codigobanco, "@n04").required();
    geral.entry("Nome do banco:", banco.nomebanco).remembered().required();
    geral.entry("Agência:", banco.codigoagencia, "@n04");
    geral.entry("Nome da agência:", banco.nomeagencia).remembered();
    geral.entry("Conta corrente:", banco.numeroconta);
    geral.entry("Saldo Atual:", banco.saldoatual);
    geral.entry("Última atualização:", banco.ultimaatualizacao);

    form.describeKey(BAN::chave_01, "Banco + Agência + Conta");
    // These three columns are the ones offered for searching from the form.
    form.navigationBar({{BAN::numeroconta, "Número da conta"},
                        {BAN::nomebanco, "Nome do banco"},
                        {BAN::nomeagencia, "Nome da agência"}});
    co_return co_await form.run();
}

} // namespace varenso
