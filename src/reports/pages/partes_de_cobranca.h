/*
 * Builds texts that several reports share: titles with a period, and account codes in two parts.
 */
#pragma once

#include "billing/rules/razao.h"

namespace varenso {

/// "<title> 01/12/2026 até: 31/12/2026"
inline QString titleWithPeriod(const QString& title, Range<Date> periodo, const QString& until = "até:") {
    return QStringList{title, periodo.first.toString(), until, periodo.last.toString()}.join(u' ');
}

/// "1 001"
inline QString codigoDaConta(const Lancamento& line) {
    // Padding never cuts: 1 and 1234 give "1 1234".
    return QString::asprintf("%d %03d", line.codigoconta_1, line.codigoconta_2);
}

} // namespace varenso
