/*
 * Joins three views of a property in one window: the main list, the tenants read by the
 * highlighted property's code, and a photo picked by number. The helpers each fill one part,
 * through references to the lists and the photo number that `PesquisaImoveis` keeps alive until
 * its run ends. The callbacks read the highlighted row when they are called. On opening, the
 * window checks the agency's address and closes if it is empty.
 */
#include "registers/windows/pesquisa_imoveis.h"

#include "audit/windows/audit_keys.h"
#include "core/lookups.h"
#include "registers/windows/botao_mapa.h"
#include "registers/windows/cadastra_imoveis.h"
#include "registers/windows/fotos_do_imovel.h"
#include "registers/windows/mostra_fotos.h"
#include "registers/windows/register_lookup.h"
#include "ui/kit/message_window.h"

namespace varenso {
namespace {

/// Routes start at the agency, so the register waits for its address.
Task<> exigeAdministradora(Window& window) {
    if (!agency(window.store()).usuarioendereco.isEmpty())
        co_return;
    const Message aviso{.text = "Preencha os dados da Administradora (A-Dados -> 0-Administradora)",
                        .title = "Aviso",
                        .icon = Icon::Question};
    // The message is awaited first, so the user reads the reason before the register closes.
    co_await MessageWindow(window.activity(), aviso, {.bold = true, .background = Qt::yellow});
    window.finish();
}

void defineImoveis(List<Imovel>& imoveis) {
    imoveis.column("Imóvel:", IMO::codigoimov).column("Endereço:", IMO::enderecoim);
    imoveis.order("&1-Endereço", IMO::chave_02, Finder::step(IMO::enderecoim)).letters(IMO::enderecoim);
    imoveis.order("&2-Código", IMO::chave_01);
    imoveis.setRowColour(0x80FFFF);
    imoveis.setLines(13);
}

List<Locatario>& listaLocatarios(Window& window, List<Imovel>& imoveis) {
    auto& locatarios = window.list<Locatario>("List", 1);
    locatarios.column("Imóvel:", LOCT::codigoimov)
        .column("Locador:", LOCT::cliente)
        .column("Qtde.\nLocações:", LOCT::sequenciai, "@n02")
        .column("Locatário:", LOCT::nomelocata)
        .column("CNPJ/CPF:", LOCT::cgccpf)
        .aligned(Qt::AlignHCenter)
        .column("Telefone:", LOCT::telefonere)
        .aligned(Qt::AlignHCenter)
        .column("E-mail:", LOCT::email);
    // The tenants are selected by the property highlighted at the time of the query, not by the
    // one highlighted when the order was defined.
    locatarios.order(
        {}, [&] { return window.store().select(LOCT::chave_03, imoveis.current().codigoimov); },
        Finder::step(LOCT::codigoimov));
    locatarios.setRowColour(0xB7FFFF);
    locatarios.setLines(3);
    locatarios.setWidth(135);
    locatarios.follows(imoveis);
    return locatarios;
}

void areaDeFotos(Panel& panel, const List<Imovel>& imoveis, int& numero) {
    // The button takes a copy of this, because the local ends with the function. Its own captures
    // refer to the caller's list and number, which must outlive the panel.
    const auto arquivo = [&] { return arquivoDaFoto(imoveis.current(), numero); };
    panel.spin("Fotos do Imóvel:", numero, {1, fotosPorImovel}, "@n02").named("?LOC:FotoNumero");
    panel.sameLine()
        .button({{}, "system-search", "Amplia a foto"},
                [&imoveis, arquivo] { return MostraFotos(imoveis.window().activity(), arquivo()); })
        .named("?Lupa");
    panel.image(arquivo, {330, 240}).named("?IMAGE1");
}

Endereco enderecoDe(Store& store, int codigo) {
    // A code with no row gives the address parts of a default `Imovel` instead of an error.
    const Imovel imovel = store.find(IMO::chave_01, codigo).value_or(Imovel{});
    return {imovel.enderecoim, imovel.bairro, imovel.cidade, imovel.estado};
}

} // namespace

Task<std::optional<Imovel>> PesquisaImoveis(Activity& activity, std::optional<Imovel> selectFrom) {
    // Comes before `browse`, so it is destroyed after the panel that refers to it.
    int numeroDaFoto = 0;
    Browse<Imovel> browse{activity, {"PesquisaImoveis", "Pesquisa IMÓVEIS", 12}, selectFrom};
    auto [esquerda, direita] = browse.columns(2, 1);
    List<Imovel>& imoveis = browse.mainList(&esquerda);
    defineImoveis(imoveis);
    const auto& locatarios = listaLocatarios(browse, imoveis);
    areaDeFotos(direita, imoveis, numeroDaFoto);

    browse.form(CadastraImoveis);
    // A copy is an insertion that is given the highlighted row as stored, so it asks for the right
    // to insert and needs a list that is not empty.
    PushButton& copia = browse.extraCommand({"&Copia", "edit-copy", "Copia o Registro Iluminado"}, [&] {
        return browse.edit(Request::Insert, browse.currentStored());
    });
    copia.named("?Copy");
    writes(copia, MayInsert, [&imoveis] { return !imoveis.isEmpty(); });
    imoveis.addToMenu(&copia);
    botaoMapa(browse, [&] { return enderecoDe(browse.store(), imoveis.current().codigoimov); });
    browse.onOpen([&] { return exigeAdministradora(browse); });
    offerRecordHistory(browse, [&] { return AuditKeys{imoveis.current(), locatarios.current()}; });
    co_return co_await browse.run();
}

const CodeLookup lookupImovel =
    registerLookup(IMO::chave_01, IMO::codigoimov, IMO::enderecoim, PesquisaImoveis);

} // namespace varenso
