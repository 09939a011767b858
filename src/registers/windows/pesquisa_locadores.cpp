/*
 * Shows the landlords together with the additional owners of the highlighted one, and has commands
 * for labels, a map, a contract and the record's history. The two lists are joined by the
 * landlord's code: the second selects by it, and a new additional owner is created with it. The
 * helpers hold references to the lists, so `PesquisaLocadores` keeps the browse alive until the
 * run ends. `lookupLocador` reuses that browse to choose a landlord by code.
 */
#include "registers/windows/pesquisa_locadores.h"

#include "audit/windows/audit_keys.h"
#include "core/tables/properties.h"
#include "registers/rules/campos_do_contrato.h"
#include "registers/rules/etiquetas.h"
#include "registers/windows/botao_mapa.h"
#include "registers/windows/cadastra_adicionais.h"
#include "registers/windows/cadastra_locadores.h"
#include "registers/windows/label_commands.h"
#include "registers/windows/register_lookup.h"
#include "registers/windows/seleciona_contrato.h"

#include <QTableView>

namespace varenso {
namespace {

// Shared by both lists, so that the shares of landlords and additional owners look alike.
const Picture rateio = "@n6`2";

/// The home address, or the business one when that is all there is.
Endereco enderecoDe(const Locador& locador) {
    // Only `endereco` decides, and the four parts are taken from one address together: a landlord
    // with a home city but no `endereco` still gets the whole business address.
    if (locador.endereco.isEmpty())
        return {locador.enderecoc, locador.bairroc, locador.cidadec, locador.estadoc};
    return {locador.endereco, locador.bairro, locador.cidade, locador.estado};
}

void listLocadores(List<Locador>& list) {
    // The names leave room for the longer e-mail addresses.
    list.column("Código:", LOCD::codigoloca).column("Locador:", LOCD::nomelocado).setColumnWidth(27);
    list.column("CNPJ/CPF:", LOCD::cgccpf).column("Telefones:", LOCD::telefonere, "@s20").setColumnWidth(17);
    list.column("E-mail:", LOCD::e_mail).setColumnWidth(36);
    list.column("Rateio %:", LOCD::percentual_rateio, rateio).column("Etiqueta:", LOCD::emiteetiqueta);
    list.order("&1-Nome", LOCD::chave_02, Finder::incremental(LOCD::nomelocado)).letters(LOCD::nomelocado);
    list.order("&2-Código", LOCD::chave_01, Finder::entry("Código:", LOCD::codigoloca));
    list.setRowColour(0x80FFFF);
    list.setLines(10);
}

void listAdicionais(List<Adicional>& list, List<Locador>& locadores) {
    list.column("Código:", ADI::codigoloca_adi)
        .column("Proprietário adicional:", ADI::nomelocado)
        .column("CNPJ/CPF:", ADI::cgccpf)
        .column("Telefones:", ADI::telefonere, "@s20")
        .column("Rateio %:", ADI::percentual_rateio, rateio)
        .column("Etiqueta:", ADI::emiteetiqueta);
    // Reads the code when the query runs, so the rows belong to the landlord highlighted by then.
    list.order({},
               [&] { return list.window().store().select(ADI::chave_05, locadores.current().codigoloca); });
    list.follows(locadores);
    list.setRowColour(0xB7FFFF);
    list.setLines(3);
}

void adicionaisButtons(Panel& panel, List<Adicional>& list, List<Locador>& locadores) {
    // An inserted row starts with the landlord's code alone, which is what ties it to the
    // highlighted landlord.
    const auto newRow = [&locadores]() -> Task<AnyRow> {
        co_return std::make_shared<Adicional>(Adicional{.codigoloca = locadores.current().codigoloca});
    };
    // Makes the button for one request. `needsRowIn` is the list that must hold a row before the
    // button can be used: for a landlord without additional owners, inserting is possible, while
    // changing and deleting are not.
    const auto add = [&](const ButtonFace& face, Qt::Key key, Request request,
                         RowList& needsRowIn) -> PushButton& {
        const QString text = "Shift+" + face.text;
        // The command copies `request` and `newRow`, which end with this function, but refers to
        // the list, which does not.
        PushButton& button = panel.button(
            {text, face.iconName, face.tip + " de um proprietário adicional"},
            [&list, request, newRow] { return editRows(list, CadastraAdicionais, request, newRow); });
        writes(button.skipped().key(Qt::SHIFT | key), rightFor(request),
               [&needsRowIn] { return !needsRowIn.isEmpty(); });
        button.widget().setFixedWidth(widthFor("@s14", button.widget().fontMetrics()));
        list.addToMenu(&button);
        return button;
    };
    add(faces::insert, Qt::Key_F2, Request::Insert, locadores);
    PushButton& change = add(faces::change, Qt::Key_F4, Request::Change, list);
    add(faces::remove, Qt::Key_F6, Request::Delete, list);
    list.onActivate([&change] { change.press(); });
    // Return presses the button only while this list has the focus, and is left alone elsewhere in
    // the window.
    list.window().onKey(
        Qt::Key_Return, [&change] { change.press(); }, [&list] { return list.view().hasFocus(); });
}

/// The landlord, the property of their first lease, and their tenants.
AuditKeys auditedWith(Store& store, const Locador& locador) {
    const auto locatario = store.find(LOCT::chave_04, locador.codigoloca);
    // Without a lease, the history still gets a tenant row that carries just the landlord's code.
    if (!locatario)
        return {locador, Locatario{.cliente = locador.codigoloca}};
    return {locador, Imovel{.codigoimov = locatario->codigoimov}, *locatario};
}

} // namespace

Task<std::optional<Locador>> PesquisaLocadores(Activity& activity, std::optional<Locador> selectFrom) {
    Browse<Locador> browse{activity, {"PesquisaLocadores", "Pesquisa LOCADORES", 14}, selectFrom};
    List<Locador>& locadores = browse.mainList();
    listLocadores(locadores);

    auto [left, right] = browse.group("Proprietários adicionais").columns(1, 0);
    List<Adicional>& adicionais = left.list<Adicional>("List", 1);
    listAdicionais(adicionais, locadores);
    adicionaisButtons(right, adicionais, locadores);

    browse.form(CadastraLocadores);
    labelCommands(browse, locadores, "os locadores", MarcaEtiquetasLocadores, DesmarcaEtiquetasLocadores);
    botaoMapa(browse, [&] { return enderecoDe(locadores.current()); });
    // The rows of this browse are `Locador`, which is what makes the downcast valid.
    botaoContrato(browse, "Emite o contrato de administração", [&](const Row& row) {
        return contratoDeAdministracao(browse.store(), static_cast<const Locador&>(row));
    });
    offerRecordHistory(browse, [&] { return auditedWith(browse.store(), locadores.current()); });
    co_return co_await browse.run();
}

const CodeLookup lookupLocador =
    registerLookup(LOCD::chave_01, LOCD::codigoloca, LOCD::nomelocado, PesquisaLocadores);

} // namespace varenso
