#pragma once

#include "billing/rules/razao.h"

/// The steps of `writeSampleAgency`, in their order. Each may read what the earlier ones wrote.
namespace varenso::sample {

/// The agency's record, chart of accounts, fee bands, indices and label sheets.
void writeOffice(Store& store, Range<Month> months);
/// Properties, landlords, additional owners and tenants. Every lease has begun by `firstMonth`.
void writeRegisters(Store& store, int properties, Month firstMonth);
/// Payees, the payables of the last months, and sales.
void writeBusiness(Store& store, Range<Month> months);
/// The ledger: charges, slip totals, payments, expenses, fees, balances and a closed month.
void writeHistory(Store& store, Range<Month> months);

/// Of the sample's chart.
namespace accounts {
inline constexpr CodigoConta rent = contaAluguel;
inline constexpr CodigoConta iptu{1, 2};
inline constexpr CodigoConta administrationFee{2, 1};
inline constexpr CodigoConta iss{2, 3};
inline constexpr CodigoConta cpmf{2, 4};
inline constexpr CodigoConta discount{2, 5};
inline constexpr CodigoConta repair{2, 6};
inline constexpr CodigoConta condominium{2, 8};
inline constexpr CodigoConta payout{2, 12};
} // namespace accounts

} // namespace varenso::sample
