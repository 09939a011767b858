#pragma once

#include "billing/rules/razao.h"
#include "core/tables/payables.h"

namespace varenso {

/// What the reports on the bills ask for. Each says which of these it uses.
struct CriteriosDeContas {
    Range<Date> datas;
    Range<int> imoveis;
    Range<CodigoConta> contas;
    /// The place, or the place and date, that is written on the paper.
    QString local;
    /// The date that is written on a cheque.
    Date emissao;
};

using DataDaConta = Column<ContaPagar, Date>;

/// The bills with that date in the range. One without the date is never among them, not even when the range
/// has a blank first date.
Query<ContaPagar> contasComData(Store& store, const DataDaConta& data, Range<Date> datas);

Query<ContaPagar> itensDe(Store& store, const Pagamento& pagamento);

/// Why a due date does not belong to a header's month, which is YYYYMM. Empty when it does.
QString objecaoAoVencimento(Date vencimento, const QString& periodo);

} // namespace varenso
