/*
 * Builds a report heading from a title and a field of the agency's record; the dated overload
 * extends the title and delegates.
 */
#include "payables/pages/cabecalho.h"

#include "core/lookups.h"

namespace varenso {

ReportHeading cabecalho(Store& store, const QString& titulo) {
    return {.title = titulo, .company = {agency(store).usuarioempresa}};
}

ReportHeading cabecalho(Store& store, const QString& titulo, Range<Date> datas) {
    return cabecalho(store, titulo + ", de: " + datas.first.toString() + " até: " + datas.last.toString());
}

} // namespace varenso
