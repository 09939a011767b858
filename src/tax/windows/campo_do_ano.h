#pragma once

#include "base/clock.h"
#include "ledger/windows/campos_do_razao.h"

namespace varenso {

/// The year of a declaration or listing, as the windows last used it. At first it is last year, which
/// declarations are made for.
inline void askAno(ParameterWindow& window, const QString& prompt, const QString& tip, Range<int>& numeros) {
    int& ano = carriedOver(window, numeros.first, &LastCriteria::year);
    if (ano == 0)
        ano = today().year() - 1;
    window.entry(prompt, ano, "@n04").tip(tip).named("?Numero1");
}

} // namespace varenso
