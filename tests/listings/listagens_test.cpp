/*
 * Previews the listings of landlords, tenants and properties and checks which lines come out, in
 * what order and for which range. The tests store a few rows, open a listing with the clerk, fill
 * in its limits and read the preview, mostly through listed(), which keeps the lines that start
 * with a code or a landlord.
 */
#include "core/tables/people.h"
#include "core/tables/properties.h"
#include "listings/windows/listagens.h"
#include "support/window_test.h"

namespace varenso {
namespace {

using testing::Contains;
using testing::ElementsAre;

struct ListagensTest : WindowTest {
    /// The previewed lines that begin with a code or a landlord.
    QStringList listed() { return previewed().lines().filter(QRegularExpression{R"(^(Cliente: )?\d{6})"}); }

    // The landlord's code comes before the property's. In these tests "A" is a current tenant and
    // "D" a former one.
    void addTenant(int cliente, int imovel, const QString& nome, const QString& situacao) {
        store.insert(Locatario{.codigoimov = imovel,
                               .cliente = cliente,
                               .nomelocata = nome,
                               .endereco = "Rua de " + nome,
                               .cep = 1310100,
                               .situacao = situacao});
    }
};

TEST_F(ListagensTest, NamesAreListedInOrderWhateverTheirCaseAndAccents) {
    // Codes follow the order of insertion, which is not the order of the names.
    for (int code = 0; const char* nome : {"Maria", "ÉRICA", "M", "ÂNGELA", "bruno"})
        store.insert(Locador{.codigoloca = ++code, .nomelocado = nome});
    clerk.start(ListagemClientes);
    const QStringList lines = previewed().lines();
    EXPECT_THAT(lines.filter(QRegularExpression{R"(^\d{6})"}),
                ElementsAre("000004 ÂNGELA", "000005 bruno", "000002 ÉRICA", "000003 M", "000001 Maria"));
    EXPECT_EQ(lines.count(QString{94, u'.'}), 5) << "each card ends with its cutting line";

    // The limits ignore case as well. "m" is compared as a whole name and not as a beginning, so M
    // is in and Maria is out.
    clerk.start(ListagemClientes).fill("Cliente, de", "érica").fill("Até", "m");
    EXPECT_THAT(listed(), ElementsAre("000002 ÉRICA", "000003 M"));

    clerk.start(ListagemLocatarios);
    // The lower limit carries over from the landlords' listing to this one, while the upper starts
    // again at its highest value.
    EXPECT_EQ(clerk.text("Locatário, de"), "érica");
    EXPECT_EQ(clerk.text("Até"), QString(40, u'Z'));
}

TEST_F(ListagensTest, FormerTenantsAreLeftOutByNameButShownUnderTheirLandlord) {
    store.insert(Locador{.codigoloca = 2, .nomelocado = "Otávio"});
    store.insert(Locador{.codigoloca = 3, .nomelocado = "Paula"});
    addTenant(2, 7, "Davi", "D");
    addTenant(2, 7, "Ângela", "A");
    addTenant(1, 9, "Caio", "D");
    addTenant(3, 8, "Edu", "D");
    clerk.start(ListagemLocatarios);
    EXPECT_THAT(listed(), ElementsAre("000007 Ângela"));

    clerk.start(ClientesComImoveis).focus("Até");
    EXPECT_EQ(clerk.text("Até"), "000999");
    // Picking Otávio from the list sets the limit to code 2, which leaves out landlord 3 and the
    // tenant Edu.
    clerk.pressBeside("Até").key(Qt::Key_Home).click("Otávio").press("Este");
    // Landlord 1 has no record of its own, so its heading has no name, but its tenant is still
    // listed.
    EXPECT_THAT(listed(),
                ElementsAre("Cliente: 000001", "000009 Rua de Caio 01310-100", "Cliente: 000002 Otávio",
                            "000007 Rua de Ângela 01310-100", "000007 Rua de Davi 01310-100"));
}

TEST_F(ListagensTest, PropertiesOfTheRangeAreListedAndTheRangeIsKept) {
    for (const int code : {1, 2, 3})
        store.insert(
            Imovel{.codigoimov = code, .enderecoim = "Rua A", .bairro = "Icaraí", .cidade = "Niterói"});
    clerk.start(ListagemImoveis).fill("Imóvel, de", "2").fill("Até", "3");
    EXPECT_THAT(listed(), ElementsAre("000002 Rua A Icaraí", "000003 Rua A Icaraí"));
    EXPECT_EQ(clerk.start(ListagemImoveis).text("Até"), "000003");
    // The city is not in the property lines; it must appear as a line by itself.
    EXPECT_THAT(previewed().lines(), Contains("Niterói"));
}

} // namespace
} // namespace varenso
