#pragma once

#include "bank/pages/ficha.h"
#include "print/report.h"

namespace varenso {

/// The agency's messages, the payer's receipt and the bank's part, on one page.
void printPaginaPlana(Report& report, const Impresso& impresso);

/// The same page, and behind it one with the addresses, so that the sheet can be folded and posted.
void printFrenteEVerso(Report& report, const Impresso& impresso);

} // namespace varenso
