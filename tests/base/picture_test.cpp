/*
 * Tests pictures, the short codes that say how a value is shown and how typed text is read. Two
 * tables drive format and parse, one row to a case. Format fills a fixed width and shows # when a
 * value does not fit; parse gives a typed Value or nothing. The last tests cover pictures that
 * make no sense, which show the value plainly, and conversion between the types a field may hold.
 */
#include "base/picture.h"
#include "support/sandbox.h"

namespace varenso {
namespace {

// Twelve places, filled from the right: ten digits leave the first two blank, giving (  51).
// Unlike <, a > keeps a leading zero that is in the text, giving (0051).
const char* const telephone = "@P(>>>>)>>>>->>>#P";

Value text(const char* text) {
    return QString{text};
}

} // namespace

TEST(Picture, Formats) {
    // Grouping gives way before digits do: -123.456.789,50 needs 15 places, so the picture of 14
    // shows -123456789,50 instead, and # appears only when the bare digits do not fit either. B
    // blanks what rounds to zero, so 0.004 at two decimals vanishes. Times count hundredths of a
    // second: 3270399 is 9:05:03.99, cut to 9:05:03 and not rounded up.
    const struct {
        Picture picture;
        Value value;
        QString expected;
    } cases[] = {
        {"@s5", text("Conceição"), "Conce"},
        {"@s5", 42, "42   "},
        {"@n06", 42, "000042"},
        {"N06", text(" 42"), "000042"},
        {"@n06", Date{1, 1, 1801}, "000004"},
        {"@n06", -42, "-00042"},
        {"@n06B", 0, "      "},
        {"@n3", 1000, "###"},
        {"@N6_", 123456, "123456"},
        {"@n6.", 1234, " 1.234"},
        {"@n-15.`2", -1234567.895_dec, "  -1.234.567,90"},
        {"@n-15.`2", -0.004_dec, "           0,00"},
        {"@n-14.`2", -123456789.5_dec, " -123456789,50"},
        {"@n-10..2", 1234.5_dec, "  1.234.50"},
        {"@n6.2", 100, "100.00"},
        {"@n-7.3", -0.25_dec, " -0.250"},
        {"@n-15.11", 1.00512345678_dec, "  1.00512345678"},
        {"@N-*15.`2B", 1502.5_dec, "*******1.502,50"},
        {"@N-15.`2B", 0.004_dec, "               "},
        {"@N_14`2", 1502.5_dec, "       1502,50"},
        {"@D06", Date{5, 3, 2026}, "05/03/2026"},
        {"@d06", 4, "01/01/1801"},
        {"@d06", Date{}, "          "},
        {"@d06", 99999999999_dec, "##########"},
        {"@T01", 3'270'399, "09:05"},
        {"@T4", 3'270'399, " 9:05:03"},
        {"@p#####-###p", 1310100, "01310-100"},
        {"@P#####-##P", 90010150, "90010-150"},
        {"@P##/####P", text("032024"), "03/2024"},
        {"@P##/####P", text(""), "       "},
        {"@p<<#-#pb", text("0012"), "  1-2"},
        {telephone, text("5133334444"), "(  51)3333-4444"},
        {telephone, text("005133334444"), "(0051)3333-4444"},
        {{}, 12.5_dec, "12.5"},
    };
    // The picture's text is printed on failure, since the rows carry no names.
    for (const auto& [picture, value, expected] : cases)
        EXPECT_EQ(picture.format(value), expected) << picture.text().toStdString();
    // show gives the amount without the leading blanks that format puts in to fill the width.
    EXPECT_EQ(pictures::money.show(1500), "1.500,00");
}

TEST(Picture, ParsesWhatPeopleType) {
    const Sandbox sandbox;
    const auto refused = std::nullopt;
    const struct {
        Picture picture;
        QString typed;
        // Pictures with decimals give a Decimal even for whole amounts, those without give an
        // integer, so 1000_dec and 42 are not written alike by chance.
        std::optional<Value> expected;
    } cases[] = {
        {pictures::money, "1.234,56", 1234.56_dec},
        {pictures::money, "1234.5", 1234.5_dec},
        {pictures::money, "1,234.56", 1234.56_dec},
        {pictures::money, "1.000", 1000_dec},
        {pictures::money, "1.5000,00", 15000_dec},
        {pictures::money, "-,5", -0.5_dec},
        {pictures::money, "12,", 12_dec},
        {pictures::money, " ", 0_dec},
        {pictures::money, "999999999,99", 999999999.99_dec},
        {pictures::money, "1000000000", refused},
        {pictures::money, "1,005", refused},
        {pictures::money, "0.500", refused},
        {pictures::money, "1.0000", refused},
        {pictures::money, "1,2,3", refused},
        {pictures::money, "12a", refused},
        {pictures::money, "-", refused},
        {"@n-15..2", "1.234.56", 1234.56_dec},
        {"@n-7.3", "1.000", 1_dec},
        {"@n-15.11", "1,005", 1.005_dec},
        {"@n6.2", "-1", refused},
        {"@n06", "000042", 42},
        {"@n06", "", 0},
        {"@n06", "1234567", refused},
        {"@n06", "1,5", refused},
        {"@n6.", "123.456", 123456},
        {"@n13", "2147483648", refused},
        {"@n024", "000000000000000000000042", 42},
        {"@n024.2", "0000000000000000001234,56", 1234.56_dec},
        {"@n024", "000000000000000000000000", 0},
        {"@d06", "5/3/2026", Date{5, 3, 2026}},
        {"@d06", "05032026", Date{5, 3, 2026}},
        {"@d06", "050346", Date{5, 3, 2046}},
        {"@d06", "05/03/47", Date{5, 3, 1947}},
        {"@d06", "5/3", Date{5, 3, 2026}},
        {"@d06", "  /  /", Date{}},
        {"@d06", "29/02/2026", refused},
        {"@d06", "05/03/202", refused},
        {"@t4", "9:05:03", 3'270'300},
        {"@t01", "24:00", refused},
        {pictures::month, "3/2024", text("032024")},
        {pictures::month, " / ", text("")},
        {pictures::cep, "01.310-100", text("01310100")},
        {pictures::cep, "013101000", refused},
        {pictures::cep, "0131O100", refused},
        {telephone, "(51) 3333-4444", text("5133334444")},
        {"@s3", " ab  ", text(" ab")},
        {"@s3", "abcd", refused},
    };
    // Both picture and typed text are printed, as the same text may be right for one picture and
    // refused by another.
    for (const auto& [picture, typed, expected] : cases)
        EXPECT_EQ(picture.parse(typed), expected) << (picture.text() + ' ' + typed).toStdString();
}

TEST(Picture, ShowsPlainlyWhatItCannotUnderstand) {
    // Among these are an unknown letter, zero and excessive widths, too many decimals and a
    // pattern without its closing p.
    for (const Picture picture :
         {"", "@", "@x5", "@n", "@n0", "@n5.99", "@s0", "@s99999999999", "@p##", "@d99"}) {
        EXPECT_FALSE(picture.isValid()) << picture.text().toStdString();
        EXPECT_EQ(picture.format(42), "42");
    }
}

TEST(Value, ConvertsBetweenFieldTypes) {
    // The second argument serves as a sample of the wanted type. The leading zero is lost on the
    // way to a number.
    EXPECT_EQ(convertedLike(text("01310100"), 0), Value{1310100});
    EXPECT_EQ(convertedLike(2.5_dec, 0), Value{3});
    EXPECT_EQ(convertedLike(7, Decimal{}), Value{7_dec});
    EXPECT_EQ(convertedLike(text(""), Date{}), Value{Date{}});
    const Value date = Date{5, 3, 2026};
    // A date must come back unchanged after a stay in a number field or a text field.
    for (const Value& like : {Value{0}, text("")})
        EXPECT_EQ(convertedLike(convertedLike(date, like), date), date);
    // 5133334444 is more than a 32-bit integer holds; it must throw rather than wrap round to
    // another number.
    EXPECT_THROW(convertedLike(text("005133334444"), 0), Error);
}

} // namespace varenso
