/*
 * Drives the slip windows as a clerk would and reads the resulting pages back: texts, bar codes,
 * Pix codes and positions. A test adjusts the agency or the charges, fills the window's ranges
 * through ask, and then either previews the report with run or answers the questions itself to
 * check messages and refusals. texts reads the last report, so it has to follow the run it is
 * about. Some tests also compare the printed bars with the bank's remittance file, or look at the
 * stored charge, where the slip's number is kept.
 */
#include "bank/agencia_test.h"
#include "bank/rules/remessa.h"
#include "bank/windows/ajusta_bloquetos.h"
#include "bank/windows/bloquetes.h"
#include "base/code_page.h"
#include "base/ini_file.h"
#include "core/tables/financial.h"
#include "print/band.h"

#include <QToolButton>

namespace varenso {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

// The bars of the fixture's charge: bank 237, currency 9, check digit 5, due factor 1687, value
// 0000123456, then branch 1234, portfolio 09, number 00321012027, account 0067890 and a closing 0.
// The factor stood at 1000 on 22/02/2025, and 10/01/2027 is 687 days later.
const QString barras = "23795168700001234561234090032101202700678900";
// Fields are a two-digit tag, a two-digit length and the value: 0114 precedes the key's 14 digits,
// 0245 the 45 characters of the description, 5407 the amount 1234.56. The key loses its
// punctuation and the agency's name its accent. Changing a text here also changes its length and
// the checksum in the last four characters.
const QString pix =
    "00020126850014br.gov.bcb.pix0114123456780001950245LOCADOR 0007IMOVEL 0321 VENCIMENTO "
    "10/01/202752040000530398654071234.565802BR5918IMOBILIARIA MODELO6008CURITIBA62070503***6304AF3D";

class BloquetesTest : public AgenciaTest {
protected:
    BloquetesTest() {
        Locatario ativo = currentTenant(store, 321).value();
        store.set(ativo, LOCT::cgccpf, "12345678909");
    }

    /// Opens a slip window on January's charges of the properties from 321 on.
    Clerk& ask(const Procedure& window, const QString& ultimo = "321") {
        // Two prompts are labelled "Até", and "Até#2" is the second, the end of the property
        // range. The window stays open and unconfirmed, so a caller can still change a field or
        // press "Sim" or "Não".
        clerk.start(window).fill("Vencimento, de", "01/01/2027").fill("Até", "31/01/2027");
        return clerk.fill("Imóvel, de", "321").fill("Até#2", ultimo);
    }

    PdfReader run(const Procedure& window, const QString& ultimo = "321") {
        ask(window, ultimo);
        return previewed();
    }

    /// The texts of a page of the last report.
    QStringList texts(int page = 1) const {
        // Pages count from 1 here and from 0 in the report. count and Contains match a whole line
        // of the page, not a part of one.
        return clerk.reports().back().second.pages.at(page - 1).text().split(u'\n');
    }

    void usaChave(const QString& chave) {
        alteraAgencia([&](Usuario& agencia) { agencia.chave_pix = chave; });
    }
};

TEST_F(BloquetesTest, TheBarsAndThePixCodeAreReadFromThePrintedPage) {
    usaChave("12.345.678/0001-95");
    const PdfReader pdf = run(BloquetesPlano);
    EXPECT_EQ(pdf.pageCount(), 1);
    EXPECT_THAT(pdf.barCodes(), ElementsAre(pix, barras));
    EXPECT_EQ(texts().count("23791.23405  90032.101207  27006.789005  5  16870000123456"), 2);
    EXPECT_EQ(texts().count("00321012027-2"), 2);
    // The run stores the number on the charge with its check digit 2; the bars carry just the
    // eleven digits before it.
    EXPECT_EQ(cobranca(321, vencimento).nossonumero, "00321012027-2");
    EXPECT_THAT(texts(), AllOf(Contains("MARIA APARECIDA GONÇALVES DE VASCONCELOS"),
                               Not(Contains("ANTIGO INQUILINO")), Contains("26/12/2026"), Contains("NF")));
    EXPECT_EQ(clerk.procedure(), "");

    const QString aleatoria = "123e4567-e89b-12d3-a456-426614174000";
    usaChave(aleatoria);
    EXPECT_THAT(run(BloquetesPlano).barCodes().value(0).toStdString(), HasSubstr(aleatoria.toStdString()));
    usaChave("");
    EXPECT_THAT(run(BloquetesPlano).barCodes(), ElementsAre(barras));
}

/// Caixa reads the number's first two digits, in the number and in the bars, as registered collection whose
/// slip the beneficiary prints; the remittance registers that same number, under the beneficiary's code that
/// the bars carry, whatever is typed as the agreement's number.
TEST_F(BloquetesTest, ACaixaSlipCarriesTheRegisteredNumberAndCodeThatTheRemittanceSends) {
    usaBanco("104");
    // After the value come the beneficiary 067890 and its digit 2, then the number
    // 14000032110012027 in pieces: 000, the 1, 032, the 4 and 110012027. A check digit, 1, closes
    // the bars.
    const QString barras = "10491168700001234560678902000103241100120271";
    EXPECT_THAT(run(BloquetesPlano).barCodes(), ElementsAre(barras));
    EXPECT_EQ(texts().count("10490.67893  02000.103248  11001.202719  1  16870000123456"), 2);
    EXPECT_EQ(texts().count("14000032110012027-7"), 2);
    // The portfolio box says registered collection, whatever portfolio was typed.
    EXPECT_EQ(texts().count("RG"), 2);
    EXPECT_EQ(texts().count("17"), 0);

    const QStringList remessa =
        cp1252::decode(
            readFile(GravaRemessa(store, {{7, 7}, {vencimento, vencimento}}, progress).caminho.value()))
            .split("\r\n");
    // mid counts from 0, so this is column 57 on. The 17 digits leave out the check digit 7 that
    // the slip prints after them.
    EXPECT_EQ(remessa.at(1).mid(56, 17), "14000032110012027");
    const QString beneficiario = barras.mid(19, 6);
    EXPECT_EQ(remessa.at(0).mid(30, 6), beneficiario);
    EXPECT_EQ(remessa.at(1).mid(21, 6), beneficiario);
}

/// Sicoob's slips carry the client code, and its files the checking account: two numbers of the bank's.
TEST_F(BloquetesTest, ASicoobSlipCarriesTheClientCodeAndTheRemittanceTheAccount) {
    usaBanco("756");
    const QStringList barras = run(BloquetesPlano).barCodes();
    ASSERT_EQ(barras.size(), 1);
    // Digits 0 to 18 hold bank, currency, check digit, factor and value. The bank's own field
    // starts at 19, and the client code seven digits into it.
    EXPECT_EQ(barras[0].mid(26, 7), "0067890"); // Conta/Cedente

    const QStringList remessa =
        cp1252::decode(
            readFile(GravaRemessa(store, {{7, 7}, {vencimento, vencimento}}, progress).caminho.value()))
            .split("\r\n");
    // The account 98765 padded to twelve digits, followed by its check digit 4.
    const QString conta = "0000000987654"; // Código do Convênio, 98765-4
    EXPECT_EQ(remessa.at(0).mid(58, 13), conta);
    EXPECT_EQ(remessa.at(1).mid(59, 13), conta);
    EXPECT_EQ(remessa.at(2).mid(23, 13), conta);
    EXPECT_EQ(remessa.at(2).mid(39, 8), barras[0].mid(33, 8)); // the slip number and its check digit
}

/// Banrisul's numbers hold every code that the register takes, the last and those past four digits too.
TEST_F(BloquetesTest, EveryPropertyGetsABanrisulSlipThatItsBarsCarry) {
    usaBanco("041");
    for (const int imovel : {1, 10000, 65535}) {
        incluiLocatario(7, imovel, "INQUILINO " + QString::number(imovel));
        incluiCobranca(imovel, vencimento);
    }
    clerk.start(BloquetesPlano).fill("Vencimento, de", "01/01/2027").fill("Até", "31/01/2027");
    clerk.fill("Imóvel, de", "1").fill("Até#2", "65535");
    const PdfReader pdf = previewed();
    // The four numbers equal the property's code times 1525 plus 721, the same for the due date
    // they share: 321 × 1525 + 721 = 490246. The highest code gives 65535 × 1525 + 721 = 99941596,
    // which still fits eight digits. Property 321 comes from the fixture, and the pages follow the
    // codes, not the order of insertion.
    const std::pair<QString, QString> slips[] = {
        {"04198168700001234562112340067890000022464098", "00002246.77"},
        {"04196168700001234562112340067890004902464076", "00490246.65"},
        {"04196168700001234562112340067890152507214078", "15250721.65"},
        {"04197168700001234562112340067890999415964022", "99941596.12"},
    };
    ASSERT_EQ(pdf.pageCount(), std::size(slips));
    // page is read by the first check and advanced inside the second, so their order matters.
    for (int page = 1; const auto& [bars, numero] : slips) {
        EXPECT_THAT(pdf.barCodes(page), ElementsAre(bars)) << page;
        EXPECT_EQ(texts(page++).count(numero), 2);
    }
}

/// Itaú's numbers give the property four digits: a property past them gets no slip, and the run says so.
TEST_F(BloquetesTest, APropertyThatNoBarCodeCanCarryIsNamedAndTheOthersPrint) {
    const QString semBoleto = "Estes imóveis ficaram sem boleto: o código de barras do banco não comporta o "
                              "seu código, valor ou vencimento.\nImóvel 010000, vencimento 10/01/2027, valor "
                              "1.234,56";
    usaBanco("341");
    incluiLocatario(7, 10000, "PEDRO");
    incluiCobranca(10000, vencimento);
    // "Sim" starts the run, and "Não" to the preview question sends it to the printer, so the
    // result is read with printed() instead of previewed().
    ask(BloquetesPlano, "10000").press("Sim").answer("PREVISÃO", "Não");
    EXPECT_EQ(clerk.message(), semBoleto);
    clerk.answer("ficaram sem boleto");
    EXPECT_EQ(printed().pageCount(), 1);
    ASSERT_EQ(printed().barCodes().size(), 1);
    EXPECT_TRUE(printed().barCodes().front().startsWith("341"));
    EXPECT_THAT(printed().text().toStdString(), AllOf(HasSubstr("MARIA"), Not(HasSubstr("PEDRO"))));

    clerk.start(BloquetesPlano).fill("Vencimento, de", "01/01/2027").fill("Até", "31/01/2027");
    clerk.fill("Imóvel, de", "10000").fill("Até#2", "10000").press("Sim").answer("PREVISÃO", "Não");
    EXPECT_EQ(clerk.message(), "Nada a Imprimir.\n" + semBoleto);
    clerk.answer("Nada a Imprimir.");

    // Ten are named, and the rest counted.
    for (int imovel = 10001; imovel <= 10011; ++imovel)
        incluiCobranca(imovel, vencimento);
    clerk.start(BloquetesPlano).fill("Vencimento, de", "01/01/2027").fill("Até", "31/01/2027");
    // The range holds twelve properties: the message names 10000 to 10009 and counts 10010 and
    // 10011.
    clerk.fill("Imóvel, de", "10000").fill("Até#2", "10011").press("Sim").answer("PREVISÃO", "Não");
    EXPECT_THAT(
        clerk.message().toStdString(),
        AllOf(HasSubstr("Imóvel 010009"), Not(HasSubstr("Imóvel 010010")), testing::EndsWith("E mais 2.")));
    clerk.answer("Nada a Imprimir.");

    // A slip for the counter carries no bar code, and so every property gets one.
    EXPECT_EQ(run(BloquetesPlanoLocal, "10000").pageCount(), 2);
}

/// Without an active tenant, the slip is made out to the property's first, as every other run does.
TEST_F(BloquetesTest, APropertyWhoseTenantLeftIsBilledToHim) {
    incluiLocatario(7, 322, "SAIU", "D");
    incluiCobranca(322, vencimento);
    EXPECT_EQ(run(BloquetesPlano, "322").pageCount(), 2);
    EXPECT_THAT(texts(2), Contains("SAIU"));
}

TEST_F(BloquetesTest, AKeyThatNoBankWouldFindIsNamedOnceAndTheSlipsGoWithoutPix) {
    incluiCobranca(322, vencimento);
    // In a CPF, 123456789 takes the check digits 09, so 00 makes this key invalid.
    usaChave("123.456.789-00");
    for (const auto window : {BloquetesPlano, BloquetesPlanoFV, BloquetesPlanoLocal}) {
        ask(window, "322").press("Sim").answer("PREVISÃO", "Sim");
        EXPECT_THAT(clerk.message().toStdString(),
                    AllOf(HasSubstr("A chave PIX \"123.456.789-00\" não é um CPF"),
                          HasSubstr("Os boletos sairão sem o código PIX.")));
        // One answer has to clear the way to the preview, although two slips are printed.
        clerk.answer("não é um CPF");
        const PdfReader pdf{clerk.previewReport()};
        EXPECT_GE(pdf.pageCount(), 2);
        for (const QString& code : pdf.barCodes())
            EXPECT_FALSE(code.contains("br.gov.bcb.pix")) << qPrintable(code);
    }
}

TEST_F(BloquetesTest, ARunThatCannotGiveAPayableSlipGivesNoPage) {
    // The run is sent to the printer, so hasPrinted tells whether a page came out; the empty
    // procedure name shows that the window has closed too.
    const auto expectRefusal = [&](const QString& text) {
        ask(BloquetesPlano).press("Sim").answer("PREVISÃO", "Não").answer(text);
        EXPECT_EQ(clerk.procedure(), "");
        EXPECT_FALSE(hasPrinted());
    };
    alteraAgencia([](Usuario& agencia) { agencia.codigocarteira = ""; });
    expectRefusal("Em branco: Carteira nº.");
    EXPECT_EQ(cobranca(321, vencimento).nossonumero, "");

    usaBanco("237");
    alteraAgencia([](Usuario& agencia) { agencia.codigoagenciacedente = "123"; });
    expectRefusal("Código de barras incompleto. Verifique o cadastro da Administradora.");

    // usaBanco leaves the branch alone, so its four digits are put back here. Otherwise the next
    // refusal could come from the branch and not from bank 999.
    alteraAgencia([](Usuario& agencia) { agencia.codigoagenciacedente = "1234"; });
    usaBanco("999");
    expectRefusal("Código de barras incompleto");

    usaBanco("341");
    // The run stores the slip's number in this table, and when that write fails the pages must be
    // held back. It comes last because the failure lasts for the rest of the test.
    failWritesTo(INA::table);
    expectRefusal("Disco cheio");
}

TEST_F(BloquetesTest, AMissingAgreementInterruptsWithTheQuestionMarkOrForLocalPaymentTheStop) {
    const auto picture = [this] {
        // Takes the first label with an accessible name as the message's icon. With none, the
        // empty string fails the comparison.
        for (const QLabel* label : clerk.window().widget().findChildren<QLabel*>())
            if (!label->accessibleName().isEmpty())
                return label->accessibleName();
        return QString{};
    };
    alteraAgencia([](Usuario& agencia) { agencia.codigocedente = ""; });
    for (const auto& [window, icon] : std::vector<std::pair<Procedure, QString>>{
             {BloquetesPlano, "Pergunta"}, {BloquetesPlanoLocal, "Parar"}}) {
        ask(window).press("Sim").answer("PREVISÃO", "Não");
        EXPECT_EQ(clerk.title(), "Interrupção");
        EXPECT_EQ(picture(), icon);
        clerk.answer("Falta informação referente ao convênio");
        EXPECT_FALSE(hasPrinted());
        EXPECT_EQ(cobranca(321, vencimento).nossonumero, "");
    }
}

TEST_F(BloquetesTest, ARunWithoutSlipsSaysWhy) {
    // The message names the filter that leaves nothing: property range, priority or due dates.
    // Property 321 has priority 1 and a January charge, so each case below spoils one filter and
    // keeps the others fitting. The window must already be filled in.
    const auto expectNote = [&](const QString& why) {
        clerk.press("Sim").answer("PREVISÃO", "Não");
        EXPECT_EQ(clerk.message(), "Nada a Imprimir.\n" + why);
        clerk.answer("Nada a Imprimir.");
    };
    ask(BloquetesPlano).fill("Imóvel, de", "0").fill("Até#2", "0");
    expectNote("Nenhum imóvel tem código de 0 a 0.");
    ask(BloquetesPlano).choose("Prioridade", "Prioridade 2");
    expectNote("Nenhum imóvel de 321 a 321 tem a prioridade 2.");
    ask(BloquetesPlano).fill("Vencimento, de", "01/02/2027").fill("Até", "28/02/2027");
    expectNote("Nenhum imóvel de 321 a 321 com a prioridade 1 tem aluguel com vencimento de 01/02/2027 a "
               "28/02/2027.\nOs aluguéis são lançados em \"Cobrança de Alugueis\", \"Gera Cobrança por "
               "Período\".");
}

TEST_F(BloquetesTest, ASlipShowsEightLinesThatAddUpToWhatItAsksFor) {
    // With the fixture's rent line gone, ten lines of 100 are in range, nine due on 10/01 and one
    // on 20/01. The 77 falls after 31/01, and the 55, its type blanked, is left out. Seven lines
    // print singly and the other three as one: 700 + 300 = 1.000,00, whatever the stored total of
    // 1.234,56 says.
    store.select<Lancamento>().remove();
    for (int conta = 1; conta <= 9; ++conta)
        incluiLinha({1, conta}, 100, vencimento);
    incluiLinha({1, 1}, 100, {20, 1, 2027});
    incluiLinha({1, 1}, 77, {1, 2, 2027});
    Lancamento doLocador = incluiLinha({2, 1}, 55, vencimento);
    store.set(doLocador, BAL::tipolancamento, "");

    // The number is how many copies of the slip share a page, which multiplies the counts below.
    // Bloquetes stays last, because the positions measured after the loop are read from the last
    // report.
    const std::pair<Procedure, int> copiesOnAPage[]{
        {BloquetesPlano, 2}, {BloquetesPlanoLocal, 3}, {Bloquetes, 1}};
    for (const auto& [window, copies] : copiesOnAPage) {
        run(window);
        EXPECT_EQ(texts().count("100,00"), 7 * copies);
        EXPECT_EQ(texts().count("Demais lançamentos"), copies);
        EXPECT_EQ(texts().count("300,00"), copies);
        EXPECT_EQ(texts().count("1.000,00"), copies);
        EXPECT_EQ(texts().count("20/01/2027"), copies);
    }

    // On the form, in thousandths of an inch from the instructions' corner at 500: each column's reference,
    // and the room whose right side its amounts keep.
    const auto marks = clerk.reports().back().second.pages.first().texts();
    const auto at = [&](QStringView text, int index) {
        std::vector<PageText> found;
        std::ranges::copy_if(marks, std::back_inserter(found),
                             [&](const PageText& mark) { return mark.text == text; });
        return found.at(index);
    };
    for (const auto& [line, reference, room] : {std::tuple{0, 1083, 1416}, {4, 3271, 3614}}) {
        EXPECT_NEAR(at(u"12/2026", line).origin.x(), millimetresFromMils(500 + reference), 0.01) << line;
        const PageText amount = at(u"100,00", line);
        EXPECT_GT(amount.origin.x(), millimetresFromMils(500 + room)) << line;
        EXPECT_NEAR(amount.origin.x() + amount.width, millimetresFromMils(500 + room + 714), 0.01) << line;
    }
}

/// The agency's record keeps Bradesco's digit, 2, as a record moved to another bank did before its form
/// filled the digit in; the bank box and the bars say the code's own.
TEST_F(BloquetesTest, EverySlipPrintsTheBanksOwnCheckDigit) {
    const std::pair<const char*, const char*> boxes[] = {
        {"033", "033-7"}, {"104", "104-0"}, {"341", "341-7"}};
    for (const auto& [banco, box] : boxes) {
        usaBanco(banco);
        // Guards the premise: if usaBanco began to set the digit, looking for "-2" on the page
        // would prove nothing.
        ASSERT_EQ(agency(store).codigobancocedente_dv, "2");
        for (const auto window : {BloquetesPlano, BloquetesPlanoFV}) {
            const PdfReader pdf = run(window);
            EXPECT_EQ(texts().count(box), 2) << box;
            EXPECT_EQ(texts().filter(QString{banco} + "-2").size(), 0) << box;
            EXPECT_THAT(pdf.barCodes().value(0).toStdString(), testing::StartsWith(banco)) << box;
        }
    }
}

TEST_F(BloquetesTest, TheLongestTextsFitEveryLayout) {
    const QString longo = "CONDOMÍNIO EDIFÍCIO MARECHAL DEODORO DA FONSECA, BLOCO B, APARTAMENTO 1204";
    alteraAgencia([&](Usuario& agencia) {
        agencia.usuarioempresa = agencia.usuarioendereco = agencia.bancocedente = longo;
        agencia.mensagem_1 = agencia.mensagem_2 = agencia.mensagem_3 = longo;
        agencia.mensarecibosacado = longo.repeated(5);
        // 65 characters and the 12 of the domain make 77, the longest key that Pix takes.
        agencia.chave_pix = QString{65, u'a'} + "@example.com";
    });
    // Seven deductions and the fixture's rent make eight lines, as many as a slip shows. Accounts
    // of group 2 are subtracted, so the total looked for below is 1.234,56 - 700,00 = 534,56.
    for (int conta = 1; conta <= 7; ++conta) {
        store.insert(Conta{.codigoconta_1 = 2, .codigoconta_2 = conta, .descricao = longo});
        Lancamento desconto = incluiLinha({2, conta}, 100, vencimento);
        store.set(desconto, BAL::complemento, longo);
    }
    for (const auto window : {BloquetesPlano, BloquetesPlanoFV, BloquetesPlanoLocal, Bloquetes}) {
        run(window);
        EXPECT_THAT(texts(), Contains("534,56"));
    }
}

TEST_F(BloquetesTest, ALogoThatSpellsTheBanksNameTakesItsPlace) {
    QImage logo{400, 90, QImage::Format_RGB32};
    logo.fill(Qt::darkBlue);
    ASSERT_TRUE(logo.save(sandbox.path("program/LOGO.BMP"), "BMP"));
    // The number is how often the bank's name is still printed as text. Bank 237 keeps it even
    // with the logo set, while 104 drops it and gets it back when the image file is missing. The
    // file is LOGO.BMP and the record says logo.bmp, so the lookup must not depend on case.
    const std::tuple<const char*, const char*, int> casos[]{
        {"237", "logo.bmp", 2}, {"104", "logo.bmp", 0}, {"104", "perdido.bmp", 2}};
    for (const auto& [banco, imagem, nomes] : casos) {
        usaBanco(banco);
        alteraAgencia([&](Usuario& agencia) { agencia.imagemdir = imagem; });
        run(BloquetesPlano);
        EXPECT_EQ(texts().count("BANCO MODELO"), nomes) << banco << ' ' << imagem;
    }
}

TEST_F(BloquetesTest, EachBackIsAddressedToTheTenantOfItsFront) {
    for (const int imovel : {322, 323, 324, 325}) {
        incluiLocatario(7, imovel, "INQUILINO " + QString::number(imovel));
        // Property 323 falls due 31 days later, on 10/02/2027, and 324 is moved to priority 2
        // below, so both drop out. 321, 322 and 325 remain, with two pages each.
        incluiCobranca(imovel, imovel == 323 ? vencimento + 31 : vencimento);
    }
    Imovel segunda = store.find(IMO::chave_01, 324).value();
    store.set(segunda, IMO::prioridade, 2);

    const PdfReader pdf = run(BloquetesPlanoFV, "325");
    ASSERT_EQ(pdf.pageCount(), 6);
    EXPECT_THAT(pdf.barCodes(1), ElementsAre(barras));
    int page = 0;
    // Fronts fall on odd pages and backs on even ones. The postcode is stored as the number
    // 1310100 and needs its leading zero back to read 01310-100.
    for (const char* nome : {"MARIA APARECIDA GONÇALVES DE VASCONCELOS", "INQUILINO 322", "INQUILINO 325"}) {
        EXPECT_THAT(texts(++page), AllOf(Contains(nome), Contains("FICHA DE COMPENSAÇÃO")));
        EXPECT_THAT(texts(++page), AllOf(Contains(nome), Contains("Destinatário:"), Contains("01310-100")));
    }
}

/// The agency holds the agreement with the bank; the landlord, whose rent it is, stands behind it.
TEST_F(BloquetesTest, TheAgencyIsTheBeneficiaryAndTheLandlordTheDrawer) {
    // Stored as bare digits, the number must still be printed with its punctuation. As count
    // matches whole lines, the number alone and the one after "CNPJ/CPF: " are counted apart.
    alteraAgencia([](Usuario& agencia) { agencia.usuariocgc = "11222333000181"; });
    const QString landlord = "JOSÉ DA CONCEIÇÃO FIGUEIREDO ALBUQUERQUE", taxNumber = "12.ABC.345/01DE-35";
    run(BloquetesPlano);
    EXPECT_EQ(texts().count("11.222.333/0001-81"), 1);
    EXPECT_EQ(texts().count("CNPJ/CPF: 11.222.333/0001-81"), 1);
    EXPECT_EQ(texts().count("CNPJ/CPF: " + taxNumber), 2);
    EXPECT_EQ(texts().count(taxNumber), 0);
    EXPECT_EQ(texts().count(landlord), 2);
    run(BloquetesPlanoLocal);
    EXPECT_EQ(texts().count("CNPJ/CPF: 11.222.333/0001-81"), 3);
    EXPECT_EQ(texts().count("CNPJ/CPF: " + taxNumber), 3);
    EXPECT_EQ(texts().count(landlord), 3);
}

TEST_F(BloquetesTest, TheLandlordsStateAndPostcodeStandApartOnThePayersReceipt) {
    Locador locador = store.find(LOCD::chave_01, 7).value();
    locador.cidade = "SÃO PAULO";
    // The tenant lives in SÃO PAULO too, but in state SP, so MG ties the match to the landlord's
    // record.
    locador.estado = "MG";
    locador.cep = 1001000;
    store.update(locador);
    for (const Procedure& window : {Procedure{BloquetesPlano}, Procedure{BloquetesPlanoFV}})
        EXPECT_THAT(run(window).lines(1).join(u'\n').toStdString(), HasSubstr("SÃO PAULO MG 01001-000"));
}

TEST_F(BloquetesTest, TheFrontAndBackSlipsWriteThePlainSlipsPdfAndSayWhere) {
    ask(BloquetesPlanoFV).press("Sim").openPreview("PDF").press("Sai sem imprimir");
    // The file takes the plain slip's name, so the two pages, front and back, are what tells the
    // content apart.
    clerk.answer("Arquivo PDF gravado em " + sandbox.path("program/BloquetesPlano_1.PDF"));
    const PdfReader pdf{readFile(sandbox.path("program/BloquetesPlano_1.PDF"))};
    EXPECT_EQ(pdf.pageCount(), 2);
    EXPECT_EQ(pdf.title(), "BloquetesPlano_1");
}

TEST_F(BloquetesTest, TheLocalSlipHasThreeCopiesAndNoBarsWhateverTheBank) {
    usaChave("12.345.678/0001-95");
    // Bank 999 stops BloquetesPlano for want of a bar code, but this slip needs none. The Pix code
    // does not depend on the bank, so the same text is expected twice.
    for (const char* banco : {"237", "999"}) {
        usaBanco(banco);
        const PdfReader pdf = run(BloquetesPlanoLocal);
        EXPECT_EQ(pdf.pageCount(), 1);
        EXPECT_THAT(pdf.barCodes(), ElementsAre(pix));
        EXPECT_THAT(texts(), testing::IsSupersetOf({"CLIENTE", "FICHA DO CAIXA", "FICHA DE COMPENSAÇÃO"}));
    }
}

TEST_F(BloquetesTest, AWindowOpensOnTheLastRangeAndTheUsualDocument) {
    // "Não" leaves without a run, yet the typed ranges are remembered, even by another slip
    // window. The document kind and the priority go back to NF and 1.
    ask(BloquetesPlano).fill("Espécie Doc", "DM").choose("Prioridade", "Prioridade 2").press("Não");
    clerk.start(Bloquetes);
    EXPECT_EQ(clerk.text("Até"), "31/01/2027");
    EXPECT_EQ(clerk.text("Imóvel, de"), "000321");
    EXPECT_EQ(clerk.text("Espécie Doc"), "NF");
    EXPECT_EQ(clerk.text("Prioridade"), "Prioridade 1");
    clerk.choose("Prioridade", "Prioridade 2")
        .press("Sim")
        .answer("PREVISÃO", "Não")
        .answer("Nada a Imprimir.");
}

TEST_F(BloquetesTest, TheWindowsShowTheirPromptsWholeAndACalendarOnlyBesideTheDueDates) {
    for (Task<> (*window)(Activity&) : {Bloquetes, BloquetesPlano, BloquetesPlanoFV, BloquetesPlanoLocal}) {
        clerk.start(window);
        const QWidget& shown = clerk.window().widget();
        QStringList prompts;
        for (const QLabel* label : shown.findChildren<QLabel*>())
            if (label->isVisibleTo(&shown))
                prompts << label->text();
        EXPECT_THAT(prompts, testing::IsSupersetOf({"Data do Documento:", "Espécie Doc:"}));
        const auto calendars = std::ranges::count_if(shown.findChildren<QToolButton*>(), [&](auto* button) {
            return button->isVisibleTo(&shown) && button->toolTip() == "Seleciona data";
        });
        EXPECT_EQ(calendars, 2);
        clerk.press("Não");
    }
}

TEST_F(BloquetesTest, CalibrationIsKeptHoweverItsWindowClosesAndMovesThePrint) {
    const IniFile posicao{"POSICAO.INI"};
    const QString original = clerk.start(AjustaBloquetos).text("Valor");
    EXPECT_NE(original, "0");
    clerk.fill("Altura do Boleto", "5,50");
    // The values differ so that the closings can be told apart: if one kept nothing, the file
    // would still hold the value before it.
    const std::vector<std::pair<QString, std::function<void()>>> closings{
        {"1080", [&] { clerk.press("Cancela"); }},
        {"1081", [&] { clerk.closeWindow(); }},
        {"1082", [&] { clerk.key(Qt::Key_Escape); }},
        {"1083", [&] { clerk.press("OK"); }},
    };
    for (const auto& [valor, close] : closings) {
        // On the first turn the window is still open with 5,50 typed; later turns must open it
        // again, since closing ends the procedure.
        if (clerk.procedure() != "AjustaBloquetos")
            clerk.start(AjustaBloquetos);
        clerk.fill("Valor", valor);
        close();
        EXPECT_EQ(clerk.procedure(), "");
        EXPECT_EQ(posicao.text("LinhaColuna", "ValorX"), valor);
        EXPECT_EQ(posicao.keys("LinhaColuna").size(), 19);
    }
    EXPECT_EQ(clerk.start(AjustaBloquetos).text("Valor"), "1.083");
    EXPECT_EQ(clerk.text("Altura do Boleto"), "5,50");

    // What "Restaura posições originais" shows is kept by "Cancela" as well.
    clerk.press("Restaura posições originais").press("Cancela");
    EXPECT_EQ(clerk.start(AjustaBloquetos).text("Valor"), original);
    clerk.fill("Valor", "1083").fill("Altura do Boleto", "5,50").press("OK");

    const PdfReader pdf = run(Bloquetes);
    EXPECT_EQ(pdf.pageCount(), 2);
    // The height of 5,50 inches is 139.7 mm, rounded to 140. The one slip fills both pages, which
    // is why their texts are compared next.
    EXPECT_EQ(pdf.pageSize(), QSize(216, 140));
    EXPECT_EQ(texts(1), texts(2));
    EXPECT_THAT(texts(), AllOf(Contains("REAL"), Contains("MARIA APARECIDA GONÇALVES DE VASCONCELOS")));
    const auto marks = clerk.reports().back().second.pages.first().texts();
    const auto valor = std::ranges::find(marks, u"1.234,56", &PageText::text);
    ASSERT_NE(valor, marks.end());
    // The amount ends 900 mils to the right of the saved ValorX: 1083 + 900 = 1983 mils, about
    // 50.4 mm.
    EXPECT_NEAR(valor->origin.x() + valor->width, millimetresFromMils(1083 + 900), 0.1);
}

TEST_F(BloquetesTest, AFormWithoutLinesIsPrintedOnceWithItsOwnCode) {
    incluiLocatario(7, 322, "SAIU", "D");
    incluiCobranca(322, vencimento);
    ask(Bloquetes, "322").choose("Espécie", "Não emite a palavra REAL");
    // Property 321's form takes pages 1 and 2, and that of 322, whose one tenant has left, page 3.
    // It shows 0,00 and no due date, although a charge is stored for it.
    ASSERT_EQ(previewed().pageCount(), 3);
    EXPECT_THAT(texts(3), AllOf(Contains("000322"), Contains("0,00"), Not(Contains("10/01/2027")),
                                Not(Contains("REAL"))));
}

} // namespace
} // namespace varenso
