/*
 * Drives the report windows as a clerk would, filling fields by label and pressing buttons, and
 * compares the text lines of the resulting pages. The tests insert a handful of rows into the
 * fixture's store, start a window, fill its ranges and read the preview or the printed file. The
 * two rule functions that gather charges and balances are also called directly, with no window
 * between. Rows that a report must leave out sit next to those it must show, with amounts small
 * enough to add up by hand. The second half of the fixtures covers the notice of ending leases,
 * which also leaves a text file behind.
 */
#include "base/progress.h"
#include "billing/rules/razao.h"
#include "core/opening.h"
#include "core/tables/agency.h"
#include "core/tables/financial.h"
#include "core/tables/people.h"
#include "core/tables/properties.h"
#include "core/tables/work.h"
#include "listings/query/rules/offered_tables.h"
#include "reports/rules/gera_saldos_administradora.h"
#include "reports/rules/gera_trabalho_cobranca.h"
#include "reports/windows/acompanhamento_cobranca.h"
#include "reports/windows/aniversariantes.h"
#include "reports/windows/avisa_contrato.h"
#include "reports/windows/contratos_vencer.h"
#include "reports/windows/listagem_conferencia.h"
#include "reports/windows/listagem_inadimplentes.h"
#include "reports/windows/relatorios_de_cobranca.h"
#include "reports/windows/saldo_atual_administradora.h"
#include "support/window_test.h"

namespace varenso {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsSupersetOf;

// The charges are dated around one day inside the month, so an offset crosses a border only where
// it is large: tenth + 1 is 11/03, while tenth + 40 is 19/04.
const Month march{3, 2026};
const Date tenth{10, 3, 2026};
// Account 2/1 gets no Conta row in the fixture below, so a report has no description for it: the
// conference ends such a line in the bare 2 001.
constexpr CodigoConta iptu{Grupo::receita, 2}, taxa{Grupo::despesa, 1}, desconto{Grupo::despesa, 3};

/// Most of these windows ask for a right.
class OperatorTest : public WindowTest {
protected:
    OperatorTest() {
        // The operator has to exist before the list is read, since front() on an empty list is
        // undefined.
        ensureFirstOperator(store);
        session.user = operators(store).front();
    }
};

/// Landlords 1 and 2 own the properties of the same codes.
class RelatoriosDeGestaoTest : public OperatorTest {
protected:
    RelatoriosDeGestaoTest() {
        store.insert(Locador{.codigoloca = 1, .nomelocado = "ANA"});
        store.insert(Locador{.codigoloca = 2, .nomelocado = "BENTO"});
        store.insert(Imovel{.codigoimov = 1, .enderecoim = "RUA UM"});
        store.insert(Imovel{.codigoimov = 2, .enderecoim = "RUA DOIS"});
        // These descriptions head the columns of the follow-up grid, which stand in order of name,
        // ALUGUEL, DESCONTO, IPTU, and not of account number.
        store.insert(Conta{.codigoconta_1 = 1, .codigoconta_2 = 1, .descricao = "ALUGUEL"});
        store.insert(Conta{.codigoconta_1 = 1, .codigoconta_2 = 2, .descricao = "IPTU"});
        store.insert(Conta{.codigoconta_1 = 2, .codigoconta_2 = 3, .descricao = "DESCONTO"});
    }

    /// Credits are rent charges. All are booked in February, which no report may mind.
    void addLine(int imovel, Date date, CodigoConta conta, Decimal valor, Date paid = {}) {
        // The property's code doubles as the landlord's. Debits made here, such as the 80 of taxa
        // in addRents, enter no charge total, unlike those of addDiscount, which carry the type
        // Tipo::recibo.
        store.insert(Lancamento{.anomes = "202602",
                                .datareceita = date,
                                .codigocliente = imovel,
                                .codigoimovel = imovel,
                                .codigoconta_1 = conta.grupo,
                                .codigoconta_2 = conta.numero,
                                .valor = valor,
                                .datapagamento = paid,
                                .tipolancamento = conta.grupo == Grupo::receita ? "R" : ""});
    }

    /// A debit on the tenant's slip, typed as an amount.
    void addDiscount(int imovel, Date date, Decimal valor) {
        // No landlord code is set, so the row hangs on its property alone. The amount is positive
        // and still lowers the net: 30 here brings a charge of 800 down to 770.
        store.insert(Lancamento{.datareceita = date,
                                .codigoimovel = imovel,
                                .codigoconta_1 = desconto.grupo,
                                .codigoconta_2 = desconto.numero,
                                .valor = valor,
                                .tipolancamento = Tipo::recibo});
    }

    void addBalance(int cliente, Month month, Decimal saldo) {
        // A balance row has the fixed date dataDosSaldos as its datareceita, so its month is told
        // by anomes and by datapagamento, the month's last day. The amount sits in saldoatual, and
        // valor stays unset.
        store.insert(Lancamento{.flagsaldo = flagSaldo,
                                .anomes = month.yearFirst(),
                                .datareceita = dataDosSaldos,
                                .codigocliente = cliente,
                                .codigoconta_1 = contaSaldo.grupo,
                                .codigoconta_2 = contaSaldo.numero,
                                .datapagamento = month.lastDay(),
                                .saldoatual = saldo});
    }

    void addSlip(int imovel, Date due, Decimal valor, Date paid = {}) {
        // Without a payment date the slip is open.
        store.insert(Inadimplente{
            .codigo_adm = imovel, .data_vencim = due, .valor_recibo = valor, .data_pagamento = paid});
    }

    void addTenant(int imovel, int cliente, const QString& nome, const QString& situacao) {
        store.insert(
            Locatario{.codigoimov = imovel, .cliente = cliente, .nomelocata = nome, .situacao = situacao});
    }

    void addRents() {
        // Charges come to 2.850: 1.000 + 1.000 + 50 on property 1 and 800 on property 2. Only the
        // first rent is paid, on 11/03, the day on which the second falls due, so a report that
        // confuses the two dates gives itself away.
        addLine(1, tenth, contaAluguel, 1000, tenth + 1);
        addLine(1, tenth + 1, contaAluguel, 1000);
        addLine(1, tenth, iptu, 50);
        addLine(2, tenth, contaAluguel, 800);
        addLine(2, tenth, taxa, 80);
    }

    Clerk& fillProperties(const QString& period = "Data, de", const QString& from = "01/03/2026") {
        // Windows repeat the label Até, so Até#2 names its second occurrence, here the end of the
        // period. The label of the period's start differs between windows and is passed in, as
        // Entre for the contracts.
        return clerk.fill("Imóvel, de", "1").fill("Até", "2").fill(period, from).fill("Até#2", "31/03/2026");
    }

    // Here the first Até belongs to the dates, so a landlord range filled afterwards ends in
    // Até#2.
    Clerk& fillMovement() { return clerk.fill("Movimento, de", "01/03/2026").fill("Até", "31/03/2026"); }

    // The pattern is searched anywhere in a line, so callers anchor it with ^ where the start
    // matters. Lines keep the order of the print, which lets ElementsAre check sorting as well as
    // content.
    static QStringList matching(const PdfReader& pdf, const QString& pattern) {
        return pdf.lines().filter(QRegularExpression{pattern});
    }

    Progress progress;
};

TEST_F(RelatoriosDeGestaoTest, TheWorkTableHoldsOnlyTheLastRunsCharges) {
    addRents();
    addDiscount(2, tenth, 30);
    Store work{Database::scratch()};
    // If the second run added to the first, the count would be 10 and not 5. The five rows are the
    // four credits and the discount, without taxa. The valor column adds them as typed, 2.850 + 30
    // = 2.880, while liquido takes the discount off, 2.850 - 30 = 2.820.
    for (int run = 0; run < 2; ++run)
        GeraTrabalhoCobranca(store, {{1, 2}, march.days()}, work, progress);
    EXPECT_EQ(work.select<Work1>().count(), 5);
    EXPECT_EQ(work.select<Work1>().sum(WOR_1::valor), 2880);
    EXPECT_EQ(work.select<Work1>().sum(WOR_1::liquido), 2820);
}

TEST_F(RelatoriosDeGestaoTest, TheFollowUpPrintsItsGridAndKeepsItsSettings) {
    addRents();
    addDiscount(2, tenth, 30);
    store.remove(*store.find(IMO::chave_01, 1));
    const auto start = [&]() -> Clerk& {
        clerk.start(AcompanhamentoCobranca_2).fill("Até", "2");
        return clerk.fill("Data, de", "01/03/2026").fill("Até#2", "31/03/2026").press("Sim");
    };
    start();
    EXPECT_THAT(previewed().lines(),
                IsSupersetOf({"Acompanhamento de Cobrança de: 01/03/2026 a 31/03/2026",
                              "Nome do Imóvel ALUGUEL DESCONTO IPTU Total", "000001 2.000,00 50,00 2.050,00",
                              "000002 RUA DOIS 800,00 30,00 770,00", "Total 2.800,00 30,00 50,00 2.820,00"}));
    // A preview alone must send nothing to the printer.
    EXPECT_FALSE(hasPrinted());

    // Changes two elements of the grid, the text of an empty cell and the format of the values. A
    // bad format is refused with a message and leaves the window usable, so a good one can follow.
    start().choose("Elemento", "Célula vazia").fill("Texto", "nada").choose("Elemento", "Valor");
    clerk.fill("Formato", "xyz").answer("Use um formato").fill("Formato", "@n9");
    clerk.fill("Cópias", "2").tick("Ver a previsão antes de imprimir", false).press("Sim");
    // The file just printed has to go, or the checks below could read it in place of the next
    // run's output. That run sets nothing itself, so its two pages and the missing preview come
    // from the kept settings.
    QFile::remove(sandbox.path("printer.pdf"));
    start().press("Sim");
    EXPECT_EQ(printed().pageCount(), 2);
    // Values follow the new format, 800 and 30, the empty IPTU cell says nada, and the total keeps
    // its 770,00.
    EXPECT_THAT(printed().lines(), Contains("000002 RUA DOIS 800 30 nada 770,00"));

    EXPECT_EQ(start().press("Não").procedure(), "");
    clerk.start(AcompanhamentoCobranca_2).press("Sim").answer("Nenhum registro localizado.");
    EXPECT_EQ(clerk.procedure(), "");
}

TEST_F(RelatoriosDeGestaoTest, TheQueryToolFindsThisWorkstationsLastFollowUp) {
    addRents();
    const auto rows = [](Store& work) {
        QStringList found;
        for (const Work1& row : work.select<Work1>())
            found << QString{"%1 %2 %3"}.arg(row.codigoimov).arg(row.conta, row.valor.toString());
        return found;
    };
    // Stands for a second workstation, whose work table of the same name must be neither read nor
    // emptied by the runs of this one.
    Store other{openWorkstationDatabase(WOR_1::table, "OUTRA"), {}};
    other.create(WOR_1::table);
    other.insert(Work1{.codigoimov = 9, .conta = "DE OUTRA ESTAÇÃO", .valor = 1});

    // The second run ends a day before the other rent of property 1 falls due. Only its rows may
    // remain, so ALUGUEL 1000 appears once for that property.
    for (const QString until : {"31/03/2026", "10/03/2026"}) {
        clerk.start(AcompanhamentoCobranca_2).fill("Até", "2").fill("Data, de", "01/03/2026");
        clerk.fill("Até#2", until).press("Sim").press("Não");
    }
    // Opening the table by name from the main store must lead to this workstation's rows.
    OpenTable queried{store, WOR_1::table};
    EXPECT_THAT(rows(queried.store()), ElementsAre("1 ALUGUEL 1000", "1 IPTU 50", "2 ALUGUEL 800"));
    EXPECT_THAT(rows(other), ElementsAre("9 DE OUTRA ESTAÇÃO 1"));
}

TEST_F(RelatoriosDeGestaoTest, TheAgencysBalanceStartsFromEachLandlordsLastBalance) {
    // Landlord 1 starts from 300, the last balance before March: it supersedes January's 100, and
    // March's own 9.999 belongs to the period being worked out. Landlord 2 starts from -100, which
    // is printed as a debit of 100,00.
    addBalance(1, march - 2, 100);
    addBalance(1, march - 1, 300);
    addBalance(1, march, 9999);
    addBalance(2, march - 1, -100);
    addLine(1, tenth, contaAluguel, 1000);
    addLine(2, tenth, taxa, 250, tenth);
    // Group 3 is neither income nor expense, so this 7 must reach no movement total.
    addLine(2, tenth, {3, 1}, 7);

    // Looks on the first page of the last report. A missing amount gives an invalid colour, so the
    // comparison fails instead of reading past the list.
    const auto colourOf = [&](const QString& amount) {
        const QList<PageText> texts = clerk.reports().back().second.pages[0].texts();
        const auto found = std::ranges::find(texts, amount, &PageText::text);
        return found == texts.end() ? QColor{} : QColor{found->face.color};
    };
    clerk.start(SaldoAtualAdministradora);
    fillMovement();
    // Debits stand left and credits right: 100 + 250 = 350 against 300 + 1.000 = 1.300, which
    // leaves 950 in blue. The rent counts although it is unpaid.
    EXPECT_THAT(previewed().lines(),
                IsSupersetOf({"Saldo Anterior: 100,00 Saldo Anterior: 300,00",
                              "Movimento: 250,00 Movimento: 1.000,00", "Total: 350,00 Total: 1.300,00"}));
    EXPECT_EQ(colourOf("950,00"), ink::blue);

    // Ending the movement on the first keeps out the debit of the tenth, so landlord 2's negative
    // balance stands alone, in red.
    clerk.start(SaldoAtualAdministradora).fill("Cliente, de", "2").fill("Até", "01/03/2026");
    previewed();
    EXPECT_EQ(colourOf("-100,00"), ink::red);
    EXPECT_EQ(GeraSaldosAdministradora(store, {march.days(), {1, 1}}, progress).saldo(), 1300);
}

TEST_F(RelatoriosDeGestaoTest, TheConferenceTotalsEachDateAndLeavesBalancesOut) {
    // Landlord 2 goes in first to show that the list sorts by landlord. The line of account 9/1 is
    // listed without a description but enters neither total, and the balance line of 555 does not
    // appear at all.
    addLine(2, tenth, taxa, 80, tenth);
    addLine(1, tenth, contaAluguel, 1000);
    addLine(1, tenth, {9, 1}, 7);
    addLine(1, tenth, contaSaldo, 555);
    clerk.start(ListagemConferencia);
    fillMovement().fill("Cliente, de", "1").fill("Até#2", "2");
    EXPECT_THAT(matching(previewed(), "^(Mov|Cli|000|Tot)"),
                ElementsAre("Movimento: 10/03/2026", "Cliente: 000001 ANA",
                            "000001 RUA UM 1.000,00 1 001 ALUGUEL", "000001 RUA UM 7,00 9 001",
                            "Cliente: 000002 BENTO", "000002 RUA DOIS 10/03/2026 80,00 2 001",
                            "Totais Débito> 80,00", "Totais Crébito> 1.000,00"));
}

TEST_F(RelatoriosDeGestaoTest, TheManagementReportsNameTheAgencyUnderTheirHeading) {
    store.insert(Usuario{.usuarioempresa = "IMOBILIÁRIA MODELO"});
    // The reports need something to print: a charge for the first two, an open slip for the
    // delinquents, an amended contract with a tenant for the last. The amendment is dated the last
    // day of March because one on the first day would be left out.
    addLine(1, tenth, contaAluguel, 1000);
    addSlip(1, tenth, 800);
    Imovel amended = *store.find(IMO::chave_01, 2);
    store.set(amended, IMO::ultimoadit, march.lastDay());
    addTenant(2, 2, "ATUAL", "A");
    const auto agencyLine = [&] { return previewed().lines().value(1); };

    clerk.start(ListagemConferencia);
    fillMovement().fill("Cliente, de", "1");
    EXPECT_EQ(agencyLine(), "IMOBILIÁRIA MODELO Página: 1");
    clerk.start(SaldoAtualAdministradora);
    fillMovement();
    EXPECT_EQ(agencyLine(), "IMOBILIÁRIA MODELO Página: 1");
    clerk.start(ListagemInadimplentes).fill("Data até onde se deseja apurar os débitos", "10/03/2026");
    EXPECT_EQ(agencyLine(), "IMOBILIÁRIA MODELO Página: 1");
    // The delinquent list stays open behind its preview, so it is left with Não before the next
    // window starts.
    clerk.press("Não").start(ContratosVencer);
    fillProperties("Entre");
    EXPECT_EQ(agencyLine(), "IMOBILIÁRIA MODELO Página: 1");
}

TEST_F(RelatoriosDeGestaoTest, TheDelinquentListStopsAtItsDateAndNamesTheActiveTenant) {
    // Situation A marks the active tenant and D a former one. The former goes in first, so taking
    // the first match would print ANTIGO.
    addTenant(1, 1, "ANTIGO", "D");
    addTenant(1, 1, "ATUAL", "A");
    // Due 11/03, 10/03 and 10/02, newest first: the list must sort them, keep the one due on the
    // date itself and drop the day after.
    for (const Date due : {tenth + 1, tenth, Date{10, 2, 2026}})
        addSlip(1, due, 800);
    // Paid on 09/04, after the date asked for, and still left out, so the list does not ask when a
    // slip was paid. The slip of property 0 is left out as well.
    addSlip(1, {10, 1, 2026}, 800, tenth + 30);
    addSlip(0, tenth, 800);

    clerk.start(ListagemInadimplentes).fill("Data até onde se deseja apurar os débitos", "10/03/2026");
    EXPECT_THAT(matching(previewed(), "^Imóvel|,00$"),
                ElementsAre("Imóvel: 000001 ATUAL", "10/02/2026 800,00 800,00", "10/03/2026 800,00 800,00",
                            "Total do Débito (Principal)> 1.600,00 1.600,00"));
    EXPECT_EQ(clerk.procedure(), "ListagemInadimplentes");
}

TEST_F(RelatoriosDeGestaoTest, TheDelinquentListAsksWithTheExclamationAndSaysThatNoneIsDueWithInformation) {
    // No slip exists, so the run ends in the message that nothing is due. The icon is read while
    // its message is still up, before the next button dismisses it.
    clerk.start(ListagemInadimplentes)
        .fill("Data até onde se deseja apurar os débitos", "10/03/2026")
        .press("Sim");
    EXPECT_EQ(clerk.messageIcon(), "Atenção");
    clerk.press("Sim").press("OK");
    EXPECT_EQ(clerk.messageIcon(), "Informação");
    clerk.answer("Sem Previsão.");
}

TEST_F(RelatoriosDeGestaoTest, ALandlordsDelinquentsCountEachSlipOnce) {
    // Property 1 has three tenant rows, two of them under landlord 1, so pairing slips with
    // tenants would list each slip twice and total 4.000. Property 2 has no tenant, and its slip
    // comes out under code 0 without a name.
    addTenant(1, 2, "DE OUTRO", "D");
    addTenant(1, 1, "ANTIGO", "D");
    addTenant(1, 1, "ATUAL", "A");
    addSlip(1, tenth - 1, 1000);
    addSlip(1, tenth, 1000);
    addSlip(2, tenth, 70);

    const auto listOf = [&](const QString& cliente) {
        clerk.start(ListagemInadimplentesCli).fill("Cliente", cliente);
        clerk.fill("Data até onde se deseja apurar os débitos", "10/03/2026");
        return matching(previewed(), "^(Imóvel|../03|Total)");
    };
    EXPECT_THAT(listOf("1"), ElementsAre("Imóvel: 000001 ATUAL", "09/03/2026 1.000,00 1.000,00",
                                         "10/03/2026 1.000,00 1.000,00",
                                         "Total do Débito (Principal)> 2.000,00 2.000,00"));
    EXPECT_EQ(listOf("2").first(), "Imóvel: 000001 DE OUTRO");
    EXPECT_THAT(listOf("0"), ElementsAre("Imóvel: 000002", "10/03/2026 70,00 70,00",
                                         "Total do Débito (Principal)> 70,00 70,00"));
}

/// A slip that the bank, or the clerk, settled in part is owed only in part: what was paid less fine and
/// correction, plus the discount, went to its value. What it asks is its rent, not the line transferred to
/// it, which the slip does not show and its stored total counts, so each row adds up.
TEST_F(RelatoriosDeGestaoTest, APartPaidSlipShowsWhatWasPaidAndWhatIsStillDue) {
    // The texts paga and falta are what the paper must say, and the amounts go into the rows. For
    // example, 330 paid with a fine of 30 leaves 300 paid on the rent and 700 due, while 180 plus
    // a discount of 20 makes 200 paid and 800 due.
    struct Parte {
        Decimal transferido, pago, multa, desconto, correcao;
        QString paga, falta;
    };
    // Property n + 1 holds case n: a rent of 1.000,00 due on the tenth.
    const std::array partes{
        Parte{.pago = 330, .multa = 30, .paga = "300,00", .falta = "700,00"},
        Parte{.transferido = 50, .pago = 330, .multa = 30, .paga = "300,00", .falta = "700,00"},
        Parte{.pago = 180, .desconto = 20, .paga = "200,00", .falta = "800,00"},
        Parte{.pago = 410, .correcao = 10, .paga = "400,00", .falta = "600,00"},
    };
    store.insert(Imovel{.codigoimov = 3, .enderecoim = "RUA TRÊS"});
    store.insert(Imovel{.codigoimov = 4, .enderecoim = "RUA QUATRO"});
    // The first property also owes the slip before, whole.
    addLine(1, tenth - 1, contaAluguel, 1000);
    addSlip(1, tenth - 1, 1000);
    for (int imovel = 1; const Parte& parte : partes) {
        addTenant(imovel, 1, "ATUAL", "A");
        addLine(imovel, tenth, contaAluguel, 1000);
        // With 50 transferred, the slip stores a total of 1.050, yet it must print the same 1.000,
        // 300 and 700 as the case without it.
        if (parte.transferido != 0)
            store.insert(Lancamento{.datareceita = tenth,
                                    .codigocliente = imovel,
                                    .codigoimovel = imovel,
                                    .codigoconta_1 = iptu.grupo,
                                    .codigoconta_2 = iptu.numero,
                                    .valor = parte.transferido,
                                    .tipolancamento = Tipo::transferido});
        // The payment date stays unset, which keeps the slip open although valor_pago is filled.
        store.insert(Inadimplente{.codigo_adm = imovel,
                                  .data_vencim = tenth,
                                  .valor_recibo = 1000 + parte.transferido,
                                  .valor_pago = parte.pago,
                                  .multa = parte.multa,
                                  .desconto = parte.desconto,
                                  .correcao_monetaria = parte.correcao});
        ++imovel;
    }

    // A slip with nothing paid shows two amounts, charged and owed; a part-paid one shows the paid
    // amount between them.
    QStringList debitos{"09/03/2026 1.000,00 1.000,00"};
    for (const Parte& parte : partes) {
        const QString linha = "1.000,00 " + parte.paga + " " + parte.falta;
        // Addresses are compared because two cases expect the same amounts. Property 1 adds its
        // earlier slip: 2.000 charged, 300 paid, 1.700 owed.
        const bool isFirst = &parte == &partes.front();
        debitos << "10/03/2026 " + linha;
        debitos << "Total do Débito (Principal)> " + (isFirst ? "2.000,00 300,00 1.700,00" : linha);
    }
    clerk.start(ListagemInadimplentes).fill("Data até onde se deseja apurar os débitos", "10/03/2026");
    EXPECT_EQ(matching(previewed(), "^(../03|Total)"), debitos);
    clerk.start(ListagemInadimplentesCli).fill("Cliente", "1");
    clerk.fill("Data até onde se deseja apurar os débitos", "10/03/2026");
    const PdfReader porCliente = previewed();
    EXPECT_EQ(matching(porCliente, "^(../03|Total)"), debitos);
    EXPECT_THAT(porCliente.lines(), Contains("Vencimento: Valor Cobrado: Valor Pago: Em Aberto: OBS:"));

    // The totals are of what was charged; a page of open charges says under them what is still owed.
    const QStringList imoveis{"000001 RUA UM", "000002 RUA DOIS", "000003 RUA TRÊS", "000004 RUA QUATRO"};
    for (const char* situacao : {"Geral", "Em Aberto"}) {
        const bool isOpen = QString{situacao} == "Em Aberto";
        // Both lists begin with the slip of the ninth, which has a date total of its own and no
        // lines about part payment.
        QStringList analitica{"Total> 1.000,00", "Total Data> 1.000,00"};
        QStringList sintetica{"Imóvel: 000001 RUA UM 1.000,00", "Total Data> 1.000,00"};
        for (std::size_t n = 0; n < partes.size(); ++n) {
            const QStringList parte{"Pago em parte> " + partes.at(n).paga,
                                    "Em aberto> " + partes.at(n).falta};
            analitica << "Total> 1.000,00" << parte;
            sintetica << "Imóvel: " + imoveis.at(n) + " 1.000,00" << parte;
        }
        analitica << "Total Data> 4.000,00";
        // For the tenth, 700 + 700 + 800 + 600 = 2.800 is owed, and the slip of the ninth brings
        // the whole to 3.800.
        if (isOpen)
            analitica << "Em aberto> 2.800,00";
        analitica << "Total Geral> 5.000,00";
        if (isOpen)
            analitica << "Em aberto> 3.800,00";
        // From the second date's total on, both reports print the same lines.
        sintetica << analitica.mid(analitica.indexOf("Total Data> 4.000,00"));

        const auto run = [&](auto procedure) {
            clerk.start(procedure).fill("Imóvel, de", "1").fill("Até", "4");
            clerk.fill("Data, de", "01/03/2026").fill("Até#2", "31/03/2026").choose("Selecione", situacao);
            return previewed();
        };
        EXPECT_EQ(matching(run(Cobranca_analitica), "^(Total|Pago|Em aberto)"), analitica) << situacao;
        EXPECT_EQ(matching(run(Cobranca_sintetica), "^(Imóvel|Pago|Em aberto|Total (Data|Geral))"), sintetica)
            << situacao;
    }
}

TEST_F(RelatoriosDeGestaoTest, ContractsAmendedOnTheFirstDateAreLeftOut) {
    for (Imovel& imovel : store.select<Imovel>().all()) {
        // Property 1's amendment falls on the first day asked for and property 2's on the last, so
        // the start is excluded and the end included. Former and active tenants both get a line,
        // in another order than they were inserted.
        store.set(imovel, IMO::ultimoadit, imovel.codigoimov == 1 ? march.firstDay() : march.lastDay());
        addTenant(imovel.codigoimov, 2, "ATUAL", "A");
        addTenant(imovel.codigoimov, 1, "ANTIGO", "D");
    }
    clerk.start(ContratosVencer);
    fillProperties("Entre");
    EXPECT_THAT(matching(previewed(), "^000"),
                ElementsAre("000002 RUA DOIS ANTIGO 31/03/2026", "000002 RUA DOIS ATUAL 31/03/2026"));
    EXPECT_EQ(clerk.procedure(), "ContratosVencer");
}

TEST_F(RelatoriosDeGestaoTest, ChargesAreTotalledByPropertyAndDate) {
    // Property 1 comes to 1.350 - 50 - 50 = 1.250, since the negative credit and the discount both
    // lower it. Property 2 stays at 800, as taxa is not charged to the tenant.
    addLine(1, tenth, contaAluguel, 1350);
    addLine(1, tenth, iptu, -50);
    addDiscount(1, tenth, 50);
    addLine(2, tenth, contaAluguel, 800);
    addLine(2, tenth, taxa, 80);

    clerk.start(Cobranca_analitica);
    fillProperties();
    // The discount stands as typed, and lowers the totals as it lowers the slip.
    EXPECT_THAT(matching(previewed(), "^(Total|2 003)"),
                ElementsAre("2 003 50,00", "Total> 1.250,00", "Total> 800,00", "Total Data> 2.050,00",
                            "Total Geral> 2.050,00"));
    clerk.start(Cobranca_sintetica);
    // The window opens with its own starting value, not with the 1 filled in the window before.
    EXPECT_EQ(clerk.text("Imóvel, de"), "000000");
    fillProperties();
    EXPECT_THAT(previewed().lines().filter("Imóvel:"),
                ElementsAre("Imóvel: 000001 RUA UM 1.250,00", "Imóvel: 000002 RUA DOIS 800,00"));

    clerk.start(Cobranca_analitica);
    // None of these charges is paid, so asking for the paid ones ends in a message.
    fillProperties("Data, de", "").choose("Selecione", "Pago").press("Sim").press("Não");
    clerk.answer("Nada a Imprimir.");
}

TEST_F(RelatoriosDeGestaoTest, PaidChargesGoByPaymentDateAndOpenOnesByDueDate) {
    addRents();
    // The first is due in February but paid on 15/03, so it belongs to March's payments. The
    // second is due on 15/03 and paid on 19/04: outside the period by payment and no longer open,
    // it appears in neither list.
    addLine(2, {10, 2, 2026}, contaAluguel, 5, tenth + 5);
    addLine(2, tenth + 5, contaAluguel, 6, tenth + 40);
    const auto summaryOf = [&](const QString& situacao) {
        clerk.start(Cobranca_sintetica);
        fillProperties().choose("Selecione", situacao);
        return matching(previewed(), "^(\\*|Data:|Total Geral)");
    };
    // The total is 1.000 + 5. The headings are due dates, yet their order follows the payments of
    // 11/03 and 15/03.
    EXPECT_THAT(summaryOf("Pago"),
                ElementsAre("* PAGO *", "Data: 10/03/2026", "Data: 10/02/2026", "Total Geral> 1.005,00"));
    EXPECT_THAT(summaryOf("Em Aberto"), ElementsAre("* EM ABERTO *", "Data: 10/03/2026", "Data: 11/03/2026",
                                                    "Total Geral> 1.850,00"));
}

TEST_F(RelatoriosDeGestaoTest, BirthdaysCoverTheFirstDatesMonthOldestFirst) {
    // NOVO was born on the 5th, before the period's first day, and is still listed because the
    // whole month counts. VELHO comes first by year of birth although its day is later. The
    // heading cuts the end asked for, 30/06, to 31/03.
    store.insert(Locador{.codigoloca = 3, .nomelocado = "NOVO", .nascimento = {5, 3, 1960}});
    store.insert(Locador{.codigoloca = 4, .nomelocado = "VELHO", .nascimento = {20, 3, 1950}});
    store.insert(Locador{.codigoloca = 5, .nomelocado = "DE ABRIL", .nascimento = {1, 4, 1940}});
    clerk.start(Aniversariantes).fill("Período de", "15/03/2026").fill("Até", "30/06/2026");
    EXPECT_THAT(matching(previewed(), "^(000|Listagem)"),
                ElementsAre(QString{"Listagem de Aniversariantes do período: 15/03/2026 Até: 31/03/2026"},
                            "000004 VELHO", "000003 NOVO"));
}

class AvisoDeContratosTest : public OperatorTest {
protected:
    const QString file = sandbox.path("program/CONTRATO.TXT");
};

TEST_F(AvisoDeContratosTest, ListsTheLeasesThatEndFromTomorrowToThirtyDaysOn) {
    // Braced initialisers run from left to right, so code is already raised when the address is
    // built: property 2 gets 24 letters and property 3 gets 36. Of the four end dates only the
    // middle two fall within the notice.
    for (int code = 0; const Date end : {today(), today() + 1, today() + 30, today() + 31})
        store.insert(Imovel{.codigoimov = ++code, .enderecoim = QString{code * 12, u'X'}, .fimcontrat = end});
    // The lease ends in two days, but an amendment dated a year ahead keeps it off the list.
    store.insert(Imovel{.codigoimov = 5, .ultimoadit = today() + 365, .fimcontrat = today() + 2});
    writeFile(file, "de antes\r\n");

    clerk.start(Avisa_contrato).press("Imprime");
    // Addresses fill 30 columns: 24 letters are padded with 6 spaces and 36 are cut. The dates
    // rest on the tests' day, 26/12/2026.
    EXPECT_EQ(readFile(file), "000002 - XXXXXXXXXXXXXXXXXXXXXXXX       - 27/12/2026\r\n"
                              "000003 - XXXXXXXXXXXXXXXXXXXXXXXXXXXXXX - 25/01/2027\r\n");
    EXPECT_EQ(printed().lines().size(), 2);
}

TEST_F(AvisoDeContratosTest, NeverShowsAnEarlierRunsLines) {
    writeFile(file, "de antes\r\n");
    // With no lease ending, the window closes at once and removes the old file.
    EXPECT_EQ(clerk.start(Avisa_contrato).procedure(), "");
    EXPECT_FALSE(QFile::exists(file));

    store.insert(Imovel{.codigoimov = 1, .fimcontrat = today() + 1});
    // A directory with the file's name makes the writing fail although there is a lease to list.
    // The clerk gets a message naming the file, and the window closes.
    QDir{}.mkdir(file);
    EXPECT_EQ(clerk.start(Avisa_contrato).answer("CONTRATO.TXT").procedure(), "");
}

TEST_F(AvisoDeContratosTest, WritesNothingWithoutTheRight) {
    store.insert(Imovel{.codigoimov = 1, .fimcontrat = today() + 1});
    // Built while the first operator is still in session, so it takes that operator's number; the
    // session passes to the new user afterwards.
    Supervision supervision{store, session.user.number};
    session.user = supervision.add({.login = "ANA", .name = "Ana"});
    supervision.setRights(session.user.number, "Avisa_contrato", 0);
    EXPECT_NE(clerk.start(Avisa_contrato).message(), "");
    EXPECT_EQ(clerk.press("Ok").procedure(), "");
    // The lease above would otherwise be listed, so the missing file shows that the refusal came
    // before the writing.
    EXPECT_FALSE(QFile::exists(file));
}

} // namespace
} // namespace varenso
