/*
 * Checks the table of postcode ranges by state. A sweep over the whole span looks for gaps and
 * overlaps, then chosen places pin the borders. Postcodes are plain numbers here, so 01310-100 is
 * 1310100 and has seven digits.
 */
#include "base/postcode.h"

#include <QString>

#include <gmock/gmock.h>

namespace varenso {
namespace {

const QStringList states{"AC", "AL", "AM", "AP", "BA", "CE", "DF", "ES", "GO", "MA", "MG", "MS", "MT", "PA",
                         "PB", "PE", "PI", "PR", "RJ", "RN", "RO", "RR", "RS", "SC", "SE", "SP", "TO"};

TEST(Postcode, APostcodeLiesInOneStateAtMost) {
    // A step narrower than the narrowest range, Roraima's and Amapá's hundred thousand. Rondônia's older
    // range, between Mato Grosso's and Mato Grosso do Sul's, is no state's, though a postcode still.
    const auto semEstado = [](long cep) { return cep >= 78900000 && cep <= 78999999; };
    // A range of a hundred thousand gets at least ten probes. As 9973 shares no factor with 10,
    // the probes do not keep to round numbers.
    for (long cep = 1000000; cep <= 99999999; cep += 9973) {
        const auto holders = std::ranges::count_if(
            states, [&](const QString& state) { return isPostcodeOfState(cep, state); });
        // Two holders would mean overlapping ranges, none a hole. ASSERT stops at the first, or
        // one bad range could report thousands of times.
        ASSERT_EQ(holders, semEstado(cep) ? 0 : 1) << cep;
    }
    EXPECT_TRUE(isPostcode(78950000));
    EXPECT_FALSE(isPostcodeOfState(78950000, u"RO"));
    EXPECT_FALSE(isPostcodeOfState(78950000, u"MT"));
    // 78899999 and 79000000 lie on either side of the stateless range; 76999999 and 77000000 are
    // neighbours in different states. The last row shows that blanks and lower case are accepted.
    const struct {
        long cep;
        const char* state;
    } places[] = {{1310100, "SP"},  {20040000, "RJ"}, {78899999, "MT"},  {79000000, "MS"}, {69400000, "AM"},
                  {69300000, "RR"}, {73000000, "DF"}, {72800000, "GO"},  {76800000, "RO"}, {76999999, "RO"},
                  {77000000, "TO"}, {99999999, "RS"}, {80420090, " pr "}};
    for (const auto& [cep, state] : places)
        EXPECT_TRUE(isPostcodeOfState(cep, QString{state})) << cep << state;
    EXPECT_FALSE(isPostcodeOfState(80420090, u"SP"));
}

TEST(Postcode, IsEightDigitsFromTheFirstStatesUp) {
    // One below the lowest, one above the highest, and a valid number with its sign turned.
    for (const long cep : {0L, 999999L, 100000000L, -1310100L})
        EXPECT_FALSE(isPostcode(cep)) << cep;
    for (const long cep : {1000000L, 99999999L})
        EXPECT_TRUE(isPostcode(cep)) << cep;
    for (const QString& state : states)
        EXPECT_TRUE(isStateCode(state.toLower())) << qPrintable(state);
    for (const QString none : {"", "XX", "S", "SPP", "BR"})
        EXPECT_FALSE(isStateCode(none)) << qPrintable(none);
    // An unknown state gives false even for a valid postcode.
    EXPECT_FALSE(isPostcodeOfState(1310100, u"XX"));
}

} // namespace
} // namespace varenso
