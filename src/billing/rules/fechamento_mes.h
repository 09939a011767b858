#pragma once

#include "billing/rules/criterios.h"
#include "core/tables/ledger.h"
#include "store/store.h"

namespace varenso {

/// The flag of a landlord's month. A month without a mark is open.
namespace SituacaoDoMes {
inline const QString fechado = QStringLiteral("F");
inline const QString aberto = QStringLiteral("A");
} // namespace SituacaoDoMes

inline constexpr const Field* obrigatoriosDoFechamento[] = {&FEC::empresa, &FEC::periodo};

/// A new mark starts closed.
Fecha novoFechamento();
/// Adds or changes the mark. Refuses one without a landlord or a valid month.
void gravaFechamento(Store& store, Fecha& mark);

/// The first mark at or after this landlord and month, typed as MMYYYY. Nothing for landlord 0.
std::optional<Fecha> procuraFechamento(Store& store, int locador, const QString& periodo);

bool hasClosedMonth(Store& store, Range<int> locadores, Range<Month> months);

} // namespace varenso
