#pragma once

#include "ledger/windows/campos_do_razao.h"

namespace varenso {

/// The year of a declaration or listing: the first of the numbers that parameter windows hand on.
inline void askAno(ParameterWindow& window, const QString& prompt, const QString& tip, Range<int>& numeros) {
    window.entry(prompt, carriedOver(window, numeros, &LastCriteria::firstCodes).first, "@n04")
        .tip(tip)
        .named("?Numero1");
}

} // namespace varenso
