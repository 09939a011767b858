/*
 * Takes an agency from a folder that does not exist through two months of work, by way of the
 * menus, and checks the printed slips, the bank files, the statements and the stored amounts
 * against sums worked out by hand. The fixture's helpers are the steps of that work, and they
 * build on one another: the folder comes first, then the agency, its accounts and the lease, then
 * the monthly round of charge, slip, payment, fees, balance and closing. What one step stores is
 * what the next one finds, so their order in the tests matters.
 */
#include "app/start_up.h"
#include "billing/rules/razao.h"
#include "clerk/clerk.h"
#include "core/tables/financial.h"
#include "core/tables/ledger.h"
#include "frame/frame.h"
#include "support/data_test.h"
#include "support/pdf.h"

#include <QMdiArea>

using testing::ElementsAre;
using testing::IsSupersetOf;

namespace varenso {
namespace {

/// A new agency on an empty folder, worked from the menus only, as the guide tells it.
class NewAgency : public DataTest {
protected:
    NewAgency() {
        session.hooks.halted = [] {};
    }

    Clerk& menu(const QStringList& path) { return clerk.menu(path); }
    Clerk& registers(const QString& item) {
        return menu({"A-Dados", "1-Varenso", "1-Cadastros Básicos", item});
    }
    Clerk& cycle(const QString& group, const QString& item) {
        return menu({"A-Dados", "1-Varenso", group, item});
    }

    // With no default folder set, the start shows the list of data folders. The path entered there
    // does not exist yet, so choosing it brings the question whether to create it, and the login
    // comes after that.
    void openTheFolder() {
        clerk.start(StartUp).press("Inclui").fill("Caminho", folder).press("OK");
        clerk.press("Seleciona").answer("Caminho não encontrado, criar ?", "Sim");
        clerk.fill("Login", "VYX").fill("Senha", "VYX").press("Sim");
    }

    // Later steps lean on these values: the bank 341 stands again in the header and trailer of the
    // return file that settleByReturn builds, and the 109 is printed on the slip that the
    // two-month test reads.
    void enterTheAgency() {
        menu({"A-Dados", "0-Administradora"}).press("F2 Inclui");
        clerk.fill("Empresa", "Imobiliária Ipê Ltda")
            .fill("Endereço", "Rua da Sede, 1")
            .fill("Cidade", "Niterói");
        clerk.fill("Abreviatura", "Ipê").fill("CNPJ", "11.222.333/0001-81").fill("Código Município", "5865");
        clerk.fill("CPF do Responsável", "52998224725").choose("Código do Banco", "341");
        clerk.fill("Código do Banco+1", "7").fill("Codigo Agência", "1234").fill("Codigo Agência+1", "5");
        clerk.fill("Conta/Cedente", "12345").fill("Conta/Cedente+1", "6").fill("Carteira nº", "109");
        clerk.fill("Chave PIX", "11222333000181").press("OK").press("Saída");
    }

    // Expects the chart of accounts to be open already and leaves it open, so that several
    // accounts can follow one another. The group goes into the labelled field and the number into
    // the one addressed with +1.
    void account(const QString& grupo, const QString& numero, const QString& descricao) {
        clerk.press("F2 Inclui").fill("Código da Conta", grupo).fill("Código da Conta+1", numero);
        clerk.fill("Descrição", descricao).press("OK");
    }

    /// The agency's own accounts: those that the runs look up are there from the start.
    void enterTheChart() {
        registers("4-Plano de Contas");
        // These two codes are used again by number: 1/2 in the manual charge of December and 2/5
        // in spend().
        account("1", "2", "IPTU");
        account("2", "5", "Conserto");
        clerk.press("Saída");
    }

    // The owner and the property go in before the tenant, whose form refers to both by the code 1,
    // the first of an empty folder.
    void enterTheLease() {
        registers("1-Locadores").press("F2 Inclui").fill("Nome do locador", "Helena Prado");
        clerk.fill("CNPJ/CPF", "529.982.247-25").fill("Endereço", "Rua B, 5").press("OK").press("Saída");

        registers("2-Imóveis").press("F2 Inclui").fill("Código do imóvel", "1");
        clerk.fill("Endereço", "Rua das Acácias, 10").fill("Bairro", "Centro").fill("Cidade", "Niterói");
        clerk.fill("Código Cidade", "5865").fill("Estado", "RJ").fill("Dia da Cobrança", "10");
        clerk.choose("Ocupação", "LOCADO").fill("Início do Contrato", "01/12/2026").fill("Prazo", "30");
        // The dates and the term agree: 30 months from 01/12/2026 run to 31/05/2029.
        clerk.fill("Fim do Contrato", "31/05/2029").fill("Taxa de administração", "10");
        clerk.choose("Calcula:#3", "SIM").choose("Incidência", "01-Taxa s/aluguel");
        // The property is opened again after it was saved, so that the two checks read what was
        // stored and not what was typed: 1800 comes back as 1.800,00.
        clerk.fill("Aluguel Atual", "1800").press("OK").press("F4 Altera");
        EXPECT_EQ(clerk.text("Aluguel Atual"), "1.800,00");
        EXPECT_EQ(clerk.text("Taxa de administração"), "10,00");
        clerk.press("Cancela").press("Saída");

        registers("3-Locatários")
            .press("F2 Inclui")
            .fill("Código do imóvel", "1")
            .fill("Código do cliente", "1");
        clerk.fill("Locatário", "Ana Lima")
            .fill("CNPJ/CPF", "111.444.777-35")
            .fill("Endereço", "Rua das Acácias, 10");
        clerk.fill("Bairro", "Centro")
            .fill("Cidade", "Niterói")
            .fill("Estado", "RJ")
            .fill("CEP", "24020-005");
        clerk.press("OK").press("Saída");
    }

    /// Generates the rent of the rest of the year where none is yet, and gives a month's slips their totals.
    void charge(const QString& month, const QString& year, const QString& generated) {
        // The range 1 to 1 limits the run to the one property of the lease. The expected answer is
        // left to the caller because the count depends on the month and on what is there already.
        cycle("2-Cobrança de Alugueis", "1-Gera Cobrança por Período")
            .fill("Imóvel, de", "1")
            .fill("Até", "1");
        clerk.fill("Período inicial a gerar", month).fill("Período inicial a gerar+1", year).press("Sim");
        clerk.answer(generated);
        menu({"D-Outras Rotinas", "3-Reconstitui Arquivo de Baixas"})
            .fill("Imóvel, de", "1")
            .fill("Até", "1");
        // The second run covers one month only, even when the first generated a year, so its
        // answer names one slip whatever the month.
        clerk.fill("Período", month).fill("Período+1", year).press("Sim");
        clerk.answer(QString{"Total refeito de 1 boleto de %1/%2."}.arg(month, year));
    }

    /// The amount that the bar code and the PIX code of a printed slip carry, in cents.
    static QStringList amountsRead(const PdfReader& slip) {
        QStringList amounts;
        for (const QString& code : slip.barCodes()) {
            if (!code.startsWith("000201")) {
                // A code that does not open with 000201 is the bar code, whose ten digits from
                // position 9 are the amount in cents: 1.920,00 reads 0000192000.
                amounts << code.mid(9, 10);
                continue;
            }
            // The PIX code is a chain of fields: two digits of identifier, two of length, then the
            // value. 000201 is field 00 with the length 2 and the value 01, so the next field
            // starts at 4 + 2 = 6. Field 54 holds the amount, written with a decimal point, as in
            // 1920.00. Searching for the text 54 instead could hit the inside of another value.
            for (qsizetype at = 0; at + 4 <= code.size(); at += 4 + code.mid(at + 2, 2).toInt())
                if (code.mid(at, 2) == "54")
                    amounts << code.mid(at + 4, code.mid(at + 2, 2).toInt());
        }
        return amounts;
    }

    /// The slips of a month, as printed.
    PdfReader printSlips(const QString& from, const QString& to) {
        cycle("3-Emissão de Boletos", "2-Boletos-Papel Plano").fill("Vencimento, de", from).fill("Até", to);
        // The window has two fields labelled Até. Plain Até is the end of the due dates, and Até#2
        // the end of the properties.
        clerk.fill("Imóvel, de", "1").fill("Até#2", "1");
        return PdfReader{clerk.press("Sim").previewReport()};
    }

    /// The remittance of the slips of one due date.
    QByteArray remit(const QString& due) {
        cycle("3-Emissão de Boletos", "6-Gera Arquivo de Remessa CNAB400/240")
            .fill("Locador, de", "1")
            .fill("Até", "1");
        clerk.fill("Data do Vencimento, de", due).fill("Até#2", due).press("OK");
        // The path, and under it the number of titles.
        const QStringList mensagem = clerk.text("?LOC:Mensagem").split(u'\n');
        // value(1) yields an empty string when the message has one line, so a run that wrote no
        // file fails this check instead of reading past the end of the list.
        EXPECT_EQ(mensagem.value(1), "1 título no arquivo.");
        const QByteArray file = readFile(mensagem.first());
        clerk.press("Cancela");
        return file;
    }

    // The fees are posted before the balance is updated, so that the balance takes them in. For
    // December that is the difference between 1.720,00 and 1.531,00.
    void feesAndBalances(const QString& from) {
        cycle("6-Balancete", "2-Cálculo da Taxa de ADM/ISS/CPMF").fill("Imóvel, de", "1").fill("Até", "1");
        clerk.fill("Data inicial do cálculo", from)
            .press("Sim")
            .answer("1 imóvel calculado: 3 taxas lançadas em");
        cycle("6-Balancete", "3-Atualização dos Saldos").fill("Cliente, de", "1").fill("Até", "1");
        clerk.fill("Data inicial do cálculo", from).press("Sim").answer("1 saldo atualizado");
    }

    // Returns the text lines of the printed report, for owner 1 only. The dates select the
    // payments, and the month and year are the reference.
    QStringList statement(const QString& from, const QString& to, const QString& month, const QString& year) {
        menu({"A-Dados", "1-Varenso", "6-Balancete", "5-Emissão do balancete", "0-Proprietários Principais"});
        clerk.fill("Pagamento, de", from).fill("Até", to).fill("Cliente, de", "1").fill("Até#2", "1");
        clerk.choose("Referência(Mês/Ano)", month).fill("Referência(Mês/Ano)+1", year);
        return PdfReader{clerk.press("Sim").previewReport()}.lines();
    }

    QStringList close(const QString& month) {
        cycle("6-Balancete", "4-Fechamento do Mês").key(Qt::Key_F2).fill("Empresa", "1").type(month + "\n");
        // The marks are read before the window closes, since they are taken from its list.
        const QStringList marks = clerk.lines();
        clerk.closeWindow();
        return marks;
    }

    /// Reads the bank's return file that says that property 1's slip due on `due` was paid on `credit`, both
    /// DDMMYY.
    /// An Itaú return file of one payment of 1.920,00, written on the day of the credit.
    void settleByReturn(const QByteArray& due, const QByteArray& credit) {
        // The records are 400 blanks with fields laid over them at fixed positions. Every
        // replacement is as long as the stretch it covers, which keeps the later fields in place;
        // `due` and `credit` must therefore be six bytes each.
        QByteArray header(400, ' '), paid(400, ' '), trailer(400, ' ');
        header.replace(0, 19, "02RETORNO01COBRANCA").replace(76, 3, "341").replace(94, 6, credit);
        paid.replace(0, 1, "1").replace(37, 5, "00001").replace(108, 2, "06").replace(146, 6, due);
        // Thirteen digits in cents: 0000000192000 is 1.920,00, the total of the December slip.
        paid.replace(253, 13, "0000000192000").replace(295, 6, credit);
        trailer.replace(0, 7, "9201341");
        const QString file = folder + "/cb1112.ret";
        writeFile(file, header + "\r\n" + paid + "\r\n" + trailer + "\r\n");
        cycle("5-Baixas dos Boletos", "1-Baixas dos Boletos pelo Arquivo Retorno CNAB400/240")
            .fill("Arquivo a importar", file)
            .choose("Selecione o banco", "ITAÚ")
            .press("OK");
    }

    void spend(const QString& date, const QString& value, const QString& period) {
        cycle("6-Balancete", "0-Lançamento de despesas").fill("Imóvel", "1").fill("Data", date).press("Sim");
        clerk.key(Qt::Key_F2)
            .fill("Código da Conta", "2")
            .fill("Código da Conta+1", "5")
            .fill("Valor", value);
        // The entry is saved, the list is left, and the question that follows is declined.
        clerk.fill("Período", period).fill("Data do Pagamento", date).press("OK").press("Saída").press("Não");
    }

    /// The slip totals and the balance lines, as stored.
    std::vector<Decimal> slipTotals() const {
        // Reads through a store of its own on the session's data, so openTheFolder must have run.
        // The values come in the order of the key, which is what lets the test compare them as an
        // ordered list.
        Store books{session.data.value()};
        std::vector<Decimal> values;
        for (const Inadimplente& total : books.select(INA::chave_03))
            values.push_back(total.valor_recibo);
        return values;
    }
    std::vector<Decimal> balances() const {
        Store books{session.data.value()};
        std::vector<Decimal> values;
        // One line per month updated, so the second month adds a value and leaves the first as it
        // was.
        for (const Lancamento& line : books.select(BAL::chave_07, flagSaldo))
            values.push_back(line.saldoatual);
        return values;
    }

    // Only a path at this point: openTheFolder has the program create the folder itself.
    const QString folder = sandbox.path("agencia");
    QMdiArea area;
    Session session;
    // Declared after the session that it is built on, since members are constructed in the order
    // of declaration.
    Clerk clerk{session};
};

} // namespace

// Checks the accounts that the program puts into a new folder, then takes the classification off
// one and runs the fees. The expected list need not be complete, so further accounts do not break
// the test. 9/999 comes without a classification.
TEST_F(NewAgency, StartsWithTheAccountsThatItsRunsLookUpAndSaysWhereOneIsClassified) {
    openTheFolder();
    QStringList chart;
    Store books{session.data.value()};
    for (const Conta& conta : books.select(PLA::chave_01))
        chart << QString{"%1/%2 %3: %4"}
                     .arg(conta.codigoconta_1)
                     .arg(conta.codigoconta_2)
                     .arg(conta.descricao, conta.classificacao);
    EXPECT_THAT(chart,
                IsSupersetOf({"1/1 Aluguel: Aluguel", "2/1 Taxa de Adm: Taxa de Adm",
                              "2/2 Taxa de Renovação: Taxa de Renova", "2/3 ISS: ISS", "2/4 CPMF: CPMF",
                              "2/9 IRRF: IRRF", "2/10 Despesas da Adm: Despesa da Adm",
                              "2/11 Comissão: Comissão", "2/13 Carnê-Leão: Carnet Leão", "9/999 Saldo: "}));

    // The clerk may change them; a run that then finds none says where to classify one.
    registers("4-Plano de Contas").click("Taxa de Renovação").press("F4 Altera").choose("Classificação", "");
    clerk.press("OK").press("Saída");
    // Neither the agency nor a lease has been entered: the missing classification is reported all
    // the same.
    cycle("6-Balancete", "2-Cálculo da Taxa de ADM/ISS/CPMF").fill("Data inicial do cálculo", "01/12/2026");
    clerk.press("Sim").answer(
        "Conta \"Taxa de Renovação\" não classificada no Plano de Contas\nClassifique uma "
        "conta como \"Taxa de Renova\" no campo \"Classificação:\" do Plano de Contas,\nem "
        "\"A-Dados -> 1-Varenso -> 1-Cadastros Básicos -> 4-Plano de Contas\".");
}

// The whole round, twice. December brings in 1.800,00 of rent and 120,00 of IPTU; the fee is 10%
// of the rent, 180,00, ISS is 9,00 and the repair costs 200,00, which leaves 1920 - 389 = 1531.
// January brings in 1.800,00 less 189,00, and 1531 + 1611 = 3142.
TEST_F(NewAgency, WorksTwoMonthsFromAnEmptyFolder) {
    openTheFolder();
    enterTheAgency();
    enterTheChart();
    enterTheLease();

    // From December to the end of the year is one month, hence one charge.
    charge("12", "2026", "1 cobrança gerada em 12/2026, para 1 imóvel.");
    // Entered after charge() had totalled the slip at 1.800,00; the stored total checked below is
    // 1920, so the manual entry has to raise it.
    cycle("2-Cobrança de Alugueis", "2-Lançamento Manual de Cobrança").fill("Vencimento", "10/12/2026");
    clerk.key(Qt::Key_F2).fill("Conta", "1").fill("Conta+1", "2").fill("Valor", "120").key(Qt::Key_Return);
    EXPECT_EQ(clerk.text("Total das Receitas"), "1.920,00");
    clerk.press("Saída");
    const PdfReader december = printSlips("01/12/2026", "31/12/2026");
    EXPECT_THAT(december.lines(), IsSupersetOf({"109 R$ x 1.920,00", "Aluguel 11/2026 1.800,00"}));
    EXPECT_THAT(amountsRead(december), ElementsAre("1920.00", "0000192000"));
    EXPECT_THAT(slipTotals(), ElementsAre(1920));
    const QByteArray remittance = remit("10/12/2026");
    // Three records of 400 characters, each with its line end of two. The offset 402 is therefore
    // the start of the second record, the one of the slip.
    ASSERT_EQ(remittance.size(), 3 * 402);
    EXPECT_EQ(remittance.mid(402 + 126, 13), "0000000192000");
    EXPECT_EQ(remittance.mid(402 + 274, 40).trimmed(), "RUA DAS ACACIAS, 10") << "the payer's address";

    // The due date must be that of the slip just charged, 10/12/2026 written as DDMMYY. The money
    // is credited a day later.
    settleByReturn("101226", "111226");
    spend("15/12/2026", "200", "122026");
    feesAndBalances("01/12/2026");
    EXPECT_THAT(balances(), ElementsAre(1531));
    EXPECT_THAT(statement("01/12/2026", "31/12/2026", "Dezembro", "2026"),
                IsSupersetOf({"Cliente: 000001 Helena Prado Saldo Anterior: 0,00",
                              "2 001 Taxa de Adm 12/2026 180,00", "2 003 ISS 12/2026 9,00",
                              "Totais> 389,00 1.920,00", "Saldo Atual do Cliente> 1.531,00 CR"}));
    EXPECT_THAT(close("122026"), ElementsAre("1|Helena Prado|12/2026|F"));
    // Carries the rent over into January, which shows as a second slip total of 1800 before any
    // January run.
    menu({"A-Dados", "1-Varenso", "4-Transferência de Lançamentos"}).choose("Do período", "Dezembro");
    clerk.fill("Ano", "2026").press("Sim").press("Não");
    EXPECT_THAT(slipTotals(), ElementsAre(1920, 1800));

    // The carried rent is January's own: the generation that follows does not charge it again.
    charge("01", "2027", "11 cobranças geradas de 01/2027 a 12/2027, para 1 imóvel.");
    const PdfReader january = printSlips("01/01/2027", "31/01/2027");
    EXPECT_THAT(amountsRead(january), ElementsAre("1800.00", "0000180000"));
    EXPECT_EQ(remit("10/01/2027").mid(402 + 126, 13), "0000000180000");
    // January is settled by hand instead of by a return file, so both ways of recording a payment
    // are covered. List:2 picks the list in which the property is clicked.
    cycle("5-Baixas dos Boletos", "0-Baixas dos Boletos")
        .click("000001", "List:2")
        .fill("Vencimento", "10/01/2027");
    clerk.key(Qt::Key_F4).fill("Valor pago", "1800").fill("Data Pgto", "08/01/2027").key(Qt::Key_Return);
    clerk.press("Saída");
    feesAndBalances("01/01/2027");
    // Settling January leaves both slip totals as they were.
    EXPECT_THAT(slipTotals(), ElementsAre(1920, 1800));
    EXPECT_THAT(balances(), ElementsAre(1531, 3142));
    EXPECT_THAT(statement("01/01/2027", "31/01/2027", "Janeiro", "2027"),
                IsSupersetOf({"Cliente: 000001 Helena Prado Saldo Anterior: 1.531,00 CR",
                              "Totais> 189,00 1.800,00", "Saldo Atual do Cliente> 3.142,00 CR"}));
    // The closing window lists the months closed before as well, so December stands ahead of
    // January.
    EXPECT_THAT(close("012027"), ElementsAre("1|Helena Prado|12/2026|F", "1|Helena Prado|01/2027|F"));
}

} // namespace varenso
