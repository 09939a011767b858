#pragma once

#include "base/date.h"
#include "base/decimal.h"
#include "base/error.h"

#include <QString>

#include <gmock/gmock.h>

#include <optional>
#include <ostream>

// How values read in a failed expectation.

inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

inline void PrintTo(const QByteArray& bytes, std::ostream* out) {
    *out << testing::PrintToString(bytes.toStdString());
}

namespace varenso {

inline void PrintTo(Decimal value, std::ostream* out) {
    *out << value.toString().toStdString();
}

inline void PrintTo(Date date, std::ostream* out) {
    *out << (date ? date.toString().toStdString() : "no date");
}

inline void PrintTo(Month month, std::ostream* out) {
    *out << month.toString().toStdString();
}

/// The error that `action` throws. The test fails when it throws none.
Error errorOf(const auto& action) {
    try {
        action();
    } catch (const Error& error) {
        return error;
    }
    ADD_FAILURE() << "expected an error";
    return Error{Fault::None, {}};
}

} // namespace varenso
