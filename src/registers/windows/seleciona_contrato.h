#pragma once

#include "services/word_processor/contract_merge.h"
#include "ui/kit/browse.h"

namespace varenso {

/// Asks for the document that serves as a contract's model; empty when none was named. A name counts however
/// the window is closed.
Task<QString> SelecionaContrato(Activity& activity);

/// Gives a browse the button that fills a model with the values of its highlighted row, to show or print it.
void botaoContrato(RecordBrowse& browse, const QString& tip,
                   std::function<std::vector<Placeholder>(const Row&)> campos);

} // namespace varenso
