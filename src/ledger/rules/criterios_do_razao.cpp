/*
 * Turns a picked month name and year into a month value and into heading text.
 */
#include "ledger/rules/criterios_do_razao.h"

#include "base/text.h"
#include "base/words.h"

namespace varenso {

Month MesDeReferencia::month() const {
    // The list counts from 0 and months from 1; a name not found gives -1.
    const auto index = static_cast<int>(monthChoices().indexOf(nome));
    return index < 0 ? Month{} : Month{index + 1, ano};
}

QString MesDeReferencia::toString() const {
    return clipped(nome) + u' ' + zeroPadded(ano, 4);
}

} // namespace varenso
