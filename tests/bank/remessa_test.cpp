/*
 * Writes remittance files with GravaRemessa and reads them back by the column positions of each
 * bank's layout. A run picks the charges of a range of landlords, gives them their slip numbers,
 * writes those due on the first date of the range and raises the remittance number in the agency's
 * record; charges that cannot go are returned with a reason and a remedy. Most tests alter the
 * agency, the payer or the criteria, run, and then compare the file, the stored number and the
 * charges. Others kill or block a run halfway to see which files the next one replaces, and the
 * last ones drive the window.
 */
#include "bank/agencia_test.h"
#include "bank/rules/remessa.h"
#include "bank/windows/gera_remessa_cnab400.h"
#include "base/code_page.h"
#include "base/settings.h"
#include "base/text.h"
#include "billing/rules/recibos.h"
#include "billing/rules/reconstitui_inadimplentes.h"

#include <QDir>
#include <QListView>
#include <QProcess>
#include <QScopeGuard>

#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <utility>

namespace varenso {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Positions count from 1 and include both ends, as the layouts give them: 111 to 117 becomes
// mid(110, 7). A record that is too short gives a shorter text, so the comparison fails instead of
// reading past the end.
QString at(const QString& record, int first, int last) {
    return record.mid(first - 1, last - first + 1);
}

/// Banks 041 and 237 want the byte 1A after the last line.
QStringList recordsOf(const QString& path) {
    QStringList records = cp1252::decode(readFile(path)).split("\r\n");
    // takeLast also removes the piece after the last line end, so the list has one entry for each
    // record and last() is the trailer.
    EXPECT_THAT(records.takeLast(), testing::AnyOf("", "\x1A"));
    return records;
}

/// Everything, line ends and the end of the file included.
QStringList linesOf(const QString& path) {
    return cp1252::decode(readFile(path)).split("\r\n");
}

QStringList column(const QStringList& records, int first, int last) {
    QStringList fields;
    for (const QString& record : records)
        fields << at(record, first, last);
    return fields;
}

class RemessaTest : public AgenciaTest {
protected:
    std::optional<QString> run() { return GravaRemessa(store, criterios, progress).caminho; }
    // Every call is a run of its own, which raises the remittance number again; tests that look at
    // several records of one file keep the list instead of calling twice. Without a file, value()
    // throws and the test fails.
    QStringList records() { return recordsOf(run().value()); }
    // The list comes sorted by name. The pattern does not match the parts that a killed write
    // leaves, such as CB261201.REM.PKMlnM, so the tests about those list the folder with patterns
    // of their own.
    QStringList files() const { return QDir{sandbox.path("data")}.entryList({"*.REM"}); }
    QString caminho(const QString& nome) const { return sandbox.path("data/" + nome); }

    /// A run of a process of its own, killed as it raises the number, with its file in place. Returns the
    /// number, which stays as it was.
    int killedRun() {
        const int numero = agency(store).numeroremessa;
        // The block runs in a child process, so neither the observer nor the kill reaches this
        // one, while the file that the child wrote stays in the data folder that both share. The
        // child opens a Store of its own for its run.
        EXPECT_EXIT(
            {
                database.observe(USU::table, [](Store&, const Change& change) {
                    if (numberChanged(change))
                        std::raise(SIGKILL);
                });
                Store own{database};
                GravaRemessa(own, criterios, progress);
            },
            testing::KilledBySignal(SIGKILL), "");
        // The number unchanged shows that the kill came before the write was recorded: a file
        // exists whose number the agency's record does not yet count as used.
        EXPECT_EQ(agency(store).numeroremessa, numero);
        return numero;
    }

    // Only a change with a record both before and after it counts, so an insertion or a removal is
    // passed over. Other writes to the agency's record, such as the correction of an account
    // digit, leave the number alone and do not count either. The casts hold only for changes of
    // USU::table, the table that the callers observe.
    static bool numberChanged(const Change& change) {
        return change.before && change.after &&
               static_cast<const Usuario*>(change.before)->numeroremessa !=
                   static_cast<const Usuario*>(change.after)->numeroremessa;
    }

    /// Landlord 5 has no charge; 9 has two.
    void incluiOutrosLocadores() {
        incluiLocador(5, "SEM COBRANÇA", "111.444.777-35");
        incluiLocador(9, "ANA", "111.444.777-35");
        for (const int imovel : {40, 41}) {
            incluiLocatario(9, imovel, "PEDRO");
            incluiCobranca(imovel, vencimento);
        }
    }

    // Landlords 1 to 99, due dates over 20 days and the transmission code that bank 033 asks for.
    // Only the charges due on the first date go into the file; the later ones of the range just
    // receive their slip numbers. That is why tests move vencimentos.first to choose the day of
    // the file.
    CriteriosRemessa criterios{{1, 99}, {vencimento, vencimento + 20}, "123400006789012"};
};

TEST_F(RemessaTest, RegistersAChargeOnceUnderItsPrintedNumber) {
    incluiCobranca(321, vencimento + 1);
    const QString path = run().value();
    // CB, the day and the month of the run, 26/12, and 01 for the first file of that day.
    EXPECT_EQ(path, sandbox.path("data/CB261201.REM"));

    const QStringList file = recordsOf(path);
    ASSERT_EQ(file.size(), 3);
    // The header carries the number that the agency's record held before the run, 5, and the
    // record then goes on to 6, the number of the next file.
    EXPECT_EQ(at(file[0], 111, 117), "0000005");
    EXPECT_EQ(at(file[1], 21, 24), "0009");
    // The slip prints 00321012027-2; the record carries the same digits without the hyphen. Next
    // come the due date, 100127, and the amount in cents over 13 digits: 1234.56 gives
    // 0000000123456.
    EXPECT_EQ(at(file[1], 71, 82), "003210120272");
    EXPECT_EQ(at(file[1], 121, 139), "1001270000000123456");
    EXPECT_EQ(at(file[2], 395, 400), "000003");
    EXPECT_EQ(agency(store).numeroremessa, 6);
    // The charge due a day later is not among the three records, header, detail and trailer, yet
    // it has received its number.
    EXPECT_NE(cobranca(321, vencimento + 1).nossonumero, "");
}

TEST_F(RemessaTest, RegistersThePrintedAmountOnceWhateverTheStoredTotalsSay) {
    // The slip of 321 comes to 1234.56 - 34.56 = 1200.00. The 900 are due on another day, and the
    // 500 turned into a transfer are not on the slip, although the stored total counts them. The
    // second total inserted for the same slip must not give a second title.
    incluiLinha({2, 1}, 34.56_dec, vencimento);
    incluiLinha({1, 1}, 900, vencimento + 1);
    Lancamento foraDoBoleto = incluiLinha({1, 2}, 500, vencimento);
    store.set(foraDoBoleto, BAL::tipolancamento, Tipo::transferido);
    Retotal(store, {321, vencimento});
    store.insert(Inadimplente{.codigo_adm = 321, .data_vencim = vencimento});

    // No slip is printed for a charge without lines, so its total and its typed number stand.
    incluiLocatario(7, 322, "PEDRO");
    store.insert(Inadimplente{
        .codigo_adm = 322, .data_vencim = vencimento, .valor_recibo = 70, .nossonumero = "00000000077-1"});

    const QStringList file = records();
    // Header, one title for each of the two properties, and trailer.
    ASSERT_EQ(file.size(), 4);
    EXPECT_THAT(column(file.mid(1, 2), 127, 139), ElementsAre("0000000120000", "0000000007000"));
    // The run leaves the stored total as it was, 1200 + 500, even though the file says 1200.00.
    EXPECT_EQ(cobranca(321, vencimento).valor_recibo, 1700);
}

TEST_F(RemessaTest, EveryBankGetsItsLayoutAndItsRemittanceNumber) {
    EXPECT_EQ(ultimoCodigoTransmissao(), "0");
    for (const QString banco : {"001", "033", "041", "104", "237", "341", "756"}) {
        SCOPED_TRACE(qPrintable(banco));
        usaBanco(banco);
        // The number goes back to 5 for each bank, since the run before raised it to 6 and the
        // reference files hold fixed numbers. Bank 041 refuses the portfolio 17 and takes a code
        // of one character.
        alteraAgencia([&](Usuario& agencia) {
            agencia.numeroremessa = 5;
            agencia.codigocedente_dv = "1";
            if (banco == "041")
                agencia.codigocarteira = "1";
        });
        // linesOf keeps the piece after the last line end, so the comparison also covers the
        // closing line end and the byte 1A where the bank wants it.
        EXPECT_EQ(linesOf(run().value()), linesOf(testFile("bank/remessas/" + banco + ".rem")));
        EXPECT_EQ(agency(store).numeroremessa, 6);
    }
    // The code typed for one run is remembered, so that the window can offer it for the next;
    // before the first run it reads as 0.
    EXPECT_EQ(ultimoCodigoTransmissao(), criterios.codigoTransmissao);
}

TEST_F(RemessaTest, EachBradescoFileOfADayHasANameOfItsOwn) {
    const auto caminho = [&](const QString& nome) { return sandbox.path("data/" + nome); };
    EXPECT_EQ(run(), caminho("CB261201.REM"));
    const QByteArray primeiro = readFile(caminho("CB261201.REM"));
    EXPECT_EQ(run(), caminho("CB261202.REM"));
    // The second file of the day must leave the bytes of the first untouched, and its header
    // carries the next number, 6.
    EXPECT_EQ(readFile(caminho("CB261201.REM")), primeiro);
    EXPECT_EQ(at(recordsOf(caminho("CB261202.REM")).at(0), 111, 117), "0000006");

    // A run that writes nothing takes none of the day's files away.
    criterios.vencimentos.first = vencimento - 1;
    EXPECT_FALSE(run());
    EXPECT_THAT(files(), ElementsAre("CB261201.REM", "CB261202.REM"));

    // The names of the folder count in any case, and after 99 come the letters. A gap is not filled, since
    // the file that left it may have gone to the bank; other days' files do not count.
    criterios.vencimentos.first = vencimento;
    // The loop starts at 04 and so leaves 03 as the gap. Odd numbers are written in small letters
    // and even ones in capitals, so 99 itself exists only in small letters: a comparison that
    // minded the case would take 98 for the last.
    for (int variavel = 4; variavel <= 99; ++variavel) {
        const QString nome =
            QString{variavel % 2 ? "cb2612%1.rem" : "CB2612%1.REM"}.arg(zeroPadded(variavel, 2));
        writeFile(caminho(nome), "");
    }
    // A file of the 25th with the variable part 0A; were it counted among the names of the 26th,
    // the next run would take 0B.
    writeFile(caminho("CB25120A.REM"), "");
    EXPECT_EQ(run(), caminho("CB26120A.REM"));
    EXPECT_EQ(run(), caminho("CB26120B.REM"));

    writeFile(caminho("CB2612ZZ.REM"), "");
    // ZZ is the last name there is, so the run stops with an error, and the number stays for the
    // file that was not written.
    const int numero = agency(store).numeroremessa;
    EXPECT_THAT(errorOf([&] { run(); }).text().toStdString(),
                testing::StartsWith("A pasta de dados já tem o último nome que o Bradesco aceita para os "
                                    "arquivos remessa de 26/12/2026, CB2612ZZ.REM."));
    EXPECT_EQ(agency(store).numeroremessa, numero);
}

TEST_F(RemessaTest, BradescosFirstFileIsNumberedOneAndTheNextTwo) {
    // A record with 0 counts as 1: the first file is number 1, the second 2, and the record ends
    // at 3, the number of the next one.
    alteraAgencia([](Usuario& agencia) { agencia.numeroremessa = 0; });
    EXPECT_EQ(at(records().at(0), 111, 117), "0000001");
    EXPECT_EQ(at(records().at(0), 111, 117), "0000002");
    EXPECT_EQ(agency(store).numeroremessa, 3);
}

TEST_F(RemessaTest, NoTitleIsIssuedAfterItsDueDateNorSentWhereTheBankRefusesItsDueDate) {
    const Date passado{10, 12, 2026}, hoje = today();
    // These two days serve several cases, so their charges are entered once here; the loop adds
    // the charge of any other day when its case comes.
    for (const Date dia : {passado, hoje})
        incluiCobranca(321, dia);
    // Where each bank's detail gives the due date and the issue date.
    struct Leiaute {
        QString banco;
        int registro, vencimento, emissao, largura;
    };
    // Record 1 of a CNAB-400 file is the first detail, with dates of six digits. In a CNAB-240
    // file the headers of the file and of the batch come first, so segment P is record 2, and its
    // dates have eight digits.
    const Leiaute cnab400 = {"", 1, 121, 151, 6}, cnab240 = {"", 2, 78, 110, 8};
    const auto datas = [](const Leiaute& l, const QString& detalhe) {
        return at(detalhe, l.vencimento, l.vencimento + l.largura - 1) + " " +
               at(detalhe, l.emissao, l.emissao + l.largura - 1);
    };
    const QString santander = "o Santander só registra um título que vença depois do dia em que o recebe";
    // In the expected pairs the due date comes first and the issue date second, and the issue date
    // is the earlier of the due date and today, 26/12/2026. A title due on 10/12 is therefore
    // issued on 10/12, and one due on the 27th on the 26th. An empty pair means that the title is
    // left out, for the reason beside it.
    const struct {
        QString banco, carteira;
        Date dia;
        // The dates written, or why the title is left out.
        QString esperado, motivo;
    } cases[] = {
        // Only Santander's manual asks for a due date after the day that the bank takes the title in.
        {"001", "17-019", passado, "101226 101226"},
        {"033", "109", passado, "", santander},
        {"041", "1", passado, "101226 101226"},
        {"104", "17", passado, "101226 101226"},
        {"237", "17", passado, "101226 101226"},
        {"341", "109", passado, "101226 101226"},
        {"756", "1", passado, "10122026 10122026"},
        {"033", "109", hoje, "", santander},
        {"001", "17-019", hoje, "261226 261226"},
        {"756", "1", hoje, "26122026 26122026"},
        {"033", "109", hoje + 1, "27122026 26122026"},
        // Banco do Brasil takes a title that is due already in the portfolios that its manual lists, never
        // in the discounted one.
        {"001", "11-019", passado, "101226 101226"},
        {"001", "51-019", passado, "", "o Banco do Brasil não registra um título vencido na carteira 51"},
        {"001", "51-019", hoje, "261226 261226"},
        // Banrisul registers a title up to 59 days after its due date.
        {"041", "1", hoje - 59, "281026 281026"},
        {"041", "1", hoje - 60, "", "o Banrisul só registra um título até 59 dias após o seu vencimento"},
        // A due factor counts from 03/07/2000, and no bar code carries a day before it.
        {"237", "17", {30, 6, 2000}, "", "o código de barras do banco não leva o vencimento do boleto"},
        {"237", "17", {3, 7, 2000}, "030700 030700"},
    };
    for (const auto& [banco, carteira, dia, esperado, motivo] : cases) {
        SCOPED_TRACE(qPrintable(banco + " " + carteira + " " + dia.toString()));
        usaBanco(banco);
        alteraAgencia([&](Usuario& agencia) { agencia.codigocarteira = carteira; });
        // A second insertion for the two shared days would give the same charge twice; the other
        // days come up in one case each.
        if (dia != passado && dia != hoje)
            incluiCobranca(321, dia);
        criterios.vencimentos = {dia, dia};
        // Read anew in each case, since every case that wrote a file has raised it.
        const int numero = agency(store).numeroremessa;
        const Remessa remessa = GravaRemessa(store, criterios, progress);
        if (esperado.isEmpty()) {
            // With its only title left out the run writes no file, and so it does not use up a
            // remittance number either.
            EXPECT_FALSE(remessa.caminho);
            EXPECT_THAT(files(), IsEmpty());
            EXPECT_EQ(agency(store).numeroremessa, numero);
            ASSERT_EQ(remessa.foraDoArquivo.size(), 1);
            EXPECT_EQ(remessa.foraDoArquivo[0].cobranca.data_vencim, dia);
            EXPECT_EQ(remessa.foraDoArquivo[0].motivo, motivo);
            EXPECT_EQ(remessa.foraDoArquivo[0].remedio,
                      "Altere a data \"Receita:\" dos lançamentos desse vencimento em \"Lançamento Manual de "
                      "Cobrança\", imprima o novo boleto e gere a remessa do novo vencimento.");
            // The slip keeps the number that it prints, to be paid at the counter or registered by hand.
            EXPECT_EQ(cobranca(321, dia).nossonumero, remessa.foraDoArquivo[0].cobranca.nossonumero);
            EXPECT_NE(cobranca(321, dia).nossonumero, "");
            continue;
        }
        EXPECT_THAT(remessa.foraDoArquivo, IsEmpty());
        const Leiaute& leiaute = banco == "033" || banco == "756" ? cnab240 : cnab400;
        const QString detalhe = recordsOf(remessa.caminho.value()).at(leiaute.registro);
        EXPECT_EQ(datas(leiaute, detalhe), esperado);
        // A later case that writes nothing expects an empty folder.
        QFile::remove(*remessa.caminho);
    }
}

TEST_F(RemessaTest, Bank001RefusesAnAgreementOfSixDigitsAndChangesNothing) {
    usaBanco("001");
    alteraAgencia([](Usuario& agencia) { agencia.codigoconvenio = "765432"; });
    incluiCobranca(321, vencimento + 5);
    criterios.vencimentos = {vencimento, vencimento + 5};
    writeFile(sandbox.path("data/REMESSA.REM"), "yesterday's");

    // The message separates its lines with a bar: the first section says what is wrong and the
    // rest what to do. The refusal has to come before the old file is removed, before any charge
    // is numbered and before the number is raised, which the checks below hold it to.
    const QString recusa = errorOf([&] { run(); }).text();
    EXPECT_EQ(recusa.section(u'|', 0, 0),
              "Arquivo remessa do Banco do Brasil de convênio de 6 posições (765432): leiaute não escrito.");
    EXPECT_THAT(recusa.section(u'|', 1).toStdString(),
                testing::HasSubstr("Registre os boletos desse convênio no site do banco"));
    EXPECT_THAT(files(), ElementsAre("REMESSA.REM"));
    EXPECT_EQ(readFile(sandbox.path("data/REMESSA.REM")), "yesterday's");
    EXPECT_EQ(agency(store).numeroremessa, 5);
    for (const Date dia : {vencimento, vencimento + 5})
        EXPECT_EQ(cobranca(321, dia).nossonumero, "");

    // The layout written is the seven-digit agreements'.
    alteraAgencia([](Usuario& agencia) { agencia.codigoconvenio = "7654321"; });
    // With seven digits the agreement stands whole at 32 to 38 of the detail.
    EXPECT_EQ(at(records().at(1), 32, 38), "7654321");
}

TEST_F(RemessaTest, APayerWithoutWhatTheBankRequiresGoesWithItsCodeOrIsLeftOutAndNamed) {
    // A copy of the tenant with every field filled in; each case below starts from it again, so
    // that the change of one case does not remain for the next.
    const Locatario completo = currentTenant(store, 321).value();
    // The rent line, the landlord and the tenant are the three records that the cases alter. The
    // amount of the title follows from this line.
    Lancamento aluguel = store.select(BAL::chave_01, 321, vencimento).all().at(0);
    Locador locador = store.find(LOCD::chave_01, 7).value();
    const auto semDocumento = [](Locatario& pagador) { pagador.cgccpf = ""; };
    const auto documento = [](const QString& cgccpf) {
        return [cgccpf](Locatario& pagador) { pagador.cgccpf = cgccpf; };
    };
    const auto semRua = [](Locatario& pagador) { pagador.endereco = " "; };
    const auto semBairro = [](Locatario& pagador) { pagador.bairro = ""; };
    const auto semCep = [](Locatario& pagador) { pagador.cep = 0; };
    const auto semCidade = [](Locatario& pagador) { pagador.cidade = ""; };
    const auto semEstado = [](Locatario& pagador) { pagador.estado = ""; };
    const auto nada = [](Locatario&) {};
    const QString comLetras = "12.ABC.345/01DE-35";
    const QString preenchaDocumento = "Preencha \"CNPJ/CPF:\" do locatário, na aba \"1-Dados Básicos\"",
                  semInscricao = " não registra um título sem o CPF ou o CNPJ do pagador",
                  semEndereco = " não registra um título sem o endereço completo do pagador",
                  quatroCampos = " (endereço, CEP, cidade e estado)",
                  preenchaQuatro = "Preencha \"Endereço:\", \"CEP:\", \"Cidade:\" e \"Estado:\" do endereço "
                                   "residencial do locatário, na aba \"2-Endereços\"";
    // The tax number field is a type code of two digits and a number of 14, positions 219 to 234
    // in the CNAB-400 details. With these zeros a code such as 00 or 99 fills it for a payer
    // without a usable number.
    const QString zeros = QString(14, u'0');
    const QString
        letras = "o CNPJ do pagador tem letras, e o leiaute do banco só aceita CPF/CNPJ numérico",
        noSite = "Registre o boleto desse imóvel no site do banco.",
        invalido = "o CNPJ/CPF do pagador é inválido: não tem os 11 dígitos de um CPF nem os 14 de "
                   "um CNPJ",
        corrijaDocumento = "Corrija \"CNPJ/CPF:\" do locatário, na aba \"1-Dados Básicos\"",
        digitosErrados =
            " não registra um título cujo CPF ou CNPJ do pagador tenha os dígitos verificadores errados";
    // State and postcode change together, since some banks check the one against the other. The
    // postcode is an integer, so 01310-100 is given as 1310100, and 999999 comes out as 00999-999.
    const auto noEstado = [](const QString& estado, int cep) {
        return [=](Locatario& pagador) {
            pagador.estado = estado;
            pagador.cep = cep;
        };
    };
    const QString estadoNenhum = " não registra um título cujo estado do pagador, \"XX\", não é uma das 27 "
                                 "unidades da federação",
                  cepInvalido = " não registra um título cujo CEP do pagador, 00999-999, é inválido: um CEP "
                                "tem 8 dígitos, de 01000-000 em diante",
                  cepDoParana = " não registra um título cujo CEP do pagador, 80420-090, não é do estado SP",
                  corrijaCep =
                      "Corrija \"CEP:\" do endereço residencial do locatário, na aba \"2-Endereços\"",
                  corrijaEstado = "Corrija \"Estado:\" do endereço residencial do locatário",
                  corrijaOsDois = "Corrija \"CEP:\" e \"Estado:\" do endereço residencial do locatário",
                  confiraLancamentos = "Confira os lançamentos desse vencimento em \"Lançamento Manual de "
                                       "Cobrança\": um boleto de 0,00 não tem o que cobrar.";
    const QString corrijaLancamentos = "Corrija os lançamentos desse vencimento em \"Lançamento Manual de "
                                       "Cobrança\" e gere a remessa outra vez.";
    // A landlord of his own, for a property that only some banks' slip numbers take.
    incluiLocador(8, "ANA", "111.444.777-35");
    // Property 10000 has five digits. Its landlord is 8, outside the default range of the cases,
    // so the charge enters only the runs that ask for it.
    incluiLocatario(8, 10000, "PEDRO");
    incluiCobranca(10000, vencimento);
    // Segment Q without a drawer.
    const QString semSacador = QString(16, u'0') + QString(40, u' ');
    // The defaults make a valid title of property 321, and a case names only what differs. It
    // gives either the text expected in the record or the reason for leaving the title out; an
    // empty reason is what makes the loop read the file.
    struct Caso {
        QString banco, carteira;
        std::function<void(Locatario&)> muda;
        // Written to the rent line of property 321 before the run. For 10000 it is only the amount
        // expected, which is that of its own charge.
        Decimal valor = 1234.56_dec;
        // The property whose charge the case is about, and the landlords of the run.
        int imovel = 321;
        // Landlord 7 alone by default, so the file holds one title, or none when that one is left
        // out.
        Range<int> locadores{7, 7};
        // The landlord's tax number, the slip's drawer; one that every layout takes when none is given.
        QString sacador = "111.444.777-35";
        // The title is written, with this at these positions of this record,
        int registro = 1, primeira = 0, ultima = 0;
        QString campo;
        // or is left out, with why and what the clerk is told to do, and the others of the run are written.
        QString motivo, remedio;
        // How many other titles of the run are written although the one of the case is not. With 0
        // there must be no file at all, and with 1 the file exists and the number is raised.
        std::size_t escritos = 0;
    };
    // How to read the expected fields: 0212345678000195 is type 02, a CNPJ, and its 14 digits;
    // 1000011144477735 is type 1, a CPF, filled up to 15 digits, as in segment Q. 0211444777000161
    // is the agency's own CNPJ, which bank 341 receives when the landlord's number cannot be used.
    // The amount of 100,000,000.00 is refused because in cents it has 11 digits, one more than the
    // bar code has room for.
    const Caso cases[] = {
        // Only Banco do Brasil's simple collection and Banrisul have a code for a payer without a tax number.
        {.banco = "001",
         .carteira = "17-019",
         .muda = semDocumento,
         .primeira = 219,
         .ultima = 234,
         .campo = "00" + zeros},
        {.banco = "001",
         .carteira = "31-019",
         .muda = semDocumento,
         .motivo = "o Banco do Brasil não registra na carteira 31 um título sem o CPF ou o CNPJ do pagador",
         .remedio = preenchaDocumento},
        {.banco = "001",
         .carteira = "51-019",
         .muda = semDocumento,
         .motivo = "o Banco do Brasil não registra na carteira 51 um título sem o CPF ou o CNPJ do pagador",
         .remedio = preenchaDocumento},
        {.banco = "041",
         .carteira = "1",
         .muda = documento("000.000.000-00"),
         .primeira = 219,
         .ultima = 234,
         .campo = "99" + zeros},
        {.banco = "033",
         .carteira = "109",
         .muda = semDocumento,
         .motivo = "o Santander" + semInscricao,
         .remedio = preenchaDocumento},
        {.banco = "104",
         .carteira = "17",
         .muda = semDocumento,
         .motivo = "a Caixa" + semInscricao,
         .remedio = preenchaDocumento},
        {.banco = "237",
         .carteira = "17",
         .muda = documento("000.000.000-00"),
         .motivo = "o Bradesco" + semInscricao,
         .remedio = preenchaDocumento},
        {.banco = "341",
         .carteira = "109",
         .muda = semDocumento,
         .motivo = "o Itaú" + semInscricao,
         .remedio = preenchaDocumento},
        {.banco = "756",
         .carteira = "1",
         .muda = semDocumento,
         .motivo = "o Sicoob" + semInscricao,
         .remedio = preenchaDocumento},
        // Every bank checks the digits, the new CNPJ's letters too; Banco do Brasil's simple collection and
        // Banrisul send such a number under their code for none.
        {.banco = "033",
         .carteira = "109",
         .muda = documento("123.456.789-00"),
         .motivo = "o Santander" + digitosErrados,
         .remedio = corrijaDocumento},
        {.banco = "237",
         .carteira = "17",
         .muda = documento("123.456.789-00"),
         .motivo = "o Bradesco" + digitosErrados,
         .remedio = corrijaDocumento},
        {.banco = "104",
         .carteira = "17",
         .muda = documento("12.345.678/0001-96"),
         .motivo = "a Caixa" + digitosErrados,
         .remedio = corrijaDocumento},
        {.banco = "341",
         .carteira = "109",
         .muda = documento("12.ABC.345/01DE-53"),
         .motivo = "o Itaú" + digitosErrados,
         .remedio = corrijaDocumento},
        {.banco = "756",
         .carteira = "1",
         .muda = documento("111.111.111-11"),
         .motivo = "o Sicoob" + digitosErrados,
         .remedio = corrijaDocumento},
        {.banco = "001",
         .carteira = "31-019",
         .muda = documento("12.345.678/0001-96"),
         .motivo = "o Banco do Brasil" + digitosErrados,
         .remedio = corrijaDocumento},
        {.banco = "001",
         .carteira = "17-019",
         .muda = documento("123.456.789-00"),
         .primeira = 219,
         .ultima = 234,
         .campo = "00" + zeros},
        {.banco = "041",
         .carteira = "1",
         .muda = documento("12.ABC.345/01DE-53"),
         .primeira = 219,
         .ultima = 234,
         .campo = "99" + zeros},
        {.banco = "237",
         .carteira = "17",
         .muda = documento("12.345.678/0001-95"),
         .primeira = 219,
         .ultima = 234,
         .campo = "0212345678000195"},
        // A CNPJ with letters fits no bank's numeric field: it goes under the code for another kind of
        // number, with zeros, or the title is left out.
        {.banco = "001",
         .carteira = "17-019",
         .muda = documento(comLetras),
         .primeira = 219,
         .ultima = 234,
         .campo = "00" + zeros},
        {.banco = "001",
         .carteira = "31-019",
         .muda = documento(comLetras),
         .motivo = letras,
         .remedio = noSite},
        {.banco = "041",
         .carteira = "1",
         .muda = documento(comLetras),
         .primeira = 219,
         .ultima = 234,
         .campo = "99" + zeros},
        {.banco = "033",
         .carteira = "109",
         .muda = documento(comLetras),
         .motivo = letras,
         .remedio = noSite},
        {.banco = "104", .carteira = "17", .muda = documento(comLetras), .motivo = letras, .remedio = noSite},
        {.banco = "237", .carteira = "17", .muda = documento(comLetras), .motivo = letras, .remedio = noSite},
        {.banco = "341",
         .carteira = "109",
         .muda = documento(comLetras),
         .motivo = letras,
         .remedio = noSite},
        {.banco = "756", .carteira = "1", .muda = documento(comLetras), .motivo = letras, .remedio = noSite},
        // Nor is a number that is neither a CPF nor a CNPJ written as one.
        {.banco = "001",
         .carteira = "17-019",
         .muda = documento("ISENTO"),
         .primeira = 219,
         .ultima = 234,
         .campo = "00" + zeros},
        {.banco = "041",
         .carteira = "1",
         .muda = documento("1234"),
         .primeira = 219,
         .ultima = 234,
         .campo = "99" + zeros},
        {.banco = "033",
         .carteira = "109",
         .muda = documento("ISENTO"),
         .motivo = invalido,
         .remedio = corrijaDocumento},
        {.banco = "104",
         .carteira = "17",
         .muda = documento("123.456.789-0X"),
         .motivo = invalido,
         .remedio = corrijaDocumento},
        {.banco = "237",
         .carteira = "17",
         .muda = documento("123456789012345"),
         .motivo = invalido,
         .remedio = corrijaDocumento},
        {.banco = "341",
         .carteira = "109",
         .muda = documento("1234"),
         .motivo = invalido,
         .remedio = corrijaDocumento},
        {.banco = "756",
         .carteira = "1",
         .muda = documento("1234"),
         .motivo = invalido,
         .remedio = corrijaDocumento},
        // The drawer is optional, and one that the layout would refuse is left out of the record: Santander's
        // checks its digits, Banco do Brasil's takes letters but no number of another length, and Banrisul's
        // has a code for it.
        {.banco = "033",
         .carteira = "109",
         .muda = nada,
         .sacador = "111.444.777-00",
         .registro = 3,
         .primeira = 154,
         .ultima = 209,
         .campo = semSacador},
        {.banco = "033",
         .carteira = "109",
         .muda = nada,
         .sacador = comLetras,
         .registro = 3,
         .primeira = 154,
         .ultima = 209,
         .campo = semSacador},
        {.banco = "756",
         .carteira = "1",
         .muda = nada,
         .sacador = "111.444.777-00",
         .registro = 3,
         .primeira = 154,
         .ultima = 209,
         .campo = semSacador},
        {.banco = "341",
         .carteira = "109",
         .muda = nada,
         .sacador = "111.444.777-00",
         .primeira = 2,
         .ultima = 17,
         .campo = "0211444777000161"},
        {.banco = "756",
         .carteira = "1",
         .muda = nada,
         .sacador = "1234",
         .registro = 3,
         .primeira = 154,
         .ultima = 209,
         .campo = semSacador},
        {.banco = "756",
         .carteira = "1",
         .muda = nada,
         .sacador = "111.444.777-35",
         .registro = 3,
         .primeira = 154,
         .ultima = 169,
         .campo = "1000011144477735"},
        {.banco = "001",
         .carteira = "17-019",
         .muda = nada,
         .sacador = "1234",
         .primeira = 352,
         .ultima = 391,
         .campo = "JOSE DA CONCEICAO FIGUEIREDO ALBUQUERQUE"},
        {.banco = "001",
         .carteira = "17-019",
         .muda = nada,
         .sacador = comLetras,
         .primeira = 374,
         .ultima = 391,
         .campo = "CNPJ12ABC34501DE35"},
        {.banco = "041",
         .carteira = "1",
         .muda = nada,
         .sacador = "ISENTO",
         .registro = 2,
         .primeira = 219,
         .ultima = 234,
         .campo = "99" + zeros},
        {.banco = "341",
         .carteira = "109",
         .muda = nada,
         .sacador = "1234",
         .primeira = 2,
         .ultima = 17,
         .campo = "0211444777000161"},
        // What of the address each manual requires, of the fields that its record has.
        {.banco = "001",
         .carteira = "17-019",
         .muda = semRua,
         .motivo = "o Banco do Brasil" + semEndereco + quatroCampos,
         .remedio = preenchaQuatro},
        {.banco = "033",
         .carteira = "109",
         .muda = semBairro,
         .motivo = "o Santander" + semEndereco + " (endereço, bairro, CEP, cidade e estado)",
         .remedio = "Preencha \"Endereço:\", \"Bairro:\", \"CEP:\", \"Cidade:\" e \"Estado:\""},
        {.banco = "041",
         .carteira = "1",
         .muda = semCidade,
         .motivo = "o Banrisul" + semEndereco + quatroCampos,
         .remedio = preenchaQuatro},
        {.banco = "104",
         .carteira = "17",
         .muda = semEstado,
         .motivo = "a Caixa" + semEndereco + quatroCampos,
         .remedio = preenchaQuatro},
        {.banco = "237",
         .carteira = "17",
         .muda = semCep,
         .motivo = "o Bradesco" + semEndereco + " (endereço e CEP)",
         .remedio = "Preencha \"Endereço:\" e \"CEP:\" do endereço residencial"},
        {.banco = "237",
         .carteira = "17",
         .muda = semCidade,
         .primeira = 327,
         .ultima = 334,
         .campo = "01310100"},
        {.banco = "341",
         .carteira = "109",
         .muda = semRua,
         .motivo = "o Itaú" + semEndereco + " (endereço, CEP e estado)",
         .remedio = "Preencha \"Endereço:\", \"CEP:\" e \"Estado:\" do endereço residencial"},
        {.banco = "341",
         .carteira = "109",
         .muda = semCidade,
         .primeira = 335,
         .ultima = 349,
         .campo = QString(15, u' ')},
        {.banco = "756",
         .carteira = "1",
         .muda = semRua,
         .registro = 3,
         .primeira = 74,
         .ultima = 113,
         .campo = QString(40, u' ')},
        // A state that is none of Brazil's 27 and a postcode that is none, where the record carries them;
        // Banco do Brasil, Santander and Itaú hold the postcode against the state.
        {.banco = "341",
         .carteira = "109",
         .muda = noEstado("XX", 1310100),
         .motivo = "o Itaú" + estadoNenhum,
         .remedio = corrijaEstado},
        {.banco = "041",
         .carteira = "1",
         .muda = noEstado("XX", 1310100),
         .motivo = "o Banrisul" + estadoNenhum,
         .remedio = corrijaEstado},
        {.banco = "237",
         .carteira = "17",
         .muda = noEstado("XX", 1310100),
         .primeira = 327,
         .ultima = 334,
         .campo = "01310100"},
        {.banco = "237",
         .carteira = "17",
         .muda = noEstado("SP", 999999),
         .motivo = "o Bradesco" + cepInvalido,
         .remedio = corrijaCep},
        {.banco = "104",
         .carteira = "17",
         .muda = noEstado("SP", 999999),
         .motivo = "a Caixa" + cepInvalido,
         .remedio = corrijaCep},
        {.banco = "756",
         .carteira = "1",
         .muda = noEstado("XX", 999999),
         .registro = 3,
         .primeira = 129,
         .ultima = 136,
         .campo = "00999999"},
        {.banco = "001",
         .carteira = "17-019",
         .muda = noEstado("SP", 80420090),
         .motivo = "o Banco do Brasil" + cepDoParana,
         .remedio = corrijaOsDois},
        {.banco = "033",
         .carteira = "109",
         .muda = noEstado("sp", 80420090),
         .motivo = "o Santander" + cepDoParana,
         .remedio = corrijaOsDois},
        {.banco = "341",
         .carteira = "109",
         .muda = noEstado("SP", 80420090),
         .motivo = "o Itaú" + cepDoParana,
         .remedio = corrijaOsDois},
        {.banco = "104",
         .carteira = "17",
         .muda = noEstado("SP", 80420090),
         .primeira = 327,
         .ultima = 334,
         .campo = "80420090"},
        {.banco = "341",
         .carteira = "109",
         .muda = noEstado("pr", 80420090),
         .primeira = 327,
         .ultima = 334,
         .campo = "80420090"},
        // Rondônia's older range is no state's now.
        {.banco = "341",
         .carteira = "109",
         .muda = noEstado("RO", 78950000),
         .motivo = "o Itaú não registra um título cujo CEP do pagador, 78950-000, não é do estado RO",
         .remedio = corrijaOsDois},
        // A title of 0,00 has nothing to collect, and the banks reject it as of an invalid value; Banrisul's
        // manual says how to send one.
        {.banco = "033",
         .carteira = "109",
         .muda = nada,
         .valor = 0,
         .motivo = "o Santander não registra um título de valor 0,00",
         .remedio = confiraLancamentos},
        {.banco = "237",
         .carteira = "17",
         .muda = nada,
         .valor = 0,
         .motivo = "o Bradesco não registra um título de valor 0,00",
         .remedio = confiraLancamentos},
        {.banco = "341",
         .carteira = "109",
         .muda = nada,
         .valor = 0,
         .motivo = "o Itaú não registra um título de valor 0,00",
         .remedio = confiraLancamentos},
        {.banco = "041",
         .carteira = "1",
         .muda = nada,
         .valor = 0,
         .primeira = 127,
         .ultima = 139,
         .campo = QString(13, u'0')},
        // What the slip number or the bar code does not take is left out, and the others of the day written:
        // Itaú gives the property four digits of the slip number, and Banrisul's numbers hold every code.
        {.banco = "341",
         .carteira = "109",
         .muda = nada,
         .imovel = 10000,
         .locadores = {7, 8},
         .motivo = "o número do imóvel não cabe no Nosso Número do banco",
         .remedio = "Registre e imprima o boleto desse imóvel no site do banco.",
         .escritos = 1},
        {.banco = "041",
         .carteira = "1",
         .muda = nada,
         .imovel = 10000,
         .locadores = {8, 8},
         .primeira = 63,
         .ultima = 72,
         .campo = "1525072165"},
        {.banco = "237",
         .carteira = "17",
         .muda = nada,
         .valor = -10,
         .motivo = "o código de barras do banco não leva o valor do boleto",
         .remedio = corrijaLancamentos},
        {.banco = "341",
         .carteira = "109",
         .muda = nada,
         .valor = 100'000'000,
         .motivo = "o código de barras do banco não leva o valor do boleto",
         .remedio = corrijaLancamentos},
    };
    // One record object serves all the cases, so that each update goes to the same stored tenant.
    Locatario pagador = completo;
    for (const Caso& caso : cases) {
        SCOPED_TRACE(qPrintable(caso.banco + " " + caso.sacador + " " + caso.motivo + caso.campo));
        usaBanco(caso.banco);
        alteraAgencia([&](Usuario& agencia) { agencia.codigocarteira = caso.carteira; });
        // The five text fields go back to the complete tenant's before the case makes its change,
        // and the postcode, a number, follows by itself. A field that a case alters but this list
        // lacks would carry over into the later cases.
        for (const auto campo : {&Locatario::cgccpf, &Locatario::endereco, &Locatario::bairro,
                                 &Locatario::cidade, &Locatario::estado})
            pagador.*campo = completo.*campo;
        pagador.cep = completo.cep;
        caso.muda(pagador);
        store.update(pagador);
        // The amount and the drawer are written for every case, even with their defaults, for the
        // same reason: the case before may have changed them.
        store.set(aluguel, BAL::valor, caso.valor);
        store.set(locador, LOCD::cgccpf, caso.sacador);
        criterios.locadores = caso.locadores;

        const int numero = agency(store).numeroremessa;
        const Remessa remessa = GravaRemessa(store, criterios, progress);
        if (caso.motivo.isEmpty()) {
            EXPECT_THAT(remessa.foraDoArquivo, IsEmpty());
            // The record number matters: in the CNAB-240 files record 3 is segment Q, which holds
            // the payer and the drawer, and in bank 041's file record 2 is the one with the
            // drawer.
            EXPECT_EQ(at(recordsOf(remessa.caminho.value()).at(caso.registro), caso.primeira, caso.ultima),
                      caso.campo);
            QFile::remove(*remessa.caminho);
            continue;
        }
        // Zero for most of the cases that leave a title out. The run with property 10000 for bank
        // 341 covers landlords 7 and 8, so the title of 321 is still written.
        EXPECT_EQ(remessa.titulos, caso.escritos);
        if (caso.escritos > 0) {
            // One title left out does not stop the file of the others, which uses a number as any
            // file does.
            EXPECT_EQ(agency(store).numeroremessa, numero + 1);
            QFile::remove(remessa.caminho.value());
        } else {
            EXPECT_FALSE(remessa.caminho);
            EXPECT_THAT(files(), IsEmpty());
            EXPECT_EQ(agency(store).numeroremessa, numero);
        }
        ASSERT_EQ(remessa.foraDoArquivo.size(), 1);
        const ForaDaRemessa& fora = remessa.foraDoArquivo[0];
        EXPECT_EQ(fora.cobranca.codigo_adm, caso.imovel);
        // The charge that is returned carries the amount of the case, also when that is 0 or
        // negative, so the clerk sees the figure that the bank would refuse.
        EXPECT_EQ(fora.cobranca.valor_recibo, caso.valor);
        EXPECT_EQ(fora.motivo, caso.motivo);
        // Only the beginning is compared, so the table can leave out the end that several remedies
        // have in common.
        EXPECT_THAT(fora.remedio.toStdString(), testing::StartsWith(caso.remedio.toStdString()));
    }
}

TEST_F(RemessaTest, EveryChargeOfTheDayThatIsNotWrittenIsNamedWithWhatToDo) {
    incluiOutrosLocadores();
    // Generated rents, which have lines but no slip total until the totals are rebuilt.
    const auto semTotal = [&](int imovel) {
        incluiLocatario(7, imovel, "SEM TOTAL");
        store.insert(Lancamento{.datareceita = vencimento,
                                .codigocliente = 7,
                                .codigoimovel = imovel,
                                .codigoconta_1 = 1,
                                .codigoconta_2 = 1,
                                .valor = 300,
                                .tipolancamento = Tipo::recibo});
    };
    semTotal(322);
    // With 322 these eleven make twelve charges of one reason, two more than a message names.
    for (int imovel = 330; imovel <= 340; ++imovel)
        semTotal(imovel);
    // A total typed without lines, which gets no slip number.
    incluiLocatario(7, 323, "SEM NÚMERO");
    store.insert(Inadimplente{.codigo_adm = 323, .data_vencim = vencimento, .valor_recibo = 80});
    // Within "Até:", but due later.
    incluiCobranca(321, vencimento + 5);
    incluiCobranca(40, vencimento + 20);
    // A second total of one slip, which is the same charge.
    store.insert(Inadimplente{.codigo_adm = 40, .data_vencim = vencimento + 20, .valor_recibo = 1});
    // A later total without lines gets no number, and goes in no day's file.
    store.insert(Inadimplente{.codigo_adm = 323, .data_vencim = vencimento + 10, .valor_recibo = 80});
    criterios.vencimentos = {vencimento, vencimento + 20};

    const Remessa remessa = GravaRemessa(store, criterios, progress);
    // Property 321 and the two of landlord 9 are due on the day; header and trailer make it five
    // records.
    EXPECT_EQ(remessa.titulos, 3);
    EXPECT_EQ(recordsOf(remessa.caminho.value()).size(), 5);
    EXPECT_EQ(titulosNoArquivo(remessa.titulos), "3 títulos no arquivo.");
    EXPECT_NE(cobranca(321, vencimento + 5).nossonumero, "");
    EXPECT_NE(cobranca(40, vencimento + 20).nossonumero, "");

    // A message stays on the screen, so ten charges are named; but every reason, and its cure.
    QStringList conta{"Ficaram fora do arquivo, pois ainda não têm o total do seu boleto:",
                      "Imóvel 000322, vencimento 10/01/2027, valor 300,00"};
    for (int imovel = 330; imovel <= 338; ++imovel)
        conta << QString{"Imóvel 000%1, vencimento 10/01/2027, valor 300,00"}.arg(imovel);
    conta
        << "E mais 2."
        << "Rode \"Reconstitui Arquivo de Baixas\", em \"Outras Rotinas\", e gere a remessa outra vez."
        << "Ficaram fora do arquivo, pois não têm Nosso Número, que só recebe a cobrança com aluguel lançado "
           "no balancete:"
        << "1 cobrança."
        << "Lance o aluguel do imóvel nesse vencimento e gere a remessa outra vez."
        << "As 2 cobranças com vencimento de 15/01/2027 a 30/01/2027 receberam o Nosso Número, e cada uma "
           "vai no arquivo remessa do seu dia: gere-o com esse dia em \"Data do Vencimento, de:\".";
    EXPECT_EQ(contaDaRemessa(remessa),
              conta.join(u'|') + "|A lista completa das cobranças que ficaram fora do arquivo é mostrada a "
                                 "seguir, onde pode ser impressa.");

    // The whole account names every one.
    QStringList completa = conta;
    // The two lines that only count are put back as names: 339 takes the place of "E mais 2.", 340
    // is inserted right after it, and 323 replaces the count of the second reason. The order of
    // the reasons and their remedies stays the same.
    completa.replace(completa.indexOf("E mais 2."), "Imóvel 000339, vencimento 10/01/2027, valor 300,00");
    completa.insert(completa.indexOf("Imóvel 000339, vencimento 10/01/2027, valor 300,00") + 1,
                    "Imóvel 000340, vencimento 10/01/2027, valor 300,00");
    completa.replace(completa.indexOf("1 cobrança."), "Imóvel 000323, vencimento 10/01/2027, valor 80,00");
    EXPECT_EQ(contaCompletaDaRemessa(remessa), completa);

    // Nothing of the day written, and one charge of a later day.
    criterios = {{7, 7}, {vencimento + 1, vencimento + 5}};
    const Remessa semArquivo = GravaRemessa(store, criterios, progress);
    EXPECT_FALSE(semArquivo.caminho);
    EXPECT_EQ(semArquivo.titulos, 0);
    EXPECT_EQ(contaDaRemessa(semArquivo),
              "A cobrança com vencimento em 15/01/2027 recebeu o Nosso Número, e vai no arquivo remessa do "
              "seu dia: gere-o com esse dia em \"Data do Vencimento, de:\".");
    // A message that names them all has nothing to add.
    EXPECT_THAT(contaCompletaDaRemessa(semArquivo), IsEmpty());
}

TEST_F(RemessaTest, ARentWithoutItsSlipTotalNamesTheMonthToRebuild) {
    // The rebuild takes the slips with a line booked in a month, whatever their due date: December's rent
    // falls due in January. It totals a slip from all its lines, so one month is enough.
    const auto semTotal = [&](int imovel, const QStringList& meses) {
        // One line of 300 for each month given, all on the same due date and so on one slip. The
        // second account number counts up so that the lines differ.
        incluiLocatario(7, imovel, "SEM TOTAL");
        int conta = 0;
        for (const QString& mes : meses)
            store.insert(Lancamento{.anomes = mes,
                                    .datareceita = vencimento,
                                    .codigocliente = 7,
                                    .codigoimovel = imovel,
                                    .codigoconta_1 = 1,
                                    .codigoconta_2 = ++conta,
                                    .valor = 300,
                                    .tipolancamento = Tipo::recibo});
    };
    semTotal(322, {"202612"});
    semTotal(323, {"202701"});
    // The slip with lines in both months comes to 600. It is named once, under 12/2026, which is
    // enough because the rebuild totals all its lines.
    semTotal(324, {"202701", "202612"});

    // The month takes the place of the marker, so charges that lack the same thing but need
    // different months form separate groups, each with its own advice.
    const QString rode =
        "Rode \"Reconstitui Arquivo de Baixas\", em \"Outras Rotinas\", para os imóveis acima, "
        "com \"Período:\" %1, e gere a remessa outra vez.";
    const QString semOTotal = "Ficaram fora do arquivo, pois ainda não têm o total do seu boleto:";
    EXPECT_EQ(
        contaDaRemessa(GravaRemessa(store, criterios, progress)),
        QStringList({semOTotal, "Imóvel 000322, vencimento 10/01/2027, valor 300,00",
                     "Imóvel 000324, vencimento 10/01/2027, valor 600,00", rode.arg("12/2026"), semOTotal,
                     "Imóvel 000323, vencimento 10/01/2027, valor 300,00", rode.arg("01/2027")})
            .join(u'|'));

    // Done as the account says, the rebuild gives each slip its whole total, and the next run writes them.
    for (const auto& [imoveis, mes] : {std::pair{Range<int>{322, 324}, Month{12, 2026}},
                                       std::pair{Range<int>{323, 323}, Month{1, 2027}}}) {
        ExcluiInadimplentesProcesso(store, {imoveis, mes}, progress);
        ReconstituiInadimplentesProcesso(store, {imoveis, mes}, progress);
    }
    const Remessa remessa = GravaRemessa(store, criterios, progress);
    EXPECT_EQ(contaDaRemessa(remessa), "");
    // The charge of 321 and the three that now have their totals.
    EXPECT_EQ(remessa.titulos, 4);
    for (const auto& [imovel, valor] :
         {std::pair{322, Decimal{300}}, {323, Decimal{300}}, {324, Decimal{600}}})
        EXPECT_EQ(cobranca(imovel, vencimento).valor_recibo, valor) << imovel;
}

TEST_F(RemessaTest, TheRemittanceNumberCountsFilesNotLandlords) {
    incluiOutrosLocadores();
    const struct {
        const char* banco;
        int primeira, ultima;
    } cases[] = {
        {"001", 101, 107}, {"033", 158, 163}, {"104", 390, 394}, {"237", 111, 117}, {"756", 158, 163}};
    for (const auto [banco, primeira, ultima] : cases) {
        SCOPED_TRACE(banco);
        usaBanco(banco);
        // From 0 both kinds of counting agree: whether the record holds the number of the next
        // file or of the last one, the first file must say 1.
        alteraAgencia([](Usuario& agencia) { agencia.numeroremessa = 0; });
        QStringList numeros;
        // The width of the field differs from bank to bank, from five to seven digits, so only the
        // last two are compared. The file has charges of landlords 7 and 9; counting landlords
        // would give 02 or more in the second file's place.
        for (int arquivo = 0; arquivo < 2; ++arquivo)
            numeros << at(records().at(0), primeira, ultima).right(2);
        EXPECT_THAT(numeros, ElementsAre("01", "02"));
    }
}

TEST_F(RemessaTest, TheAgencyIsTheCompanyAndTheLandlordOnlyTheDrawer) {
    incluiLocador(5, "SEM DOCUMENTO", "");
    incluiLocatario(5, 55, "PEDRO");
    incluiCobranca(55, vencimento);
    criterios.locadores = {5, 5};
    // The CNPJ without punctuation, as the numeric fields carry it, and the agency's name in
    // capitals.
    const QString agencia = "11444777000161", nome = "IMOBILIARIA MODELO";
    // A landlord without a tax number is no drawer of the CNAB-240 segment Q.
    const QString semSacador = QString(16, u'0') + QString(40, u' ');
    // The expected text must fill the positions from first to last exactly. In the CNAB-240
    // headers "20" and the CNPJ are the type 2 and a number of 15 digits, while the file header of
    // bank 756 begins one position later and shows type 2 and the 14 digits.
    struct Campo {
        int registro, primeira, ultima;
        QString valor;
    };
    const struct {
        const char* banco;
        std::vector<Campo> campos;
    } cases[] = {
        {"001", {{0, 47, 64, nome}, {1, 2, 17, "02" + agencia}, {1, 352, 364, "SEM DOCUMENTO"}}},
        {"033",
         {{0, 17, 32, "20" + agencia},
          {0, 73, 90, nome},
          {1, 18, 33, "20" + agencia},
          {1, 74, 91, nome},
          {3, 154, 209, semSacador}}},
        {"041", {{0, 47, 64, nome}}},
        {"104", {{0, 47, 64, nome}, {1, 2, 17, "02" + agencia}, {1, 368, 380, "SEM DOCUMENTO"}}},
        {"237", {{0, 47, 64, nome}}},
        {"341", {{0, 47, 64, nome}, {1, 2, 17, "02" + agencia}, {1, 352, 364, "SEM DOCUMENTO"}}},
        {"756",
         {{0, 18, 32, "2" + agencia},
          {0, 73, 90, nome},
          {1, 18, 33, "20" + agencia},
          {1, 74, 91, nome},
          {3, 154, 209, semSacador}}},
    };
    for (const auto& [banco, campos] : cases) {
        SCOPED_TRACE(banco);
        usaBanco(banco);
        if (banco == QString{"041"})
            alteraAgencia([](Usuario& agencia) { agencia.codigocarteira = "1"; });
        const QStringList file = records();
        // The first position goes into the failure message, since several fields of one file are
        // compared here.
        for (const auto& [registro, primeira, ultima, valor] : campos)
            EXPECT_EQ(at(file.at(registro), primeira, ultima), valor) << primeira;
    }

    const int numero = agency(store).numeroremessa;
    writeFile(sandbox.path("data/REMESSA.REM"), "yesterday's");
    // A blank number and one made only of zeros both count as missing, and the run stops before it
    // touches the old file or the number.
    for (const QString semCnpj : {" ", "00.000.000/0000-00"}) {
        alteraAgencia([&](Usuario& agencia) { agencia.usuariocgc = semCnpj; });
        EXPECT_THAT(errorOf([&] { run(); }).text().toStdString(),
                    testing::StartsWith("Falta o CNPJ da administradora"));
        EXPECT_EQ(readFile(sandbox.path("data/REMESSA.REM")), "yesterday's");
        EXPECT_EQ(agency(store).numeroremessa, numero);
    }

    // A number that the agency's numeric field would not take refuses the run before anything changes;
    // Banrisul's and Bradesco's files do not carry it.
    const QString comLetras =
                      "O CNPJ da administradora, 12.ABC.345/01DE-35, tem letras, e o leiaute do "
                      "arquivo remessa para %1 só aceita CPF/CNPJ numérico: nenhum arquivo foi gravado.",
                  invalido =
                      "O CNPJ da administradora, 1234, é inválido: não tem os 14 dígitos de um CNPJ nem "
                      "os 11 de um CPF.";
    // An empty refusal means that the run must write its file: banks 041 and 237 do not carry the
    // agency's number, so even 1234 does not stop them. For 104 the digits are wrong by one, since
    // 11.444.777/0001-61 is the valid number.
    const struct {
        const char* banco;
        QString cnpj, recusa;
    } recusas[] = {
        {"001", "12.ABC.345/01DE-35", comLetras.arg("o Banco do Brasil")},
        {"033", "12.ABC.345/01DE-35", comLetras.arg("o Santander")},
        {"104", "12.ABC.345/01DE-35", comLetras.arg("a Caixa")},
        {"341", "12.ABC.345/01DE-35", comLetras.arg("o Itaú")},
        {"756", "12.ABC.345/01DE-35", comLetras.arg("o Sicoob")},
        {"341", "1234", invalido},
        {"104", "11.444.777/0001-62",
         "O CNPJ da administradora, 11.444.777/0001-62, tem os dígitos verificadores errados, e o banco recusa "
         "o arquivo: nenhum arquivo foi gravado."},
        {"041", "12.ABC.345/01DE-35", {}},
        {"237", "11.444.777/0001-62", {}},
        {"237", "1234", {}},
    };
    criterios.locadores = {7, 7};
    for (const auto& [banco, cnpj, recusa] : recusas) {
        SCOPED_TRACE(qPrintable(banco + (" " + cnpj)));
        usaBanco(banco);
        alteraAgencia([&](Usuario& agencia) {
            agencia.usuariocgc = cnpj;
            if (banco == QString{"041"})
                agencia.codigocarteira = "1";
        });
        writeFile(sandbox.path("data/REMESSA.REM"), "yesterday's");
        // Some cases write a file and raise the number, so it is read again before each run.
        const int antes = agency(store).numeroremessa;
        if (recusa.isEmpty()) {
            EXPECT_TRUE(run());
        } else {
            // Only the first section of the message is compared; the advice follows after the bar.
            EXPECT_EQ(errorOf([&] { run(); }).text().section(u'|', 0, 0), recusa);
            EXPECT_EQ(readFile(sandbox.path("data/REMESSA.REM")), "yesterday's");
            EXPECT_EQ(agency(store).numeroremessa, antes);
        }
        // The next case puts back the old file alone, so whatever this one left, also under a name
        // that goes by the date, must go.
        for (const QString& arquivo : files())
            QFile::remove(sandbox.path("data/" + arquivo));
    }
}

TEST_F(RemessaTest, TextsGoInCapitalsWithoutAccentsAndWithOnlyTheSignsThatTheBankTakes) {
    Locatario pagador = currentTenant(store, 321).value();
    // The accents, the apostrophe, the long dash and the ordinal sign each have something to
    // become: the letter without its accent, a space, a hyphen and an O. The comma, the hyphen and
    // the full stop stay in the files of these banks.
    store.set(pagador, LOCT::nomelocata, "Fábio Peçanha Lourenço");
    store.set(pagador, LOCT::endereco, "Rua Ângelo D'Ávila, 12 – ap. 3º");
    const QString nome = "FABIO PECANHA LOURENCO", endereco = "RUA ANGELO D AVILA, 12 - AP. 3O";
    struct Caso {
        const char* banco;
        int registro, nome, endereco;
    };
    // Name and address stand at 235 and 275 of the CNAB-400 detail, and at 34 and 74 of segment Q,
    // which is record 3 of a CNAB-240 file.
    for (const auto [banco, registro, posicaoDoNome, posicaoDoEndereco] :
         {Caso{"001", 1, 235, 275}, Caso{"033", 3, 34, 74}, Caso{"041", 1, 235, 275},
          Caso{"237", 1, 235, 275}, Caso{"341", 1, 235, 275}, Caso{"756", 3, 34, 74}}) {
        SCOPED_TRACE(banco);
        usaBanco(banco);
        if (banco == QString{"041"})
            alteraAgencia([](Usuario& agencia) { agencia.codigocarteira = "1"; });
        const QString record = records().at(registro);
        EXPECT_EQ(at(record, posicaoDoNome, posicaoDoNome + nome.size() - 1), nome);
        EXPECT_EQ(at(record, posicaoDoEndereco, posicaoDoEndereco + endereco.size() - 1), endereco);
    }

    // Caixa takes no signs at all.
    usaBanco("104");
    const QString record = records().at(1);
    EXPECT_EQ(at(record, 235, 256), nome);
    // Each sign becomes one space, so the text keeps its 31 characters: the comma and its space
    // make two spaces, the hyphen between spaces makes three.
    EXPECT_EQ(at(record, 275, 305), "RUA ANGELO D AVILA  12   AP  3O");
}

TEST_F(RemessaTest, SeveralLandlordsShareOneCnab400File) {
    incluiOutrosLocadores();
    usaBanco("341");
    const QStringList file = records();
    // Header, the title of landlord 7, the two of landlord 9 and the trailer, numbered straight
    // through: a change of landlord begins neither a new header nor a new count. The details of
    // landlord 9 below carry type 03 and his CPF filled up to 14 digits.
    EXPECT_THAT(column(file, 1, 1), ElementsAre("0", "1", "1", "1", "9"));
    EXPECT_THAT(column(file, 395, 400), ElementsAre("000001", "000002", "000003", "000004", "000005"));
    EXPECT_EQ(at(file[0], 47, 50), "IMOB");
    // The first landlord's CNPJ has letters, which the numeric field does not take: the agency's goes there.
    EXPECT_THAT(column(file.mid(1, 3), 2, 17),
                ElementsAre("0211444777000161", "0300011144477735", "0300011144477735"));
}

TEST_F(RemessaTest, EachLandlordWithChargesIsABatchOfACnab240File) {
    incluiOutrosLocadores();
    usaBanco("033");
    const QStringList file = records();
    // The columns are the batch in four digits, the record type, and for a detail its sequence in
    // five digits and its segment. Landlord 5 has no charge and gets no batch, so landlord 9 is
    // batch 2. His two titles take three segments each, and their sequence runs on from 1 to 6
    // within the batch.
    EXPECT_THAT(column(file, 4, 14),
                ElementsAre("00000      ", "00011R01  0", "0001300001P", "0001300002Q", "0001300003R",
                            "00015      ", "00021R01  0", "0002300001P", "0002300002Q", "0002300003R",
                            "0002300004P", "0002300005Q", "0002300006R", "00025      ", "99999      "));
    // A batch trailer counts its own records with header and trailer: 1 + 3 + 1 = 5 for the first
    // batch and 1 + 6 + 1 = 8 for the second.
    EXPECT_EQ(at(file[5], 18, 23), "000005");
    EXPECT_EQ(at(file[6], 18, 33), "2011444777000161");
    EXPECT_EQ(at(file[13], 18, 23), "000008");
    // The file trailer gives 2 batches and 15 records: the 5 and the 8 of the batches and the two
    // records of the file itself.
    EXPECT_EQ(at(file[14], 18, 29), "000002000015");
    // Two batches are still one file, so the number goes up by one.
    EXPECT_EQ(agency(store).numeroremessa, 6);
}

TEST_F(RemessaTest, APropertyBelongsToTheLandlordOfItsCurrentTenant) {
    incluiLocador(3, "VENDEDOR", "");
    // Property 321 has a second tenant, under landlord 3, but its current one is landlord 7's. A
    // run for landlord 3 alone must therefore find nothing, and must not number the charge.
    incluiLocatario(3, 321, "DE OUTRO LOCADOR", "D");
    Locatario semContrato = incluiLocatario(7, 50, "SAIU DEVENDO", "D");
    store.set(semContrato, LOCT::nomeresponsavel, "SEU\r\nFIADOR");
    incluiCobranca(50, vencimento);

    criterios.locadores = {3, 3};
    EXPECT_FALSE(run());
    EXPECT_EQ(cobranca(321, vencimento).nossonumero, "");

    // The end date lies before the first one, 26/12/2026 against 10/01/2027, and the charges due
    // on the first date are written all the same.
    criterios = {{3, 7}, {vencimento, today()}};
    // The three records are the two titles and the trailer, blank at these positions. For property
    // 50 the name of the person responsible takes the tenant's place, and its carriage return and
    // line feed become a space each, so that the record is not broken in two.
    EXPECT_THAT(column(records().mid(1, 3), 235, 245),
                ElementsAre("MARIA APARE", "SEU  FIADOR", "           "));
}

TEST_F(RemessaTest, CheckLettersAreKept) {
    incluiLocatario(7, 123, "PEDRO");
    // A due date whose slip number has a letter for its check digit: 00123 05 2024 gives P.
    incluiCobranca(123, {15, 5, 2024});
    alteraAgencia([](Usuario& agencia) { agencia.codigocedente_dv = "X"; });
    criterios.vencimentos.first = {15, 5, 2024};
    const QString detail = records().at(1);
    // The letter takes the one position of the digit, so nothing after it moves: seven digits of
    // account and X, eleven of slip number and P.
    EXPECT_EQ(at(detail, 30, 37), "0067890X");
    EXPECT_EQ(at(detail, 71, 82), "00123052024P");
}

TEST_F(RemessaTest, Bank001TakesThePortfolioAndItsVariationApart) {
    usaBanco("001");
    alteraAgencia([](Usuario& agencia) { agencia.codigocarteira = "17-019"; });
    const QString detail = records().at(1);
    // The one field of the agency's record, 17-019, feeds two fields of the detail: the variation
    // after the hyphen and the portfolio before it.
    EXPECT_EQ(at(detail, 92, 94), "019");
    EXPECT_EQ(at(detail, 107, 108), "17");
}

TEST_F(RemessaTest, NoFileGoesWithoutTheCodesThatOnlyTheBankGives) {
    // The refusal comes before anything changes: the last file stays, and no charge gets its number.
    const QString ultimo = caminho("REMESSA.REM");
    writeFile(ultimo, "yesterday's");
    // A null agreement leaves the one that usaBanco set, while an empty text clears it; the two
    // are not the same here. The old file, the slip number and the remittance number are checked
    // after each refusal, since one that came too late would have changed one of them.
    const auto refusal = [&](const QString& banco, const QString& carteira, const QString& convenio) {
        usaBanco(banco);
        alteraAgencia([&](Usuario& agencia) {
            agencia.codigocarteira = carteira;
            if (!convenio.isNull())
                agencia.codigoconvenio = convenio;
        });
        const QString text = errorOf([&] { run(); }).text();
        EXPECT_THAT(files(), ElementsAre("REMESSA.REM"));
        EXPECT_EQ(readFile(ultimo), "yesterday's");
        EXPECT_EQ(cobranca(321, vencimento).nossonumero, "");
        // Still the 5 of the beginning after every call, because no refused run may use a number.
        EXPECT_EQ(agency(store).numeroremessa, 5);
        return text.section('|', 0, 0);
    };
    EXPECT_EQ(refusal("041", "17", {}), "Carteira 17 inválida para o Banrisul: informe o código de um "
                                        "caractere (1 = Cobrança Simples) no Cadastro de Usuário");

    const QString semVariacao = "Falta a variação da carteira 17, que o Banco do Brasil fornece e o arquivo "
                                "remessa leva.";
    EXPECT_EQ(refusal("001", "17", {}), semVariacao);
    // A variation of only zeros counts as none.
    EXPECT_EQ(refusal("001", "17-000", {}), semVariacao);

    const QString semConta = "Falta a conta corrente do convênio com o Sicoob, que o arquivo remessa leva.";
    EXPECT_EQ(refusal("756", "1", ""), semConta);
    EXPECT_EQ(refusal("756", "1", "98765"), semConta);

    const QString semCodigo = "Falta o código de transmissão que o Santander forneceu à administradora.";
    // Zero in one digit or in fifteen and an empty text all mean that the code was not given, and
    // zero is also what the window shows before the first run.
    for (const QString codigo : {"0", "000000000000000", ""}) {
        criterios.codigoTransmissao = codigo;
        EXPECT_EQ(refusal("033", "109", {}), semCodigo);
    }
}

TEST_F(RemessaTest, Bank001NamesTheLandlordAsDrawerWithTheTaxNumber) {
    usaBanco("001");
    // The landlord is read from the store again on each call, changed, and followed by a new run,
    // so the file always shows the number just set. Position 88 goes in front of the text, since
    // it says whether the text ends with a tax number.
    const auto drawer = [&](const QString& cgccpf) {
        Locador locador = store.find(LOCD::chave_01, 7).value();
        store.set(locador, LOCD::cgccpf, cgccpf);
        const QString detail = records().at(1);
        return at(detail, 88, 88) + "|" + at(detail, 352, 391);
    };
    // The field has 40 characters, and the tax number has the first claim on them: with a CPF 25
    // are left for the name, a space and CPF plus 11 digits; with a CNPJ 21 are left, a space and
    // CNPJ plus 14 digits. Without a number the name has all 40, and position 88 is blank.
    EXPECT_EQ(drawer("111.444.777-35"), "A|JOSE DA CONCEICAO FIGUEIR CPF11144477735");
    EXPECT_EQ(drawer("11.222.333/0001-81"), "A|JOSE DA CONCEICAO FIG CNPJ11222333000181");
    EXPECT_EQ(drawer(""), " |JOSE DA CONCEICAO FIGUEIREDO ALBUQUERQUE");
}

TEST_F(RemessaTest, Bank033NamesOnlyADrawerThatHasATaxNumber) {
    usaBanco("033");
    const auto drawer = [&](const QString& cgccpf) {
        Locador locador = store.find(LOCD::chave_01, 7).value();
        store.set(locador, LOCD::cgccpf, cgccpf);
        // The 56 positions are the type, the number in 15 digits and the name in 40. Without a tax
        // number the name is blank too, and trimming leaves only the 16 zeros.
        return at(records().at(3), 154, 209).trimmed();
    };
    EXPECT_EQ(drawer("111.444.777-35"), "1000011144477735JOSE DA CONCEICAO FIGUEIREDO ALBUQUERQUE");
    EXPECT_EQ(drawer(""), "0000000000000000");
}

TEST_F(RemessaTest, Bank041GivesEverySlipADocumentNumberOfItsOwn) {
    usaBanco("041");
    alteraAgencia([](Usuario& agencia) { agencia.codigocarteira = "1"; });
    // 10 January and 9 February: days, months and years that add up alike.
    incluiCobranca(321, vencimento + 30);
    QStringList documentos, nossosNumeros;
    for (const Date dia : {vencimento, vencimento + 30}) {
        // One day for each run, so record 1 is that day's title in either file.
        criterios.vencimentos = {dia, dia};
        const QStringList file = records();
        documentos << at(file.at(1), 38, 62).trimmed();
        // Each title has two records in this layout, and both carry the slip number at the same
        // positions; they have to agree.
        nossosNumeros << at(file.at(1), 63, 72) + " " + at(file.at(2), 63, 72);
    }
    // Printed from 38-50 as the slip's own.
    EXPECT_THAT(documentos, ElementsAre("0032110012027", "0032109022027"));
    EXPECT_THAT(nossosNumeros, ElementsAre("0049024665 0049024665", "0049027648 0049027648"));
}

TEST_F(RemessaTest, Bank041TypesAMissingTaxNumberAsNeitherCpfNorCnpj) {
    usaBanco("041");
    alteraAgencia([](Usuario& agencia) { agencia.codigocarteira = "1"; });
    Locatario pagador = currentTenant(store, 321).value();
    store.set(pagador, LOCT::cgccpf, "");
    Locador locador = store.find(LOCD::chave_01, 7).value();
    store.set(locador, LOCD::cgccpf, "111.444.777-35");
    const QStringList file = records();
    // Record 1 has the payer and record 2 the drawer at the same positions. The payer without a
    // number gets type 99 and zeros, and the landlord type 01 and his CPF filled up to 14 digits,
    // so one missing number does not affect the other.
    EXPECT_THAT(column(file.mid(1, 2), 219, 234), ElementsAre("9900000000000000", "0100011144477735"));
}

TEST_F(RemessaTest, SicoobRegistersTheSlipUnderTheModalityThatItsBarCodeCarries) {
    usaBanco("756");
    // Runs once and looks for the first record with P at position 14, the segment letter, whatever
    // its place in the file. An empty text, when there is none, fails the comparison.
    const auto segmentoP = [&] {
        for (const QString& record : records())
            if (at(record, 14, 14) == "P")
                return at(record, 38, 58);
        return QString{};
    };
    // Slip number and check digit, installment, modality, form, blanks, portfolio.
    // clang-format off
    const std::pair<QString, QString> cases[] = {
        {"1",    "0024003218" "01" "01" "4" "     " "1"},
        {"1/01", "0024003218" "01" "01" "4" "     " "1"},
        {"1/03", "0024003218" "01" "03" "4" "     " "1"},
    };
    // clang-format on
    for (const auto& [carteira, esperado] : cases) {
        // The part after the slash is the modality: 1/03 gives 03, and a portfolio without that
        // part is taken as 01. The portfolio itself stays 1 in all three.
        alteraAgencia([&](Usuario& agencia) { agencia.codigocarteira = carteira; });
        EXPECT_EQ(segmentoP(), esperado) << qPrintable(carteira);
    }
}

TEST_F(RemessaTest, TrailersSumTheChargesWhereTheBankAsks) {
    incluiOutrosLocadores();
    usaBanco("041");
    alteraAgencia([](Usuario& agencia) { agencia.codigocarteira = "1"; });
    // Three charges of 1234.56 make 3703.68, in cents over 13 digits.
    EXPECT_EQ(at(records().last(), 28, 40), "0000000370368");

    // Each batch of a Sicoob file counts and sums its own.
    usaBanco("756");
    const QStringList file = records();
    // The record types in order: file header, the batch of landlord 7 with its header, three
    // segments and trailer, the batch of landlord 9 with six segments, and the file trailer.
    EXPECT_THAT(column(file, 8, 8),
                ElementsAre("0", "1", "3", "3", "3", "5", "1", "3", "3", "3", "3", "3", "3", "5", "9"));
    // Six digits of records in the batch, six of titles and 17 of amount in cents: 5, 1 and
    // 1234.56. The second batch has 8 records and 2 titles that add up to 2469.12, so neither
    // count nor sum carries over from the first.
    EXPECT_EQ(at(file[5], 18, 46), "00000500000100000000000123456");
    EXPECT_EQ(at(file[13], 18, 46), "00000800000200000000000246912");
    EXPECT_EQ(at(file[14], 18, 35), "000002000015000000");
}

TEST_F(RemessaTest, WithoutAChargeOrALayoutThereIsNoFile) {
    // The last file, whose place the next one takes, is not left to be sent again by mistake.
    usaBanco("341");
    writeFile(sandbox.path("data/REMESSA.REM"), "yesterday's");
    // The default range now starts a day early, so no charge falls on the day of the file.
    criterios.vencimentos.first = vencimento - 1;
    EXPECT_FALSE(run());
    EXPECT_THAT(files(), IsEmpty());

    criterios.vencimentos.first = vencimento;
    usaBanco("356");
    EXPECT_FALSE(run());
    EXPECT_THAT(files(), IsEmpty());
    // Neither run wrote anything, so neither used a number.
    EXPECT_EQ(agency(store).numeroremessa, 5);
}

TEST_F(RemessaTest, ARunWithoutAFileSaysWhy) {
    incluiLocador(5, "SEM IMÓVEL", "111.444.777-35");
    // Each case gets one step further before the run finds nothing: no landlord in the range, a
    // landlord without a let property, properties without a charge on the day, and charges for a
    // bank that has no layout.
    const struct {
        Range<int> locadores;
        Date dia;
        QString banco, motivo;
    } cases[] = {
        {{50, 60}, vencimento, "237", "Nenhum locador tem código de 50 a 60."},
        {{5, 5}, vencimento, "237", "Os locadores de 5 a 5 não têm imóvel com locatário."},
        {{1, 9},
         vencimento - 1,
         "237",
         "Nenhuma cobrança dos imóveis dos locadores de 1 a 9 vence em 09/01/2027."},
        {{1, 9}, vencimento, "356", "O banco \"356\" não tem leiaute de arquivo remessa."},
    };
    for (const auto& [locadores, dia, banco, motivo] : cases) {
        usaBanco(banco);
        // The criteria are given anew without a transmission code, which none of these banks asks
        // for.
        criterios = {locadores, {dia, dia}};
        const Remessa remessa = GravaRemessa(store, criterios, progress);
        EXPECT_FALSE(remessa.caminho);
        EXPECT_THAT(remessa.foraDoArquivo, IsEmpty());
        // GravaRemessa only reports that there is no file; the reason is worked out afterwards
        // from the same store and criteria.
        EXPECT_EQ(semRemessa(store, criterios), motivo);
    }
    usaBanco("001");
    alteraAgencia([](Usuario& agencia) { agencia.codigoconvenio = "12345"; });
    EXPECT_EQ(semRemessa(store, criterios), "O Código do Convênio do banco 001 deve ter 6 ou 7 caracteres.");
}

TEST_F(RemessaTest, AFailureLeavesNoFileAndKeepsTheNumber) {
    int numero = 5;
    // Every failure must leave the folder empty and the number at 5, so the checks live here and
    // the calls below compare only the text.
    const auto failure = [&] {
        const Error error = errorOf([&] { run(); });
        EXPECT_THAT(files(), IsEmpty());
        EXPECT_EQ(agency(store).numeroremessa, numero);
        return error.text();
    };
    const auto pagaCom = [&](const QString& cgccpf) {
        Locatario pagador = currentTenant(store, 321).value();
        store.set(pagador, LOCT::cgccpf, cgccpf);
    };
    // With a valid CPF the payer gives no reason to leave the title out, and each failure below
    // comes from the agreement or from the write.
    pagaCom("12345678909");

    // An agreement under which no slip has a bar code is refused before any charge gets a number.
    const QString incompleto = "Código de barras incompleto. Verifique o cadastro da Administradora.";
    alteraAgencia([](Usuario& agencia) { agencia.codigocedente = "12345678"; });
    EXPECT_EQ(failure(), incompleto);
    usaBanco("341");
    alteraAgencia([](Usuario& agencia) { agencia.codigocarteira = "09"; });
    EXPECT_EQ(failure(), incompleto);
    // Both agreements above were refused before the charge was numbered.
    EXPECT_EQ(cobranca(321, vencimento).nossonumero, "");

    usaBanco("041");
    EXPECT_EQ(failure(), "Carteira 17 inválida para o Banrisul: informe o código de um caractere "
                         "(1 = Cobrança Simples) no Cadastro de Usuário");

    usaBanco("237");
    // The number is raised once the file is in place, so this write fails with a file already in
    // the folder, and the run has to take it away again.
    failWritesTo(USU::table);
    EXPECT_EQ(failure(), "Disco cheio");
}

TEST_F(RemessaTest, AFileWhoseNumberAKillKeptFromTheRecordIsReplacedNotDoubled) {
    const struct {
        // aMais is the difference between the number in the header and the one in the agency's
        // record at the time of the kill: none for bank 237, whose record of 5 gives a file of
        // number 5, and one for bank 104, whose file then has 6.
        const char* banco;
        QString nome;
        int primeira, ultima, aMais;
    } cases[] = {
        // Bradesco's record holds the number of the next file, Caixa's that of the last.
        {"237", "CB261201.REM", 111, 117, 0},
        {"104", "REMESSA.REM", 390, 394, 1},
    };
    for (const auto& [banco, nome, primeira, ultima, aMais] : cases) {
        SCOPED_TRACE(banco);
        usaBanco(banco);
        // Read after usaBanco and before the kill; since the killed run did not raise it, the next
        // run works with the same number.
        const int numero = killedRun();
        EXPECT_THAT(files(), ElementsAre(nome));
        const QByteArray killed = readFile(caminho(nome));
        EXPECT_EQ(at(recordsOf(caminho(nome)).at(0), primeira, ultima).toInt(), numero + aMais);

        EXPECT_EQ(run(), caminho(nome));
        EXPECT_THAT(files(), ElementsAre(nome));
        // The same number, day and charge give the same bytes, so it makes no difference to the
        // bank which of the two files is sent.
        EXPECT_EQ(readFile(caminho(nome)), killed);
        // Two runs and one file: the number goes up only once.
        EXPECT_EQ(agency(store).numeroremessa, numero + 1);
        QFile::remove(caminho(nome));
    }

    // The file of a run killed on another day goes too; the day's earlier files stay.
    usaBanco("237");
    // A completed run leaves file 01 with its number recorded. The killed run then takes 02 with
    // the next number, which the record does not count as used.
    EXPECT_EQ(run(), caminho("CB261201.REM"));
    const int numero = killedRun();
    EXPECT_THAT(files(), ElementsAre("CB261201.REM", "CB261202.REM"));
    // The clock moves to 27/12 for the rest of the test, so the new file is the first of its day.
    // It takes over the number of the killed one, 02 of the 26th is gone, and 01, whose number was
    // recorded, stays.
    const FixedClock nextDay{today() + 1};
    EXPECT_EQ(run(), caminho("CB271201.REM"));
    EXPECT_THAT(files(), ElementsAre("CB261201.REM", "CB271201.REM"));
    EXPECT_EQ(at(recordsOf(caminho("CB271201.REM")).at(0), 111, 117).toInt(), numero);
    EXPECT_EQ(agency(store).numeroremessa, numero + 1);
}

TEST_F(RemessaTest, EveryBradescoRunTakesAwayAKilledRunsFileOfItsAgreementOnly) {
    // ficam lists the files left in the folder at the end, and escrito the path that the run
    // returns, or nothing.
    const struct {
        QString convenio;
        Date dia;
        std::optional<QString> escrito;
        QStringList ficam;
    } cases[] = {
        // A run that writes nothing leaves no file beside the window's word that none was written.
        {"7654321", vencimento - 1, std::nullopt, {}},
        // Another agreement's record holds other numbers.
        {"7654322", vencimento, caminho("CB261202.REM"), {"CB261201.REM", "CB261202.REM"}},
    };
    for (const auto& [convenio, dia, escrito, ficam] : cases) {
        SCOPED_TRACE(convenio.toStdString());
        usaBanco("237");
        // The run is killed under the agreement that usaBanco set and on the day that has a
        // charge; agreement and date change only afterwards, for the run under test.
        const int numero = killedRun();
        EXPECT_THAT(files(), ElementsAre("CB261201.REM"));
        alteraAgencia([&](Usuario& agencia) { agencia.codigoconvenio = convenio; });
        criterios.vencimentos.first = dia;
        const Remessa remessa = GravaRemessa(store, criterios, progress);
        // For the other agreement the file left behind still occupies the name 01, so the new one
        // becomes 02 and both remain.
        EXPECT_EQ(remessa.caminho, escrito);
        EXPECT_EQ(files(), ficam);
        EXPECT_EQ(agency(store).numeroremessa, escrito ? numero + 1 : numero);
        if (!escrito)
            EXPECT_THAT(semRemessa(store, criterios).toStdString(), testing::StartsWith("Nenhuma cobrança"));
        for (const QString& nome : files())
            QFile::remove(caminho(nome));
        // Back to the day with a charge, since the next case starts with a killed run, which has
        // to get as far as raising the number.
        criterios.vencimentos.first = vencimento;
    }
}

TEST_F(RemessaTest, ARunLeavesTheFileThatAnotherWorkstationHasWrittenAndNotYetRecorded) {
    usaBanco("104");
    int report[2];
    ASSERT_EQ(pipe(report), 0);
    const pid_t other = fork();
    if (other == 0) {
        // The child ends by itself after a minute, even if the parent does not get to stop it.
        alarm(60);
        database.observe(USU::table, [&](Store&, const Change& change) {
            // Reports through the pipe when the number is being raised, when the file is in place,
            // and then waits there, so that the change stays unrecorded for as long as the parent
            // needs.
            if (numberChanged(change)) {
                std::ignore = write(report[1], "!", 1);
                pause();
            }
        });
        Store own{database};
        GravaRemessa(own, criterios, progress);
        // Reached only if the run ended without raising the number. _exit leaves the child at
        // once, so it does not go on with the tests of the parent.
        _exit(1);
    }
    // The parent keeps no writing end open: if the child ends without a report, read returns 0 and
    // the assertion fails instead of waiting for ever.
    close(report[1]);
    const auto end = qScopeGuard([&] {
        kill(other, SIGKILL);
        waitpid(other, nullptr, 0);
        close(report[0]);
    });
    char reported = 0;
    // Waits for the one byte, and from then on the other run's file is complete in the folder.
    ASSERT_EQ(read(report[0], &reported, 1), 1);
    const QByteArray itsFile = readFile(caminho("REMESSA.REM"));
    ASSERT_FALSE(itsFile.isEmpty());

    // The run must stop with an error rather than take that file for one that a killed run left:
    // its number is not recorded yet, but its writer is still alive. The bytes are compared to
    // show that it was neither removed nor replaced.
    EXPECT_FALSE(errorOf([&] { run(); }).text().isEmpty());
    EXPECT_EQ(readFile(caminho("REMESSA.REM")), itsFile);
}

TEST_F(RemessaTest, AFileThatAnotherWorkstationLeftAfterThisRunBeganIsReplacedNotDoubled) {
    // The other workstation is killed with its file in place once this run has cleared the folder at its
    // start, and before it writes: the file comes back as this run numbers its charge.
    const int numero = killedRun();
    const QByteArray killed = readFile(caminho("CB261201.REM"));
    // Outside the data folder, where this run does not see the file when it starts.
    const QString aParte = sandbox.path("CB261201.REM");
    ASSERT_TRUE(QFile::rename(caminho("CB261201.REM"), aParte));
    Inadimplente aNumerar = cobranca(321, vencimento);
    // The killed run had already numbered the charge. Clearing the number gives this run a charge
    // to write, and so a change that sets off the observer. It has to be done before the observer
    // is registered, because this is itself a change to the same table.
    store.set(aNumerar, INA::nossonumero, QString{});
    bool devolvido = false;
    database.observe(INA::table, [&](Store&, const Change&) {
        // The exchange lets only the first change move the file back; a second rename would find
        // nothing to move and fail.
        if (!std::exchange(devolvido, true))
            EXPECT_TRUE(QFile::rename(aParte, caminho("CB261201.REM")));
    });

    // The name 01, and not 02, shows that the run looked at the folder again after numbering and
    // replaced the file that had come back.
    EXPECT_EQ(run(), caminho("CB261201.REM"));
    EXPECT_TRUE(devolvido);
    EXPECT_THAT(files(), ElementsAre("CB261201.REM"));
    EXPECT_EQ(readFile(caminho("CB261201.REM")), killed);
    EXPECT_EQ(agency(store).numeroremessa, numero + 1);
}

TEST_F(RemessaTest, AFileOfAnotherNumberWhoseNameAKilledRunTookAfterThisRunBeganIsReplacedNotDoubled) {
    // At this run's start the day's file is of the number before; while it numbers its charge, that file is
    // moved away, and another workstation is killed with its file of this run's number under that name.
    const int numero = killedRun();
    const QByteArray killed = readFile(caminho("CB261201.REM"));
    const QString aParte = sandbox.path("CB261201.REM");
    ASSERT_TRUE(QFile::rename(caminho("CB261201.REM"), aParte));
    QByteArray anterior = killed;
    // Offset 110 is position 111 of the header, the seven digits of the remittance number. With 5
    // for this run the day's file gets 0000004, a number already used, so at the start it is a
    // finished file to be left alone.
    anterior.replace(110, 7, QByteArray::number(numero - 1).rightJustified(7, '0'));
    writeFile(caminho("CB261201.REM"), anterior);
    Inadimplente aNumerar = cobranca(321, vencimento);
    store.set(aNumerar, INA::nossonumero, QString{});
    bool trocado = false;
    database.observe(INA::table, [&](Store&, const Change&) {
        // The first change swaps the files under the same name: the one of number 4 goes and the
        // one of number 5 comes in its place. What the run noted about that name at its start no
        // longer holds.
        if (!std::exchange(trocado, true)) {
            EXPECT_TRUE(QFile::remove(caminho("CB261201.REM")));
            EXPECT_TRUE(QFile::rename(aParte, caminho("CB261201.REM")));
        }
    });

    EXPECT_EQ(run(), caminho("CB261201.REM"));
    EXPECT_TRUE(trocado);
    // One file under the old name: the run judged it by the number that it carries now.
    EXPECT_THAT(files(), ElementsAre("CB261201.REM"));
    EXPECT_EQ(agency(store).numeroremessa, numero + 1);
}

TEST_F(RemessaTest, AKilledWriteLeftUnderTheWritersNameGoesWithItsNumber) {
    // Where the data folder has no file without a name, as on a share, the writer writes under the file's
    // name and six letters until the file is whole, and a kill leaves that. A copy of another name stays.
    const int numero = killedRun();
    // The copy is made first, since the rename takes the original away and leaves no CB261201.REM
    // in the folder.
    ASSERT_TRUE(QFile::copy(caminho("CB261201.REM"), caminho("CB261201.REM.bak")));
    ASSERT_TRUE(QFile::rename(caminho("CB261201.REM"), caminho("CB261201.REM.PKMlnM")));

    EXPECT_EQ(run(), caminho("CB261201.REM"));
    // The pattern takes in every name that begins with CB, so a part left behind would show up
    // here, which files() would not notice.
    EXPECT_THAT(QDir{sandbox.path("data")}.entryList({"CB*"}),
                ElementsAre("CB261201.REM", "CB261201.REM.bak"));
    EXPECT_EQ(agency(store).numeroremessa, numero + 1);
}

TEST_F(RemessaTest, AKilledWriteOfTheLastFileLeftUnderTheWritersNameGoesAtTheNextRun) {
    usaBanco("341");
    const auto arquivos = [&] { return QDir{sandbox.path("data")}.entryList({"REMESSA*"}); };
    // Only the first name is the file's name and exactly six letters. Three letters, digits among
    // the six characters, or seven letters make another file, which must stay.
    for (const QString nome :
         {"REMESSA.REM.abcdef", "REMESSA.REM.bak", "REMESSA.REM.abc123", "REMESSA.REM.abcdefg"})
        writeFile(caminho(nome), "a part of the file");

    // Even a run that writes nothing, since the part may carry the number of the next file.
    criterios.vencimentos = {vencimento - 1, vencimento - 1};
    EXPECT_FALSE(run());
    EXPECT_THAT(arquivos(), ElementsAre("REMESSA.REM.abc123", "REMESSA.REM.abcdefg", "REMESSA.REM.bak"));

    // Mixed capitals and small letters count as the six letters too. This time the run writes its
    // file and takes the part away as well.
    writeFile(caminho("REMESSA.REM.XyZabc"), "a part of the file");
    criterios.vencimentos = {vencimento, vencimento};
    EXPECT_EQ(run(), caminho("REMESSA.REM"));
    EXPECT_THAT(arquivos(),
                ElementsAre("REMESSA.REM", "REMESSA.REM.abc123", "REMESSA.REM.abcdefg", "REMESSA.REM.bak"));
}

TEST_F(RemessaTest, ABradescoFileThatCannotBeReadStopsTheRunBeforeAnythingChanges) {
    // It may be a killed run's file of the number about to be written.
    const QString ilegivel = caminho("CB241201.REM");
    // Long enough for a header, so that it may be the file to replace.
    writeFile(ilegivel, "01REMESSA" + QByteArray(400, ' '));
    // No permission at all, so the run can see the name and the size but not the number inside.
    // The name is of the 24th, since files of other days are examined too.
    ASSERT_TRUE(QFile::setPermissions(ilegivel, {}));
    // Too short for a header, this one stops nothing.
    const QString curto = caminho("CB241200.REM");
    writeFile(curto, "01REMESSA");
    ASSERT_TRUE(QFile::setPermissions(curto, {}));
    const PermissionsBind bind;
    // A user whom the mode does not hold back, such as root, would read the file, and the error
    // could not occur.
    if (QFile file{ilegivel}; file.open(QFile::ReadOnly))
        GTEST_SKIP() << "this user reads a file of mode 000 anyway";
    Inadimplente semNumero = cobranca(321, vencimento);
    // Cleared so that the last check can tell whether the refused run had already begun to number
    // charges.
    store.set(semNumero, INA::nossonumero, QString{});
    const int numero = agency(store).numeroremessa;

    EXPECT_EQ(
        errorOf([&] { run(); }).text(),
        "Não foi possível abrir o arquivo " + ilegivel +
            " (Permissão negada)|Deixe que este usuário o leia, ou mova-o para fora da pasta de dados, e "
            "gere a remessa outra vez.");
    // Both files remain, the unreadable one and the one that is too short.
    EXPECT_THAT(files(), ElementsAre("CB241200.REM", "CB241201.REM"));
    EXPECT_EQ(agency(store).numeroremessa, numero);
    EXPECT_EQ(cobranca(321, vencimento).nossonumero, "");
}

TEST_F(RemessaTest, AFullDiskIsSaidToBeFull) {
    const QString disk = sandbox.path("disk");
    QDir{}.mkpath(disk);
    // Mounting needs rights that many test machines do not give, so the test is skipped there. The
    // small size of 8 MB lets the disk be filled quickly.
    if (QProcess::execute("mount", {"-t", "tmpfs", "-o", "size=8m", "tmpfs", disk}) != 0)
        GTEST_SKIP() << "no file system can be mounted here, to be filled";
    // Declared before the store and the filler file, so it runs after both are closed; a file
    // system with open files could not be unmounted.
    const auto unmount = qScopeGuard([&] { QProcess::execute("umount", {disk}); });
    // The remittance file goes to the folder of the database, so a copy of the database there puts
    // the whole run on the small disk.
    ASSERT_TRUE(QFile::copy(database.path(), disk + "/VARENSO.DB"));
    Store onDisk{Database{disk + "/VARENSO.DB", setting("Database", "Password")}};
    // The charges have their slip numbers before the disk fills up.
    QFile::remove(GravaRemessa(onDisk, criterios, progress).caminho.value());

    QFile filler{disk + "/filler"};
    ASSERT_TRUE(filler.open(QFile::WriteOnly));
    const QByteArray block(64 * 1024, 'x');
    // Fills with blocks of 64 KiB until one fails, then with half the size, down to single bytes,
    // so that no gap is left for the file. The flush matters: without it a write would only reach
    // the buffer and seem to succeed.
    for (qsizetype size = block.size(); size > 0; size /= 2)
        while (filler.write(block.first(size)) == size && filler.flush()) {
        }
    const int numero = agency(onDisk).numeroremessa;
    EXPECT_EQ(errorOf([&] { GravaRemessa(onDisk, criterios, progress); }).text(),
              "Não foi possível gravar o arquivo " + disk + "/CB261201.REM (Disco cheio)");
    // The trailing star also catches a part under the writer's temporary name, which must not stay
    // on the full disk either.
    EXPECT_THAT(QDir{disk}.entryList({"*.REM*"}), IsEmpty());
    EXPECT_EQ(agency(onDisk).numeroremessa, numero);
}

using JanelaDaRemessa = AgenciaTest;

TEST_F(JanelaDaRemessa, SaysWhereTheFileIsOrThatThereIsNone) {
    // The window opens with the date of today, a day without charges, so the first run finds
    // nothing.
    EXPECT_EQ(clerk.start(GeraRemessaCNAB400).text("Data do Vencimento, de"), "26/12/2026");
    clerk.fill("Locador, de", "7").fill("Até", "7").press("OK");
    EXPECT_EQ(clerk.message(),
              remessaNaoGerada + QString{"\n"} +
                  "Nenhuma cobrança dos imóveis dos locadores de 7 a 7 vence em 26/12/2026.");
    EXPECT_EQ(clerk.answer("não foi gerado").text("?LOC:Mensagem"), remessaNaoGerada);

    // Nothing more to tell: the path and the number of titles stay on the window.
    clerk.fill("Data do Vencimento, de", "10/01/2027").press("OK");
    EXPECT_EQ(clerk.text("?LOC:Mensagem"), sandbox.path("data/CB261201.REM") + "\n1 título no arquivo.");
    // Three records of 400 characters with their line ends, 402 bytes each, and the closing byte
    // 1A.
    EXPECT_EQ(readFile(sandbox.path("data/CB261201.REM")).size(), 3 * 402 + 1);
    // Pressing OK again is a new run and gives the second name of the day.
    EXPECT_EQ(clerk.press("OK").text("?LOC:Mensagem"),
              sandbox.path("data/CB261202.REM") + "\n1 título no arquivo.");

    // A charge of the day that is left out is named beside the file that holds the others.
    Locatario semCpf = incluiLocatario(7, 322, "SEM CPF");
    store.set(semCpf, LOCT::cgccpf, "");
    incluiCobranca(322, {10, 1, 2027}, 70);
    EXPECT_EQ(
        clerk.press("OK").message(),
        "O arquivo Remessa foi gerado: " + sandbox.path("data/CB261203.REM") +
            "\n1 título no arquivo.\nFicaram fora do arquivo, pois o Bradesco não registra um título sem "
            "o CPF ou o CNPJ do pagador:\nImóvel 000322, vencimento 10/01/2027, valor 70,00\nPreencha "
            "\"CNPJ/CPF:\" do locatário, na aba \"1-Dados Básicos\" do Cadastro de Locatários, e gere a "
            "remessa outra vez.");
    EXPECT_EQ(clerk.answer("Ficaram fora").text("?LOC:Mensagem"),
              sandbox.path("data/CB261203.REM") + "\n1 título no arquivo.");
    // Gives the tenant a valid CPF again, so that property 322 is not left out of the runs that
    // follow.
    store.set(semCpf, LOCT::cgccpf, "111.444.777-35");

    // A charge that the bank would refuse is named, and the clerk is told that no file went.
    usaBanco("033");
    incluiCobranca(321, {10, 12, 2026});
    // Two fields are labelled "Até": the first ends the range of landlords, and "Até#2" the range
    // of dates.
    clerk.fill("Data do Vencimento, de", "10/12/2026").fill("Até#2", "10/12/2026");
    clerk.fill("Código de transmissão", "123400000067890").press("OK");
    EXPECT_EQ(clerk.message(),
              remessaNaoGerada + QString{"\n"} +
                  "Ficaram fora do arquivo, pois o Santander só registra um título que vença "
                  "depois do dia em que o recebe:\nImóvel 000321, vencimento 10/12/2026, "
                  "valor 1.234,56\nAltere a data \"Receita:\" dos lançamentos desse vencimento em "
                  "\"Lançamento Manual de Cobrança\", imprima o novo boleto e gere a remessa do novo "
                  "vencimento.");
    EXPECT_EQ(clerk.answer("Ficaram fora").text("?LOC:Mensagem"), remessaNaoGerada);
    clerk.fill("Data do Vencimento, de", "10/01/2027").fill("Até#2", "10/01/2027");

    clerk.press("OK");
    // The run just before this succeeded, so the window shows its file; the failed one has to
    // replace that text with the word that no file was generated.
    failWritesTo(USU::table);
    EXPECT_EQ(clerk.press("OK").answer("Disco cheio").text("?LOC:Mensagem"), remessaNaoGerada);
    // The code comes back in a newly opened window, since it was kept by an earlier run and not by
    // the window that was closed.
    EXPECT_EQ(clerk.press("Cancela").start(GeraRemessaCNAB400).text("Código de transmissão"),
              "123400000067890");
}

TEST_F(JanelaDaRemessa, ShowsEveryChargeLeftOutThatTheMessageOnlyCounts) {
    QStringList nomes;
    // Eleven charges without a CPF, one more than a message names, while property 321 still gives
    // the file its one title.
    for (int imovel = 330; imovel <= 340; ++imovel) {
        Locatario semCpf = incluiLocatario(7, imovel, "SEM CPF");
        store.set(semCpf, LOCT::cgccpf, "");
        incluiCobranca(imovel, vencimento, 70);
        nomes << QString{"Imóvel 000%1, vencimento 10/01/2027, valor 70,00"}.arg(imovel);
    }
    clerk.start(GeraRemessaCNAB400).fill("Locador, de", "7").fill("Até", "7");
    clerk.fill("Data do Vencimento, de", "10/01/2027").fill("Até#2", "10/01/2027").press("OK");
    const QStringList mensagem = clerk.message().split(u'\n');
    // The first three lines are the path, the number of titles and the reason. Ten names follow,
    // and the eleventh charge is only counted.
    EXPECT_EQ(mensagem.mid(3, 11), nomes.first(10) + QStringList{"E mais 1."});
    EXPECT_EQ(mensagem.last(),
              "A lista completa das cobranças que ficaram fora do arquivo é mostrada a seguir, "
              "onde pode ser impressa.");

    clerk.answer("Ficaram fora");
    EXPECT_EQ(clerk.procedure(), "ContaDaRemessa");
    // The list is read from its model, row by row, so it does not matter how many rows fit on the
    // screen.
    const auto& linhas = *clerk.window().widget().findChild<QListView*>()->model();
    QStringList vistas;
    for (int linha = 0; linha < linhas.rowCount(); ++linha)
        vistas << linhas.index(linha, 0).data().toString();
    // Thirteen rows: the reason, the eleven names and the remedy. The line that only counts is not
    // there, because every charge is named.
    EXPECT_EQ(vistas.mid(1, 11), nomes);
    EXPECT_EQ(vistas.size(), 13);
    // Closing the list leads back to the window, which has kept the path and the number of titles.
    EXPECT_EQ(clerk.press("Saída").text("?LOC:Mensagem"),
              sandbox.path("data/CB261201.REM") + "\n1 título no arquivo.");
}

} // namespace
} // namespace varenso
