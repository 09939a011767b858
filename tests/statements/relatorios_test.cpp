/*
 * Prints each report to a real PDF and compares the text read back from it. A test adds its own
 * rows to the fixture's December, passes a report function and its criteria to `pagesOf`, and then
 * checks whole lines, so that grouping, order, totals and number formats are covered together.
 * Most rows exist to be left out or sorted elsewhere: dates just outside the period,
 * classifications in the wrong case, accounts that almost match.
 */
#include "statements/pages/acumulado_contas.h"
#include "statements/pages/balancete.h"
#include "statements/pages/declaracao_rendimentos.h"
#include "statements/pages/entrega_de_saldos.h"
#include "statements/pages/relacao_despesas.h"
#include "statements/statements_test.h"

namespace varenso {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::IsSupersetOf;

using RelatoriosTest = StatementsTest;

TEST_F(RelatoriosTest, EachLeaseDeclaresWhatWasPaidUnderItInTheYear) {
    // The classification, not the account's number, decides the column. "Comissão " still counts
    // with its trailing blank, while "aluguel" in small letters does not count as rent, so its
    // 5,00 is in no total.
    constexpr CodigoConta irrf{2, 9}, comissao{2, 11}, carneLeao{2, 12}, lowerCase{1, 9};
    addAccount(irrf, "IRRF", "IRRF");
    addAccount(comissao, "Comissão", "Comissão ");
    addAccount(carneLeao, "Carnê", "Carnet Leão");
    addAccount(lowerCase, "Outro", "aluguel");
    // Lease 2 is stored before lease 1, yet the pages must come out in the order of the leases.
    // `addLine` gives its lines sequence 1, so all that was paid belongs to ANTIGO and the page of
    // NOVO shows zeros.
    store.insert(
        Locatario{.codigoimov = 5, .cliente = 7, .sequenciai = 2, .nomelocata = "NOVO", .situacao = "A"});
    store.insert(Locatario{.codigoimov = 5,
                           .cliente = 7,
                           .sequenciai = 1,
                           .nomelocata = "ANTIGO",
                           .cgccpf = "11.222.333/0001-81",
                           .situacao = "D"});
    const Date march{10, 3, 2026};
    // The date of payment decides the year and month: this rent was due in 2025 but counts in
    // March 2026, which makes 2.000,00 with the next one. The 777 due in December 2026 is paid in
    // 2027 and stays out.
    addLine(5, contaAluguel, 1000, {5, 12, 2025}, march);
    addLine(5, contaAluguel, 1000, march, march);
    addLine(5, contaAluguel, 777, day(30), {2, 1, 2027});
    addLine(5, irrf, 15, march, march);
    addLine(5, comissao, 80, march, march);
    addLine(5, carneLeao, 1, march, march);
    addLine(5, lowerCase, 5, march, march);

    const PdfReader pdf{
        pagesOf(DeclaracaoRendimentos_1, CriteriosDaDeclaracao{{7, 7}, 2026, "Niterói", day(26)})};
    // Property 8 has a paid rent but no lease, so it gets no page.
    ASSERT_EQ(pdf.pageCount(), 2);
    // The 3.000,00 are March's 2.000,00 and the fixture's rent of 1.000,00 paid on 5 December. The
    // fixture's fee of 100,00 has no classification and is in no column.
    EXPECT_THAT(
        pdf.lines(1),
        IsSupersetOf({"Imóvel: 000005 RUA DAS FLORES, 5", "Locador(a): MARIA SOUZA CPF: 529.982.247-25",
                      "Locatário(a): ANTIGO CNPJ/CPF: 11.222.333/0001-81", "Março: 2.000,00 15,00 80,00",
                      "Dezembro: 1.000,00 0,00 0,00", "3.000,00 15,00 80,00",
                      "Carnet Leão: Documentos seguem anexos", "Niterói, 26/12/2026"}));
    EXPECT_THAT(pdf.lines(2), IsSupersetOf({"DECLARAÇÃO DE RENDIMENTOS LOCATÍCIOS",
                                            "Locatário(a): NOVO CNPJ/CPF:", "Março: 0,00 0,00 0,00",
                                            "0,00 0,00 0,00", "Departamento de Locações"}));
    EXPECT_FALSE(pdf.text(2).contains("Carnet"));
}

TEST_F(RelatoriosTest, AccountsAreSummedWithTheirSignUnderTheirGroupsTitle) {
    // Number 0 holds the title of a group. Group 1 has no such account, so its heading below is
    // the bare "1".
    addAccount({2, 0}, "DESPESAS");
    addAccount({2, 5}, "Desconto");
    addLine(5, {2, 5}, 100, day(1), {});
    // A negative amount lowers the sum: 100 - 30 = 70. The 31st is still inside the period, and
    // the 999 of the next day is outside.
    addLine(8, {2, 5}, -30, day(31), {});
    addLine(8, {2, 5}, 999, day(31) + 1, {});

    const ContasAcumuladas contas{criteria, GeraDadosAcumulado(store, criteria.periodo, progress)};
    // Lines count by due date, paid or not: the 300,00 of IPTU is unpaid and still listed. The
    // balances of the fixture are not summed.
    EXPECT_THAT(linesAfter("Valor:", pagesOf(Acumulado_contas_2, contas)),
                ElementsAre("1", "001 Aluguel 1.450,00", "002 IPTU 300,00", "2 DESPESAS",
                            "001 Taxa de Adm 100,00", "005 Desconto 70,00"));

    // A period without lines still prints its page, with the headings alone.
    const PdfReader empty{pagesOf(Acumulado_contas_2, ContasAcumuladas{criteria, {}})};
    ASSERT_EQ(empty.pageCount(), 1);
    EXPECT_THAT(empty.lines(), IsSupersetOf({"Contas Acumuladas, de: 01/12/2026 até: 31/12/2026",
                                             "Ref: Dezembro 2026", "Conta: Valor:"}));
}

TEST_F(RelatoriosTest, ExpensesAreListedByDateLandlordAndDescription) {
    constexpr CodigoConta postais{2, 10}, lowerCase{2, 11};
    // The fixture has lines in the period, but no account is classified as an expense yet, so not
    // even a page with headings is made.
    EXPECT_THAT(pagesOf(RelacaoDespesas_1, criteria).pages, IsEmpty());

    addAccount(postais, "Postais", "Despesa da Adm");
    addAccount(lowerCase, "Outras", "despesa da adm");
    // `addLine` takes no description, so it is set in a second write on the row just stored.
    const auto spend = [&](int locador, int imovel, Date date, const QString& descricao, Decimal valor) {
        Lancamento line = addLine(imovel, postais, valor, date, {}, locador);
        store.set(line, BAL::descricao, descricao);
    };
    // The rows go in out of order on purpose, so the order on the page can't come from that of
    // insertion.
    spend(7, 5, day(10), "Correio", 4);
    spend(9, 20, day(5), "Correio", 3);
    spend(7, 9, day(5), "DOC", 2);
    spend(7, 8, day(5), "Correio", 10);
    spend(7, 5, day(5), "Correio", 1234.56_dec);
    addLine(5, lowerCase, 999, day(5), {});

    // The date leads the order, so landlord 7 appears twice, for the 5th and for the 10th, each
    // time with totals of his own: 1.234,56 + 10,00 + 2,00 = 1.246,56 on the 5th. Landlord 9 and
    // properties 9 and 20 have no rows of their own and print as bare numbers.
    EXPECT_THAT(linesAfter("Valor:", pagesOf(RelacaoDespesas_1, criteria)),
                ElementsAre("Cliente: 000007 MARIA SOUZA", "Correio", "000005 RUA DAS FLORES, 5 1.234,56",
                            "000008 AV. BRASIL, 8 10,00", "Total da Conta: 1.244,56", "DOC", "000009 2,00",
                            "Total da Conta: 2,00", "Total do Cliente: 1.246,56", "Cliente: 000009",
                            "Correio", "000020 3,00", "Total da Conta: 3,00", "Total do Cliente: 3,00",
                            "Cliente: 000007 MARIA SOUZA", "Correio", "000005 RUA DAS FLORES, 5 4,00",
                            "Total da Conta: 4,00", "Total do Cliente: 4,00"));

    // The pages of a run that was cancelled show no total of part of a group.
    Report partial;
    progress.cancelAfter(1);
    EXPECT_THROW(RelacaoDespesas_1(store, criteria, partial, progress), Cancelled);
    // The report can still be finished after the exception. It ends with the first expense,
    // without a "Total da Conta" that would pass for the sum of the whole group.
    EXPECT_EQ(PdfReader{partial.finish()}.lines().last(), "000005 RUA DAS FLORES, 5 1.234,56");
}

TEST_F(RelatoriosTest, TheDeliverySheetNamesABankOnlyForItsVeryAccount) {
    // Bank, branch and account must all agree for the names to be printed. Landlord 8 matches
    // although he writes "123-x", since case is ignored, and the sheet keeps his spelling.
    // Landlord 9 has the same bank and branch but account 124, so he gets the numbers alone.
    store.insert(Banco{.codigobanco = 341,
                       .codigoagencia = 57,
                       .numeroconta = "123-X",
                       .nomebanco = "ITAÚ",
                       .nomeagencia = "CENTRO"});
    store.insert(Locador{.codigoloca = 8,
                         .nomelocado = "ANA",
                         .codigobanc = 341,
                         .codigoagen = 57,
                         .contacorre = "123-x",
                         .cgccpfcont = "11.222.333/0001-81",
                         .nomecorren = "ANA ME",
                         .saldoatual = 99});
    store.insert(Locador{
        .codigoloca = 9, .nomelocado = "BIA", .codigobanc = 341, .codigoagen = 57, .contacorre = "124"});
    store.insert(Adicional{.codigoloca = 9,
                           .codigoloca_adi = 2,
                           .nomelocado = "CAIO",
                           .codigobanc = 341,
                           .codigoagen = 57,
                           .contacorre = "123-X"});

    const Document sheet = pagesOf(EntregaDeSaldos_1, Range{7, 9});
    EXPECT_EQ(PdfReader{sheet}.pageSize(), QSize(297, 210));
    EXPECT_THAT(linesAfter("Favorecido:", sheet),
                ElementsAre("000007 MARIA SOUZA 529.982.247-25 0000 0000",
                            "000008 ANA 0341 ITAÚ 0057 CENTRO 123-x ANA ME 11.222.333/0001-81",
                            "000009 BIA 0341 0057 124"));
    // The number printed is that of the landlord, 9 and 7, not the additional owner's own 2 and
    // 31.
    EXPECT_THAT(linesAfter("Favorecido:", pagesOf(EntregaDeSaldosAdi_1, Range{7, 9})),
                ElementsAre("000009 CAIO 0341 ITAÚ 0057 CENTRO 123-X", "000007 JOÃO SOUZA 0000 0000"));
}

// Reading a PDF also checks that nothing on its pages overlaps, is cut or lies off the paper.
TEST_F(RelatoriosTest, FullFieldsInCapitalsAndTheLargestAmountsFitUnderALogo) {
    QImage logo{400, 190, QImage::Format_RGB32};
    logo.fill(ink::green);
    ASSERT_TRUE(logo.save(sandbox.path("program/LOGO.BMP")));
    // The name has 40 characters. `shortName` is its first 20, so text cut to that length is not
    // counted as a full name below.
    const QString name = "WANDA MAGALHÃES DOMINGOS GOMES MENDONÇAS", taxNumber = "AB.CDE.MNO/QGHW-81";
    const QString shortName = name.first(20), account = "1234567890123456789X";
    const Decimal most = 999'999'999.99_dec;
    constexpr CodigoConta despesa{2, 10};
    addAccount(despesa, shortName, Classificacao::despesaAdm);
    store.insert(Banco{.codigobanco = 104,
                       .codigoagencia = 9999,
                       .numeroconta = account,
                       .nomebanco = shortName,
                       .nomeagencia = shortName});
    store.insert(Locador{.codigoloca = 9,
                         .nomelocado = name,
                         .cgccpf = taxNumber,
                         .codigobanc = 104,
                         .codigoagen = 9999,
                         .contacorre = account,
                         .cgccpfcont = taxNumber,
                         .nomecorren = name,
                         .percentual_rateio = 100});
    store.insert(Imovel{.codigoimov = 20, .enderecoim = name});
    store.insert(
        Locatario{.codigoimov = 20, .cliente = 9, .sequenciai = 1, .nomelocata = name, .cgccpf = taxNumber});
    addBalance(9, {30, 11, 2026}, -most);
    for (const int due : {1, 2}) {
        // Two lines of the largest amount make the totals wider than any single amount.
        addLine(20, contaAluguel, most, day(due), day(due), 9);
        Lancamento line = addLine(20, despesa, -most, day(due), day(due), 9);
        store.set(line, BAL::complemento, name);
    }
    criteria.clientes = {9, 9};
    // 100 characters hold the name twice in full and then half of it once more.
    criteria.mensagem = (name + name + name).first(100);

    // Counts the full name on the first page; a name that was cut short would be missing from the
    // count. On the delivery sheet, for example, the two are the landlord and the holder of his
    // account.
    const auto names = [&](const Document& document) { return PdfReader{document}.text(1).count(name); };
    EXPECT_EQ(names(pagesOf(Balancete_1, criteria)), 6);
    EXPECT_EQ(names(pagesOf(SaldosPorCliente_1, criteria)), 3);
    EXPECT_EQ(names(pagesOf(RelacaoDespesas_1, criteria)), 3);
    EXPECT_EQ(names(pagesOf(EntregaDeSaldos_1, criteria.clientes)), 2);
    EXPECT_EQ(
        names(pagesOf(DeclaracaoRendimentos_1, CriteriosDaDeclaracao{{9, 9}, 2026, shortName, day(26)})), 3);
}

} // namespace
} // namespace varenso
