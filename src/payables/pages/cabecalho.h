/*
 * Declares the headings that the payables reports put above their listings, dated or not.
 */
#pragma once

#include "print/heading.h"
#include "store/store.h"

namespace varenso {

ReportHeading cabecalho(Store& store, const QString& titulo);
/// "<titulo>, de: 01/12/2026 até: 31/12/2026"
ReportHeading cabecalho(Store& store, const QString& titulo, Range<Date> datas);

} // namespace varenso
