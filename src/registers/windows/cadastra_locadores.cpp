/*
 * Builds the landlord form, runs it and returns its result. The heading takes the code, name,
 * documents and share, and ownerTabs adds the tabs for addresses, bank data and remarks. Defaults
 * for a new row, search fields, delete warning and history are all attached before the form runs,
 * because control comes back only when the form is done.
 */
#include "registers/windows/cadastra_locadores.h"

#include "audit/windows/audit_keys.h"
#include "core/tables/people.h"
#include "registers/rules/free_code.h"
#include "registers/windows/owner_form.h"

namespace varenso {
namespace {

// Home and business columns differ by little more than a final c, as endereco and enderecoc, so
// the captions have to tell them apart.
std::vector<RecordForm::Searchable> searchableFields() {
    return {{LOCD::nomelocado, "Nome do locador"},
            {LOCD::identidade, "Identidade do locador"},
            {LOCD::cgccpf, "CNPJ/CPF"},
            {LOCD::endereco, "Endereço residencial"},
            {LOCD::complemento, "Complemento residencial"},
            {LOCD::bairro, "Bairro residencial"},
            {LOCD::cidade, "Cidade residencial"},
            {LOCD::telefonere, "Telefones residenciais"},
            {LOCD::enderecoc, "Endereço comercial"},
            {LOCD::complementoc, "Complemento comercial"},
            {LOCD::bairroc, "Bairro comercial"},
            {LOCD::cidadec, "Cidade comercial"},
            {LOCD::telefoneco, "Telefones comerciais"},
            {LOCD::contacorre, "Conta corrente"},
            {LOCD::cgccpfcont, "CGC/CPF do favorecido"},
            {LOCD::nomecorren, "Favorecido"},
            {LOCD::e_mail, "E-mail"},
            {LOCD::chave_pix, "Chave PIX"},
            {LOCD::mensagem, "Observação sobre o cliente"}};
}

} // namespace

Task<FormResult> CadastraLocadores(Activity& activity, FormCall call) {
    Form<Locador> form{activity, {"CadastraLocadores", "Cadastra LOCADORES"}, std::move(call)};
    // This reference points into the form, and the callbacks below keep using it; the coroutine
    // holds both until the form has ended.
    Locador& locador = form.row();
    form.entry("Código do locador:", locador.codigoloca).required();
    form.entry("Nome do locador:", locador.nomelocado).required();
    documentsLine(form, locador.cgccpf, locador.identidade, "CNPJ/CPF:", "Identidade do locador:");
    form.sameLine().entry("Nascimento:", locador.nascimento);
    form.entry("E-mail:", locador.e_mail);
    percentageEntry(form, "Percentual rateio:", locador.percentual_rateio)
        .tip("A parte deste locador; o restante cabe aos proprietários adicionais");
    ownerTabs(form, locador);

    form.onNewRow([&] {
        // The proposal comes from the codes under chave_01, with the column's own type.most as the
        // bound. The clerk can still type another code.
        locador.codigoloca =
            nextFreeCode(form.store().select(LOCD::chave_01), LOCD::codigoloca, LOCD::codigoloca.type.most);
        // The full share leaves nothing for additional owners until it is lowered: with 60 here,
        // 40 is left for them.
        locador.percentual_rateio = 100;
        locador.emiteetiqueta = "N";
    });
    form.describeKey(LOCD::chave_01, "Código do locador");
    form.navigationBar(searchableFields());
    warnOfWhatGoes(form);
    offerHistory(form);
    co_return co_await form.run();
}

} // namespace varenso
