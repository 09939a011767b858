#pragma once

#include "core/tables/work.h"

class QTextDocument;

namespace varenso {

class Progress;
class Store;

/// Rebuilds `work`'s `WORK_2` with a row for each unpaid slip of each tenant's property, by landlord, that
/// holds the first twenty of the tenant's due dates unpaid for `diasDeAtraso` days or more found so far.
/// Leaves in `carta` the last row of the last tenant who has such a date. A run that is cancelled keeps the
/// rows and the tenant that it found.
void GeraTrabalhoCarta(Store& store, int diasDeAtraso, Store& work, Work2& carta, Progress& progress);

/// Puts each field where the letter has its name, "WOR_2:NOMELOCATA". False when it names none.
bool mesclaCarta(QTextDocument& modelo, const Work2& carta);

} // namespace varenso
