/*
 * Fills contract models from the tables and checks the text that reaches the word processor. A
 * clerk drives the landlord and tenant browses, picks a model and answers the preview question,
 * while a desk standing in for the word processor keeps what was printed or left open. The tests
 * cover complete filling and the ways in which nothing gets printed.
 */
#include "core/tables/agency.h"
#include "core/tables/properties.h"
#include "registers/windows/pesquisa_locadores.h"
#include "registers/windows/pesquisa_locatarios.h"
#include "support/matchers.h"
#include "support/window_test.h"
#include "support/word_processor.h"

using testing::AllOf;
using testing::ElementsAre;
using testing::Not;

namespace varenso {
namespace {

class Contratos : public WindowTest {
protected:
    Contratos() {
        store.insert(Usuario{.usuarioempresa = "Imobiliária Sol", .usuariocidade = "Niterói"});
        // The values test the formatting: quotes inside a name, a CPF stored as bare digits, and
        // below a CEP stored as a number, which must get its leading zero back (1310100 becomes
        // 01310-100).
        store.insert(Locador{.codigoloca = 1, .nomelocado = "José \"Zé\" Silva", .cgccpf = "52998224725"});
        store.insert(Imovel{.codigoimov = 10,
                            .enderecoim = "Rua A, 10",
                            .cep = 1310100,
                            .cidade = "São Paulo",
                            .estado = "SP",
                            .taxaadmini = 8,
                            .aluguelatu = 1502.5_dec});
        store.insert(
            Locatario{.codigoimov = 10, .cliente = 1, .nomelocata = "Ana", .situacao = "A", .fiador = "Rui"});

        // A property that has passed to another landlord.
        store.insert(Imovel{.codigoimov = 20, .enderecoim = "Rua Vendida"});
        // Client 1 still has a row for this property, but in situation "D", so the landlord's
        // contract must leave the address out.
        store.insert(Locatario{.codigoimov = 20, .cliente = 1, .nomelocata = "Bia", .situacao = "D"});
        store.insert(Locatario{.codigoimov = 20, .cliente = 2, .nomelocata = "Caio", .situacao = "A"});
    }

    // Expects a browse to be on screen and stops at the question that follows "Sim", which the
    // caller answers.
    Clerk& contrato(const QString& model) {
        return clerk.press("Contrato").fill("Contrato", model).press("Sim");
    }

    WordProcessorDesk desk;
};

} // namespace

TEST_F(Contratos, TheShippedModelsAreFilledCompletely) {
    clerk.start(PesquisaLocatarios, std::nullopt)
        .press("Contrato")
        .pressBeside("Contrato")
        .chooseFile("LOCACAO.DOC");
    clerk.press("Não").answer("PREVISÃO", "Não"); // a model once chosen stays chosen
    clerk.start(PesquisaLocadores, std::nullopt);
    contrato("contratos\\administracao.doc").answer("PREVISÃO", "Não");

    // Holds for the tenant's and the landlord's contract alike. No # may remain in a filled text.
    const auto both = AllOf(Holds("José \"Zé\" Silva, CPF/CNPJ 529.982.247-25"),
                            Holds("Rua A, 10, São Paulo/SP, CEP 01310-100"),
                            Holds("Niterói, 26 de dezembro de 2026"), Not(Holds("#")));
    EXPECT_THAT(desk.printedTexts(),
                ElementsAre(AllOf(both, Holds("1.502,50 (mil quinhentos e dois reais e cinquenta centavos)"),
                                  Holds("Rui")),
                            AllOf(both, Holds("8,00%"), Not(Holds("Rua Vendida")))));
}

TEST_F(Contratos, NothingIsPrintedUnlessAskedFor) {
    clerk.start(PesquisaLocadores, std::nullopt).press("Contrato");
    EXPECT_EQ(clerk.focused(), "Contrato:");
    // "Sim" without a model just returns to the browse.
    EXPECT_EQ(clerk.press("Sim").procedure(), "PesquisaLocadores");
    // The missing file is reported only after the preview question has been answered.
    contrato("NENHUM.DOC").answer("PREVISÃO", "Não").answer("não encontrado");
    contrato("Contratos/ADMINISTRACAO.DOC").answer("PREVISÃO", "Cancelar");
    contrato("Contratos/ADMINISTRACAO.DOC").answer("PREVISÃO", "Sim");
    // Of the three attempts only the last, with preview, opens a document; previewing alone prints
    // nothing.
    EXPECT_EQ(desk.openDocuments(), 1);
    EXPECT_THAT(desk.printedTexts(), ElementsAre());
}

} // namespace varenso
