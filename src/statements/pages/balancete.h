#pragma once

#include "statements/rules/demonstrativo.h"

namespace varenso {

class Report;

/// The landlords' statements.
void Balancete_1(Store& store, const CriteriosDoRazao& criteria, Report& report, Progress& progress);

/// Statements that are ready to print, with the criteria that head their pages.
struct Balancetes {
    CriteriosDoRazao criteria;
    Demonstrativos demonstrativos;
};

/// Prints what `GravaArquivoTrabalhoAdi` gathered for the additional owners.
void BalanceteAdi_3(Store& store, const Balancetes& balancetes, Report& report, Progress& progress);

/// The two balances of each landlord who has lines due in the period.
void SaldosPorCliente_1(Store& store, const CriteriosDoRazao& criteria, Report& report, Progress& progress);

} // namespace varenso
