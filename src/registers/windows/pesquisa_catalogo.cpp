/*
 * Browses the properties without ever handing a row back, and has a command of its own that opens
 * the highlighted one in view mode. The first order reads the properties with no key, and the
 * variable behind its entry takes the bairro of each row selected.
 */
#include "registers/windows/pesquisa_catalogo.h"

#include "audit/windows/audit_keys.h"
#include "core/tables/properties.h"
#include "registers/windows/consulta_catalogo.h"
#include "ui/kit/browse.h"

namespace varenso {

Task<> PesquisaCatalogo(Activity& activity) {
    // Declared before `browse`, so that it outlives the callback that writes to it.
    QString bairro;
    Browse<Imovel> browse{activity, {"PesquisaCatalogo", "Pesquisa CATÁLOGO", 11}};
    List<Imovel>& imoveis = browse.mainList();
    imoveis.column("Bairro:", IMO::bairro, "@s15")
        .aligned(Qt::AlignHCenter)
        .column("Endereço:", IMO::enderecoim);
    imoveis.setRowColour(0x80FFFF);

    imoveis.order("&1-Bairro", [&] { return browse.store().select<Imovel>(); });
    imoveis.entryBesideOrder("Bairro:", bairro, "@s25")
        .remembered()
        .tip("Bairro do imóvel")
        .named("?IMO:BAIRRO");
    imoveis.onSelect([&] { bairro = imoveis.current().bairro; });

    imoveis.order("&2-Endereço", IMO::chave_02,
                  Finder::entry("Endereço:", IMO::enderecoim, {}, /*remembered=*/true));
    imoveis.finderEntry().tip("Endereço do imóvel").named("?IMO:ENDERECOIM");

    browse.neverSelects();
    browse.form(ConsultaCatalogo);
    browse
        .extraCommand({"&Consulta", "view-preview", "Consulta Informações"},
                      [&] { return browse.edit(Request::View); })
        .named("?View");
    // Builds the keys at each call, so both histories work on the row highlighted at that moment.
    const auto imovel = [&] { return AuditKeys{imoveis.current()}; };
    offerRecordHistory(browse, imovel);
    offerFieldHistory(browse, imovel);
    co_await browse.run();
}

} // namespace varenso
