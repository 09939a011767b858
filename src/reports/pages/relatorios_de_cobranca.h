#pragma once

#include "reports/rules/imoveis_no_periodo.h"

namespace varenso {

class Progress;
class Report;
class Store;

/// Which rent charges to list. The period is one of payment for those paid, and otherwise of due dates.
struct SelecaoDeCobrancas : ImoveisNoPeriodo {
    enum Situacao { geral = 1, pago, emAberto };

    int situacao = geral;
};

/// Every charge, by due date and property.
void Cobranca_analitica_1(Store& store, const SelecaoDeCobrancas& criteria, Report& report,
                          Progress& progress);
/// One line for each due date and property.
void Cobranca_sintetica_1(Store& store, const SelecaoDeCobrancas& criteria, Report& report,
                          Progress& progress);

} // namespace varenso
