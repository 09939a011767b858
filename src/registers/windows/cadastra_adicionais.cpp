/*
 * Builds and runs the form of an additional owner, whose landlord is fixed by the row that the
 * caller passes in. The landlord's code is read-only, his name is looked up for display, and the
 * same lookup guards the save.
 */
#include "registers/windows/cadastra_adicionais.h"

#include "base/text.h"
#include "core/tables/people.h"
#include "registers/rules/free_code.h"
#include "registers/windows/owner_form.h"

namespace varenso {

Task<FormResult> CadastraAdicionais(Activity& activity, FormCall call) {
    Form<Adicional> form{
        activity, {"CadastraAdicionais", "Cadastra PROPRIETÁRIOS ADICIONAIS", 11}, std::move(call)};
    Adicional& adicional = form.row();
    // Each call searches again with the row's current code, so the name shown and the check before
    // saving follow the row.
    const auto locador = [&] { return form.store().find(LOCD::chave_01, adicional.codigoloca); };
    form.entry("Código do locador:", adicional.codigoloca).readOnly();
    // An unknown landlord gives an empty row and so a blank name; the refusal waits until the
    // save.
    form.sameLine().display({}, [&] { return locador().value_or(Locador{}).nomelocado; });
    form.entry("Locador adicional:", adicional.codigoloca_adi).required();
    form.entry("Nome:", adicional.nomelocado).required();
    documentsLine(form, adicional.cgccpf, adicional.identidade);
    form.entry("E-mail:", adicional.e_mail);
    percentageEntry(form.sameLine(), "Percentual rateio:", adicional.percentual_rateio)
        .required()
        .tip("Percentual que cabe ao proprietário adicional");
    ownerTabs(form, adicional);

    form.onNewRow([&] {
        // With 41 as the highest code the new owner gets 42; once 999,999 is taken, the lowest
        // free code is used.
        adicional.codigoloca_adi =
            nextFreeCode(form.store().select(ADI::chave_01), ADI::codigoloca_adi, 999'999);
        adicional.emiteetiqueta = "N";
    });
    form.beforeSave([&] {
        if (!locador())
            throw Error::refusal("O locador " + zeroPadded(adicional.codigoloca, 6) +
                                 " não está cadastrado.");
    });
    form.describeKey(ADI::chave_01, "Código do locador adicional");
    form.describeKey(ADI::chave_05, "Código do locador adicional");
    co_return co_await form.run();
}

} // namespace varenso
