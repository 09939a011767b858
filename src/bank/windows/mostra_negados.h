#pragma once

#include "ui/kit/session.h"

namespace varenso {

/// The day's list of tenants whom a mailing did not reach: "NEGADOS_05-03-2024.TXT".
QString arquivoDeNegadosDoDia();

/// Shows such a list, and then deletes it.
Task<> MostraNegados(Activity& activity, QString arquivo);

} // namespace varenso
