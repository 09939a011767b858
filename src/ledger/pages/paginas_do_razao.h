#pragma once

#include "base/progress.h"
#include "billing/rules/razao.h"
#include "ledger/rules/criterios_do_razao.h"
#include "print/listing.h"

// What the reports on the owners' ledger have in common.

namespace varenso {

/// "<title>, de: 01/12/2026 até: 31/12/2026" over "Ref: Dezembro 2026".
ReportHeading headingOfPeriod(const QString& title, const CriteriosDoRazao& criteria);

/// "Cliente: 000007 MARIA SOUZA"
QString codeAndName(const QString& caption, int code, const QString& name);

/// A list of the lines of one class of accounts, by landlord and description, with the totals of both.
struct RelacaoDeLancamentos {
    ReportHeading heading;
    QString classificacao;
    /// Among the lines of one landlord on one date.
    std::vector<Sort> order;
    QString imovelCaption;
    QString descricaoCaption;
    QString totalDaConta;
    QString totalDoCliente;

    /// The date comes first in the order, so a landlord may have several groups.
    void print(Store& store, const CriteriosDoRazao& criteria, Report& report, Progress& progress) const;
};

} // namespace varenso
