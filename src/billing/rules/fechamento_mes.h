#pragma once

#include "billing/rules/criterios.h"
#include "core/tables/ledger.h"
#include "store/store.h"

namespace varenso {

/// Where a closed month is opened again, as the closed-month refusals name it.
inline constexpr const char* caminhoDoFechamento =
    "A-Dados -> 1-Varenso -> 6-Balancete -> 4-Fechamento do Mês";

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

/// The first mark, by landlord and month, that closes one of `months` for one of `locadores`.
std::optional<Fecha> mesFechado(Store& store, Range<int> locadores, Range<Month> months);
bool hasClosedMonth(Store& store, Range<int> locadores, Range<Month> months);

/// The owners' statements and balances of a closed month must not change. These refuse what would change
/// them: a paid line of the landlord's dated in one of his closed months. Balance lines and unpaid lines
/// are not refused.
void recusaMesFechado(Store& store, int locador, Date pagamento);
void recusaMesFechado(Store& store, const Lancamento& line);

} // namespace varenso
