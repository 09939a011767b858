#pragma once

#include "base/date.h"

namespace varenso {

/// The criteria that parameter windows share, so that one opens with what the last one used.
///
/// Each value has one meaning, which every window that shares it asks for: a landlord's code never opens
/// another window as a property, nor a code as a year. A window copies what it shows out of
/// `session.remembered<LastCriteria>()` into criteria of its own, and back when it is confirmed. A run never
/// reads these.
struct LastCriteria {
    /// Data1 and Data2.
    Range<Date> period;
    Date data3;
    /// Codes of properties, and of landlords.
    Range<int> imoveis, clientes;
    /// Of a reference month, or the base year of a declaration.
    int year = 0;
    /// The month's name.
    QString referencia;
    QString mensagem;
    /// The place that goes before a letter's date.
    QString local;
};

} // namespace varenso
