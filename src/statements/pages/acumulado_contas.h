/*
 * Declares the printed listing of sums per account, and the bundle of criteria and sums it takes.
 */
#pragma once

#include "ledger/rules/criterios_do_razao.h"
#include "statements/rules/gera_dados_acumulado.h"

namespace varenso {

class Report;

struct ContasAcumuladas {
    CriteriosDoRazao criteria;
    SomasPorConta somas;
};

void Acumulado_contas_2(Store& store, const ContasAcumuladas& contas, Report& report, Progress& progress);

} // namespace varenso
