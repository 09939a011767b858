#pragma once

#include "bank/pages/ficha.h"
#include "print/report.h"

namespace varenso {

/// Three copies of a slip that is paid at the agency's counter, or by PIX. It has no bar code.
void printPaginaLocal(Report& report, const Impresso& impresso);

} // namespace varenso
