/*
 * Compares the bank codes of a slip with known answers: the bar code, the typed line, the bank's
 * number for the slip and the agency box. Table rows build a Convenio through convenio(), hand it
 * with property, due date and value to codigoBoleto or nossoNumero, and compare the text. Two
 * tests work by rule instead: one runs bank 041's numbers over four years in search of repeats,
 * the other takes typed lines apart with check digit arithmetic written here, independent of the
 * code under test. Input that does not fit a bank ends in an error from codigoBoleto and in an
 * empty optional from nossoNumero.
 */
#include "bank/rules/codigo_boleto.h"
#include "base/text.h"
#include "support/printers.h"

#include <set>

namespace varenso {
namespace {

// The dates lie on both sides of the due date factor's restart on 22 February 2025. maio10 has
// factor 9712 and maio15 9717; janeiro10 is 687 days past the restart, so its factor is 1000 + 687
// = 1687.
const Date maio10{10, 5, 2024}, maio15{15, 5, 2024}, marco10{10, 3, 2024}, janeiro10{10, 1, 2027};

/// An agreement at agency 1234-5. The account is written with its check digit: "67890-1".
Convenio convenio(const QString& banco, const QString& conta, const QString& carteira = {},
                  const QString& numero = {}) {
    // The account splits at its first hyphen: "67890-1" gives conta 67890 and contaDv 1. Without a
    // hyphen contaDv is empty, which bank 356 accepts in a bar code and bank 341 does not.
    return {.banco = banco,
            .agencia = "1234",
            .agenciaDv = "5",
            .conta = conta.section('-', 0, 0),
            .contaDv = conta.section('-', 1),
            .carteira = carteira,
            .numero = numero};
}

Convenio naAgencia(const QString& agencia, Convenio convenio) {
    // The parameter is a copy, so the shared bradesco keeps its own agency.
    convenio.agencia = agencia;
    return convenio;
}

const Convenio bradesco = convenio("237", "67890-1", "09");

TEST(CodigoBoleto, GivesTheKnownSlipsOfEveryBank) {
    // In a bar code such as 2379 5 1687 0000123456 plus 25 digits, the parts are bank and
    // currency, general check digit, factor, value in cents and the bank's free field. The typed
    // line carries the same digits in another order and adds a check digit at the end of each of
    // its first three fields.
    struct Case {
        Convenio convenio;
        int imovel;
        Date vencimento;
        QString nossoNumero, agenciaCedente, barras, linha;
        Decimal valor = 1234.56_dec;
    };
    // clang-format off
    const Case cases[] = {
        {convenio("001", "67890-1", "17", "123456"), 321, maio10, "12345600321-0", "1234-5/00067890-1",
         "00199971200001234561234560032112340006789017", " 00191.23454  60032.112348  00067.890178  9  97120000123456"},
        {convenio("001", "12345-6", "17", "123456"), 123, maio15, "12345600123-4", "1234-5/00012345-6",
         "00195971700001234561234560012312340001234517", " 00191.23454  60012.312348  00012.345179  5  97170000123456"},
        {convenio("001", "67890-1", "17", "1234567"), 321, maio10, "12345670003210524", "1234-5/00067890-1",
         "00196971200001234560000001234567000321052417", " 00190.00009  01234.567004  03210.524173  6  97120000123456"},
        {convenio("001", "12345-6", "17-019", "1234567"), 123, maio15, "12345670001230524", "1234-5/00012345-6",
         "00192971700001234560000001234567000123052417", " 00190.00009  01234.567004  01230.524173  2  97170000123456"},
        {convenio("033", "567890-3", "101", "7654321"), 321, maio10, "000321052024-2", "1234/567890-3",
         "03397971200001234569765432100032105202420101", " 03399.76540  32100.032104  52024.201015  7  97120000123456"},
        {convenio("033", "12345-6", "101", "1234567"), 123, maio15, "000123052024-1", "1234/012345-6",
         "03394971700001234569123456700012305202410101", " 03399.12347  56700.012307  52024.101017  4  97170000123456"},
        {convenio("041", "567890-1"), 321, maio10, "00490796.05", "1234-05/0567890-1",
         "04192971200001234562112340567890004907964061", " 04192.11230  40567.890005  49079.640618  2  97120000123456"},
        {convenio("041", "12345-6"), 123, maio15, "00188851.07", "1234-05/0012345-6",
         "04198971700001234562112340012345001888514025", " 04192.11230  40012.345001  18885.140253  8  97170000123456"},
        {convenio("104", "567890-0"), 321, maio10, "14000032110052024-0", "1234/567890-0",
         "10491971200001234565678900000103241100520240", " 10495.67892  00000.103242  11005.202400  1  97120000123456"},
        {convenio("104", "12345-6"), 123, maio15, "14000012315052024-8", "1234/012345-5",
         "10496971700001234560123455000101243150520246", " 10490.12345  55000.101240  31505.202460  6  97170000123456"},
        {convenio("237", "12345-6", "09"), 123, maio15, "00123052024-P", "1234-5/0012345-6",
         "23798971700001234561234090012305202400123450", " 23791.23405  90012.305208  24001.234509  8  97170000123456"},
        {bradesco, 321, maio10, "00321052024-6", "1234-5/0067890-1",
         "23795971200001234561234090032105202400678900", " 23791.23405  90032.105208  24006.789002  5  97120000123456"},
        {bradesco, 321, janeiro10, "00321012027-2", "1234-5/0067890-1",
         "23795168700001234561234090032101202700678900", " 23791.23405  90032.101207  27006.789005  5  16870000123456"},
        {convenio("341", "12345-6", "109"), 123, maio15, "109/01230524-1", "1234/12345-6",
         "34197971700001234561090123052411234123456000", " 34191.09016  23052.411230  41234.560005  7  97170000123456"},
        {convenio("356", "12345-6"), 123, maio15, "0000123052024", "1234/12345/6",
         "35699971700001234561234001234560000123052024", " 35691.23403  01234.560009  01230.520247  9  97170000123456"},
        {convenio("399", "123456-7"), 321, maio10, "0000321100524447", "1234/1234567",
         "39991971200001234561234567000032110052413142", " 39991.23452  67000.032119  00524.131422  1  97120000123456"},
        {convenio("399", "123456-7"), 123, maio15, "0000123150524640", "1234/1234567",
         "39999971700001234561234567000012315052413642", " 39991.23452  67000.012319  50524.136426  9  97170000123456"},
        {convenio("409", "12345-6", "", "1234567"), 123, maio15, "00012315052024-2", "1234/012345-6",
         "40996971700001234565123456700000123150520242", " 40995.12347  56700.000120  31505.202429  6  97170000123456"},
        {convenio("756", "56789-1", "1", "98765"), 0, maio10, "9200000-7", "1234-5/0056789-1",
         "75699971200001234561123401005678992000007001", " 75691.12340  01005.678998  20000.070019  9  97120000123456"},
        {naAgencia("4321", convenio("756", "123456-0", "1", "98765")), 0, maio10, "9200000-2", "4321-5/0123456-0",
         "75696971200001500001432101012345692000002001", " 75691.43212  01012.345698  20000.020014  6  97120000150000", 1500},
        {convenio("756", "56789-1", "1/03"), 321, maio10, "9200321-7", "1234-5/0056789-1",
         "75691971200001234561123403005678992003217001", " 75691.12340  03005.678994  20032.170019  1  97120000123456"},
    };
    // clang-format on
    for (const Case& c : cases) {
        const CodigoBoleto codigo = codigoBoleto(c.convenio, c.imovel, c.vencimento, c.valor);
        EXPECT_EQ(codigo.banco, c.convenio.banco + "-" + digitoDoBanco(c.convenio.banco));
        EXPECT_EQ(codigo.nossoNumero, c.nossoNumero);
        EXPECT_EQ(codigo.agenciaCedente, c.agenciaCedente);
        // For bank 756, what follows the slash in the carteira fills digits 6 and 7 of the free
        // field: "1/03" gives 1 1234 03, while plain "1" gives 1 1234 01.
        EXPECT_EQ(codigo.codigoBarras, c.barras);
        EXPECT_EQ(codigo.linhaDigitavel, c.linha);
    }
}

TEST(CodigoBoleto, TheBankBoxCarriesTheCodesOwnCheckDigit) {
    const std::pair<QString, QString> banks[] = {
        {"001", "9"}, {"033", "7"}, {"041", "8"}, {"104", "0"}, {"237", "2"}, {"341", "7"},
        {"356", "5"}, {"399", "9"}, {"409", "0"}, {"756", "0"}, {"", ""},     {"33", ""},
    };
    // A code that is not three digits long gets no check digit: "33" is not padded to "033", which
    // would give 7.
    for (const auto& [banco, digito] : banks)
        EXPECT_EQ(digitoDoBanco(banco), digito) << banco.toStdString();
}

/// A free field alone, or the whole bar code where its general check digit is the point.
TEST(CodigoBoleto, GivesTheKnownFreeFields) {
    const std::tuple<Convenio, int, Date, QString> cases[] = {
        {convenio("033", "567890-3", "101"), 321, maio10, "9567890300032105202420101"},
        {convenio("033", "12345-6", "101"), 123, maio15, "03392971700001234569012345600012305202410101"},
        // Bank 041: the free field's first check digit raised, and a general remainder of 0.
        {convenio("041", "12345-6"), 5, maio15, "04199971700001234562112340012345000089014048"},
        {convenio("041", "12345-6"), 10, maio15, "04191971700001234562112340012345000165264083"},
        {convenio("341", "56789-3", "109"), 321, maio10, "1090321052411234567893000"},
        {convenio("341", "56789-3", "126"), 321, maio10, "1260321052421234567893000"},
        {convenio("356", "567890"), 321, maio10, "1234056789000000321052024"},
        {convenio("399", "123456-7"), 1, {31, 12, 2024}, "1234567000000131122436642"},
        {convenio("399", "123456-7"), 1, {1, 1, 2025}, "1234567000000101012500152"},
        {convenio("409", "67890-1", "", "7654321"), 321, maio10, "5765432100000321100520245"},
    };
    for (const auto& [convenio, imovel, vencimento, esperado] : cases) {
        const QString barras = codigoBoleto(convenio, imovel, vencimento, 1234.56_dec).codigoBarras;
        // An expected text of 44 digits is compared with the whole bar code. One of 25 is compared
        // with what follows the first 19 digits: 3 of bank, 1 of currency, 1 check digit, 4 of
        // factor and 10 of value.
        EXPECT_EQ(esperado.size() == barras.size() ? barras : barras.mid(19), esperado);
    }
}

TEST(NossoNumero, GivesTheKnownNumbersAndTheOddCheckDigits) {
    // An empty optional stands for a refusal. Bank 341 has four digits for the property, so 10000
    // does not fit; 0123 05 24 is property 123 in May 2024.
    const std::tuple<Convenio, int, Date, std::optional<QString>> cases[] = {
        {convenio("001", "1", "", "123456"), 42, marco10, "12345600042-4"},
        {convenio("001", "1", "", "123456"), 5, marco10, "12345600005-X"},
        {convenio("001", "1", "", "1234567"), 42, marco10, "12345670000420324"},
        {convenio("033", "1"), 42, marco10, "000042032024-5"},
        {convenio("033", "1"), 7, maio15, "000007052024-0"},
        {convenio("033", "1"), 3, maio15, "000003052024-0"},
        {convenio("033", "1"), 13, maio15, "000013052024-1"},
        // Bank 041: the property times 1525, plus the days since 1 January 2000 modulo 1525. These give the
        // bank's own examples, the second with its first digit raised; the third raises it past 9.
        {convenio("041", "1"), 6, {23, 5, 2025}, "0000927422"},
        {convenio("041", "1"), 6, {4, 3, 2025}, "0000919438"},
        {convenio("041", "1"), 5, {10, 1, 2024}, "0000877506"},
        {convenio("104", "1"), 42, marco10, "14000004210032024-5"},
        {bradesco, 42, marco10, "00042032024-0"},
        {convenio("341", "56789", "09"), 42, marco10, "09/00420324-0"},
        {convenio("341", "12345", "109"), 5, maio15, "109/00050524-0"},
        {convenio("356", "1"), 42, marco10, "0000042032024"},
        {convenio("399", "56789-3"), 42, marco10, "0000042100324346"},
        {convenio("399", "923456-7"), 321, maio15, "0000321150524740"},
        {convenio("399", "123456-7"), 123, {19, 5, 2024}, "0000123190524449"},
        {convenio("409", "1"), 42, marco10, "00004210032024-1"},
        {convenio("409", "1"), 9, maio15, "00000915052024-1"},
        {convenio("409", "1"), 4, maio15, "00000415052024-1"},
        // Bank 756: the months since January 2000, modulo 100, then the property. The check digit counts the
        // client code with its own digit: the bank's example, cooperative 0001, client 1-9 and number 21.
        {naAgencia("0001", convenio("756", "1-9")), 21, {10, 1, 2000}, "0000021-8"},
        {convenio("756", "1"), 0, marco10, "9000000-1"},
        {convenio("756", "1"), 0, {10, 4, 2024}, "9100000-5"},
        {convenio("756", "1", "", "98765"), 321, maio10, "9200321-9"},
        {convenio("756", "1"), 321, {10, 2, 2027}, "2500321-7"},
        {convenio("756", "1"), 321, {10, 1, 2028}, "3600321-2"},
        {convenio("341", "12345", "126"), 123, maio15, "126/01230524-2"},
        {convenio("341", "56789", "168"), 123, maio15, "168/01230524-4"},
        {convenio("341", "56789", "109"), 10000, marco10, {}},
        {convenio("001", "1", "", "1234"), 42, marco10, {}},
        {convenio("748", "1"), 42, marco10, {}},
    };
    // For bank 341 the carteira decides what the check digit covers. Under 126, the weighted
    // digits of 126 01230524 add up to 28, which gives 2. Under 109, agency and account count too:
    // 1234 12345 109 01230524 adds up to 69, which gives 1.
    for (const auto& [convenio, imovel, vencimento, numero] : cases)
        EXPECT_EQ(nossoNumero(convenio, imovel, vencimento), numero);
}

/// Eight digits hold every code that the register takes, and four years of a property's slips, each under a
/// number of its own.
TEST(NossoNumero, BanrisulNumbersEveryPropertyAndRepeatsNoneForOver4Years) {
    const Convenio banrisul = convenio("041", "12345-6");
    // This has to equal the multiplier in bank 041's number. Property 321 on 10 May 2024, 8896
    // days after 1 January 2000, gives 321 * 1525 + 8896 % 1525 = 489525 + 1271 = 490796.
    constexpr int diasSemRepetir = 1525;
    std::set<QString> numeros;
    for (const int imovel : {0, 1, 9999, 10000, 65534, 65535}) {
        for (int dia = 0; dia < diasSemRepetir; ++dia) {
            const std::optional<QString> numero = nossoNumero(banrisul, imovel, maio10 + dia);
            // A failure has to leave the test here, because the next line dereferences the
            // optional. The ten digits are eight of number and two check digits.
            ASSERT_TRUE(numero && numero->size() == 10 && isDigits(*numero)) << imovel << ' ' << dia;
            numeros.insert(*numero);
        }
        // The set shows that the cycle is no shorter than 1525 days; this shows that it is no
        // longer.
        EXPECT_EQ(nossoNumero(banrisul, imovel, maio10 + diasSemRepetir),
                  nossoNumero(banrisul, imovel, maio10));
    }
    EXPECT_EQ(numeros.size(), 6 * diasSemRepetir);
    // Width is not the reason for this refusal: 65536 * 1525 + 1524 = 99943924 still has eight
    // digits. The limit is on the property code itself.
    EXPECT_EQ(nossoNumero(banrisul, 65536, maio10), std::nullopt);
}

TEST(CodigoBoleto, TheDueDateFactorStartsAgainAfter9999) {
    // The factor runs from 1000 to 9999, a cycle of 9000 days. 21 February 2025 is 8999 days after
    // 3 July 2000 and takes the last value; 14 October 2049 is 9000 days after 22 February 2025
    // and takes 1000 again.
    const std::pair<Date, QString> cases[] = {
        {{3, 7, 2000}, "1000"}, {{21, 2, 2025}, "9999"}, {{22, 2, 2025}, "1000"}, {{14, 10, 2049}, "1000"}};
    for (const auto& [vencimento, fator] : cases)
        EXPECT_EQ(codigoBoleto(bradesco, 1, vencimento, 1).codigoBarras.mid(5, 4), fator);

    Convenio semFator = convenio("041", "12345-6");
    // Without the factor its four places hold zeros. The slip's number still comes from the due
    // date, so the free field equals that of the same slip in the first table, and the general
    // check digit goes from 8 to 5.
    semFator.fatorVencimento = false;
    EXPECT_EQ(codigoBoleto(semFator, 123, maio15, 1234.56_dec).codigoBarras,
              "04195000000001234562112340012345001888514025");
}

TEST(CodigoBoleto, RefusesWhatABankWouldRejectOrCreditElsewhere) {
    const QString incompleto = "Código de barras incompleto. Verifique o cadastro da Administradora";
    const auto refusal = [](const Convenio& c, int imovel = 321, Date dia = janeiro10, Decimal valor = 1) {
        return errorOf([&] { codigoBoleto(c, imovel, dia, valor); }).text();
    };
    // The bar code asks more than the number does. nossoNumero accepts bank 399 with account
    // 56789-3 and bank 341 with 56789, but the free field needs six account digits for the first
    // and the account's check digit for the second.
    for (const Convenio& wrong :
         {naAgencia("123", bradesco), naAgencia("12A4", bradesco), convenio("237", "12345678", "09"),
          convenio("237", "67.890", "09"), convenio("237", "67890", "9"), convenio("033", "1", "10", "1"),
          convenio("341", "56789", "109"), convenio("341", "56789-12", "109"),
          convenio("341", "567890-1", "109"), convenio("399", "56789-3"), convenio("409", "1", "", "12345"),
          convenio("104", "1234567"), convenio("001", "1", "1", "1234567"),
          convenio("001", "1", "17", "12345"), convenio("748", "1")})
        EXPECT_EQ(refusal(wrong), incompleto + ".") << qPrintable(wrong.banco + " " + wrong.conta);

    EXPECT_EQ(refusal(bradesco, 100000), incompleto + ".");
    EXPECT_EQ(refusal(bradesco, 321, Date{}), incompleto + ".");
    EXPECT_EQ(refusal(bradesco, 321, janeiro10, -0.01_dec), incompleto + ".");
    // The value has ten digits of cents, so 99,999,999.99 is the most that fits. This one is
    // 10000000000 cents, eleven digits.
    EXPECT_EQ(refusal(bradesco, 321, janeiro10, 100'000'000), incompleto + ".");
    // The part after the slash has two places to fill, so a letter or a third digit is refused.
    // Bank 756's message also names the condominium, even when the date is what is missing.
    for (const QString carteira : {"1/A", "1/123"})
        EXPECT_EQ(refusal(convenio("756", "1", carteira)), incompleto + " ou do condomínio.");
    EXPECT_EQ(refusal(convenio("756", "1", "1"), 321, Date{}), incompleto + " ou do condomínio.");
}

TEST(CodigoBoleto, TheAgencyBoxKeepsCheckLettersAndLongAccounts) {
    Convenio brasil = convenio("001", "67890-X", "17", "1234567");
    brasil.agenciaDv = "X";
    // Account padding sets a least width, not a limit: bank 033 pads 12345 to 012345, but takes
    // the eight digits below whole.
    EXPECT_EQ(codigoBoleto(brasil, 1, janeiro10, 1).agenciaCedente, "1234-X/00067890-X");
    EXPECT_EQ(codigoBoleto(convenio("033", "13001234-5", "101", "7654321"), 1, janeiro10, 1).agenciaCedente,
              "1234/13001234-5");
}

/// Checks a typed line the way a payment app does, and gives the bar code that it stands for.
std::string readAsAPaymentApp(const QString& linha) {
    std::string typed = linha.toStdString();
    std::erase_if(typed, [](char c) { return c == ' ' || c == '.'; });
    // Without blanks and dots the line has 47 digits, and these three fields each end in their own
    // check digit. With fewer than 32 digits, a substr in this function throws.
    for (const std::string& field : {typed.substr(0, 10), typed.substr(10, 11), typed.substr(21, 11)}) {
        int luhn = 0;
        // Counted from the right, every second digit is doubled and the digits of the result
        // added, which the table does in one step: 7 gives 14, then 5. For 2379123405 the sum is
        // 40, a multiple of 10.
        for (std::size_t i = 0; i < field.size(); ++i)
            luhn += ((field.size() - i) % 2 ? field[i] : "0246813579"[field[i] - '0']) - '0';
        EXPECT_EQ(luhn % 10, 0) << field;
    }
    // The three field check digits, at positions 9, 20 and 31, are skipped. What follows position
    // 32 is the general check digit, factor and value, which the bar code holds right after bank
    // and currency.
    const std::string barras = typed.substr(0, 4) + typed.substr(32) + typed.substr(4, 5) +
                               typed.substr(10, 10) + typed.substr(21, 10);
    int sum = 0;
    for (std::size_t i = 0; i < 44; ++i)
        sum += (barras[i] - '0') * ("43290876543298765432987654329876543298765432"[i] - '0');
    // The weights run from 2 to 9, from the right, with 0 at the check digit's own place. The
    // table turns the results 0, 1 and 10 into 1, so a general check digit is never 0.
    EXPECT_EQ(barras[4], "11234567891"[sum * 10 % 11]) << barras;
    return barras;
}

TEST(CodigoBoleto, EveryLinePassesThePayersChecks) {
    for (const QString banco : {"001", "033", "041", "104", "237", "341", "356", "399", "409", "756"}) {
        const Convenio acordo = convenio(banco, banco == "399" ? "567890-3" : "56789-3", "109", "7654321");
        // Staying below 10000 keeps the property within bank 341's four digits. The same counter
        // moves the due date up to 9992 days on, past both restarts of the factor, 288 and 9288
        // days after maio10, and varies the value up to 791,266.48.
        for (int imovel = 1; imovel < 10000; imovel += 97) {
            const auto codigo =
                codigoBoleto(acordo, imovel, maio10 + imovel, Decimal::fromCents(imovel * 7919));
            EXPECT_EQ(readAsAPaymentApp(codigo.linhaDigitavel), codigo.codigoBarras.toStdString());
        }
    }
}

} // namespace
} // namespace varenso
