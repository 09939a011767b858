/*
 * Works the register windows as a clerk would, by keys, buttons and messages, and then reads the
 * database to see what was stored. The clerk and the tests share one store: rows inserted directly
 * turn up in the windows, and records saved in a window can be read back. Tests that need people
 * on file use the filled fixture, while the other two start from an empty folder. An answer names
 * a piece of the expected message and, where the choice matters, the button that closes it.
 */
#include "core/lookups.h"
#include "core/tables/ledger.h"
#include "frame/windows/pesquisa_usuarios.h"
#include "registers/rules/free_code.h"
#include "registers/rules/locacao.h"
#include "registers/windows/pesquisa_bancos.h"
#include "registers/windows/pesquisa_favorecidos.h"
#include "registers/windows/pesquisa_imoveis.h"
#include "registers/windows/pesquisa_locadores.h"
#include "registers/windows/pesquisa_locatarios.h"
#include "registers/windows/pesquisa_plano_contas.h"
#include "registers/windows/pesquisa_taxas.h"
#include "support/matchers.h"
#include "support/outside.h"
#include "support/window_test.h"

using testing::ElementsAre;
using testing::Not;

namespace varenso {
namespace {

using EmptyFolder = WindowTest;

/// Zélia lets property 10 to Caio, who came after Davi; Ana has property 20, still empty.
class Pessoas : public WindowTest {
protected:
    Pessoas() {
        store.insert(Usuario{.usuarioendereco = "Rua da Sede, 1"});
        store.insert(
            Locador{.codigoloca = 1, .nomelocado = "Zélia", .enderecoc = "Av. B, 2", .cidadec = "Niterói"});
        store.insert(Locador{.codigoloca = 2, .nomelocado = "Ana"});
        store.insert(Adicional{.codigoloca = 1, .codigoloca_adi = 7, .nomelocado = "Bento"});
        store.insert(Imovel{.codigoimov = 10, .enderecoim = "Rua A, 10"});
        store.insert(Imovel{.codigoimov = 20, .enderecoim = "Rua C, 20"});
        store.insert(tenant(1, "Davi", "D"));
        store.insert(tenant(2, "Caio", "A"));
    }

    // Builds a lease of property 10 under client 1; leases differ in number, name and situation. D
    // marks a former tenant and A the active one, a difference that deletes, labels and lookups
    // depend on.
    static Locatario tenant(int lease, QString name, QString situacao) {
        return {.codigoimov = 10,
                .cliente = 1,
                .sequenciai = lease,
                .nomelocata = std::move(name),
                .situacao = std::move(situacao)};
    }

    // Strings together the flags of a table's rows in the order the store returns them. A blank
    // flag shows as a dash, so a row that marking passed over can be told from one set to N.
    template <class R>
    QString flags() {
        QString all;
        for (const R& row : store.select<R>())
            all += row.emiteetiqueta.isEmpty() ? "-" : row.emiteetiqueta;
        return all;
    }
};

} // namespace

TEST_F(EmptyFolder, AnAgencyIsSetUpByKeyboardAlone) {
    const auto ok = [&] { clerk.key(Qt::Key_Return); };
    const auto leave = [&] { clerk.key(Qt::ALT | Qt::Key_S); };

    clerk.start(Pesquisa_usuarios).key(Qt::Key_F2).type("Ipê Ltda\tRua da Sede, 1");
    // Each round presses Return before typing, so the text goes into whichever required entry the
    // form has stopped at. The texts must therefore stay in the order in which the form asks for
    // them.
    for (const char* text : {"Ipê", "6001", "52998224725", "0", "1", "2", "RG"}) {
        ok(); // Stops at the next required entry, and names the first on the tab behind.
        // Comparing the char pointer itself with a literal would compare addresses; the view
        // compares characters.
        if (std::string_view{text} == "0") {
            EXPECT_EQ(clerk.message(),
                      "Campo obrigatório não preenchido: \"Código do Banco:\" (Dígito verificador), na aba "
                      "\"5-Convênio\".");
            // The first Return brought up the message. This one closes it, so that the 0 can be
            // typed into the entry it named.
            ok();
        }
        clerk.type(text);
    }
    ok();
    leave();

    clerk.start(PesquisaPlanoContas, std::nullopt).key(Qt::Key_F2).type("1\t1\tAluguel\t").key(Qt::Key_Down);
    ok();
    leave();

    clerk.start(PesquisaLocadores, std::nullopt)
        .key(Qt::Key_F2)
        .type("\tMaria\t529.982.247-25\t\t\t\t60\t\tRua B, 5");
    ok();
    clerk.key(Qt::SHIFT | Qt::Key_F2).type("\tJoão\t\t\t\t40");
    ok();
    leave();

    clerk.start(PesquisaImoveis, std::nullopt).key(Qt::Key_F2).type("10");
    for (const char* text : {"Rua A, 10", "Centro", "Niterói", "5865", "RJ", "5"}) {
        ok(); // Stops at the next required entry.
        clerk.type(text);
    }
    ok();
    leave();

    clerk.start(PesquisaLocatarios, std::nullopt).key(Qt::Key_F2);
    // F5 is the key of a lookup's "Este" button: Alt+Down opens the list beside the entry and F5
    // brings back the highlighted row.
    clerk.key(Qt::ALT | Qt::Key_Down).key(Qt::Key_F5).type("\t\t9\t").key(Qt::Key_F5).type("Pedro");
    ok();
    leave();
    // A form that refused its OK would still be open here. The test stops at once in that case,
    // because the reads below call value() and need the records to exist.
    ASSERT_EQ(clerk.procedure(), "");

    const Usuario ipe = agency(store);
    EXPECT_EQ(ipe.usuarioendereco + ipe.usuarioemprresu + ipe.codigocarteira, "Rua da Sede, 1IpêRG");
    const Conta conta = store.find(PLA::chave_01, 1, 1).value();
    EXPECT_EQ(conta.classificacao + conta.transporte + conta.ipmf, "AluguelNÃONÃO");
    const Locador maria = store.find(LOCD::chave_01, 1).value();
    EXPECT_EQ(maria.endereco, "Rua B, 5");
    // Maria's 60 and the 40 typed for João as additional owner make up the whole.
    EXPECT_EQ(maria.percentual_rateio + store.find(ADI::chave_05, 1, 1).value().percentual_rateio, 100);
    const Locatario pedro = store.find(LOCT::chave_04, 1, 10, "A", 1).value();
    EXPECT_EQ(pedro.nomeresponsavel, "Pedro");
    // No date was typed: the form fills in the day of registration itself.
    EXPECT_EQ(pedro.datacadast, today());
}

TEST_F(Pessoas, ANewLandlordGetsAFreeCodeAndTheWholeShare) {
    clerk.start(PesquisaLocadores, std::nullopt).press("F2 Inclui").fill("Nome do locador", "Bia");
    // 70000 is refused on entry, being above the highest code, 65535. The 2 that Ana already holds
    // is refused when OK is pressed.
    clerk.fill("Código do locador", "70000").answer("65535");
    clerk.fill("Código do locador", "2").press("OK").answer("Código do locador");
    clerk.fill("Código do locador", "65535").press("OK");
    const Locador bia = store.find(LOCD::chave_01, 65535).value();
    EXPECT_EQ(bia.percentual_rateio, 100);
    EXPECT_EQ(bia.emiteetiqueta, "N");

    // With the highest code taken there is no next one to offer, so the form falls back to the
    // lowest gap. Codes 1 and 2 are in use, which gives 3.
    EXPECT_EQ(clerk.press("F2 Inclui").text("Código do locador"), "000003");
    clerk.fill("Percentual rateio", "100,01").answer("entre 0 e 100");
    // Under a limit of 2 both codes are taken, and 0 stands for no free code.
    EXPECT_EQ(nextFreeCode(store.select(LOCD::chave_01), LOCD::codigoloca, 2), 0);
}

TEST_F(Pessoas, AdditionalOwnersFollowTheirLandlord) {
    clerk.start(PesquisaLocadores, std::nullopt);
    // The window opens on Ana, who has no additional owners yet; on Zélia the list would show
    // Bento.
    EXPECT_THAT(clerk.lines("?List"), ElementsAre());
    // A new additional owner goes under the highlighted landlord. The insert tool saves Célia and
    // goes straight on to a blank form for Dora.
    clerk.key(Qt::SHIFT | Qt::Key_F2)
        .fill("Nome", "Célia")
        .fill("Percentual rateio", "30")
        .press(Tool::Insert);
    clerk.fill("Nome", "Dora").fill("Percentual rateio", "20").press("OK");
    // Numbers carry on from Bento's 7 although he belongs to another landlord, so they are counted
    // over the whole table.
    EXPECT_THAT(clerk.lines("?List"), ElementsAre(Holds("000008|Célia"), Holds("000009|Dora")));

    EXPECT_THAT(clerk.click("Zélia").lines("?List"), ElementsAre(Holds("000007|Bento")));
    EXPECT_EQ(clerk.click("Bento", "?List").key(Qt::Key_Return).procedure(), "CadastraAdicionais");
    // Shift+F6 deletes the additional owner and leaves the landlord: two of Bento, Célia and Dora
    // remain, and both landlords stay.
    clerk.press("Cancela").key(Qt::SHIFT | Qt::Key_F6).answer("excluir");
    EXPECT_EQ(store.select<Adicional>().count(), 2);
    EXPECT_EQ(store.select<Locador>().count(), 2);
}

TEST_F(Pessoas, APropertyHasOneActiveTenant) {
    clerk.start(PesquisaLocatarios, std::nullopt).press("F2 Inclui").fill("Código do imóvel", "10");
    // Leases 1 and 2 are on file for property 10, so the new one is offered as 3.
    EXPECT_EQ(clerk.text("Qtde de locações"), "03");
    EXPECT_EQ(clerk.text("Código do cliente"), "000001");
    clerk.fill("Locatário", "Eva").press("OK").answer("já tem um locatário ativo: Caio");
    clerk.choose("Situação", "DESATIVADO").press("OK");

    // The rule holds for changes as well as for new records: Eva could be saved as a former tenant
    // but cannot be made active while Caio is.
    clerk.press("F4 Altera").choose("Situação", "ATIVADO").press("OK").answer("ativo: Caio");
    clerk.press("Cancela").answer("abandonar", "Sim");
    // Caio has to be deactivated first, or Eva's change would be refused again.
    clerk.click("Caio").press("F4 Altera").choose("Situação", "DESATIVADO").press("OK");
    clerk.click("Eva").press("F4 Altera").choose("Situação", "ATIVADO").press("OK");
    EXPECT_EQ(currentTenant(store, 10)->nomelocata, "Eva");

    // One row has a missing property and a client on file, the other the reverse. Both go straight
    // to the saving rule, without a window, and the error must name the 99 that was not found.
    for (Locatario orphan :
         {Locatario{.codigoimov = 99, .cliente = 1}, Locatario{.codigoimov = 20, .cliente = 99}})
        EXPECT_THAT(errorOf([&] { gravaLocatario(store, orphan); }).text(),
                    Holds("000099 não está cadastrado"));
}

TEST_F(Pessoas, ADeleteSaysWhatElseGoesWithIt) {
    store.insert(Lancamento{.codigoimovel = 10, .codigoconta_1 = 1, .codigoconta_2 = 1});
    store.insert(Lancamento{.codigoimovel = 10, .codigoconta_1 = 1, .codigoconta_2 = 2});
    store.insert(Inadimplente{.codigo_adm = 10});
    // Caio stays on property 10 when Davi goes, so nothing else is lost and the message lists
    // nothing. With Caio as the last tenant, the property's entries and receipt would go too.
    clerk.start(PesquisaLocatarios, std::nullopt).click("Davi").press("F6 Exclui");
    EXPECT_THAT(clerk.message(), Not(Holds("Serão excluídos também")));
    clerk.answer("excluir").press("F6 Exclui");
    EXPECT_THAT(clerk.message(), Holds("\n\nSerão excluídos também: 2 lançamentos do balancete e 1 recibo."));
    clerk.answer("excluir", "Cancelar");
    // Working out what would be deleted must leave the rows in place when the clerk cancels.
    EXPECT_EQ(store.select<Lancamento>().count(), 2);

    clerk.start(PesquisaLocadores, std::nullopt).click("Zélia").press("F6 Exclui");
    EXPECT_THAT(
        clerk.message(),
        Holds(
            "Serão excluídos também: 1 proprietário adicional, 1 locatário, 2 lançamentos do balancete e 1 recibo."));
    clerk.answer("excluir");
    EXPECT_FALSE(store.select<Lancamento>().exists());
}

TEST_F(Pessoas, ACountThatFailsIsToldNotTakenForADeleteThatTakesNothing) {
    store.insert(Lancamento{.codigoimovel = 10, .codigoconta_1 = 1, .codigoconta_2 = 1});
    // The observer runs when the ledger table changes. The count fails on it before the clerk has
    // answered, which shows that counting goes through the deletes themselves.
    database.observe(BAL::table, [](Store&, const Change&) { throw Error{Fault::System, "Disco cheio"}; });
    clerk.start(PesquisaLocadores, std::nullopt).click("Zélia").press("F6 Exclui");
    EXPECT_THAT(
        clerk.message(),
        Holds("\n\nNão foi possível contar o que será excluído junto com este registro: Disco cheio"));
    clerk.answer("excluir", "Cancelar");
}

TEST_F(Pessoas, EverybodyIsMarkedForLabelsButFormerTenants) {
    clerk.start(PesquisaLocadores, std::nullopt).press("Marca").answer("Marca todos", "Sim");
    EXPECT_THAT(clerk.highlighted(), Holds("|S"));
    // Two landlords and Bento are marked. Marking from the landlords' window leaves both tenants
    // as they were.
    EXPECT_EQ(flags<Locador>() + flags<Adicional>() + flags<Locatario>(), "SSS--");
    clerk.press("Desmarca").answer("Desmarca todos", "Sim");

    clerk.start(PesquisaLocatarios, std::nullopt).press("Marca").answer("Marca todos", "Sim");
    // The three N come from the unmarking above. Davi, a former tenant, is passed over and keeps
    // his blank flag.
    EXPECT_EQ(flags<Locador>() + flags<Adicional>() + flags<Locatario>(), "NNN-S");
    clerk.press("Desmarca").answer("Desmarca todos", "Sim");
    // Unmarking, unlike marking, includes former tenants: Davi's blank becomes N.
    EXPECT_EQ(flags<Locatario>(), "NN");
}

TEST_F(Pessoas, TheMapLeadsToTheLandlord) {
    const OpenedByDesktop opened;
    clerk.start(PesquisaLocadores, std::nullopt).click("Zélia").press("Mapa");
    EXPECT_EQ(opened.all().size(), 1);
    // Address parts that Zélia left blank keep their place between the commas. The page is written
    // in a single-byte encoding, in which F3 is ó.
    EXPECT_TRUE(readFile(sandbox.path("program/mostrarota.html")).contains("\"Av. B, 2,,Niter\xF3i,\""));
}

TEST_F(Pessoas, LookupsOpenOnTheCallersRowAndACancelChangesNothing) {
    store.insert(Conta{.codigoconta_1 = 1, .codigoconta_2 = 1, .descricao = "Aluguel"});
    store.insert(Conta{.codigoconta_1 = 2, .codigoconta_2 = 5, .descricao = "Luz"});
    int locador = 1, grupo = 0, numero = 0;
    // The window writes straight into the captured variables, so they must outlive it, and they
    // show whether a cancelled lookup changed anything.
    clerk.start([&](Activity& activity) -> Task<> {
        ParameterWindow window{activity, {"Teste"}};
        window.code("Locador:", locador, lookupLocador);
        accountEntry(window, "Conta:", grupo, numero);
        co_await window.accepted();
    });
    EXPECT_THAT(clerk.pressBeside("Locador").highlighted(), Holds("000001|Zélia"));
    clerk.key(Qt::Key_Up).press("Saída");
    EXPECT_EQ(locador, 1);

    // There is no account 2/1. Leaving the lookup keeps the typed numbers; confirming opens it
    // again on the next account, 2/5, and F5 takes both numbers from that row.
    clerk.fill("Conta", "2").fill("Conta+1", "1").press("Saída");
    EXPECT_EQ(clerk.text("Conta+1"), "001");
    clerk.press("Sim").press("F5 Este");
    EXPECT_EQ(std::pair(grupo, numero), std::pair(2, 5));

    // Davi's lease has the lower number, but the search opens on the active tenant.
    EXPECT_THAT(clerk.start(PesquisaLocatarios, Locatario{.codigoimov = 10}).highlighted(), Holds("Caio"));
}

TEST_F(Pessoas, APayeeTakesARegisteredAccountWholeOrNotAtAll) {
    clerk.start(PesquisaBancos, std::nullopt).press("F2 Inclui");
    clerk.type("341\tItaú\t12\tCentro\t12345-6").press("OK");
    store.insert(Banco{.codigobanco = 1, .numeroconta = "12345678901234567-8"});

    clerk.start(PesquisaFavorecidos, std::nullopt).press("F2 Inclui").fill("Favorecido", "Light");
    // The account number has 19 characters and a payee's holds 15, so the row is refused rather
    // than cut short.
    clerk.pressBeside("Banco").press("Este").answer("até 15 caracteres");
    clerk.pressBeside("Banco").click("Itaú").press("Este");
    EXPECT_EQ(clerk.text("Banco e agência"), "Itaú - Centro");
    EXPECT_EQ(clerk.press("OK").highlighted(), "000001|Light||0341|0012|12345-6");
}

TEST_F(EmptyFolder, TheFeeBandsAreASingleRecord) {
    // Amounts are accepted with or without the thousands point, as in 1.000,00 and 1000,01.
    clerk.start(PesquisaTaxas).press("F2 Inclui").type("0\t1.000,00\t10\t1000,01\t99999,99\t7,5").press("OK");
    const TabelaTaxas taxas = store.select<TabelaTaxas>().first().value();
    EXPECT_EQ(taxas.faixa2ate, 99999.99_dec);
    EXPECT_EQ(taxas.percentuaa, 7.5_dec);

    // A second record is turned away with a notice that leads back to the list.
    EXPECT_EQ(clerk.press("F2 Inclui").procedure(), "AvisaLimitaRegistros");
    EXPECT_EQ(clerk.press("Sim").procedure(), "PesquisaTaxas");
}

} // namespace varenso
