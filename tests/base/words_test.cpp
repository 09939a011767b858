/*
 * Checks the Portuguese wording of money amounts, and that display texts from an INI file in a
 * sandbox take precedence over the built-in ones.
 */
#include "base/display_strings.h"
#include "base/words.h"
#include "support/sandbox.h"

namespace varenso {

TEST(Extenso, SpellsAmounts) {
    // Amounts are rounded to cents first, so 0.995 reads as one real. A last group below 100 or of
    // round hundreds is joined by "e", as in 1099 and 1500 but not in 1502.
    const std::pair<Decimal, QString> cases[] = {
        {0, "zero reais"},
        {0.01_dec, "um centavo"},
        {0.995_dec, "um real"},
        {-21.16_dec, "menos vinte e um reais e dezesseis centavos"},
        {100, "cem reais"},
        {101, "cento e um reais"},
        {1000, "mil reais"},
        {1099, "mil e noventa e nove reais"},
        {1500, "mil e quinhentos reais"},
        {1502.5_dec, "mil quinhentos e dois reais e cinquenta centavos"},
        {101'000, "cento e um mil reais"},
        {1'000'000, "um milhão de reais"},
        {1'001'000, "um milhão e mil reais"},
        {2'300'000, "dois milhões e trezentos mil reais"},
        {2'300'040, "dois milhões trezentos mil e quarenta reais"},
        {1'020'000'000.03_dec, "um bilhão e vinte milhões de reais e três centavos"},
    };
    for (const auto& [amount, words] : cases)
        EXPECT_EQ(extenso(amount), words);
}

TEST(DisplayStrings, TheUsersFileReplacesBuiltInTexts) {
    const Sandbox box;
    // Each bar becomes a line break, so two leave a blank line; a key that the file omits keeps
    // its built-in text.
    writeFile(box.path("user/RPTTEXTS.INI"), "[DISPLAY STRINGS 2.0]\r\nNothingToPrntText=Nada||aqui\r\n");
    const DisplayStrings strings = LoadDisplayStrings();
    EXPECT_EQ(strings.nothingToPrntText, "Nada\n\naqui");
    EXPECT_EQ(strings.nothingToPrvwText, "Sem Previsão.");
    EXPECT_EQ(strings.buttonYesNo, (QStringList{"&Sim", "&Não"}));
}

} // namespace varenso
