#pragma once

#include "billing/rules/transfere_lancamentos_bala.h"
#include "ui/kit/window.h"

namespace varenso {

/// Carries a month's recurring lines into another month.
Task<> TransfereLancamentosBala(Activity& activity);

using VerificaTransporte = void (*)(Store&, Month destino, Progress&);

enum class Proposta { MesSeguinte, Nenhuma };

/// The source and the target of a transfer. A change of the source may propose the month after it, and
/// confirming verifies the target.
void entradasTransferencia(ParameterWindow& window, TransferenciaDeMes& criteria, VerificaTransporte verifica,
                           Proposta proposta = Proposta::MesSeguinte);

} // namespace varenso
