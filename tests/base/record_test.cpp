/*
 * Tests the builder of fixed-width lines, whose positions count from 1 and include both ends. Each
 * call fills one range and returns the record for the next; text is cut to fit, numbers that do
 * not fit throw, and overlaps or unfilled places are faults.
 */
#include "base/record.h"
#include "support/printers.h"

namespace varenso {

TEST(FixedRecord, WritesOneBytePerPosition) {
    FixedRecord record{64};
    // Line breaks become blanks, the euro sign takes one byte (0x80) and a character without one
    // becomes a question mark. The date's width picks a two- or four-digit year, and an empty date
    // is zeros. 1234.565 rounds to 123457 cents; 00001.234-x loses punctuation and leading zeros
    // to fit five places.
    record.digits(2, 6, 42)
        .literal(1, 1, "1")
        .text(7, 14, "Jo\r\nã€日")
        .text(15, 17, "Conceição")
        .date(18, 23, {5, 1, 2005})
        .date(24, 31, {10, 1, 2025})
        .date(32, 39, {})
        .cents(40, 47, 1234.565_dec)
        .digits(48, 52, "00001.234-x")
        .digits(53, 55, "")
        .zeros(56, 57)
        .blanks(58, 59)
        .literal(64, 64, "9")
        .blanksElsewhere();
    EXPECT_EQ(record.line(), "100042Jo  \xE3\x80? Con"
                             "050105"
                             "10012025"
                             "00000000"
                             "00123457"
                             "1234X"
                             "00000      9\r\n");
}

TEST(FixedRecord, RefusesNumbersThatDoNotFit) {
    // Every attempt gets a fresh record of three places, so one failure cannot colour the next.
    const auto faultOf = [](auto write) { return errorOf([&] { write(FixedRecord{3}); }).fault(); };
    EXPECT_EQ(faultOf([](FixedRecord record) { record.digits(1, 3, 1000); }), Fault::OutOfRange);
    EXPECT_EQ(faultOf([](FixedRecord record) { record.digits(1, 3, -1); }), Fault::OutOfRange);
    EXPECT_EQ(faultOf([](FixedRecord record) { record.digits(1, 3, "0123-4"); }), Fault::OutOfRange);
    // 9.995 fits before rounding, but becomes 1000 cents and needs four places.
    EXPECT_EQ(faultOf([](FixedRecord record) { record.cents(1, 3, 9.995_dec); }), Fault::OutOfRange);
    EXPECT_EQ(faultOf([](FixedRecord record) { record.cents(1, 3, -0.01_dec); }), Fault::OutOfRange);
}

TEST(FixedRecord, ChecksItsOwnLayout) {
    EXPECT_THROW(FixedRecord{8}.blanks(1, 4).zeros(4, 8), Error);
    // Position 5 is left open. That shows only when the bytes are asked for, as a later call might
    // still have filled it.
    EXPECT_THROW(FixedRecord{8}.blanks(1, 4).zeros(6, 8).bytes(), Error);
    EXPECT_THROW(FixedRecord{8}.blanks(0, 4), Error);
    EXPECT_THROW(FixedRecord{8}.blanks(5, 9), Error);
    EXPECT_THROW(FixedRecord{8}.zeros(5, 2), Error);
    EXPECT_THROW(FixedRecord{8}.literal(1, 3, "01"), Error);
    // Seven places suit neither the six-digit nor the eight-digit form.
    EXPECT_THROW(FixedRecord{8}.date(1, 7, {1, 1, 2026}), Error);
}

} // namespace varenso
