#pragma once

#include "base/decimal.h"

#include <QString>
#include <QStringList>

namespace varenso {

/// An amount in words, in small letters: "mil quinhentos e dois reais e cinquenta centavos".
QString extenso(Decimal amount);

/// "Janeiro" for 1 to "Dezembro" for 12; empty for any other number.
QString monthName(int month);
/// The twelve names as the windows' month lists spell them, and the reports that repeat the choice: "Agôsto".
const QStringList& monthChoices();

} // namespace varenso
