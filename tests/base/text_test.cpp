/*
 * Compares the text helpers with literal expected results: cp1252 against UTF-16, the collation of
 * QString and UTF-8 keys, accent folding, and tax numbers. The tests share no state, so each can
 * be run or changed alone.
 */
#include "base/code_page.h"
#include "base/collation.h"
#include "base/tax_number.h"
#include "base/text.h"
#include "support/printers.h"

namespace varenso {

TEST(CodePage, EveryByteSurvivesARoundTrip) {
    QByteArray bytes;
    for (int byte = 0; byte < 256; ++byte)
        bytes += static_cast<char>(byte);
    EXPECT_EQ(cp1252::encode(cp1252::decode(bytes)), bytes);
    // The last character has no cp1252 byte and is encoded as a question mark.
    EXPECT_EQ(cp1252::encode(u"ç€–Ÿő"), "\xE7\x80\x96\x9F?");
    EXPECT_TRUE(cp1252::canEncode(u"“Ação”"));
    EXPECT_FALSE(cp1252::canEncode(u"ő"));
}

TEST(Collation, BothEncodingsAgreeOnOneOrder) {
    const QStringList ordered{"",     "10",   "9",    "Agua",   "água", "Aguas", "ana maria", "ANABELA",
                              "Çaça", "Cida", "José", "Josefa", "Šara", "Zé",    "€"};
    for (qsizetype i = 0; i < ordered.size(); ++i) {
        for (qsizetype j = 0; j < ordered.size(); ++j) {
            const QString a = ordered[i];
            // Upper-casing one side makes the equal pairs prove that case is ignored, while "Agua"
            // against "ÁGUA" proves that accents still break ties.
            const QString b = ordered[j].toUpper();
            SCOPED_TRACE((a + " | " + b).toStdString());
            EXPECT_EQ(collate(a, b) <=> 0, i <=> j);
            EXPECT_EQ(collateUtf8(a.toStdString(), b.toStdString()) <=> 0, i <=> j);
        }
    }
}

TEST(Text, FoldsAccents) {
    EXPECT_EQ(folded(u"Conceição, Ünico"), "CONCEICAO, UNICO");
    EXPECT_EQ(toAscii(u"São JOÃO, 1º\t– d’Água€"), "Sao JOAO, 1o - d'Agua ");
}

TEST(TaxNumber, IsJudgedWithoutItsPunctuation) {
    const struct {
        QString typed, bare, formatted;
        bool cpf;
    } cases[] = {
        {"012.345.678-90", "01234567890", "012.345.678-90", true},
        {" 01234567890 ", "01234567890", "012.345.678-90", true},
        {"12abc34501de/35", "12ABC34501DE35", "12.ABC.345/01DE-35", false},
        {"12-3", "123", "12-3", false},
    };
    for (const auto& [typed, bare, formatted, cpf] : cases) {
        EXPECT_EQ(bareTaxNumber(typed), bare);
        // Eleven characters are grouped as a CPF and fourteen as the longer form; "12-3" fits
        // neither and comes back as typed.
        EXPECT_EQ(formattedTaxNumber(typed), formatted);
        EXPECT_EQ(isCpf(typed), cpf);
    }
}

TEST(TaxNumber, HasItsCheckDigitsJudgedAsTheTaxOfficeDoes) {
    // For 123.456.789 the weights 10 down to 2 sum to 210, remainder 1 by 11, which gives 0;
    // weights 11 down to 2 then sum to 255, remainder 2, which gives 11 - 2 = 9.
    for (const QString valid :
         {"123.456.789-09", "529.982.247-25", "12.345.678/0001-95", "11222333000181", "12.abc.345/01de-35"})
        EXPECT_TRUE(hasValidCheckDigits(valid)) << qPrintable(valid);
    // A row of zeros satisfies the arithmetic and must still be refused.
    for (const QString invalid :
         {"123.456.789-00", "000.000.000-00", "00.000.000/0000-00", "12.345.678/0001-96",
          "12.ABC.345/01DE-53", "12.ABC.345/01DE-3A", "1234567890", ""})
        EXPECT_FALSE(hasValidCheckDigits(invalid)) << qPrintable(invalid);
}

} // namespace varenso
