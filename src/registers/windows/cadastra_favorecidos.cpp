/*
 * Builds and runs the form of a payee, with the bank details supplied by a shared block of
 * entries. A new row starts with a code already proposed, and the remaining fields are filled in
 * by hand.
 */
#include "registers/windows/cadastra_favorecidos.h"

#include "core/tables/financial.h"
#include "registers/rules/free_code.h"
#include "registers/windows/form_blocks.h"

namespace varenso {

Task<FormResult> CadastraFavorecidos(Activity& activity, FormCall call) {
    Form<Favorecido> form{activity, {"CadastraFavorecidos", "Cadastra FAVORECIDOS", 10}, std::move(call)};
    Favorecido& favorecido = form.row();
    Panel& geral = form.tab("&1-Favorecido");
    geral.entry("Código:", favorecido.cod_favorec).required();
    geral.entry("Favorecido:", favorecido.nome_favore).required();
    geral.entry("CNPJ/CPF:", favorecido.cgccpfcont).tip("Do titular da conta");
    bankBlock(geral, favorecido.codigobanc, favorecido.codigoagen, favorecido.contacorre);
    geral.entry("Chave PIX:", favorecido.chave_pix);

    form.onNewRow([&] {
        // The code is only a proposal, since its entry stays open to change. After 120 comes 121;
        // once 999,999 is taken, the lowest free code is proposed, or 0 when there is none.
        favorecido.cod_favorec = nextFreeCode(form.store().select(FAV::chave_01), FAV::cod_favorec, 999'999);
    });
    form.describeKey(FAV::chave_01, "Código do favorecido");
    form.navigationBar({{FAV::nome_favore, "Nome do favorecido"},
                        {FAV::contacorre, "Conta corrente"},
                        {FAV::cgccpfcont, "CNPJ/CPF"},
                        {FAV::chave_pix, "Chave PIX"}});
    co_return co_await form.run();
}

} // namespace varenso
