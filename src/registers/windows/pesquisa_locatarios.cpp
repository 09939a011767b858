/*
 * Browses the tenants in three orders, by name, property and landlord, and shows the property's
 * address and the landlord's name for the highlighted row. A lookup request is settled first, so
 * that the browse is built with the row it should open on. The displays and the history then read
 * the highlighted row of that one list, while the contract is filled from the row handed to its
 * callback.
 */
#include "registers/windows/pesquisa_locatarios.h"

#include "audit/windows/audit_keys.h"
#include "core/lookups.h"
#include "core/tables/properties.h"
#include "registers/rules/campos_do_contrato.h"
#include "registers/rules/etiquetas.h"
#include "registers/windows/cadastra_locatarios.h"
#include "registers/windows/label_commands.h"
#include "registers/windows/seleciona_contrato.h"

namespace varenso {
namespace {

// Status "D" turns the text dark grey. Any other leaves a default `QColor`, which Qt treats as
// invalid, so no colour is named.
RowList::CellStyle formerInGrey(const Locatario& locatario) {
    return {.text = locatario.situacao == "D" ? QColor{Qt::darkGray} : QColor{}};
}

// A status other than "A" or "D" shows as an empty text.
Value situacaoOf(const Locatario& locatario) {
    return QString{locatario.situacao == "A" ? "ATIVADO" : locatario.situacao == "D" ? "DESATIVADO" : ""};
}

void listLocatarios(List<Locatario>& list) {
    list.column("Imóvel:", LOCT::codigoimov)
        .column("Locador:", LOCT::cliente)
        .column("Locação:", LOCT::sequenciai, "@n02")
        .column("Locatário:", &Locatario::nomelocata, "@s40", formerInGrey)
        .column("CNPJ/CPF:", LOCT::cgccpf)
        .column("Telefone:", LOCT::telefonere, "@s20")
        .column("Situação:", situacaoOf, "@s10", formerInGrey)
        .column("Etiqueta:", LOCT::emiteetiqueta);
    list.order("&1-Nome", LOCT::chave_02, Finder::incremental(LOCT::nomelocata)).letters(LOCT::nomelocata);
    list.order("&2-Imóvel", LOCT::chave_05, Finder::entry("Imóvel:", LOCT::codigoimov));
    list.order("&3-Locador", LOCT::chave_04, Finder::entry("Locador:", LOCT::cliente));
    list.setRowColour(0x80FFFF);
}

} // namespace

Task<std::optional<Locatario>> PesquisaLocatarios(Activity& activity, std::optional<Locatario> selectFrom) {
    Store& store = activity.store();
    // For a row that is not stored, the property code is used to find the current tenant; if there
    // is none, the row goes on as it came. This must precede `browse`, which takes `selectFrom`
    // when it is constructed.
    if (selectFrom && !selectFrom->isStored())
        selectFrom = currentTenant(store, selectFrom->codigoimov).value_or(*selectFrom);

    Browse<Locatario> browse{activity, {"PesquisaLocatarios", "Pesquisa LOCATÁRIOS", 15}, selectFrom};
    List<Locatario>& list = browse.mainList();
    listLocatarios(list);
    browse.display("Endereço do imóvel:", [&] { return enderecoDoImovel(store, list.current().codigoimov); });
    browse.sameLine().display("Nome do locador:",
                              [&] { return nomeDoLocador(store, list.current().cliente); });

    browse.form(CadastraLocatarios);
    labelCommands(browse, list, "os locatários", MarcaEtiquetasLocatarios, DesmarcaEtiquetasLocatarios);
    botaoContrato(browse, "Emite o contrato de locação", [&](const Row& row) {
        return contratoDeLocacao(store, static_cast<const Locatario&>(row));
    });
    offerRecordHistory(
        browse, [&] { return AuditKeys{list.current(), Imovel{.codigoimov = list.current().codigoimov}}; });
    co_return co_await browse.run();
}

} // namespace varenso
