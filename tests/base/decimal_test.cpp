/*
 * Pins Decimal's rounding, its exactness and its limits. The rounding table sends each value
 * through both toString and cents, so that the two cannot drift apart.
 */
#include "base/decimal.h"
#include "support/printers.h"

namespace varenso {

TEST(Decimal, RoundsHalfAwayFromZero) {
    // 7 percent of 1234.5 is 86.415, a tie that goes up to 86.42; -0.004 rounds to a zero that
    // shows no minus sign.
    const std::pair<Decimal, QString> cases[] = {
        {1.005_dec, "1.01"},
        {-1.005_dec, "-1.01"},
        {1.004999999999999_dec, "1.00"},
        {-0.004_dec, "0.00"},
        {99.995_dec, "100.00"},
        {2_dec / 3, "0.67"},
        {-1_dec / 8, "-0.13"},
        {(1234.5_dec).percent(7), "86.42"},
        {1500 * 1.00512345678_dec, "1507.69"},
    };
    for (const auto& [value, text] : cases) {
        EXPECT_EQ(value.toString(2), text);
        EXPECT_EQ(Decimal::fromCents(value.cents()), Decimal::parse(text));
    }
}

TEST(Decimal, IsExactAtFullWidth) {
    EXPECT_EQ(0.1_dec + 0.2_dec, 0.3_dec);
    // (10^11 - 0.01) times (100 - 10^-11) is 10^13 - 2 + 10^-13, so the thirteenth decimal has to
    // survive.
    const Decimal product = 99'999'999'999.99_dec * -99.99999999999_dec;
    EXPECT_EQ(product.toString(), "-9999999999998.0000000000001");
    EXPECT_EQ(product / -99.99999999999_dec, 99'999'999'999.99_dec);
    EXPECT_EQ(Decimal{100}.toString(), "100");
}

TEST(Decimal, RefusesWhatItCannotHold) {
    // Accepted as an integer, though parse refuses the same nineteen digits below. Its cents would
    // be 10^20, past 64 bits.
    const Decimal huge = 1'000'000'000'000'000'000;
    EXPECT_THROW(huge * huge, Error);
    EXPECT_THROW(huge.cents(), Error);
    EXPECT_THROW(huge / 0, Error);
    for (const QString text :
         {"", "-", ".", "1,5", "1.2.3", "1e3", " 1", "0.0000000000000001", "1000000000000000000"})
        EXPECT_EQ(Decimal::parse(text), std::nullopt) << text.toStdString();
}

} // namespace varenso
