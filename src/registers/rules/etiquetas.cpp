/*
 * Writes one value, "S" or "N", into the label flag of whole tables, in batches that report to the
 * caller's progress. Marking tenants leaves out those whose situacao is "D", while clearing
 * reaches them too.
 */
#include "registers/rules/etiquetas.h"

#include "core/tables/people.h"
#include "store/batches.h"

namespace varenso {
namespace {

// Rows that already hold the value are not selected, so a repeated run has nothing to write.
template <class R>
void setFlag(Store& store, Progress& progress, const Column<R, QString>& flag, const QString& value,
             const Where<R>& among = {}) {
    inBatches(store, store.select<R>().where(among && flag != value), progress,
              [&](R& row) { store.set(row, flag, value); });
}

void setOwnersFlags(Store& store, Progress& progress, const QString& value) {
    setFlag(store, progress, LOCD::emiteetiqueta, value);
    setFlag(store, progress, ADI::emiteetiqueta, value);
}

} // namespace

void MarcaEtiquetasLocadores(Store& store, Progress& progress) {
    setOwnersFlags(store, progress, "S");
}

void DesmarcaEtiquetasLocadores(Store& store, Progress& progress) {
    setOwnersFlags(store, progress, "N");
}

void MarcaEtiquetasLocatarios(Store& store, Progress& progress) {
    setFlag(store, progress, LOCT::emiteetiqueta, "S", LOCT::situacao != "D");
}

void DesmarcaEtiquetasLocatarios(Store& store, Progress& progress) {
    setFlag(store, progress, LOCT::emiteetiqueta, "N");
}

} // namespace varenso
