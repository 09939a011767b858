#pragma once

#include "base/progress.h"
#include "store/store.h"

namespace varenso {

/// The whole declaration of a base year: the agency, each property with ledger lines in that year, and the
/// year's sales. It is empty while there is no agency record.
QByteArray GeraRegistrosDIMOB(Store& store, int ano, Progress& progress);

/// Replaces the folder's DIMOB.TXT, which a failure leaves as it was. An empty declaration deletes it, so
/// that an older one is not handed in by mistake.
void gravaDIMOB(const QString& pasta, const QByteArray& declaracao);

} // namespace varenso
