#pragma once

#include "core/tables/work.h"

class QTextDocument;

namespace varenso {

class Progress;
class Store;

/// Leaves in `carta` the last tenant, by landlord, who has a slip unpaid for `diasDeAtraso` days or more,
/// with the first twenty such due dates. A run that is cancelled leaves the last one that it found.
void GeraTrabalhoCarta(Store& store, int diasDeAtraso, Work2& carta, Progress& progress);

/// Puts each field where the letter has its name, "WOR_2:NOMELOCATA". False when it names none.
bool mesclaCarta(QTextDocument& modelo, const Work2& carta);

} // namespace varenso
