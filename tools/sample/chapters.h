#pragma once

#include "store/store.h"

/// The steps of `writeSampleAgency`, in their order. Each may read what the earlier ones wrote.
namespace varenso::sample {

/// The agency's record, chart of accounts, fee bands, indices and label sheets.
void writeOffice(Store& store, Range<Month> months);
/// Properties, landlords, additional owners and tenants. Every lease has begun by `firstMonth`.
void writeRegisters(Store& store, int properties, Month firstMonth);
/// Payees, the payables of the last months, and sales.
void writeBusiness(Store& store, Range<Month> months);
/// The ledger: charges, slip totals, payments and fees.
void writeHistory(Store& store, Range<Month> months);

/// An account of the sample's chart.
struct Account {
    int group;
    int number;
};

namespace accounts {
inline constexpr Account rent{1, 1};
inline constexpr Account iptu{1, 2};
inline constexpr Account administrationFee{2, 1};
inline constexpr Account iss{2, 3};
inline constexpr Account cpmf{2, 4};
inline constexpr Account discount{2, 5};
inline constexpr Account repair{2, 6};
inline constexpr Account condominium{2, 8};
} // namespace accounts

} // namespace varenso::sample
