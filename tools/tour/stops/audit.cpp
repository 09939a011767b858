#include "core/tables/people.h"
#include "core/tables/properties.h"
#include "tour/tour.h"

namespace varenso {
namespace {

/// A morning's work at the front desk. The trail is written by the program's own connection.
void workOnRegisters(Session& session) {
    Store store{*session.data, {"CadastraImoveis", 1, "RECEPCAO"}};
    Imovel imovel = *store.select(IMO::chave_02).first();
    for (const char* bairro : {"Boa Viagem", "São Domingos"}) {
        imovel.bairro = bairro;
        imovel.vagasgarag += 1;
        imovel.aluguelatu += 150;
        imovel.observacao = "Pintura nova em dezembro.";
        store.update(imovel);
    }
    store.setAuthor({"CadastraLocadores", 2, "FINANCEIRO"});
    Locador locador = *store.select(LOCD::chave_02).first();
    store.set(locador, LOCD::telefonere, "(21) 2620-1234");
    store.setAuthor({"CadastraLocatarios", 1, "RECEPCAO"});
    store.remove(*store.select<Locatario>().where(LOCT::situacao == "D").first());
}

} // namespace

TEST_F(Tour, Auditoria) {
    workOnRegisters(session);
    open("BrowseAUDIT").press("Consulta Registro").press("Fechar");
    clerk.click("AL|").press("Consulta Registro").press("Fechar");
    // The deletion is the trail's last row, which a large font may leave off the first page.
    clerk.key(Qt::Key_End)
        .click("EX|")
        .press("Recupera Registro")
        .answer("recuperar", "Sim")
        .answer("sucesso")
        .press("Saída");

    open("PesquisaImoveis").press("F4 Altera").key(Qt::CTRL | Qt::SHIFT | Qt::Key_R).press("Saída");
    clerk.focus("Bairro")
        .key(Qt::CTRL | Qt::SHIFT | Qt::Key_A)
        .press("Saída")
        .press("Cancela")
        .press("Saída");

    open("ReprocessExposedKey");
    open("RangCleanAudit").fill("Exclui Até", "26122026").press("OK");
    open("ReprocessExposedKeyBck");
    open("BrowseAUDITBck").press("Saída");
}

} // namespace varenso
