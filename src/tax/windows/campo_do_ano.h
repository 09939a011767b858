#pragma once

#include "ledger/windows/campos_do_razao.h"

namespace varenso {

/// The year of a declaration or of a listing made for one.
inline void askAno(ParameterWindow& window, const QString& prompt, const QString& tip, Range<int>& numeros) {
    window.entry(prompt, carriedOverAnoBase(window, numeros.first), "@n04").tip(tip).named("?Numero1");
}

} // namespace varenso
