#pragma once

#include "base/date.h"
#include "base/decimal.h"

#include <QByteArray>
#include <QString>

#include <cstdint>

namespace varenso {

/// A fixed-width record of a bank or tax file, written so that it can be read beside the layout's manual:
///
///     FixedRecord detail{400};
///     detail.literal(1, 1, "1").digits(38, 42, property).date(121, 126, due).cents(127, 139, value);
///
/// Positions count from 1 and include both ends. A character is one byte of code page 1252. A number that is
/// negative or too wide throws `Error`, and so does a position that is written twice or never.
class FixedRecord {
public:
    explicit FixedRecord(int width);

    /// Cut, or filled with blanks on the right. Control characters become blanks.
    FixedRecord& text(int first, int last, const QString& value);
    /// A constant of the layout, which must fill the field exactly.
    FixedRecord& literal(int first, int last, const QString& value);

    /// Filled with zeros on the left.
    FixedRecord& digits(int first, int last, std::int64_t number);
    /// A number kept as text. It loses its punctuation but not its letters (a check digit X, a CNPJ).
    FixedRecord& digits(int first, int last, const QString& number);
    FixedRecord& cents(int first, int last, Decimal amount);
    /// DDMMYY in six positions, DDMMYYYY in eight; zeros for no date.
    FixedRecord& date(int first, int last, Date day);

    FixedRecord& blanks(int first, int last);
    FixedRecord& zeros(int first, int last);
    /// Blanks in every position not written yet.
    FixedRecord& blanksElsewhere();

    QByteArray bytes() const;
    /// With CR LF.
    QByteArray line() const { return bytes() + "\r\n"; }

private:
    QByteArray bytes_;
};

} // namespace varenso
