#pragma once

#include "base/date.h"

namespace varenso {

class Store;

struct SampleSize {
    int properties;
    /// Of ledger history, up to and including the present month.
    int years;
};

inline constexpr SampleSize smallAgency{.properties = 30, .years = 1};
/// About a million ledger lines.
inline constexpr SampleSize largeAgency{.properties = 2100, .years = 10};

/// Fills the empty tables of a data folder with a made-up agency, as it stands today. The same size on the
/// same day always gives the same rows.
///
/// Properties are numbered from 1, three to a landlord. Every tenth is vacant; every fifth has a former
/// tenant, whose row comes first; the tenants of 7, 14, 21 ... have not paid for three months. Landlords 2,
/// 6, 10 ... have an additional owner. Mail addresses are all under example.com.
///
/// The ledger is written by the program's own rules. Every month but the present has its fees and balances,
/// which are paid out on the 8th of the next; the month before last is closed.
void writeSampleAgency(Store& store, SampleSize size = smallAgency);

} // namespace varenso
