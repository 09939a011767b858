/*
 * Builds PIX codes with codigoPix and takes them apart again, to check which keys are accepted,
 * how the texts are shortened and when there is no code at all. One test compares a whole code
 * literally; the others go through fieldsOf and contaOf, so they look at single fields. The
 * checksum that closes the code has a test of its own.
 */
#include "bank/rules/pix.h"
#include "support/printers.h"

namespace varenso {
namespace {

using Fields = std::map<QString, QString>;

const RecebedorPix agencia{"12.345.678/0001-95", "Imobiliária Açores e Irmãos Ltda", "Maringá"};
const CobrancaPix aluguel{descricaoPix(7, 321, {10, 1, 2027}), 1234.56_dec};

/// Takes a code apart by its lengths, as a payment app does.
Fields fieldsOf(QString text) {
    // A field is two characters of id, two of length and the value: 5802BR is field 58 with BR. An
    // id that comes twice keeps its last value.
    Fields fields;
    while (!text.isEmpty()) {
        const int length = text.mid(2, 2).toInt();
        EXPECT_TRUE(length > 0 && 4 + length <= text.size()) << qPrintable(text);
        fields[text.left(2)] = text.mid(4, length);
        text.remove(0, 4 + length);
    }
    return fields;
}

// Field 26 holds fields of its own, so its value is taken apart a second time: 00 is the domain,
// 01 the key and 02 the description.
Fields contaOf(const QString& chave) {
    return fieldsOf(fieldsOf(codigoPix({chave, "A", "B"}, aluguel).value())["26"]);
}

TEST(Pix, GivesTheKnownCode) {
    EXPECT_EQ(
        codigoPix(agencia, aluguel),
        "00020126850014br.gov.bcb.pix0114123456780001950245LOCADOR 0007IMOVEL 0321 VENCIMENTO 10/01/2027"
        "52040000530398654071234.565802BR5925Imobiliaria Acores e Irma6007Maringa62070503***630459AD");
    EXPECT_EQ(descricaoPix(12345, {5, 3, 2024}), "IMOVEL 12345 VENCIMENTO 05/03/2024");
}

TEST(Pix, AKeyLosesNothingButItsPunctuation) {
    const std::pair<QString, QString> cases[] = {
        {"contas.a-receber@exemplo.com.br", "contas.a-receber@exemplo.com.br"},
        {"Contas@Exemplo.com.BR", "contas@exemplo.com.br"},
        {"123e4567-e89b-12d3-a456-426614174000", "123e4567-e89b-12d3-a456-426614174000"},
        {"123E4567-E89B-12D3-A456-426614174000", "123e4567-e89b-12d3-a456-426614174000"},
        {" +55 (41) 99876-5432", "+5541998765432"},
        {"+55 41 3333-4444", "+554133334444"},
        {"123.456.789-09", "12345678909"},
        {"12.345.678/0001-95", "12345678000195"},
        {"12.ABC.345/01DE-35", "12ABC34501DE35"},
    };
    for (const auto& [typed, chave] : cases) {
        EXPECT_EQ(chavePix(typed), chave);
        EXPECT_EQ(contaOf(typed)["01"], chave);
    }
}

TEST(Pix, AKeyThatNoBankWouldFindGivesNoCode) {
    for (const QString chave :
         {"", " ./- ", "joão@exemplo.com.br", "contas@", "a b@exemplo.com", "123.456.789-00",
          "111.111.111-11", "12.345.678/0001-96", "12.ABC.345/01DE-36", "(41) 99876-5432", "+1 212 555 0100",
          "+55 41 9987", "123e4567-e89b-12d3-a456-42661417400", "chave-da-imobiliaria", "12345678909123"}) {
        EXPECT_FALSE(chavePix(chave)) << qPrintable(chave);
        EXPECT_FALSE(codigoPix({chave, "A", "B"}, aluguel)) << qPrintable(chave);
    }
    // The message quotes the key as typed, with its punctuation but without the spaces around it.
    EXPECT_EQ(
        chavePixInutilizavel(" 123.456.789-00 "),
        "A chave PIX \"123.456.789-00\" não é um CPF, um CNPJ, um telefone (+55 e o DDD), um e-mail nem "
        "uma chave aleatória.");
}

TEST(Pix, TheDescriptionGivesWayToALongKey) {
    const auto email = [](int length) { return QString{"@b.br"}.rightJustified(length, 'a'); };
    // Field 26 holds 99 characters at most. The domain takes 18, the key 4 + 28 and the
    // description 4 + 45, which is 99 exactly; one more character of key costs one of description.
    // A key of 72 leaves 5, room for one letter, and from 73 on the description goes altogether. A
    // key of 77 fills the field, and 78 gives no code.
    EXPECT_EQ(contaOf(email(28))["02"], aluguel.descricao);
    EXPECT_EQ(contaOf(email(29))["02"], aluguel.descricao.chopped(1));
    EXPECT_EQ(contaOf(email(72))["02"], "L");
    for (const int length : {73, 77})
        EXPECT_EQ(contaOf(email(length)), (Fields{{"00", "br.gov.bcb.pix"}, {"01", email(length)}}));
    EXPECT_FALSE(codigoPix({email(78), "A", "B"}, aluguel));
}

/// The receiver is the agency, who owns the key, never the payer.
TEST(Pix, NameAndCityAreTheAgencysShortAsciiAndNeverEmpty) {
    const RecebedorPix longo{agencia.chave, agencia.nome, "São José dos Pinhais"};
    Fields own = fieldsOf(codigoPix(longo, {"", 12345678.9_dec}).value());
    // The amount has two decimals and no thousands separator; the name is cut at 25 characters and
    // the city at 15, after the accents are taken off.
    EXPECT_EQ(own["54"], "12345678.90");
    EXPECT_EQ(own["59"], "Imobiliaria Acores e Irma");
    EXPECT_EQ(own["60"], "Sao Jose dos Pi");
    const Fields blank = fieldsOf(codigoPix({agencia.chave, " ", ""}, aluguel).value());
    EXPECT_EQ(blank.at("59"), "BRASIL");
    EXPECT_EQ(blank.at("60"), "BRASIL");
}

TEST(Pix, ThereIsNoCodeWhenNothingIsToBePaid) {
    for (const Decimal valor : {0, -5})
        EXPECT_FALSE(codigoPix(agencia, {"", valor}));
}

TEST(CrcPix, AgreesWithOtherCalculators) {
    // Spaces at the end do not count, an empty text gives the initial value FFFF, and a small
    // result keeps its leading zeros, as in 003B.
    const std::pair<QString, QString> cases[] = {
        {"123456789", "29B1"}, {"123456789  ", "29B1"}, {"", "FFFF"}, {"ação", "56AF"}, {"315", "003B"}};
    for (const auto& [payload, crc] : cases)
        EXPECT_EQ(CrcPix(payload), crc);
}

} // namespace
} // namespace varenso
