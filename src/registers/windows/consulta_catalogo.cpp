/*
 * Shows a property's address, parking spaces, remarks and photos on one form. Each photo gets a
 * tab from abasDeFotos, and the form also carries the delete warning and the history.
 */
#include "registers/windows/consulta_catalogo.h"

#include "audit/windows/audit_keys.h"
#include "registers/rules/imoveis.h"
#include "registers/windows/form_blocks.h"
#include "registers/windows/fotos_do_imovel.h"

namespace varenso {

Task<FormResult> ConsultaCatalogo(Activity& activity, FormCall call) {
    Form<Imovel> form{activity, {"ConsultaCatalogo", "Consulta CATÁLOGO", 15}, call};
    Imovel& imovel = form.row();
    Panel& dados = form.tab("&1-Dados Básicos");
    Panel& endereco = dados.group("Endereço");
    endereco.entry("Endereço:", imovel.enderecoim).remembered().tip("Endereço do imóvel");
    endereco.entry("Bairro:", imovel.bairro).remembered().tip("Bairro do imóvel");
    endereco.entry("Cidade:", imovel.cidade).remembered().tip("Cidade do imóvel");
    endereco.sameLine().entry("Estado:", imovel.estado).remembered().tip("Estado do imóvel");
    endereco.entry("CEP:", imovel.cep, pictures::cep).tip("CEP do imóvel");
    endereco.entry("Vagas Garagem:", imovel.vagasgarag).tip("Nº de vagas na garagem");
    dados.group("OBS:").memo({}, imovel.observacao).tip("Qualquer observação que sobre o imóvel");
    // A photo chosen here is stored with its whole path even if it lies in the program folder.
    abasDeFotos(form, NaPastaDoPrograma::CaminhoCompleto);

    form.viewAs("Somente para consulta");
    warnOfWhatGoes(form);
    // The form has no entry for the property's code, so an insert goes through a rule of its own
    // instead of asking the clerk for one.
    form.insertWith(incluiImovelComNovoCodigo);
    offerHistory(form);
    co_return co_await form.run();
}

} // namespace varenso
