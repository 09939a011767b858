#pragma once

#include "base/date.h"

namespace varenso {

/// The criteria that parameter windows share, so that one opens with what the last one used.
///
/// A window copies what it shows out of `session.remembered<LastCriteria>()` into criteria of its own, and
/// back when it is confirmed. A run never reads these.
struct LastCriteria {
    /// Data1 and Data2.
    Range<Date> period;
    Date data3;
    /// Numero1 and Numero2, as a rule properties; Numero3 and Numero4, as a rule landlords.
    Range<int> firstCodes, secondCodes;
    /// Numero5.
    int year = 0;
    /// The month's name.
    QString referencia;
    QString mensagem;
    /// The place that goes before a letter's date.
    QString local;
};

} // namespace varenso
